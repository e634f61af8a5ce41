// Classes of a teacher: list, create, change, delete; a student belongs to at most one class.
#include "backend/routes.h"

#include <set>

namespace nubio::backend {

namespace {

// Lets a signed-in teacher list, create, change and delete classes, each an ordered list of that
// teacher's students. Create and change take the same path: read_fields turns the body into
// ClassFields, check_members tests every student, then the class row and its members are written
// in one transaction and read back for the answer. The handlers take the database lock before the
// first query and the helpers take none, so a helper must be called with it held. The UNIQUE
// student_id in class_users is what keeps a student in one class at a time.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS classes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    scuola TEXT NOT NULL,
    anno TEXT NOT NULL,
    ordinamento TEXT NOT NULL,
    sezione TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS classes_by_teacher ON classes(teacher_id);
CREATE TABLE IF NOT EXISTS class_users (
    class_id INTEGER NOT NULL REFERENCES classes(id) ON DELETE CASCADE,
    student_id INTEGER NOT NULL UNIQUE REFERENCES students(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    PRIMARY KEY (class_id, student_id)
);
)sql";

// The checked content of a create or change body. The order of users becomes the stored order of
// the class, and operator_id is filled only for a create.
struct ClassFields {
    std::string scuola, anno, ordinamento, sezione;
    std::vector<std::int64_t> users;
    std::optional<std::int64_t> operator_id;
};

// The members of a create (with "operator_id") or change body.
std::optional<ClassFields> read_fields(const std::string& body, bool with_operator, std::string& why) {
    auto json = parse_body(body);
    if (!json || !json->is_object()) {
        why = "the body is not a JSON object";
        return std::nullopt;
    }
    ClassFields f;
    // Each pair ties a JSON key to the field it fills, so the first missing or unfit key ends the
    // loop and is named in the reason.
    for (auto [key, out] : {std::pair<const char*, std::string*>{"scuola", &f.scuola},
                            {"anno", &f.anno},
                            {"ordinamento", &f.ordinamento},
                            {"sezione", &f.sezione}}) {
        auto value = string_member(*json, key);
        if (!value || !name_text(*value)) {
            why = std::string("\"") + key + "\" is required (at most 256 characters, no control characters)";
            return std::nullopt;
        }
        *out = *value;
    }
    if (with_operator) {
        auto it = json->find("operator_id");
        // A missing key and a value that is no decimal id both end up as nothing here, so one test
        // below covers the two.
        f.operator_id = it == json->end() ? std::nullopt : id_member(*it);
        if (!f.operator_id) {
            why = "\"operator_id\" is required";
            return std::nullopt;
        }
    }
    auto users = json->find("users");
    if (users == json->end() || !users->is_array()) {
        why = "\"users\" must be an array of student ids";
        return std::nullopt;
    }
    std::set<std::int64_t> seen;
    for (const auto& u : *users) {
        auto id = id_member(u);
        // The set only finds duplicates, while the vector keeps the body's order. As id_member
        // reads numbers and digit texts alike, [4, "4"] is refused at its second entry. A repeated
        // id let through would break the UNIQUE student_id on insert and give a 500 instead of
        // this 400.
        if (!id || !seen.insert(*id).second) {
            why = "\"users\" must hold distinct student ids";
            return std::nullopt;
        }
        f.users.push_back(*id);
    }
    // Duplicates are already refused, so this counts different students.
    if (f.users.size() < 2) {
        why = "a class needs at least two students";
        return std::nullopt;
    }
    return f;
}

// The indexes follow the column order of the SELECTs in list_classes and own_class, which must
// stay the same in both. The JSON keeps the order written here, with sezione (column 5) ahead of
// ordinamento (column 4).
Json class_json(const SqlRow& row, const Json& users) {
    return Json{{"id", row.integer(0)}, {"operator_id", row.integer(1)}, {"scuola", row.text(2)},
                {"anno", row.text(3)},  {"sezione", row.text(5)},        {"ordinamento", row.text(4)},
                {"users", users}};
}

// Gives the student ids in the order in which the teacher sent them, by the position that
// store_members wrote.
Json members_of(BackendState& state, std::int64_t class_id) {
    Json users = Json::array();
    auto rows = state.db.query("SELECT student_id FROM class_users WHERE class_id = ?1 ORDER BY position",
                               {class_id});
    if (auto* found = std::get_if<std::vector<SqlRow>>(&rows)) {
        for (const auto& r : *found) {
            users.push_back(r.integer(0));
        }
    }
    return users;
}

Reply list_classes(BackendState& state, const RouteRequest& request) {
    // The id in the path must be the signed-in teacher's own; another teacher's id gets the same
    // 404 as something that does not exist.
    if (request.id(0) != request.teacher_id) {
        return detail_reply(404, "Not found");
    }
    // Held until the reply is built, so the classes and the member query made for each of them
    // show the same state.
    std::lock_guard lock(state.lock);
    auto rows = state.db.query("SELECT id, teacher_id, scuola, anno, ordinamento, sezione FROM classes "
                               "WHERE teacher_id = ?1 ORDER BY id",
                               {request.teacher_id});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return server_error(state, *e);
    }
    Json out = Json::array();
    for (const auto& row : std::get<std::vector<SqlRow>>(rows)) {
        out.push_back(class_json(row, members_of(state, row.integer(0))));
    }
    return json_reply(200, out);
}

// Checks the members: all the teacher's own (else 404) and in no other class (else 409).
std::optional<Reply> check_members(BackendState& state, const ClassFields& f, std::int64_t teacher,
                                   std::int64_t this_class) {
    for (std::int64_t student : f.users) {
        // The LEFT JOIN keeps a student who is in no class, with a null class_id. No row at all
        // therefore means that the student is unknown or another teacher's.
        auto rows = state.db.query("SELECT s.id, cu.class_id FROM students s LEFT JOIN class_users cu "
                                   "ON cu.student_id = s.id WHERE s.id = ?1 AND s.teacher_id = ?2",
                                   {student, teacher});
        auto* found = std::get_if<std::vector<SqlRow>>(&rows);
        if (!found) {
            return server_error(state, std::get<SqlError>(rows));
        }
        if (found->empty()) {
            return detail_reply(404, "Student " + std::to_string(student) + " not found");
        }
        // A student already in the class being changed may stay. When class 5 is changed to
        // students 10 and 12, student 10 in class 5 passes, while student 12 in class 8 gives the
        // 409.
        if (!found->front().is_null(1) && found->front().integer(1) != this_class) {
            return detail_reply(409, "Student " + std::to_string(student) + " already belongs to a class");
        }
    }
    return std::nullopt;
}

// Replaces the whole membership instead of working out the differences. The old rows must go
// first, since a student who stays would otherwise clash with the UNIQUE student_id. Call it
// inside a transaction, because an error can come after the delete or between two inserts.
std::optional<SqlError> store_members(BackendState& state, std::int64_t class_id,
                                      const std::vector<std::int64_t>& users) {
    auto cleared = state.db.run("DELETE FROM class_users WHERE class_id = ?1", {class_id});
    if (auto* e = std::get_if<SqlError>(&cleared)) {
        return *e;
    }
    std::int64_t position = 0;
    for (std::int64_t student : users) {
        // Positions count from 0 in the order given: users 12, 10 are stored as 12 at 0 and 10 at
        // 1.
        auto done =
            state.db.run("INSERT INTO class_users (class_id, student_id, position) VALUES (?1, ?2, ?3)",
                         {class_id, student, position++});
        if (auto* e = std::get_if<SqlError>(&done)) {
            return *e;
        }
    }
    return std::nullopt;
}

// The teacher is part of the condition, so another teacher's class looks the same as a missing
// one.
std::optional<SqlRow> own_class(BackendState& state, std::int64_t class_id, std::int64_t teacher) {
    auto rows = state.db.query("SELECT id, teacher_id, scuola, anno, ordinamento, sezione FROM classes "
                               "WHERE id = ?1 AND teacher_id = ?2",
                               {class_id, teacher});
    auto* found = std::get_if<std::vector<SqlRow>>(&rows);
    if (!found || found->empty()) {
        return std::nullopt;
    }
    return found->front();
}

Reply create_class(BackendState& state, const RouteRequest& request) {
    std::string why;
    auto f = read_fields(request.body, true, why);
    if (!f) {
        return detail_reply(400, why);
    }
    // The create route has no id in its path, so the body's operator_id is compared with the
    // signed-in teacher instead.
    if (*f->operator_id != request.teacher_id) {
        return detail_reply(404, "Not found");
    }
    std::lock_guard lock(state.lock);
    // No class has the id -1, so a student in any class at all is refused here.
    if (auto refused = check_members(state, *f, request.teacher_id, -1)) {
        return *refused;
    }
    Transaction tx(state.db);
    auto done = state.db.run("INSERT INTO classes (teacher_id, scuola, anno, ordinamento, sezione) "
                             "VALUES (?1, ?2, ?3, ?4, ?5)",
                             {request.teacher_id, f->scuola, f->anno, f->ordinamento, f->sezione});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    // Must be read before store_members, whose own inserts would replace the last id.
    const std::int64_t id = state.db.last_insert_id();
    if (auto e = store_members(state, id, f->users)) {
        return server_error(state, *e);
    }
    if (!tx.commit()) {
        return detail_reply(500, "Internal error");
    }
    return json_reply(201, class_json(*own_class(state, id, request.teacher_id), members_of(state, id)));
}

Reply change_class(BackendState& state, const RouteRequest& request) {
    if (request.id(0) != request.teacher_id) {
        return detail_reply(404, "Not found");
    }
    std::string why;
    auto f = read_fields(request.body, false, why);
    if (!f) {
        return detail_reply(400, why);
    }
    const std::int64_t id = request.id(1);
    std::lock_guard lock(state.lock);
    // Needed before any write: store_members goes by the class id alone, and an UPDATE that
    // matches no row is not an SQL error, so neither would stop a change to another teacher's
    // class.
    if (!own_class(state, id, request.teacher_id)) {
        return detail_reply(404, "Not found");
    }
    // Passing the class's own id lets its present students be sent again.
    if (auto refused = check_members(state, *f, request.teacher_id, id)) {
        return *refused;
    }
    Transaction tx(state.db);
    auto done = state.db.run("UPDATE classes SET scuola = ?1, anno = ?2, ordinamento = ?3, sezione = ?4 "
                             "WHERE id = ?5 AND teacher_id = ?6",
                             {f->scuola, f->anno, f->ordinamento, f->sezione, id, request.teacher_id});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    // Shares the transaction with the UPDATE, so new fields are not committed without the new
    // member list.
    if (auto e = store_members(state, id, f->users)) {
        return server_error(state, *e);
    }
    if (!tx.commit()) {
        return detail_reply(500, "Internal error");
    }
    return json_reply(200, class_json(*own_class(state, id, request.teacher_id), members_of(state, id)));
}

Reply delete_class(BackendState& state, const RouteRequest& request) {
    if (request.id(0) != request.teacher_id) {
        return detail_reply(404, "Not found");
    }
    std::lock_guard lock(state.lock);
    // Only the class row is named; its class_users rows go through ON DELETE CASCADE, which SQLite
    // applies only while foreign keys are enforced on the connection. The students themselves stay
    // and can join another class.
    auto done = state.db.run("DELETE FROM classes WHERE id = ?1 AND teacher_id = ?2",
                             {request.id(1), request.teacher_id});
    return own_row_reply(state, done, request.id(1));
}

// Where a path has two ids, the first is the teacher and the second the class, which is the order
// the handlers read with id(0) and id(1).
void add_routes(Router& router) {
    router.add("GET", "/rua/classe/:id", Auth::Token, list_classes);
    router.add("POST", "/rua/classe/autism", Auth::Token, create_class);
    router.add("PATCH", "/rua/classe/autism/:id/:id", Auth::Token, change_class);
    router.add("DELETE", "/rua/classe/:id/:id", Auth::Token, delete_class);
}

} // namespace

// The first argument becomes part of a variable's name, so it must be a plain identifier. kSchema
// and add_routes are the ones in this file's unnamed namespace, so other modules can use the same
// names.
NUBIO_BACKEND_MODULE(classes, "classes", kSchema, add_routes);

} // namespace nubio::backend
