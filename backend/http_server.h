#pragma once

#include "backend/request_parser.h"
#include "backend/worker_pool.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nubio::backend {

// One pool of handler threads: its size and how many requests may wait for it.
struct PoolSpec {
    std::size_t threads = 8;
    std::size_t queue_limit = 256;
    // Above 0: the pool's threads run at a lower priority (see WorkerPool).
    int nice = 0;
};

// Limits and deadlines of the HTTP server.
struct HttpServerOptions {
    RequestLimits limits;
    // From the first byte of a request to its last: a client that trickles its request is cut off.
    std::chrono::milliseconds request_timeout{10'000};
    // How long an open connection may wait for its next request.
    std::chrono::milliseconds idle_timeout{5'000};
    // How long the client may take to read an answer.
    std::chrono::milliseconds write_timeout{10'000};
    // Open connections at most; at the limit the one that has waited longest without a complete request
    // makes room for the new one.
    std::size_t max_connections = 512;
    // Handler pools; the chooser picks one per request (pool 0 when there is no chooser).
    std::vector<PoolSpec> pools{PoolSpec{}};
};

// An answer from a handler.
struct HttpAnswer {
    int status = 200;
    std::string content_type = "application/json";
    std::string body;
    // Extra header lines (e.g. "Retry-After").
    std::vector<std::pair<std::string, std::string>> headers;
};

// A small HTTP/1.1 server on one event loop. The loop reads requests from every connection without ever
// blocking on one, so slow or idle clients only hold a socket and a bounded buffer; a complete request is
// handed to a pool of handler threads and its answer written back by the loop. Keep-alive, pipelining
// (one request at a time per connection), 100-continue and TCP_NODELAY are supported; chunked bodies are
// not. Linux only (epoll, eventfd).
class HttpServer {
  public:
    using Handler = std::function<HttpAnswer(const ParsedRequest& request, const std::string& peer)>;
    using PoolChooser = std::function<std::size_t(const ParsedRequest& request, const std::string& peer)>;

    HttpServer(HttpServerOptions options, Handler handler, PoolChooser chooser = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds the listening socket; an error text on failure. Port 0 picks a free port.
    std::optional<std::string> bind(const std::string& address, int port);
    // The bound port.
    int port() const { return port_; }
    // Serves on the calling thread until stop().
    void run();
    // Makes run() return soon; callable from any thread (also before run()).
    void stop();
    // True while run() serves.
    bool is_running() const { return running_; }
    // Connections open now (for tests and diagnostics).
    std::size_t connection_count() const { return open_connections_; }

  private:
    struct Connection;
    struct Completion {
        int fd;
        std::uint64_t id;
        std::string bytes;
        bool close_after;
    };

    void accept_all();
    void on_readable(Connection& c);
    void on_writable(Connection& c);
    void dispatch(Connection& c);
    void answer_now(Connection& c, int status, const std::string& text, bool close_after);
    void start_write(Connection& c, std::string bytes, bool close_after);
    void after_write(Connection& c);
    void close_connection(int fd);
    void expire(std::chrono::steady_clock::time_point now);
    void drain_completions();
    bool evict_one();
    void watch(Connection& c, std::uint32_t events);

    HttpServerOptions options_;
    Handler handler_;
    PoolChooser chooser_;
    int listen_fd_ = -1;
    int epoll_fd_ = -1;
    int wake_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> running_{false};
    std::atomic<std::size_t> open_connections_{0};
    std::uint64_t next_id_ = 1;
    std::unordered_map<int, std::unique_ptr<Connection>> connections_;
    std::mutex completions_mutex_;
    std::vector<Completion> completions_;
    std::vector<std::unique_ptr<WorkerPool>> pools_;
};

// The status line's reason text of a status code.
const char* reason_phrase(int status);
// The bytes of an answer: status line, Content-Type, Content-Length, the extra headers, Connection.
std::string format_answer(const HttpAnswer& answer, bool keep_alive, bool http_1_0);

} // namespace nubio::backend
