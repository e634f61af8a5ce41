// A student's learning-style questionnaire: one record per student with the eight style shares (hundredths
// of a percent) and the three area totals, read, created and updated by the student's teacher.
#include "backend/routes.h"

#include <array>

namespace nubio::backend {

namespace {

const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS questionnaires (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    student_id INTEGER NOT NULL UNIQUE REFERENCES students(id) ON DELETE CASCADE,
    body TEXT NOT NULL,
    updated_at INTEGER NOT NULL
);
)sql";

// The members of a record after "user_id", in the app's order, with the largest value each may take.
struct Campo {
    const char* chiave;
    int massimo;
};
constexpr std::array<Campo, 11> kCampi = {{{"stile_visivo_verbale", 10000},
                                           {"stile_visivo_non_verbale", 10000},
                                           {"stile_uditivo", 10000},
                                           {"stile_cinestetico", 10000},
                                           {"stile_analitico", 10000},
                                           {"stile_globale", 10000},
                                           {"stile_individuale", 10000},
                                           {"stile_di_gruppo", 10000},
                                           {"area_a", 80},
                                           {"area_b", 40},
                                           {"area_c", 40}}};

// True when the text is a whole number from 0 to `massimo`, written with decimal digits only.
bool intero_in_campo(const std::string& testo, int massimo) {
    if (testo.empty() || testo.size() > 6) {
        return false;
    }
    int valore = 0;
    for (char c : testo) {
        if (c < '0' || c > '9') {
            return false;
        }
        valore = valore * 10 + (c - '0');
    }
    return valore <= massimo;
}

// The record as the app reads it: "id", "user_id", then the eleven values, every one as text.
Json record_json(std::int64_t id, std::int64_t student, const std::string& stored) {
    Json out = Json::object();
    out["id"] = std::to_string(id);
    out["user_id"] = std::to_string(student);
    auto body = parse_body(stored);
    for (const Campo& c : kCampi) {
        out[c.chiave] = body ? string_member(*body, c.chiave).value_or("0") : "0";
    }
    return out;
}

// The stored body of a valid record (its eleven values in order), or the reason it is refused. The student
// named by "user_id" comes back in `student`.
std::variant<std::string, Reply> leggi_record(const std::string& text, std::int64_t& student) {
    auto body = parse_body(text);
    if (!body || !body->is_object()) {
        return detail_reply(400, "the questionnaire must be a JSON object");
    }
    auto user = string_member(*body, "user_id");
    if (!user || !is_decimal_id(*user)) {
        return detail_reply(400, "\"user_id\" must be the student's id");
    }
    student = std::stoll(*user);
    Json stored = Json::object();
    for (const Campo& c : kCampi) {
        auto value = string_member(*body, c.chiave);
        if (!value || !intero_in_campo(*value, c.massimo)) {
            return detail_reply(400, std::string("\"") + c.chiave + "\" must be a whole number from 0 to " +
                                         std::to_string(c.massimo) + ", as text");
        }
        stored[c.chiave] = *value;
    }
    return stored.dump();
}

Reply list_records(BackendState& state, const RouteRequest& request) {
    const std::int64_t student = request.id(0);
    std::lock_guard lock(state.lock);
    if (auto refused = unless_own_student(state, student, request.teacher_id)) {
        return *refused;
    }
    auto rows = state.db.query("SELECT id, body FROM questionnaires WHERE student_id = ?1", {student});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return server_error(state, *e);
    }
    Json data = Json::array();
    for (const SqlRow& row : std::get<std::vector<SqlRow>>(rows)) {
        data.push_back(record_json(row.integer(0), student, row.text(1)));
    }
    return json_reply(200, data);
}

Reply create_record(BackendState& state, const RouteRequest& request) {
    std::int64_t student = 0;
    auto read = leggi_record(request.body, student);
    if (auto* refused = std::get_if<Reply>(&read)) {
        return *refused;
    }
    std::lock_guard lock(state.lock);
    if (auto refused = unless_own_student(state, student, request.teacher_id)) {
        return *refused;
    }
    auto existing = state.db.query("SELECT id FROM questionnaires WHERE student_id = ?1", {student});
    if (auto* e = std::get_if<SqlError>(&existing)) {
        return server_error(state, *e);
    }
    if (!std::get<std::vector<SqlRow>>(existing).empty()) {
        // One record per student: the app looks it up and updates it.
        return detail_reply(409, "The student has a questionnaire already");
    }
    auto done = state.db.run(
        "INSERT INTO questionnaires (teacher_id, student_id, body, updated_at) VALUES (?1, ?2, ?3, ?4)",
        {request.teacher_id, student, std::get<std::string>(read), state.now()});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    return json_reply(201, Json{{"id", std::to_string(state.db.last_insert_id())}});
}

Reply update_record(BackendState& state, const RouteRequest& request) {
    std::int64_t student = 0;
    auto read = leggi_record(request.body, student);
    if (auto* refused = std::get_if<Reply>(&read)) {
        return *refused;
    }
    std::lock_guard lock(state.lock);
    auto done =
        state.db.run("UPDATE questionnaires SET body = ?1, updated_at = ?2 "
                     "WHERE id = ?3 AND teacher_id = ?4 AND student_id = ?5",
                     {std::get<std::string>(read), state.now(), request.id(0), request.teacher_id, student});
    return own_row_reply(state, done, std::to_string(request.id(0)));
}

void add_routes(Router& router) {
    router.add("GET", "/rua/nubio/questionario/:id", Auth::Token, list_records);
    router.add("POST", "/rua/nubio/questionario", Auth::Token, create_record);
    router.add("PATCH", "/rua/nubio/questionario/:id", Auth::Token, update_record);
}

} // namespace

NUBIO_BACKEND_MODULE(questionnaires, "questionnaires", kSchema, add_routes);

} // namespace nubio::backend
