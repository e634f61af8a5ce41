#include "backend/routes.h"

#include <sodium.h>

#include <chrono>

namespace nubio::backend {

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

Reply json_reply(int status, const Json& body) {
    return Reply{status, body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json"};
}

Reply text_reply(int status, std::string text) {
    return Reply{status, std::move(text), "text/plain; charset=utf-8"};
}

Reply detail_reply(int status, std::string detail) {
    return json_reply(status, Json{{"detail", std::move(detail)}});
}

std::int64_t BackendState::now() const {
    if (options.now) {
        return options.now();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {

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
    if (auth == Auth::Bearer) {
        if (value.substr(0, 7) != "Bearer ") {
            return std::nullopt;
        }
        value.remove_prefix(7);
    }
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
    std::lock_guard lock(state.lock);
    auto rows = state.db.query("SELECT teacher_id FROM sessions WHERE token_hash = ?1 AND expires_at > ?2",
                               {hash_hex(token), state.now()});
    const auto* found = std::get_if<std::vector<SqlRow>>(&rows);
    if (!found || found->empty()) {
        return std::nullopt;
    }
    const std::int64_t id = found->front().integer(0);
    if (std::to_string(id) != teacher) {
        return std::nullopt;
    }
    return id;
}

} // namespace

void Router::add(std::string method, std::string pattern, Auth auth, Handler handler) {
    for (const auto& r : routes_) {
        if (r.method == method && r.pattern == pattern) {
            return;
        }
    }
    routes_.push_back(Route{std::move(method), std::move(pattern), auth, std::move(handler)});
}

Reply Router::dispatch(BackendState& state, const std::string& method, const std::string& target,
                       const std::function<std::optional<std::string>(const std::string&)>& header,
                       std::string body) const {
    const size_t question = target.find('?');
    const std::string path = target.substr(0, question);
    const std::vector<std::string> segments = split_path(path);

    const Route* best = nullptr;
    int best_literals = -1;
    bool path_known = false;
    for (const auto& route : routes_) {
        const std::vector<std::string> pattern = split_path(route.pattern);
        if (pattern.size() != segments.size()) {
            continue;
        }
        int literals = 0;
        bool match = true;
        for (size_t i = 0; i < pattern.size() && match; ++i) {
            if (pattern[i] == ":id" || pattern[i] == "*") {
                match = !segments[i].empty();
            } else {
                match = pattern[i] == segments[i];
                ++literals;
            }
        }
        if (!match) {
            continue;
        }
        path_known = true;
        if (route.method == method && literals > best_literals) {
            best = &route;
            best_literals = literals;
        }
    }
    if (!best) {
        return path_known ? detail_reply(405, "Method not allowed") : detail_reply(404, "Not found");
    }

    RouteRequest request;
    request.method = method;
    request.path = path;
    request.body = std::move(body);
    if (question != std::string::npos) {
        request.query = parse_query(std::string_view(target).substr(question + 1));
    }
    if (best->auth != Auth::None) {
        auto teacher = authenticate(state, best->auth, header("authorization"));
        if (!teacher) {
            return text_reply(401, "Unauthorized");
        }
        request.teacher_id = *teacher;
    }
    const std::vector<std::string> pattern = split_path(best->pattern);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == ":id") {
            if (!is_decimal_id(segments[i])) {
                return detail_reply(400, "Invalid id");
            }
            request.params.push_back(segments[i]);
        } else if (pattern[i] == "*") {
            request.params.push_back(decode(segments[i], false));
        }
    }
    return best->handler(state, request);
}

std::vector<BackendModule>& backend_modules() {
    static std::vector<BackendModule> modules;
    return modules;
}

BackendModuleRegistrar::BackendModuleRegistrar(BackendModule module) {
    backend_modules().push_back(module);
}

std::optional<Json> parse_body(const std::string& body) {
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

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

std::optional<std::int64_t> id_member(const Json& value) {
    if (value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0)) {
        const auto id = value.get<std::int64_t>();
        return id;
    }
    if (value.is_string() && is_decimal_id(value.get<std::string>())) {
        return std::stoll(value.get<std::string>());
    }
    return std::nullopt;
}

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

Reply server_error(BackendState& state, const SqlError& error) {
    if (state.options.log) {
        state.options.log("database error: " + error.message);
    }
    return detail_reply(500, "Internal error");
}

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

bool verify_password(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace nubio::backend
