// Session: login, logout, password reset, and the root that the reachability probe reads.
#include "backend/teachers.h"

#include <algorithm>

namespace nubio::backend {

namespace {

const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS teachers (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    password_hash TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_teacher ON sessions(teacher_id);
)sql";

Reply root(BackendState&, const RouteRequest&) {
    return text_reply(200, "nubio-backend");
}

// Long enough for any real address and password, short enough that nothing big reaches the hash.
constexpr std::size_t kMaxMailChars = 320;
constexpr std::size_t kMaxPasswordBytes = 1024;

const char* const kTeacherExists =
    "a teacher with this e-mail exists already (--replace changes its names and password)";

Reply too_many_attempts(std::int64_t wait) {
    Reply reply = text_reply(429, "Too many attempts");
    reply.headers.emplace_back("Retry-After", std::to_string(wait));
    return reply;
}

// Runs on a hashing pool (Pool::Hashing or Pool::CleanLogins), so its slow password check never holds a
// general thread.
Reply login(BackendState& state, const RouteRequest& request) {
    auto body = parse_body(request.body);
    const auto mail = body ? string_member(*body, "mail") : std::nullopt;
    const auto password = body ? string_member(*body, "password") : std::nullopt;
    if (!mail || !password || !short_text(*mail, kMaxMailChars) || password->size() > kMaxPasswordBytes) {
        return text_reply(400, "Invalid Credentials");
    }
    // The attempt is counted from here to its outcome, so concurrent guesses cannot pass the limit.
    const LoginAdmission admission = state.limiter.admit(*mail, request.peer, state.now());
    if (!admission.admitted) {
        return too_many_attempts(admission.wait);
    }
    std::vector<SqlRow> found;
    {
        std::lock_guard lock(state.lock);
        auto rows = state.db.query("SELECT id, email, first_name, last_name, password_hash FROM teachers "
                                   "WHERE email = ?1",
                                   {*mail});
        if (auto* e = std::get_if<SqlError>(&rows)) {
            state.limiter.finish(admission, LoginOutcome::Abandoned, state.now());
            return server_error(state, *e);
        }
        found = std::get<std::vector<SqlRow>>(std::move(rows));
    }
    // The slow hash check runs outside the database lock, in a helper process, so other requests are not
    // held up. An unknown account is checked against the dummy hash, so it answers no faster than a known
    // one.
    const bool known = !found.empty();
    const bool matches =
        verify_password(state, known ? found.front().text(4) : state.dummy_hash, *password, admission.clean);
    if (!known || !matches) {
        state.limiter.finish(admission, LoginOutcome::Failed, state.now());
        if (admission.account_waiting) {
            // The account is over its limit: a wrong guess from a new address waits like a refused one.
            return too_many_attempts(
                std::max<std::int64_t>(1, state.limiter.account_wait(*mail, state.now())));
        }
        return known ? text_reply(401, "Invalid password") : text_reply(404, "User not found");
    }
    state.limiter.finish(admission, LoginOutcome::Succeeded, state.now());
    const SqlRow& teacher = found.front();
    const std::string token = random_hex(32);
    {
        std::lock_guard lock(state.lock);
        auto inserted = state.db.run(
            "INSERT INTO sessions (token_hash, teacher_id, expires_at) VALUES (?1, ?2, ?3)",
            {hash_hex(token), teacher.integer(0), state.now() + state.options.session_ttl_seconds});
        if (auto* e = std::get_if<SqlError>(&inserted)) {
            return server_error(state, *e);
        }
    }
    Json answer = Json::object();
    answer["token"] = token;
    answer["op"] = Json{{"firstName", teacher.text(2)},
                        {"lastName", teacher.text(3)},
                        {"mail", teacher.text(1)},
                        {"id", teacher.integer(0)}};
    return json_reply(200, answer);
}

Reply logout(BackendState& state, const RouteRequest& request) {
    auto body = parse_body(request.body);
    const auto stored = body ? string_member(*body, "token") : std::nullopt;
    // The answer does not tell tokens apart: the app ignores it. When the database cannot store the end of
    // the session (a full disk), the session still ends (kept in memory until the deletion is written) and
    // the answer says so.
    bool stored_now = true;
    if (stored && stored->size() >= 64) {
        std::lock_guard lock(state.lock);
        stored_now = end_session(state, hash_hex(std::string_view(*stored).substr(0, 64)));
    }
    if (!stored_now) {
        return json_reply(200, Json{{"detail", "Session ended; the server will record it when it can write "
                                               "to its database again"}});
    }
    return json_reply(200, Json::object());
}

Reply password_reset(BackendState& state, const RouteRequest& request) {
    const std::string& email = request.params.at(0);
    std::lock_guard lock(state.lock);
    auto rows = state.db.query("SELECT id FROM teachers WHERE email = ?1", {email});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return server_error(state, *e);
    }
    const auto& found = std::get<std::vector<SqlRow>>(rows);
    if (found.empty()) {
        return detail_reply(404, "Studente Non Trovato ");
    }
    // No mail leaves this local stand-in; the request is only acknowledged.
    if (state.options.log) {
        state.options.log("password reset requested for teacher " + std::to_string(found.front().integer(0)));
    }
    return detail_reply(200, "Email inviata");
}

void add_routes(Router& router) {
    router.add("GET", "/", Auth::None, root);
    router.add("POST", "/rua/session/loginNubio", Auth::None, login, Pool::Hashing);
    router.add("POST", "/rua/session/logout", Auth::None, logout);
    router.add("GET", "/rua/forgotten-password-zpw/*", Auth::None, password_reset);
}

} // namespace

std::variant<std::int64_t, std::string> store_teacher(BackendState& state, const std::string& email,
                                                      const std::string& first_name,
                                                      const std::string& last_name,
                                                      const std::string& password, bool replace) {
    if (email.empty() || password.empty()) {
        return std::string("e-mail and password must not be empty");
    }
    if (!short_text(email, kMaxMailChars) || password.size() > kMaxPasswordBytes || !name_text(first_name) ||
        !name_text(last_name)) {
        return std::string(
            "the e-mail, the names or the password are too long, or a name holds a control character");
    }
    {
        // A refusal needs no hash: check first (the command line is the only writer of teachers).
        std::lock_guard lock(state.lock);
        auto rows = state.db.query("SELECT id FROM teachers WHERE email = ?1", {email});
        if (auto* e = std::get_if<SqlError>(&rows)) {
            return e->message;
        }
        if (!std::get<std::vector<SqlRow>>(rows).empty() && !replace) {
            return std::string(kTeacherExists);
        }
    }
    auto hash = hash_password(state.options, password);
    if (!hash) {
        return std::string("cannot hash the password (out of memory?)");
    }
    std::lock_guard lock(state.lock);
    auto rows = state.db.query("SELECT id FROM teachers WHERE email = ?1", {email});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return e->message;
    }
    const auto& found = std::get<std::vector<SqlRow>>(rows);
    if (!found.empty() && !replace) {
        return std::string(kTeacherExists);
    }
    if (found.empty()) {
        auto done = state.db.run(
            "INSERT INTO teachers (email, first_name, last_name, password_hash) VALUES (?1, ?2, ?3, ?4)",
            {email, first_name, last_name, *hash});
        if (auto* e = std::get_if<SqlError>(&done)) {
            return e->message;
        }
        return state.db.last_insert_id();
    }
    const std::int64_t id = found.front().integer(0);
    auto done =
        state.db.run("UPDATE teachers SET first_name = ?1, last_name = ?2, password_hash = ?3 WHERE id = ?4",
                     {first_name, last_name, *hash, id});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return e->message;
    }
    // A new password ends the sessions opened with the old one.
    state.db.run("DELETE FROM sessions WHERE teacher_id = ?1", {id});
    return id;
}

NUBIO_BACKEND_MODULE(session, "session", kSchema, add_routes);

} // namespace nubio::backend
