#pragma once

#include "backend/database.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::backend {

using Json = nlohmann::ordered_json;

// How a route checks its caller.
enum class Auth {
    None,   // open (login, logout, password reset, root)
    Token,  // "authorization": the stored token (login token + "user" + teacher id)
    Bearer, // "authorization": "Bearer " + the stored token (saved-list routes)
};

// What a handler sees of one request.
struct RouteRequest {
    std::string method;
    // The path as sent (still percent-encoded).
    std::string path;
    // The values of the pattern's ":id" (digits, checked) and "*" (any, decoded) segments, in order.
    std::vector<std::string> params;
    // The decoded query parameters.
    std::vector<std::pair<std::string, std::string>> query;
    std::string body;
    // The authenticated teacher (routes with Auth::Token or Auth::Bearer).
    std::int64_t teacher_id = 0;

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
    // Where diagnostic lines go (one per request; never a token or a password).
    std::function<void(const std::string&)> log;
};

// The shared state of the handlers: the database (used under `lock`) and the options.
struct BackendState {
    Database db;
    std::mutex lock;
    BackendOptions options;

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
};

// The route table.
class Router {
  public:
    // Adds a route; later routes with the same method and pattern are ignored.
    void add(std::string method, std::string pattern, Auth auth, Handler handler);
    // Dispatches one request: 404 for an unknown path, 405 for a known path with another method, 400 for a
    // malformed id, 401 for a missing or bad authorization, else the handler's reply.
    Reply dispatch(BackendState& state, const std::string& method, const std::string& target,
                   const std::function<std::optional<std::string>(const std::string&)>& header,
                   std::string body) const;

  private:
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

// Parses the body as JSON; nothing when malformed.
std::optional<Json> parse_body(const std::string& body);
// A member that must be a JSON string.
std::optional<std::string> string_member(const Json& object, const char* key);
// A decimal id given as a JSON number or as a text of digits.
std::optional<std::int64_t> id_member(const Json& value);
// True when the text is 1 to 18 decimal digits.
bool is_decimal_id(std::string_view text);
// The SQL error as a 500 reply (logged, never shown in detail).
Reply server_error(BackendState& state, const SqlError& error);
// Random bytes as lower-case hex.
std::string random_hex(std::size_t bytes);
// The hex of the BLAKE2b hash of a text (how session tokens are kept).
std::string hash_hex(std::string_view text);
// A salted slow hash of a password (crypto_pwhash_str), with the state's limits.
std::optional<std::string> hash_password(const BackendOptions& options, std::string_view password);
// True when the password matches the stored hash.
bool verify_password(const std::string& hash, std::string_view password);

} // namespace nubio::backend
