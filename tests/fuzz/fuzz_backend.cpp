// Any bytes through the back end's request handling: the HTTP request parser, and the route table with
// its authentication, ids and JSON bodies against an in-memory database. No crash, no hang, and the
// promises hold: limits are never exceeded, every answer has a known status, and every JSON answer parses.
#include "backend/request_parser.h"
#include "backend/routes.h"

#include <sodium.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace nubio::backend;

// A logged-in teacher with one student, in a database made afresh now and then so it stays small.
struct World {
    World() {
        BackendOptions options;
        options.pwhash_ops = crypto_pwhash_OPSLIMIT_MIN;
        options.pwhash_mem = crypto_pwhash_MEMLIMIT_MIN;
        options.now = [] { return std::int64_t{1'700'000'000}; };
        options.password_helpers = 0; // no processes forked from the fuzzer
        state = std::make_unique<BackendState>(options);
        if (state->db.open(":memory:")) {
            std::abort();
        }
        for (const BackendModule& module : backend_modules()) {
            if (module.schema && *module.schema && state->db.exec_script(module.schema)) {
                std::abort();
            }
            module.add_routes(router);
        }
        state->dummy_hash = hash_password(state->options, "dummy").value_or("");
        const std::string hash = hash_password(state->options, "pw").value_or("");
        state->db.run("INSERT INTO teachers (id, email, first_name, last_name, password_hash) "
                      "VALUES (1, 'a@b.it', 'A', 'B', ?1)",
                      {hash});
        state->db.run("INSERT INTO students (id, teacher_id, first_name, last_name) VALUES (1, 1, 'S', 'T')");
        state->db.run("INSERT INTO sessions (token_hash, teacher_id, expires_at) VALUES (?1, 1, 1800000000)",
                      {hash_hex(kToken)});
    }

    static constexpr std::string_view kToken =
        "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    std::unique_ptr<BackendState> state;
    Router router;
    int uses = 0;
};

World& world() {
    static std::unique_ptr<World> w;
    if (!w || ++w->uses > 2000) {
        w.reset();
        w = std::make_unique<World>();
    }
    return *w;
}

void check_reply(const Reply& reply) {
    if (reply.status < 200 || reply.status > 599) {
        std::abort();
    }
    if (reply.content_type == "application/json") {
        if (Json::parse(reply.body, nullptr, false).is_discarded()) {
            std::abort();
        }
    }
}

Reply dispatch(World& w, const std::string& method, const std::string& target, std::string_view auth,
               std::string body) {
    auto header = [auth](const std::string& name) -> std::optional<std::string> {
        if (name != "authorization" || auth.empty()) {
            return std::nullopt;
        }
        return std::string(auth);
    };
    return w.router.dispatch(*w.state, method, target, header, std::move(body), "127.0.0.1");
}

// Raw bytes as a connection would deliver them, in two pieces, through the parser and on to the routes.
void through_the_parser(World& w, std::string_view bytes, std::size_t split) {
    RequestLimits limits;
    limits.max_head_bytes = 2048;
    limits.max_header_lines = 16;
    limits.max_body_bytes = 4096;
    RequestParser parser(limits);
    split = std::min(split, bytes.size());
    parser.feed(bytes.substr(0, split));
    if (parser.state() == RequestParser::State::NeedMore) {
        parser.feed(bytes.substr(split));
    }
    for (int n = 0; n < 8 && parser.state() == RequestParser::State::Complete; ++n) {
        ParsedRequest request = parser.take();
        if (request.body.size() > limits.max_body_bytes || request.headers.size() > limits.max_header_lines ||
            request.target.empty() || request.target.front() != '/') {
            std::abort();
        }
        const auto auth = request.header("authorization").value_or("");
        check_reply(dispatch(w, request.method, request.target, auth, request.body));
    }
    if (parser.state() == RequestParser::State::Failed) {
        const int status = parser.error_status();
        if (status != 400 && status != 411 && status != 413 && status != 417 && status != 431 &&
            status != 505) {
            std::abort();
        }
    }
}

// A request chosen field by field, so the fuzzer reaches the handlers with a valid token and a JSON body:
// byte 0 the method and the authorization, then the target up to a line end, then the body.
void straight_to_the_routes(World& w, std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    static const char* const kMethods[] = {"GET", "POST", "PATCH", "DELETE"};
    const unsigned char pick = static_cast<unsigned char>(bytes[0]);
    const std::string method = kMethods[pick & 3];
    const std::string token = std::string(World::kToken) + "user1";
    const std::string auth = (pick & 12) == 0 ? "" : (pick & 12) == 4 ? token : "Bearer " + token;
    bytes.remove_prefix(1);
    const std::size_t end = bytes.find('\n');
    const std::string target(bytes.substr(0, end));
    const std::string body(end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1));
    if (target.empty() || target.front() != '/') {
        return;
    }
    check_reply(dispatch(w, method, target, auth, body));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    if (sodium_init() < 0) {
        std::abort();
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    World& w = world();
    if (data[0] & 1) {
        through_the_parser(w, bytes, data[0] >> 1);
    } else {
        straight_to_the_routes(w, bytes);
    }
    return 0;
}
