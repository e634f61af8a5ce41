#pragma once

#include "shell/platform/http_client.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace nubio {

// HttpClient on libcurl. TLS peer and host verification are always on; only http and https are spoken.
// Tasks run on a small pool of worker threads owned by the client; destroying the client cancels what is
// still running and waits for the workers.
class CurlHttpClient : public HttpClient {
  public:
    explicit CurlHttpClient(HttpTimeouts defaults = {}, int workers = 4);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResponse send(const HttpRequest& request) override;
    std::future<HttpResponse> start(HttpRequest request) override;

    // The defaults applied to requests without a time-out of their own.
    const HttpTimeouts& defaults() const { return defaults_; }

  private:
    void worker_loop();

    HttpTimeouts defaults_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
};

} // namespace nubio
