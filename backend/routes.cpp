/*
 * Turns a request into a reply. Router::dispatch() splits the path, picks the best matching route,
 * authenticates if the route asks for it, collects the path parameters and calls the handler; the
 * functions after it are what handlers use to read JSON, check ids and names, end sessions and
 * hash passwords. Database and revoked sessions are shared through BackendState. authenticate()
 * takes the state's lock and releases it before the handler runs, while the later helpers that use
 * the database take no lock of their own and leave that to their callers.
 */
#include "backend/routes.h"

#include "backend/json_text.h"

#include <sodium.h>

#include <cctype>
#include <chrono>

namespace nubio::backend {

// Gives 0 when there is no such parameter. Use it for ":id" segments, which dispatch() has checked
// to be 1 to 18 digits; the free text of a "*" segment could make the conversion throw.
std::int64_t RouteRequest::id(size_t i) const {
    return i < params.size() ? std::stoll(params[i]) : 0;
}

std::optional<std::string> RouteRequest::query_value(std::string_view name) const {
    for (const auto& [key, value] : query) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Invalid UTF-8 inside a string is replaced rather than making dump() throw, so stored text with
// broken bytes still gives an answer.
Reply json_reply(int status, const Json& body) {
    return Reply{status, body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json", {}};
}

Reply text_reply(int status, std::string text) {
    return Reply{status, std::move(text), "text/plain; charset=utf-8", {}};
}

Reply detail_reply(int status, std::string detail) {
    return json_reply(status, Json{{"detail", std::move(detail)}});
}

// `opts` has been moved from when the other members are built, so they read `options`; this needs
// `options` to be declared before them.
BackendState::BackendState(BackendOptions opts)
    : options(std::move(opts)), limiter(options.login_limits),
      passwords(options.password_helpers, options.reserved_password_helpers) {}

// Whole seconds from the system clock, unless the options supply a clock. Session expiry is
// compared with this value, so both must count alike.
std::int64_t BackendState::now() const {
    if (options.now) {
        return options.now();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {

// "/a/b" gives {a, b}, "/a/" gives {a, ""}, and "/" gives nothing, as does a path without a
// leading slash. Segments stay percent-encoded, so an encoded slash does not split one.
std::vector<std::string> split_path(std::string_view path) {
    std::vector<std::string> parts;
    if (path.empty() || path.front() != '/') {
        return parts;
    }
    size_t at = 1;
    while (true) {
        const size_t slash = path.find('/', at);
        parts.emplace_back(
            path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
        if (slash == std::string_view::npos) {
            break;
        }
        at = slash + 1;
    }
    if (parts.size() == 1 && parts[0].empty()) {
        parts.clear(); // the root
    }
    return parts;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "%41" becomes "A"; an incomplete or malformed escape such as "%4" or "%zz" is kept literally
// instead of failing. The result can hold any byte, zero and control characters included.
std::string decode(std::string_view text, bool plus_is_space) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 &&
            hex_digit(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
        } else if (plus_is_space && text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// "a=1&&b&c=x=y" gives (a, 1), (b, ""), (c, "x=y"): empty pieces are dropped, a missing "=" means
// an empty value, and only the first "=" separates. Repeated keys are all kept, in order.
std::vector<std::pair<std::string, std::string>> parse_query(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t at = 0;
    while (at < query.size()) {
        size_t amp = query.find('&', at);
        if (amp == std::string_view::npos) {
            amp = query.size();
        }
        std::string_view pair = query.substr(at, amp - at);
        const size_t eq = pair.find('=');
        if (!pair.empty()) {
            out.emplace_back(decode(pair.substr(0, eq), true), eq == std::string_view::npos
                                                                   ? std::string()
                                                                   : decode(pair.substr(eq + 1), true));
        }
        at = amp + 1;
    }
    return out;
}

// Checks the "authorization" value and gives the teacher it belongs to.
std::optional<std::int64_t> authenticate(BackendState& state, Auth auth,
                                         const std::optional<std::string>& header) {
    if (!header) {
        return std::nullopt;
    }
    std::string_view value = *header;
    // Only the Bearer kind carries a prefix; for the others the header is the bare value.
    if (auth == Auth::Bearer) {
        if (value.substr(0, 7) != "Bearer ") {
            return std::nullopt;
        }
        value.remove_prefix(7);
    }
    // The value is 64 hex digits, the word "user" and the teacher's id, so the shortest is 69
    // characters and the id begins at offset 68.
    if (value.size() < 64 + 4 + 1 || value.substr(64, 4) != "user") {
        return std::nullopt;
    }
    const std::string_view token = value.substr(0, 64);
    for (char c : token) {
        if (hex_digit(c) < 0) {
            return std::nullopt;
        }
    }
    const std::string_view teacher = value.substr(68);
    if (!is_decimal_id(teacher)) {
        return std::nullopt;
    }
    // The session table is searched by hash, taken over the token's text as sent, so the same
    // digits in another letter case do not match.
    const std::string token_hash = hash_hex(token);
    // One lock covers both the revocation check and the query, so a logout holding the same lock
    // cannot slip in between.
    std::lock_guard lock(state.lock);
    // Checked before the table, because a session whose deletion failed may still have its row
    // there.
    if (state.revoked.count(token_hash)) {
        return std::nullopt;
    }
    auto rows = state.db.query("SELECT teacher_id FROM sessions WHERE token_hash = ?1 AND expires_at > ?2",
                               {token_hash, state.now()});
    const auto* found = std::get_if<std::vector<SqlRow>>(&rows);
    // A database error counts as no session, so the request is refused rather than let in.
    if (!found || found->empty()) {
        return std::nullopt;
    }
    const std::int64_t id = found->front().integer(0);
    // The id in the header must be the session's own, written exactly alike: "007" does not pass
    // for teacher 7.
    if (std::to_string(id) != teacher) {
        return std::nullopt;
    }
    return id;
}

} // namespace

std::vector<std::pair<std::string, std::string>> parse_form(std::string_view body) {
    return parse_query(body);
}

// The first registration of a method and pattern wins, and a repeated one is ignored without
// notice. match() returns pointers into the route list, so routes must not be added while one is
// in use.
void Router::add(std::string method, std::string pattern, Auth auth, Handler handler, Pool pool) {
    for (const auto& r : routes_) {
        if (r.method == method && r.pattern == pattern) {
            return;
        }
    }
    routes_.push_back(Route{std::move(method), std::move(pattern), auth, std::move(handler), pool});
}

namespace {

// Whether a route pattern matches the path's segments; counts the literal segments it matched.
bool pattern_matches(const std::vector<std::string>& pattern, const std::vector<std::string>& segments,
                     int& literals) {
    if (pattern.size() != segments.size()) {
        return false;
    }
    literals = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A placeholder needs some text, so "/students/" does not match "/students/:id". Whether
        // an ":id" is a number is not decided here; dispatch() answers 400 for that.
        if (pattern[i] == ":id" || pattern[i] == "*") {
            if (segments[i].empty()) {
                return false;
            }
        } else if (pattern[i] != segments[i]) {
            return false;
        } else {
            ++literals;
        }
    }
    return true;
}

} // namespace

// The route with the most literal segments wins: for "/students/new", a pattern "/students/new"
// (2) beats "/students/:id" (1) in whatever order they were added, and on a tie the earlier one
// stays. `path_known` is set by a matching path under any method, which lets dispatch() tell 405
// from 404.
const Route* Router::match(const std::string& method, const std::vector<std::string>& segments,
                           bool& path_known) const {
    const Route* best = nullptr;
    // Starts below zero so that a pattern with no literal segment, such as the root, can still be
    // chosen.
    int best_literals = -1;
    path_known = false;
    for (const auto& route : routes_) {
        int literals = 0;
        if (!pattern_matches(split_path(route.pattern), segments, literals)) {
            continue;
        }
        path_known = true;
        if (route.method == method && literals > best_literals) {
            best = &route;
            best_literals = literals;
        }
    }
    return best;
}

// Uses the same match as dispatch(), so the pool is that of the route that will run. A target
// without a route goes to the general pool.
Pool Router::pool_of(const std::string& method, const std::string& target) const {
    bool known = false;
    const Route* route = match(method, split_path(target.substr(0, target.find('?'))), known);
    return route ? route->pool : Pool::General;
}

std::string Router::loggable_path(const std::string& target) const {
    const std::vector<std::string> segments = split_path(target.substr(0, target.find('?')));
    std::vector<std::string> pattern;
    int best_literals = -1;
    for (const auto& route : routes_) {
        int literals = 0;
        std::vector<std::string> candidate = split_path(route.pattern);
        if (pattern_matches(candidate, segments, literals) && literals > best_literals) {
            pattern = std::move(candidate);
            best_literals = literals;
        }
    }
    std::string out;
    for (size_t i = 0; i < segments.size(); ++i) {
        bool plain = !segments[i].empty();
        for (char c : segments[i]) {
            plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
        }
        // `pattern` may be indexed only after a match, which guarantees it has as many entries as
        // `segments`.
        const bool free_text = best_literals >= 0 ? pattern[i] == "*" : !plain;
        out += "/" + (free_text ? std::string("*") : segments[i]);
    }
    return out.empty() ? "/" : out;
}

// The order decides what a caller learns: an unknown path gets 404 or 405 before any credentials
// are looked at, and a malformed id gets 400 only after authentication, on routes that require it.
Reply Router::dispatch(BackendState& state, const std::string& method, const std::string& target,
                       const std::function<std::optional<std::string>(const std::string&)>& header,
                       std::string body, const std::string& peer) const {
    const size_t question = target.find('?');
    const std::string path = target.substr(0, question);
    const std::vector<std::string> segments = split_path(path);

    bool path_known = false;
    const Route* best = match(method, segments, path_known);
    if (!best) {
        return path_known ? detail_reply(405, "Method not allowed") : detail_reply(404, "Not found");
    }

    RouteRequest request;
    request.method = method;
    request.path = path;
    request.peer = peer;
    if (question != std::string::npos) {
        request.query = parse_query(std::string_view(target).substr(question + 1));
    }
    if (best->auth != Auth::None) {
        auto teacher = authenticate(state, best->auth, header("authorization"));
        // These routes report an expired session in a JSON object with `ok`, `content` and
        // `error`, where the others answer in plain text.
        if (!teacher && best->auth == Auth::AiToken) {
            return json_reply(
                401, Json{{"ok", false},
                          {"content", ""},
                          {"error", "Sessione scaduta: accedi di nuovo per utilizzare la generazione AI."}});
        }
        if (!teacher) {
            return text_reply(401, "Unauthorized");
        }
        request.teacher_id = *teacher;
    }
    const std::vector<std::string> pattern = split_path(best->pattern);
    // Each placeholder adds one entry to both lists, so an index means the same segment in
    // `params` and `raw_params`. Only "*" segments are decoded, and only after matching, so an
    // encoded slash cannot change the route.
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == ":id") {
            if (!is_decimal_id(segments[i])) {
                return detail_reply(400, "Invalid id");
            }
            request.params.push_back(segments[i]);
            request.raw_params.push_back(segments[i]);
        } else if (pattern[i] == "*") {
            request.params.push_back(decode(segments[i], false));
            request.raw_params.push_back(segments[i]);
        }
    }
    // Checked before any handler parses or stores it: a deep body is refused whatever the route.
    if (json_nesting_depth(body, kMaxJsonDepth) > kMaxJsonDepth) {
        return detail_reply(400, "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    request.body = std::move(body);
    request.idempotency_key = header("idempotency-key");
    request.host = header("host").value_or("");
    return best->handler(state, request);
}

// The list is built on first use, so registrars that run during static initialization find it
// ready whatever order the source files are initialized in. The order of modules from different
// files is therefore not fixed.
std::vector<BackendModule>& backend_modules() {
    static std::vector<BackendModule> modules;
    return modules;
}

BackendModuleRegistrar::BackendModuleRegistrar(BackendModule module) {
    backend_modules().push_back(module);
}

// Nesting is measured on the raw text before the parser sees it. Malformed JSON gives nothing
// instead of an exception, whereas the text "null" gives a valid null value, so callers still
// check the type.
std::optional<Json> parse_body(const std::string& body) {
    if (json_nesting_depth(body, kMaxJsonDepth) > kMaxJsonDepth) {
        return std::nullopt;
    }
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

// A missing key, a value of another type and a non-object all give nothing; an empty string is a
// value.
std::optional<std::string> string_member(const Json& object, const char* key) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

// The values come in the order of `keys`, so callers can read them by position. The first key that
// is missing or not a text decides the 400 reply.
std::variant<std::vector<std::string>, Reply>
text_members(const std::string& body, std::span<const char* const> keys, std::string_view what) {
    auto json = parse_body(body);
    if (!json || !json->is_object()) {
        return detail_reply(400, std::string(what) + " must be a JSON object");
    }
    std::vector<std::string> values;
    for (const char* key : keys) {
        auto value = string_member(*json, key);
        if (!value) {
            return detail_reply(400, std::string("\"") + key + "\" must be a text");
        }
        values.push_back(std::move(*value));
    }
    return values;
}

// Looks at single bytes below 0x20 and 0x7f, so UTF-8 sequences pass. `allowed` lists exceptions,
// for example "\n\t" for a text of several lines.
bool has_control(std::string_view text, std::string_view allowed) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 || c == 0x7f) && allowed.find(ch) == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::optional<std::int64_t> id_member(const Json& value) {
    // The same range as an id in a path: at most 18 digits, so a number never wraps.
    constexpr std::uint64_t kMaxId = 999'999'999'999'999'999ULL;
    // Tested first because is_number_integer() is also true for unsigned values. The parser stores
    // non-negative integers as unsigned and negative ones as signed, so -5 reaches the next test
    // and is refused. A number written as 5.0 is a float and gives nothing.
    if (value.is_number_unsigned()) {
        const auto id = value.get<std::uint64_t>();
        return id <= kMaxId ? std::optional<std::int64_t>(static_cast<std::int64_t>(id)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto id = value.get<std::int64_t>();
        return id >= 0 ? std::optional<std::int64_t>(id) : std::nullopt;
    }
    if (value.is_string() && is_decimal_id(value.get<std::string>())) {
        return std::stoll(value.get<std::string>());
    }
    return std::nullopt;
}

bool short_text(std::string_view text, std::size_t max_chars) {
    return utf8_length(text) <= max_chars;
}

bool name_text(std::string_view text, std::size_t max_chars) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The control characters U+0080 to U+009F are the byte pairs C2 80 to C2 9F in UTF-8. C2
        // 85 is refused, while C3 A8 (è) and C2 A0 (a no-break space) pass.
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            return false;
        }
    }
    return short_text(text, max_chars);
}

// Eighteen digits reach at most 999,999,999,999,999,999, well within a signed 64-bit number, so
// std::stoll on an accepted text cannot throw. Leading zeros are allowed.
bool is_decimal_id(std::string_view text) {
    if (text.empty() || text.size() > 18) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Nothing means the handler may go on. A student of another teacher gets the same 404 as one that
// does not exist, so the answer does not tell them apart.
std::optional<Reply> unless_own_student(BackendState& state, std::int64_t student, std::int64_t teacher) {
    auto rows =
        state.db.query("SELECT 1 FROM students WHERE id = ?1 AND teacher_id = ?2", {student, teacher});
    auto* found = std::get_if<std::vector<SqlRow>>(&rows);
    if (!found) {
        return server_error(state, std::get<SqlError>(rows));
    }
    if (found->empty()) {
        return detail_reply(404, "Not found");
    }
    return std::nullopt;
}

std::optional<Reply> unless_signed_in_terapista(const RouteRequest& request, const std::string& terapista) {
    // The digit check comes first so that the conversion surely yields a number. Numbers are
    // compared, not texts, so "007" is accepted for teacher 7.
    if (!is_decimal_id(terapista) || id_member(Json(terapista)) != request.teacher_id) {
        return detail_reply(403, "\"terapista\" must be the signed-in teacher");
    }
    return std::nullopt;
}

// If the row cannot be deleted, its hash goes into the revoked set, which authenticate() consults,
// so the logout takes effect anyway; false tells the caller it is not stored yet. Deleting a
// session that is already gone counts as success.
bool end_session(BackendState& state, const std::string& token_hash) {
    auto done = state.db.run("DELETE FROM sessions WHERE token_hash = ?1", {token_hash});
    if (std::holds_alternative<SqlError>(done)) {
        if (state.options.log) {
            state.options.log("a logout could not be stored: " + std::get<SqlError>(done).message +
                              " (the session is refused until it can)");
        }
        state.revoked.insert(token_hash);
        return false;
    }
    state.revoked.erase(token_hash);
    return true;
}

// Tries again the deletions that failed in end_session(). An entry leaves the set only once its
// row is deleted, and erase() supplies the next position because the erased one is no longer
// valid.
void store_revocations(BackendState& state) {
    for (auto it = state.revoked.begin(); it != state.revoked.end();) {
        auto done = state.db.run("DELETE FROM sessions WHERE token_hash = ?1", {*it});
        it = std::holds_alternative<SqlError>(done) ? std::next(it) : state.revoked.erase(it);
    }
}

// The database's message goes only to the log; the client gets a fixed text.
Reply server_error(BackendState& state, const SqlError& error) {
    if (state.options.log) {
        state.options.log("database error: " + error.message);
    }
    return detail_reply(500, "Internal error");
}

// `done` holds the number of rows changed. Zero means the statement found no row to change, which
// is answered with 404.
Reply own_row_reply(BackendState& state, const std::variant<std::int64_t, SqlError>& done, const Json& id) {
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    if (std::get<std::int64_t>(done) == 0) {
        return detail_reply(404, "Not found");
    }
    return json_reply(200, Json{{"id", id}});
}

// The text is twice as long as `bytes`: 32 bytes give the 64 digits authenticate() expects of a
// token.
std::string random_hex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : raw) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

// An unkeyed libsodium hash of 32 bytes, written as 64 hex digits. The same text gives the same
// result each time, which is what lets authenticate() find a session by it.
std::string hash_hex(std::string_view text) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : digest) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

// Zero in the options selects libsodium's interactive limits. The result carries its salt and
// limits within it, so changing the options does not invalidate stored hashes. Nothing is returned
// when hashing fails, typically for lack of memory.
std::optional<std::string> hash_password(const BackendOptions& options, std::string_view password) {
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops =
        options.pwhash_ops ? options.pwhash_ops : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t mem = options.pwhash_mem ? options.pwhash_mem : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0) {
        return std::nullopt;
    }
    return std::string(out);
}

// This can wait for a helper and then for the hash itself; holding the state's lock meanwhile
// would hold up every request that needs authentication.
bool verify_password(BackendState& state, const std::string& hash, std::string_view password, bool priority) {
    return state.passwords.verify(hash, password, priority);
}

std::string decode_segment(std::string_view text, bool plus_is_space) {
    return decode(text, plus_is_space);
}

} // namespace nubio::backend
