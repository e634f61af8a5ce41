/*
 * Performs HTTP requests with libcurl, either on the caller's thread through send or on a pool of
 * worker threads through start. Both end in perform, which sets up a fresh curl handle for each
 * request, so concurrent requests share no curl handle. A started request becomes a queued job
 * that fulfils a promise once a worker has run it. The stopping flag ties the parts together: it
 * makes start refuse new work, aborts running transfers through the progress callback and lets the
 * workers leave once the queue is empty. Transfer failures come back as an HttpResponse with an
 * HttpFailure kind.
 */
#include "shell/platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace nubio {

namespace {

// curl's global set-up has to come before any handle is made. The once flag lets several clients
// be constructed, even at the same moment, with a single initialization.
void global_init_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer body, kept only up to its limit: past it the transfer is aborted (an answer without a
// Content-Length is never read to its end).
struct BodySink {
    std::string body;
    std::size_t limit = 0;
    bool too_large = false;
};

// curl calls this once per received chunk. With a limit of 10, chunks of 6 and 4 bytes are kept
// because 10 is not over the limit, and one more byte ends the transfer. The flag records the
// reason, as curl itself reports just a write error.
size_t collect_body(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    if (sink->body.size() + n > sink->limit) {
        sink->too_large = true;
        return 0; // curl ends the transfer with a write error
    }
    sink->body.append(data, n);
    return n;
}

// A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which failure_of turns into
// Cancelled.
int check_abort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stopping = static_cast<const std::atomic<bool>*>(user);
    return stopping->load() ? 1 : 0;
}

// Names that cannot be resolved count as Connect, just like hosts that cannot be reached. Codes
// not listed become Other, while an oversized answer is sorted out by perform before it gets here.
HttpFailure failure_of(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::Timeout;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::Connect;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return HttpFailure::Tls;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpFailure::Cancelled;
    default:
        return HttpFailure::Other;
    }
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// Blocks until the transfer ends. curl keeps pointers to the body, the sink and the error buffer,
// so all of them, the request included, must stay alive until curl_easy_perform returns.
HttpResponse perform(const HttpRequest& request, const HttpTimeouts& defaults,
                     const std::atomic<bool>& stopping) {
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        return HttpResponse::fail(HttpFailure::Other, "cannot create a curl handle");
    }
    CURL* h = easy.get();
    BodySink sink;
    sink.limit = request.max_answer_bytes.value_or(defaults.max_answer_bytes);
    char error_text[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, which would not work with transfers on
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_text);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    // A declared length over the limit is refused before any of the body is read.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.limit));
    // Progress reporting is off by default, and without this line check_abort would not be called
    // and shutdown could not cancel a transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, check_abort);
    // The cast only satisfies the void* parameter; check_abort turns it back into a pointer to
    // const and just reads the flag.
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));
    // Never let a stalled connection hold a task forever: every request is bounded.
    const auto total = request.timeout.value_or(defaults.total);
    // The connect phase may not outlast the whole request: with a total of 5 s and a connect
    // default of 10 s, 5 s is used.
    const auto connect = std::min(defaults.connect, total);
    // At least 1 ms is passed, because curl reads 0 as no time-out here and as its own default for
    // the connect phase.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(1, total.count())));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::max<long long>(1, connect.count())));
    // refuse_redirects wins over max_redirects. Both it and a maximum of 0 turn following off, but
    // only refuse_redirects makes a 3xx status a failure below; otherwise it is returned as a
    // normal answer.
    const long redirects = request.refuse_redirects ? 0 : request.max_redirects.value_or(10);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, redirects > 0 ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, std::max(0L, redirects));

    switch (request.method) {
    case HttpMethod::Get:
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        break;
    case HttpMethod::Post:
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        break;
    case HttpMethod::Patch:
    case HttpMethod::Delete:
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method_name(request.method));
        break;
    }
    if (request.body) {
        // The explicit size lets a body contain zero bytes, which curl would otherwise take as its
        // end. The data is not copied by curl.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body->data());
    } else if (request.method == HttpMethod::Post) {
        // A POST without a body needs an explicit empty one, or curl would try to read the body
        // from its default input, stdin.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
    }

    curl_slist* raw = nullptr;
    for (const auto& header : request.headers) {
        // "name;" is curl's way to send a header whose value is empty.
        std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        raw = curl_slist_append(raw, line.c_str());
    }
    // A name with nothing after the colon removes the header. Otherwise curl may add "Expect:
    // 100-continue" for larger bodies and wait for the server's go-ahead. An Expect header set by
    // the caller is kept.
    if (!request.header("Expect")) {
        raw = curl_slist_append(raw, "Expect:");
    }
    if (request.body && !request.header("Content-Type")) {
        // Otherwise curl would label a raw body as a form.
        raw = curl_slist_append(raw, "Content-Type:");
    }
    std::unique_ptr<curl_slist, SlistDeleter> headers(raw);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode code = curl_easy_perform(h);
    double seconds = -1;
    curl_easy_getinfo(h, CURLINFO_TOTAL_TIME, &seconds);
    // Covers both ways over the limit: a declared length refused by curl, and a body that grew too
    // large in collect_body. It must precede the general check, where the write error would be
    // reported as Other.
    if (sink.too_large || code == CURLE_FILESIZE_EXCEEDED) {
        HttpResponse r = HttpResponse::fail(HttpFailure::TooLarge,
                                            "answer larger than " + std::to_string(sink.limit) + " bytes");
        r.seconds = seconds;
        return r;
    }
    if (code != CURLE_OK) {
        // The error buffer usually says more than the generic text for the code, but curl may
        // leave it empty.
        std::string text = error_text[0] ? error_text : curl_easy_strerror(code);
        HttpResponse r = HttpResponse::fail(failure_of(code), text);
        r.seconds = seconds;
        return r;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (request.refuse_redirects && status >= 300 && status < 400) {
        return HttpResponse::fail(HttpFailure::Redirected,
                                  "redirect not followed (" + std::to_string(status) + ")");
    }
    // A 404 or 500 arrives here as well: an HTTP error status is an answer, not a failure.
    HttpResponse r = HttpResponse::answer(status, std::move(sink.body));
    r.seconds = seconds;
    return r;
}

} // namespace

CurlHttpClient::CurlHttpClient(HttpTimeouts defaults, int workers) : defaults_(defaults) {
    global_init_once();
    // A worker count of zero or less still gives one thread, since queued requests would otherwise
    // wait forever.
    for (int i = 0; i < std::max(1, workers); ++i) {
        workers_.emplace_back([this] { worker_loop(); });
    }
}

CurlHttpClient::~CurlHttpClient() {
    {
        // The flag is set under the mutex so that a worker cannot test its wait condition, miss
        // the change and then sleep through the notification. A send on another thread is not
        // waited for and must have returned before destruction.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) {
        worker.join();
    }
}

HttpResponse CurlHttpClient::send(const HttpRequest& request) {
    return perform(request, defaults_, stopping_);
}

std::future<HttpResponse> CurlHttpClient::start(HttpRequest request) {
    // std::function needs a copyable callable and a promise can only be moved, hence the shared
    // pointer.
    auto promise = std::make_shared<std::promise<HttpResponse>>();
    auto future = promise->get_future();
    {
        std::lock_guard lock(mutex_);
        // Checked under the lock the destructor takes, so no job can be queued after shutdown
        // began. The caller gets a future that is already fulfilled.
        if (stopping_) {
            promise->set_value(HttpResponse::fail(HttpFailure::Cancelled, "HTTP client is shutting down"));
            return future;
        }
        queue_.push_back([this, promise, request = std::move(request)] {
            promise->set_value(perform(request, defaults_, stopping_));
        });
    }
    wake_.notify_one();
    return future;
}

void CurlHttpClient::worker_loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // A worker leaves only when the queue is empty, not as soon as stopping is set, so
            // each queued promise is fulfilled. The job is moved out and runs after the lock is
            // released, leaving the queue free for other threads.
            if (queue_.empty()) {
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Jobs still queued at shutdown run too, but end at once through the abort check.
        job();
    }
}

} // namespace nubio
