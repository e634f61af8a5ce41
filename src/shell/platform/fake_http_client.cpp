/*
 * Plays the part of a network by matching requests against scripted answers. Both send and start
 * record the request and pass it to answer_for, which tries rules, handler and queue in that
 * order. While holding is on, start parks its promise in held_ until release_pending fulfils it;
 * send ignores holding and answers at once. One mutex guards all of this state.
 */
#include "shell/platform/fake_http_client.h"

namespace nubio {

// Expects mutex_ to be held by the caller. Rules are tried in the order they were added and are
// not used up, so a rule for "/a" added first also takes a request for "/a/b" from a later,
// narrower rule.
HttpResponse FakeHttpClient::answer_for(const HttpRequest& request) {
    for (const auto& rule : rules_) {
        if (rule.method == request.method && request.url.find(rule.url_part) != std::string::npos) {
            return rule.response;
        }
    }
    if (handler_) {
        // The handler runs with mutex_ held, so it must not call back into this client.
        return handler_(request);
    }
    if (!queued_.empty()) {
        HttpResponse next = std::move(queued_.front());
        queued_.pop_front();
        return next;
    }
    return HttpResponse::fail(HttpFailure::Connect, "no scripted answer for " + request.url);
}

HttpResponse FakeHttpClient::send(const HttpRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    return answer_for(request);
}

std::future<HttpResponse> FakeHttpClient::start(HttpRequest request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (hold_) {
        // No answer is chosen yet: release_pending picks it, so rules and queued answers added in
        // the meantime still count.
        held_.push_back({std::move(request), {}});
        return held_.back().promise.get_future();
    }
    std::promise<HttpResponse> promise;
    promise.set_value(answer_for(request));
    return promise.get_future();
}

void FakeHttpClient::queue(HttpResponse response) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(response));
}

void FakeHttpClient::on(HttpMethod method, std::string url_part, HttpResponse response) {
    std::lock_guard lock(mutex_);
    rules_.push_back({method, std::move(url_part), std::move(response)});
}

void FakeHttpClient::set_handler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void FakeHttpClient::hold(bool on) {
    std::lock_guard lock(mutex_);
    // Switching holding off does not answer the tasks already held; they wait for release_pending.
    hold_ = on;
}

int FakeHttpClient::release_pending() {
    std::lock_guard lock(mutex_);
    int count = 0;
    while (!held_.empty()) {
        Held held = std::move(held_.front());
        held_.pop_front();
        held.promise.set_value(answer_for(held.request));
        ++count;
    }
    return count;
}

int FakeHttpClient::pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(held_.size());
}

std::vector<HttpRequest> FakeHttpClient::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

HttpRequest FakeHttpClient::last_request() const {
    std::lock_guard lock(mutex_);
    return requests_.empty() ? HttpRequest{} : requests_.back();
}

void FakeHttpClient::clear_requests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

} // namespace nubio
