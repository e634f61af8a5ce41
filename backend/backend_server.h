#pragma once

#include "backend/routes.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <variant>

namespace httplib {
class Server;
}

namespace nubio::backend {

// Where and how the server listens.
struct ServerOptions {
    std::string db_path;
    std::string bind_address = "127.0.0.1";
    // 0 picks a free port.
    int port = 8765;
    BackendOptions backend;
};

// The local back end: the SQLite store, the route table of every registered module, and an HTTP server.
class BackendServer {
  public:
    explicit BackendServer(ServerOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Opens the database and creates the tables of every module; an error text on failure.
    std::optional<std::string> open();
    // Binds the listening socket (after open); port() then tells the port.
    std::optional<std::string> bind();
    // Serves on the calling thread until stop().
    void run();
    // open + bind + serve on a thread of its own.
    std::optional<std::string> start();
    // Stops serving (from any thread) and waits for the serving thread.
    void stop();

    // The bound port (0 before bind).
    int port() const { return port_; }
    // Creates a teacher or replaces its names and password; gives its id or an error text.
    std::variant<std::int64_t, std::string> add_teacher(const std::string& email,
                                                        const std::string& first_name,
                                                        const std::string& last_name,
                                                        const std::string& password);
    // The shared state (database and options), for tests and tools.
    BackendState& state() { return *state_; }

  private:
    ServerOptions options_;
    std::unique_ptr<BackendState> state_;
    std::unique_ptr<Router> router_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
    bool opened_ = false;
};

} // namespace nubio::backend
