#pragma once

#include "shell/platform/http_client.h"

#include <deque>
#include <functional>
#include <mutex>

namespace nubio {

// An HttpClient for tests: records every request and answers from a script.
// Answers are chosen by the first matching rule, else the next queued answer, else a network failure.
class FakeHttpClient : public HttpClient {
  public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    HttpResponse send(const HttpRequest& request) override;
    std::future<HttpResponse> start(HttpRequest request) override;

    // Queues an answer for the next request that no rule matches.
    void queue(HttpResponse response);
    // Answers every request whose method matches and whose url contains the text.
    void on(HttpMethod method, std::string url_part, HttpResponse response);
    // Answers every request through a function (checked after the rules, before the queue).
    void set_handler(Handler handler);

    // While held, started tasks stay pending until release_pending() answers them.
    void hold(bool on);
    // Answers the held tasks, in the order they were started; returns how many.
    int release_pending();
    // How many started tasks are held.
    int pending() const;

    // Every request seen so far, in order.
    std::vector<HttpRequest> requests() const;
    // The last request seen; an empty GET when there was none.
    HttpRequest last_request() const;
    // Forgets the recorded requests.
    void clear_requests();

  private:
    struct Rule {
        HttpMethod method;
        std::string url_part;
        HttpResponse response;
    };
    struct Held {
        HttpRequest request;
        std::promise<HttpResponse> promise;
    };
    HttpResponse answer_for(const HttpRequest& request);

    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::vector<Rule> rules_;
    std::deque<HttpResponse> queued_;
    Handler handler_;
    bool hold_ = false;
    std::deque<Held> held_;
};

} // namespace nubio
