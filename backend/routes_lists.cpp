// Saved word lists of a student: download, save, delete. A list is kept as the JSON text the app sent and
// given back as it was sent, with the back end's "id" added in front.
#include "backend/routes.h"

namespace nubio::backend {

namespace {

const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS saved_lists (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    student_id INTEGER NOT NULL REFERENCES students(id) ON DELETE CASCADE,
    body TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS lists_by_student ON saved_lists(student_id);
)sql";

// A list of a few hundred words is a few kilobytes; this leaves room for any list a teacher builds.
constexpr std::size_t kMaxListBytes = 64 * 1024;

// The list as the app reads it back: its "id", then the members it was saved with, in their order.
Json list_json(std::int64_t id, const std::string& stored) {
    Json out = Json::object();
    out["id"] = id;
    if (auto body = parse_body(stored); body && body->is_object()) {
        for (const auto& [key, value] : body->items()) {
            if (key != "id") {
                out[key] = value;
            }
        }
    }
    return out;
}

// Why a save body cannot be kept; nothing when it can. Every member is a text, as the app writes them:
// "nome" and "elenco" are required, "paziente_id" (when sent) names the student of the path.
std::optional<std::string> refuse_list(const Json& body, std::int64_t student) {
    if (!body.is_object()) {
        return "the list must be a JSON object";
    }
    const auto nome = string_member(body, "nome");
    if (!nome || nome->empty() || !name_text(*nome)) {
        return "\"nome\" must be a text of 1 to 256 characters without control characters";
    }
    if (!string_member(body, "elenco")) {
        return "\"elenco\" must be a text";
    }
    for (const auto& [key, value] : body.items()) {
        if (!value.is_string()) {
            return "\"" + key + "\" must be a text";
        }
        if (key != "elenco" && !short_text(value.get<std::string>())) {
            return "\"" + key + "\" is longer than 256 characters";
        }
    }
    if (auto it = body.find("paziente_id"); it != body.end() && id_member(*it) != student) {
        return "\"paziente_id\" must be the student of the path";
    }
    return std::nullopt;
}

Reply list_lists(BackendState& state, const RouteRequest& request) {
    const std::int64_t student = request.id(0);
    std::lock_guard lock(state.lock);
    if (auto refused = unless_own_student(state, student, request.teacher_id)) {
        return *refused;
    }
    auto rows = state.db.query("SELECT id, body FROM saved_lists WHERE student_id = ?1 AND teacher_id = ?2 "
                               "ORDER BY id",
                               {student, request.teacher_id});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return server_error(state, *e);
    }
    Json data = Json::array();
    for (const SqlRow& row : std::get<std::vector<SqlRow>>(rows)) {
        data.push_back(list_json(row.integer(0), row.text(1)));
    }
    return json_reply(200, Json{{"data", data}});
}

Reply save_list(BackendState& state, const RouteRequest& request) {
    const std::int64_t student = request.id(0);
    if (request.body.size() > kMaxListBytes) {
        return detail_reply(413, "A saved list may hold at most 64 KB");
    }
    auto body = parse_body(request.body);
    if (!body) {
        return detail_reply(400, "the list must be a JSON object");
    }
    if (auto why = refuse_list(*body, student)) {
        return detail_reply(400, *why);
    }
    std::lock_guard lock(state.lock);
    if (auto refused = unless_own_student(state, student, request.teacher_id)) {
        return *refused;
    }
    auto done = state.db.run(
        "INSERT INTO saved_lists (teacher_id, student_id, body, created_at) VALUES (?1, ?2, ?3, ?4)",
        {request.teacher_id, student, request.body, state.now()});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    return json_reply(201, Json{{"Lista", list_json(state.db.last_insert_id(), request.body)}});
}

Reply delete_list(BackendState& state, const RouteRequest& request) {
    const std::int64_t list = request.id(0);
    const auto again = request.query_value("lista_id");
    if (!again || !is_decimal_id(*again) || std::stoll(*again) != list) {
        return detail_reply(400, "\"lista_id\" must repeat the list's id");
    }
    std::lock_guard lock(state.lock);
    auto done =
        state.db.run("DELETE FROM saved_lists WHERE id = ?1 AND teacher_id = ?2", {list, request.teacher_id});
    return own_row_reply(state, done, list);
}

void add_routes(Router& router) {
    router.add("GET", "/rua-mobile/liste/:id", Auth::Bearer, list_lists);
    router.add("POST", "/rua-mobile/paziente/:id/lista", Auth::Bearer, save_list);
    router.add("DELETE", "/rua-mobile/lista/:id", Auth::Bearer, delete_list);
}

} // namespace

NUBIO_BACKEND_MODULE(lists, "saved lists", kSchema, add_routes);

} // namespace nubio::backend
