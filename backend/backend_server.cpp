#include "backend/backend_server.h"

#include "backend/teachers.h"

#include <sodium.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace nubio::backend {

HttpServerOptions default_http_options() {
    HttpServerOptions o;
    o.pools.assign(3, PoolSpec{});
    o.pools[static_cast<std::size_t>(Pool::General)] = PoolSpec{8, 256};
    // Each check of an interactive-strength hash takes tens of milliseconds and 64 MiB: two at a time, at a
    // lower priority, keep a flood of logins from taking the machine, and a short queue answers "busy"
    // beyond that.
    o.pools[static_cast<std::size_t>(Pool::Hashing)] = PoolSpec{2, 64, 10};
    // Logins of accounts and addresses with no recent failures queue apart (and have a helper of their
    // own), so a flood of guesses leaves a teacher's login its pace.
    o.pools[static_cast<std::size_t>(Pool::CleanLogins)] = PoolSpec{2, 32};
    return o;
}

namespace {

// Why this process could not write the database file or, beside it, its journal files; nothing when it
// can (or when the file is still to be made, which open() then reports on its own).
std::optional<std::string> unwritable(const std::string& path) {
    if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0 ||
        ::access(path.c_str(), F_OK) != 0) {
        return std::nullopt;
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return std::string("the file is read-only for this user (") + std::strerror(errno) + ")";
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) {
        return "its folder is read-only for this user, so the journal files cannot be made (" +
               std::string(std::strerror(errno)) + ")";
    }
    return std::nullopt;
}

// The options with the data folder filled in: the database's folder, unless one is given (none for a
// database in memory).
ServerOptions with_data_dir(ServerOptions options) {
    const std::string& path = options.db_path;
    if (options.backend.data_dir.empty() && !path.empty() && path != ":memory:" && path.rfind("file:", 0) != 0) {
        std::error_code error;
        const auto folder = std::filesystem::absolute(std::filesystem::path(path), error).parent_path();
        options.backend.data_dir = error ? std::string() : folder.string();
    }
    return options;
}

} // namespace

BackendServer::BackendServer(ServerOptions options)
    : options_(with_data_dir(std::move(options))), state_(std::make_unique<BackendState>(options_.backend)),
      router_(std::make_unique<Router>()) {}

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
    if (auto why = unwritable(options_.db_path)) {
        return "cannot write " + options_.db_path + ": " + *why;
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
    // Creating tables that exist already writes nothing, so a read-only file would pass unnoticed and
    // every login fail later: write one row now instead.
    if (state_->db.read_only()) {
        return "cannot write " + options_.db_path + ": the database is read-only";
    }
    if (auto e = state_->db.never_reuse_ids()) {
        return "cannot rebuild the tables of " + options_.db_path + ": " + e->message;
    }
    if (auto e = state_->db.exec_script(
            "CREATE TABLE IF NOT EXISTS backend_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
            "INSERT INTO backend_meta (key, value) VALUES ('last_start', datetime('now')) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value;")) {
        return "cannot write " + options_.db_path + ": " + e->message;
    }
    opened_ = true;
    return std::nullopt;
}

HttpAnswer BackendServer::handle(const ParsedRequest& request, const std::string& peer) {
    const auto started = std::chrono::steady_clock::now();
    auto header = [&request](const std::string& name) -> std::optional<std::string> {
        std::string lower = name;
        for (char& c : lower) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        return request.header(lower);
    };
    Reply reply = router_->dispatch(*state_, request.method, request.target, header, request.body, peer);
    if (state_->options.log) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        // Method, route, status and time only: never headers, bodies, or the e-mail of a reset path.
        state_->options.log(request.method + " " + router_->loggable_path(request.target) + " " +
                            std::to_string(reply.status) + " " + std::to_string(ms) + "ms");
    }
    return HttpAnswer{reply.status, std::move(reply.content_type), std::move(reply.body),
                      std::move(reply.headers)};
}

std::size_t BackendServer::choose_pool(const ParsedRequest& request, const std::string& peer) {
    const Pool pool = router_->pool_of(request.method, request.target);
    // A login body is small; anything bigger is refused by the handler anyway and needs no reading here.
    constexpr std::size_t kMaxLoginBody = 4096;
    if (pool == Pool::Hashing && request.body.size() <= kMaxLoginBody) {
        const auto body = parse_body(request.body);
        const auto mail = body ? string_member(*body, "mail") : std::nullopt;
        if (mail && state_->limiter.clean(*mail, peer, state_->now())) {
            return static_cast<std::size_t>(Pool::CleanLogins);
        }
    }
    return static_cast<std::size_t>(pool);
}

std::optional<std::string> BackendServer::bind() {
    if (!opened_) {
        if (auto e = open()) {
            return e;
        }
    }
    if (http_) {
        return std::nullopt;
    }
    // Made here rather than in open(): only a serving back end checks passwords, and each hash costs.
    auto dummy = hash_password(state_->options, random_hex(16));
    if (!dummy) {
        return std::string("cannot hash a password (out of memory?)");
    }
    state_->dummy_hash = *dummy;
    http_ = std::make_unique<HttpServer>(
        options_.http, [this](const ParsedRequest& r, const std::string& peer) { return handle(r, peer); },
        [this](const ParsedRequest& r, const std::string& peer) { return choose_pool(r, peer); });
    if (auto e = http_->bind(options_.bind_address, options_.port)) {
        http_.reset();
        return e;
    }
    port_ = http_->port();
    return std::nullopt;
}

void BackendServer::run() {
    if (!http_) {
        return;
    }
    {
        std::lock_guard lock(purge_mutex_);
        purge_stop_ = false;
    }
    std::thread purger([this] {
        std::unique_lock lock(purge_mutex_);
        while (!purge_wake_.wait_for(lock, options_.purge_interval, [this] { return purge_stop_; })) {
            lock.unlock();
            purge_expired();
            lock.lock();
        }
    });
    http_->run();
    {
        std::lock_guard lock(purge_mutex_);
        purge_stop_ = true;
    }
    purge_wake_.notify_all();
    purger.join();
}

std::optional<std::string> BackendServer::start() {
    if (auto e = bind()) {
        return e;
    }
    thread_ = std::thread([this] { run(); });
    return std::nullopt;
}

void BackendServer::stop() {
    if (http_) {
        http_->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::int64_t BackendServer::purge_expired() {
    const std::int64_t now = state_->now();
    state_->limiter.prune(now);
    std::lock_guard lock(state_->lock);
    store_revocations(*state_);
    auto done = state_->db.run("DELETE FROM sessions WHERE expires_at <= ?1", {now});
    if (auto* e = std::get_if<SqlError>(&done)) {
        if (state_->options.log) {
            state_->options.log("purging expired sessions failed: " + e->message);
        }
        return 0;
    }
    return std::get<std::int64_t>(done);
}

std::variant<std::int64_t, std::string>
BackendServer::add_teacher(const std::string& email, const std::string& first_name,
                           const std::string& last_name, const std::string& password, TeacherWrite write) {
    if (auto e = open()) {
        return *e;
    }
    return store_teacher(*state_, email, first_name, last_name, password, write == TeacherWrite::Replace);
}

} // namespace nubio::backend
