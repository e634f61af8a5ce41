/*
 * Wraps a BackendServer around a temporary directory and an in-memory log. The constructor fixes
 * the server's options and builds it, start() sets it serving, and base_url() gives the address to
 * connect to. Log lines arrive through a callback into this object, so the server must not outlive
 * it.
 */
#include "backend/local_backend.h"

#include <sodium.h>

#include <cstdlib>
#include <unistd.h>

namespace nubio::backend {

LocalBackend::LocalBackend() : LocalBackend(Options{}) {}

LocalBackend::LocalBackend(Options options) {
    std::string pattern = (std::filesystem::temp_directory_path() / "nubio-backend-XXXXXX").string();
    // mkdtemp overwrites the X's in place, hence the mutable string.
    if (char* made = ::mkdtemp(pattern.data())) {
        dir_ = made;
    } else {
        dir_ = std::filesystem::temp_directory_path();
    }
    db_path_ = dir_ / "backend.sqlite";
    ServerOptions server;
    server.db_path = db_path_.string();
    server.bind_address = "127.0.0.1";
    server.port = 0;
    server.backend.session_ttl_seconds = options.session_ttl_seconds;
    if (options.fast_hashing) {
        server.backend.pwhash_ops = crypto_pwhash_OPSLIMIT_MIN;
        server.backend.pwhash_mem = crypto_pwhash_MEMLIMIT_MIN;
    }
    server.backend.now = std::move(options.now);
    server.backend.log = [this](const std::string& line) {
        std::lock_guard lock(log_mutex_);
        log_.push_back(line);
    };
    // Runs after the settings above, so a test can override each of them.
    if (options.configure) {
        options.configure(server);
    }
    server_ = std::make_unique<BackendServer>(std::move(server));
}

LocalBackend::~LocalBackend() {
    stop();
    // Destroyed here, before its files are deleted and while log_ still exists: members die in
    // reverse order, so log_ and its mutex would otherwise go before the server that writes to
    // them.
    server_.reset();
    std::error_code ec;
    // When mkdtemp fails, dir_ is the shared temporary directory, which must not be removed whole.
    if (dir_ != std::filesystem::temp_directory_path()) {
        std::filesystem::remove_all(dir_, ec);
    }
}

bool LocalBackend::start(std::string* error) {
    auto failed = server_->start();
    if (failed && error) {
        *error = *failed;
    }
    return !failed;
}

void LocalBackend::stop() {
    server_->stop();
}

std::string LocalBackend::base_url() const {
    return "http://127.0.0.1:" + std::to_string(server_->port());
}

int LocalBackend::port() const {
    return server_->port();
}

std::int64_t LocalBackend::add_teacher(const std::string& email, const std::string& first_name,
                                       const std::string& last_name, const std::string& password,
                                       TeacherWrite write) {
    auto id = server_->add_teacher(email, first_name, last_name, password, write);
    return std::holds_alternative<std::int64_t>(id) ? std::get<std::int64_t>(id) : -1;
}

std::vector<std::string> LocalBackend::log_lines() const {
    std::lock_guard lock(log_mutex_);
    return log_;
}

} // namespace nubio::backend
