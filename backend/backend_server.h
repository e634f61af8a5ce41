#pragma once

#include "backend/http_server.h"
#include "backend/routes.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

namespace nubio::backend {

// The HTTP side's defaults: a general pool, the small pool of the password checks (Pool::Hashing) and the
// pool of the logins with no recent failures (Pool::CleanLogins).
HttpServerOptions default_http_options();

// Where and how the server listens.
struct ServerOptions {
    std::string db_path;
    std::string bind_address = "127.0.0.1";
    // 0 picks a free port.
    int port = 8765;
    BackendOptions backend;
    // Limits, deadlines and handler pools; pools[Pool::Hashing] runs the logins.
    HttpServerOptions http = default_http_options();
    // How often expired sessions and stale failed-login counts are dropped.
    std::chrono::milliseconds purge_interval{60'000};
};

// Whether add_teacher may change a teacher that exists already.
enum class TeacherWrite { CreateOnly, Replace };

// The local back end: the SQLite store, the route table of every registered module, and an HTTP server.
class BackendServer {
  public:
    explicit BackendServer(ServerOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Opens the database (created 0600, its folder 0700 when missing), creates the tables of every module
    // and checks that the database can be written; an error text on failure.
    std::optional<std::string> open();
    // Binds the listening socket (after open); port() then tells the port.
    std::optional<std::string> bind();
    // Serves on the calling thread until stop(); purges expired sessions meanwhile.
    void run();
    // open + bind + serve on a thread of its own.
    std::optional<std::string> start();
    // Stops serving (from any thread) and waits for the serving thread.
    void stop();

    // The bound port (0 before bind).
    int port() const { return port_; }
    // Creates a teacher (or, with Replace, changes the names and password of the teacher with that
    // e-mail); gives its id or an error text.
    std::variant<std::int64_t, std::string>
    add_teacher(const std::string& email, const std::string& first_name, const std::string& last_name,
                const std::string& password, TeacherWrite write = TeacherWrite::CreateOnly);
    // Deletes the expired sessions and forgets stale failed-login counts; gives the sessions deleted.
    std::int64_t purge_expired();
    // The shared state (database and options), for tests and tools.
    BackendState& state() { return *state_; }
    // Open connections (for tests).
    std::size_t connection_count() const { return http_ ? http_->connection_count() : 0; }

  private:
    HttpAnswer handle(const ParsedRequest& request, const std::string& peer);
    // The handler pool of a request: a login of an account and address with no recent failures goes to
    // the pool of clean logins.
    std::size_t choose_pool(const ParsedRequest& request, const std::string& peer);

    ServerOptions options_;
    std::unique_ptr<BackendState> state_;
    std::unique_ptr<Router> router_;
    std::unique_ptr<HttpServer> http_;
    std::thread thread_;
    int port_ = 0;
    bool opened_ = false;
    std::mutex purge_mutex_;
    std::condition_variable purge_wake_;
    bool purge_stop_ = false;
};

} // namespace nubio::backend
