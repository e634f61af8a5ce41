#include "backend/backend_server.h"

#include "backend/teachers.h"

#include <httplib.h>
#include <sodium.h>

#include <chrono>

namespace nubio::backend {

BackendServer::BackendServer(ServerOptions options)
    : options_(std::move(options)), state_(std::make_unique<BackendState>()),
      router_(std::make_unique<Router>()), http_(std::make_unique<httplib::Server>()) {
    state_->options = options_.backend;
}

BackendServer::~BackendServer() {
    stop();
}

std::optional<std::string> BackendServer::open() {
    if (opened_) {
        return std::nullopt;
    }
    if (sodium_init() < 0) {
        return std::string("libsodium cannot start");
    }
    if (auto e = state_->db.open(options_.db_path)) {
        return "cannot open " + options_.db_path + ": " + e->message;
    }
    for (const BackendModule& module : backend_modules()) {
        if (module.schema && *module.schema) {
            if (auto e = state_->db.exec_script(module.schema)) {
                return std::string("cannot create the tables of ") + module.name + ": " + e->message;
            }
        }
        module.add_routes(*router_);
    }
    opened_ = true;
    return std::nullopt;
}

std::optional<std::string> BackendServer::bind() {
    if (!opened_) {
        if (auto e = open()) {
            return e;
        }
    }
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        const auto started = std::chrono::steady_clock::now();
        auto header = [&req](const std::string& name) -> std::optional<std::string> {
            if (!req.has_header(name.c_str())) {
                return std::nullopt;
            }
            return req.get_header_value(name.c_str());
        };
        Reply reply = router_->dispatch(*state_, req.method, req.target, header, req.body);
        res.status = reply.status;
        res.set_content(reply.body, reply.content_type.c_str());
        if (state_->options.log) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - started)
                                .count();
            // Method, path (no query), status and time only: never headers or bodies.
            state_->options.log(req.method + " " + req.target.substr(0, req.target.find('?')) + " " +
                                std::to_string(reply.status) + " " + std::to_string(ms) + "ms");
        }
    };
    http_->Get(".*", serve);
    http_->Post(".*", serve);
    http_->Patch(".*", serve);
    http_->Delete(".*", serve);
    http_->Put(".*", serve);
    http_->set_payload_max_length(16 * 1024 * 1024);
    http_->set_read_timeout(10, 0);
    http_->set_write_timeout(10, 0);
    if (options_.port == 0) {
        port_ = http_->bind_to_any_port(options_.bind_address);
        if (port_ <= 0) {
            return "cannot bind " + options_.bind_address;
        }
    } else {
        if (!http_->bind_to_port(options_.bind_address, options_.port)) {
            return "cannot bind " + options_.bind_address + ":" + std::to_string(options_.port);
        }
        port_ = options_.port;
    }
    return std::nullopt;
}

void BackendServer::run() {
    http_->listen_after_bind();
}

std::optional<std::string> BackendServer::start() {
    if (auto e = bind()) {
        return e;
    }
    thread_ = std::thread([this] { run(); });
    // Requests are already queued by the bound socket; waiting here only makes stop() safe right away.
    for (int i = 0; i < 2000 && !http_->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

void BackendServer::stop() {
    if (thread_.joinable()) {
        // httplib ignores a stop that comes before its accept loop has begun.
        for (int i = 0; i < 2000 && !http_->is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (http_) {
        http_->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::variant<std::int64_t, std::string> BackendServer::add_teacher(const std::string& email,
                                                                   const std::string& first_name,
                                                                   const std::string& last_name,
                                                                   const std::string& password) {
    if (auto e = open()) {
        return *e;
    }
    return upsert_teacher(*state_, email, first_name, last_name, password);
}

} // namespace nubio::backend
