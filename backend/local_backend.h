#pragma once

#include "backend/backend_server.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace nubio::backend {

// The back end in-process, for tests: a temporary database, a free loopback port, a serving thread.
class LocalBackend {
  public:
    struct Options {
        std::int64_t session_ttl_seconds = 8 * 3600;
        // Minimal password-hash limits, so tests stay fast; false uses the real interactive limits.
        bool fast_hashing = true;
        // The server's clock in seconds; unset uses the system clock.
        std::function<std::int64_t()> now;
        // Last changes to the server's options (limits, deadlines, pools) before it is made.
        std::function<void(ServerOptions&)> configure;
    };

    LocalBackend();
    explicit LocalBackend(Options options);
    // Stops the server and deletes the temporary database.
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Starts serving; false (and the reason in `error`) on failure.
    bool start(std::string* error = nullptr);
    // Stops serving.
    void stop();

    // "http://127.0.0.1:PORT".
    std::string base_url() const;
    // The bound port.
    int port() const;
    // Adds a teacher (with Replace, or changes the names and password of an existing one); gives its id, or
    // -1 on failure.
    std::int64_t add_teacher(const std::string& email, const std::string& first_name,
                             const std::string& last_name, const std::string& password,
                             TeacherWrite write = TeacherWrite::CreateOnly);
    // The request log lines so far (method, path, status, time).
    std::vector<std::string> log_lines() const;
    // The database file.
    const std::filesystem::path& db_path() const { return db_path_; }
    // The server, for direct database checks.
    BackendServer& server() { return *server_; }

  private:
    std::filesystem::path dir_;
    std::filesystem::path db_path_;
    std::unique_ptr<BackendServer> server_;
    mutable std::mutex log_mutex_;
    std::vector<std::string> log_;
};

} // namespace nubio::backend
