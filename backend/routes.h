#pragma once

#include "backend/database.h"
#include "backend/login_limiter.h"
#include "backend/password_checker.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nubio::backend {

using Json = nlohmann::ordered_json;

// How a route checks its caller.
enum class Auth {
    None,    // open (login, logout, password reset, root)
    Token,   // "authorization": the stored token (login token + "user" + teacher id)
    Bearer,  // "authorization": "Bearer " + the stored token (saved-list routes)
    AiToken, // as Token, for the AI page: a refusal answers {"ok": false, "error": ...} as the page's others
};

// Which handler pool a route runs on: the slow password checks have a small pool of their own, so a flood
// of logins cannot hold the threads that serve everything else.
enum class Pool : std::size_t {
    General = 0,
    Hashing = 1,
    // Logins of accounts and addresses with no recent failures: a share of the checks of their own.
    CleanLogins = 2,
};

// What a handler sees of one request.
struct RouteRequest {
    std::string method;
    // The path as sent (still percent-encoded).
    std::string path;
    // The values of the pattern's ":id" (digits, checked) and "*" (any, decoded) segments, in order.
    std::vector<std::string> params;
    // The same segments as sent (still percent-encoded), for a route that decodes them its own way.
    std::vector<std::string> raw_params;
    // The decoded query parameters.
    std::vector<std::pair<std::string, std::string>> query;
    std::string body;
    // The authenticated teacher (routes with Auth::Token or Auth::Bearer).
    std::int64_t teacher_id = 0;
    // The client's address.
    std::string peer;
    // The "Idempotency-Key" header, when sent: the app's identity of a request it may send again.
    std::optional<std::string> idempotency_key;
    // The "Host" header as sent (empty when missing).
    std::string host;

    // Param i as a number (":id" params are always digits).
    std::int64_t id(size_t i) const;
    // The first query value of that name.
    std::optional<std::string> query_value(std::string_view name) const;
};

// A handler's answer.
struct Reply {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    // Extra header lines (e.g. "Retry-After").
    std::vector<std::pair<std::string, std::string>> headers;
};

// A JSON answer.
Reply json_reply(int status, const Json& body);
// A plain-text answer.
Reply text_reply(int status, std::string text);
// A JSON {"detail": text} answer, the back end's form of an error.
Reply detail_reply(int status, std::string detail);

// Back-end wide options the handlers read.
struct BackendOptions {
    // Session lifetime in seconds.
    std::int64_t session_ttl_seconds = 8 * 3600;
    // crypto_pwhash limits for new password hashes (default: libsodium's interactive limits).
    unsigned long long pwhash_ops = 0;
    std::size_t pwhash_mem = 0;
    // The time in seconds since the epoch; tests set their own clock.
    std::function<std::int64_t()> now;
    // Where diagnostic lines go (one per request; never a token, a password or an e-mail address).
    std::function<void(const std::string&)> log;
    // Failed-login limits.
    LoginLimits login_limits;
    // Helper processes that check passwords (0: in the handler's own thread), and how many of them only
    // check the logins of accounts and addresses with no recent failures.
    std::size_t password_helpers = 3;
    std::size_t reserved_password_helpers = 1;
    // The AI page's language model: an OpenAI-compatible chat-completions address (empty: the page answers
    // offline from its templates), the model's name, the key sent as "Bearer" (never logged), the time-out
    // (under the app's 90 s) and the largest answer taken.
    std::string ai_url;
    std::string ai_model;
    std::string ai_key;
    long ai_timeout_ms = 60'000;
    std::size_t ai_max_answer_bytes = 256 * 1024;
    // The back end's data folder (the database's own; empty for a database in memory): files the pages
    // make, such as the printed concept maps, are kept under it.
    std::string data_dir;
};

// The shared state of the handlers: the database (used under `lock`), the options, the failed-login
// counts, and the hash an unknown account's password is checked against.
struct BackendState {
    explicit BackendState(BackendOptions options);

    Database db;
    std::mutex lock;
    BackendOptions options;
    LoginLimiter limiter;
    PasswordChecker passwords;
    // Hashes of the tokens of sessions ended by a logout that the database could not store (a full disk):
    // refused like deleted ones until the deletion is written (used under `lock`).
    std::set<std::string> revoked;
    // A hash made with the current limits at start-up; checking a password against it costs what checking a
    // real one does, so an unknown e-mail answers no faster than a known one.
    std::string dummy_hash;

    // The current time in seconds.
    std::int64_t now() const;
};

using Handler = std::function<Reply(BackendState&, const RouteRequest&)>;

// One route. Pattern segments: literal text, ":id" (decimal digits, else 400), "*" (any one segment).
struct Route {
    std::string method;
    std::string pattern;
    Auth auth = Auth::Token;
    Handler handler;
    Pool pool = Pool::General;
};

// The route table.
class Router {
  public:
    // Adds a route; later routes with the same method and pattern are ignored.
    void add(std::string method, std::string pattern, Auth auth, Handler handler, Pool pool = Pool::General);
    // Dispatches one request: 404 for an unknown path, 405 for a known path with another method, 400 for a
    // malformed id or a body nested deeper than kMaxJsonDepth, 401 for a missing or bad authorization,
    // else the handler's reply.
    Reply dispatch(BackendState& state, const std::string& method, const std::string& target,
                   const std::function<std::optional<std::string>(const std::string&)>& header,
                   std::string body, const std::string& peer = {}) const;
    // The pool the request's route runs on (General for unknown paths).
    Pool pool_of(const std::string& method, const std::string& target) const;
    // The request's path as a log line may show it: no query, and every free-text segment (an e-mail
    // address in the password reset, anything in an unknown path) as "*".
    std::string loggable_path(const std::string& target) const;

  private:
    // The route for a method and path; `path_known` tells whether any method has that path.
    const Route* match(const std::string& method, const std::vector<std::string>& segments,
                       bool& path_known) const;

    std::vector<Route> routes_;
};

// A part of the back end: its tables and its routes. Each routes_*.cpp file registers one with
// NUBIO_BACKEND_MODULE, so new route families need no change elsewhere.
struct BackendModule {
    const char* name;
    // CREATE TABLE IF NOT EXISTS ... statements (may be empty).
    const char* schema;
    void (*add_routes)(Router&);
};

// Every registered module, in registration order.
std::vector<BackendModule>& backend_modules();

// Registers a module at start-up.
struct BackendModuleRegistrar {
    explicit BackendModuleRegistrar(BackendModule module);
};

#define NUBIO_BACKEND_MODULE(ident, name, schema, add_routes)                                                \
    static const ::nubio::backend::BackendModuleRegistrar nubio_backend_module_##ident(                      \
        ::nubio::backend::BackendModule{name, schema, add_routes})

// Helpers for handlers.

// Bodies nested deeper than this are refused: nothing the app sends comes near it.
constexpr std::size_t kMaxJsonDepth = 32;
// Names and short texts (student names, class fields, list names), in code points.
constexpr std::size_t kMaxTextChars = 256;

// The fields of an "application/x-www-form-urlencoded" body (or a query), decoded ("+" is a blank), in order.
std::vector<std::pair<std::string, std::string>> parse_form(std::string_view body);
// Parses the body as JSON; nothing when malformed or nested deeper than kMaxJsonDepth.
std::optional<Json> parse_body(const std::string& body);
// A member that must be a JSON string.
std::optional<std::string> string_member(const Json& object, const char* key);
// The members of a body that must be a JSON object whose named members are all texts, in the keys' order;
// else the 400 reply: "`what` must be a JSON object", or the first member that is not a text.
std::variant<std::vector<std::string>, Reply>
text_members(const std::string& body, std::span<const char* const> keys, std::string_view what);
// True when the text holds a control character (C0 or DEL); `allowed` lists the ones that may stand in it.
bool has_control(std::string_view text, std::string_view allowed = {});
// A decimal id given as a JSON number or as a text of digits: 0 to 18 digits' worth (never wrapped to a
// negative number); nothing for anything else.
std::optional<std::int64_t> id_member(const Json& value);
// A path segment as sent, decoded: "%xx" escapes, and "+" as a blank when `plus_is_space` (the form a
// route's own segments may use; the router's "*" params keep "+").
std::string decode_segment(std::string_view text, bool plus_is_space);
// True when the text has at most `max_chars` code points.
bool short_text(std::string_view text, std::size_t max_chars = kMaxTextChars);
// True for a name (of a student, a teacher, a class's fields, a list): at most `max_chars` code points and
// no control character (C0, DEL or C1), so an escaped NUL or line break is never stored in one.
bool name_text(std::string_view text, std::size_t max_chars = kMaxTextChars);
// True when the text is 1 to 18 decimal digits.
bool is_decimal_id(std::string_view text);
// Nothing when the student belongs to the teacher; else the reply to give (404 as for an unknown student,
// 500 on a database error). Call with the database lock held.
std::optional<Reply> unless_own_student(BackendState& state, std::int64_t student, std::int64_t teacher);
// Nothing when a body's "terapista" is the signed-in teacher's id as a text of digits; else the 403 reply.
std::optional<Reply> unless_signed_in_terapista(const RouteRequest& request, const std::string& terapista);
// Ends the session of a token's hash: deletes it, or when the database cannot store that, keeps it among
// the revoked ones until it can. True when the deletion is stored. Call with the database lock held.
bool end_session(BackendState& state, const std::string& token_hash);
// Writes the deletions of the revoked sessions that could not be stored before. Call with the lock held.
void store_revocations(BackendState& state);
// The SQL error as a 500 reply (logged, never shown in detail).
Reply server_error(BackendState& state, const SqlError& error);
// The reply to an UPDATE or DELETE of one of the teacher's own rows: the SQL error as a 500, no row changed
// as 404 (another teacher's row, or none), else 200 with the row's id.
Reply own_row_reply(BackendState& state, const std::variant<std::int64_t, SqlError>& done, const Json& id);
// Random bytes as lower-case hex.
std::string random_hex(std::size_t bytes);
// The hex of the BLAKE2b hash of a text (how session tokens are kept).
std::string hash_hex(std::string_view text);
// A salted slow hash of a password (crypto_pwhash_str), with the state's limits.
std::optional<std::string> hash_password(const BackendOptions& options, std::string_view password);
// True when the password matches the stored hash (checked in the state's helper processes; `priority`
// may use the helpers kept for logins with no recent failures).
bool verify_password(BackendState& state, const std::string& hash, std::string_view password,
                     bool priority = false);

} // namespace nubio::backend
