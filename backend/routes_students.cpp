// Students of a teacher: list, create, change, delete.
#include "backend/routes.h"

#include <cctype>

namespace nubio::backend {

namespace {

// Keeps each teacher's students and answers them in the JSON shape the app reads. Create and
// change bodies go through one reader, which refuses the whole body if a member is missing or
// unusable and turns an empty gender or birth date into a null column. Birth dates may arrive with
// a time, which is checked and then dropped. The handlers take the teacher from the request's
// token and put it in their queries, and they hold the state lock while they use the database.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS students (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    female INTEGER,
    birth_date TEXT
);
CREATE INDEX IF NOT EXISTS students_by_teacher ON students(teacher_id);
)sql";

// 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// False also when the text is too short for the range, so callers can use it as their bounds
// check.
bool digits(const std::string& text, size_t at, size_t count) {
    if (at + count > text.size()) {
        return false;
    }
    for (size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// Call it only on a range that digits() has accepted: std::stoi throws on text that does not start
// with a number. The callers pass at most four digits, which fit an int.
int number(const std::string& text, size_t at, size_t count) {
    return std::stoi(text.substr(at, count));
}

// A time of day after a date: "HH:MM", optionally ":SS" and a fraction, then optionally "Z" or an offset
// "+HH:MM" / "-HH:MM". Nothing else may follow.
bool valid_time(const std::string& t, size_t at) {
    // The order matters: each digits() call and the size test come before the reads and
    // conversions that rely on them. Hours stop at 23, so "24:00" is refused.
    if (!digits(t, at, 2) || t.size() <= at + 2 || t[at + 2] != ':' || !digits(t, at + 3, 2) ||
        number(t, at, 2) > 23 || number(t, at + 3, 2) > 59) {
        return false;
    }
    // Steps past "HH:MM"; from here `at` is the first character not yet checked.
    at += 5;
    if (at < t.size() && t[at] == ':') {
        // Seconds stop at 59, so a leap second written ":60" is refused.
        if (!digits(t, at + 1, 2) || number(t, at + 1, 2) > 59) {
            return false;
        }
        at += 3;
        if (at < t.size() && t[at] == '.') {
            // A fraction needs one to nine digits: in "10:30:05.123" three are counted, while
            // "10:30:05." stops with none and is refused. It is looked for only after seconds, so
            // "10:30.5" fails at the end of the function.
            const size_t first = ++at;
            while (at < t.size() && std::isdigit(static_cast<unsigned char>(t[at]))) {
                ++at;
            }
            if (at == first || at - first > 9) {
                return false;
            }
        }
    }
    if (at == t.size()) {
        return true;
    }
    if (t[at] == 'Z') {
        return at + 1 == t.size();
    }
    if (t[at] == '+' || t[at] == '-') {
        // The exact length is tested first, which keeps the later reads inside the text and rules
        // out anything after the offset.
        return t.size() == at + 6 && digits(t, at + 1, 2) && t[at + 3] == ':' && digits(t, at + 4, 2) &&
               number(t, at + 1, 2) <= 23 && number(t, at + 4, 2) <= 59;
    }
    return false;
}

// "yyyy-MM-dd", optionally followed by "T" or a space and a valid time; gives the date part when it names a
// real day.
std::optional<std::string> iso_date(const std::string& text) {
    // The length test must come first, since positions 4 and 7 are read directly.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !digits(text, 0, 4) || !digits(text, 5, 2) ||
        !digits(text, 8, 2)) {
        return std::nullopt;
    }
    // A separator with nothing after it is refused, because valid_time then finds no hour.
    if (text.size() > 10 && ((text[10] != 'T' && text[10] != ' ') || !valid_time(text, 11))) {
        return std::nullopt;
    }
    const int y = number(text, 0, 4);
    const int m = number(text, 5, 2);
    const int d = number(text, 8, 2);
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table. For 2023-02-29 the limit is 28 + 0, so it
    // is refused; for 2024-02-29 it is 28 + 1, so it passes.
    if (m < 1 || m > 12 || d < 1 || d > days[m - 1] + (m == 2 && leap(y) ? 1 : 0)) {
        return std::nullopt;
    }
    // The offset is not applied: "2015-03-09T23:30:00-05:00" gives "2015-03-09", the day as
    // written.
    return text.substr(0, 10);
}

const char* const kFieldsRequired =
    "firstName, lastName (at most 256 characters each), gender and birthDate are required";

// The two SqlValue members are null when the app sent an empty string; otherwise they hold 1 or 0,
// and a "yyyy-MM-dd" text.
struct StudentFields {
    std::string first_name;
    std::string last_name;
    SqlValue female;
    SqlValue birth_date;
};

// The four members of a create or change body; nothing when one is missing or unusable.
std::optional<StudentFields> read_fields(const std::string& body) {
    auto json = parse_body(body);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    auto first = string_member(*json, "firstName");
    auto last = string_member(*json, "lastName");
    auto gender = string_member(*json, "gender");
    auto birth = string_member(*json, "birthDate");
    // Gender and birth date must be present but may be empty.
    if (!first || !last || !gender || !birth || !name_text(*first) || !name_text(*last) ||
        birth->size() > 64) {
        return std::nullopt;
    }
    StudentFields f{*first, *last, nullptr, nullptr};
    std::string g;
    // Lower-cased so that "True" and "TRUE" are read like "true"; a word other than true or false
    // refuses the body.
    for (char c : *gender) {
        g += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (g == "true") {
        f.female = std::int64_t{1};
    } else if (g == "false") {
        f.female = std::int64_t{0};
    } else if (!g.empty()) {
        return std::nullopt;
    }
    if (!birth->empty()) {
        auto date = iso_date(*birth);
        if (!date) {
            return std::nullopt;
        }
        f.birth_date = *date;
    }
    return f;
}

// One student as the app reads it.
Json student_json(const SqlRow& row, const std::vector<std::int64_t>& class_ids) {
    // Columns are read by position, so the queries that feed this must select id, first_name,
    // last_name, female and birth_date in that order.
    Json s = Json::object();
    s["id"] = row.integer(0);
    s["firstName"] = row.text(1);
    s["lastName"] = row.text(2);
    // A null column stays null in the answer, which keeps "not given" apart from false.
    s["gender"] = row.is_null(3) ? Json(nullptr) : Json(row.integer(3) != 0);
    s["birthDate"] = row.is_null(4) ? Json(nullptr) : Json(row.text(4));
    Json links = Json::array();
    for (std::int64_t c : class_ids) {
        links.push_back(Json{{"class_id", c}});
    }
    s["Class_Users"] = links;
    return s;
}

Reply list_students(BackendState& state, const RouteRequest& request) {
    // The id in this path is the teacher's own, and it must be the one the token belongs to.
    if (request.id(0) != request.teacher_id) {
        return detail_reply(404, "Not found");
    }
    std::lock_guard lock(state.lock);
    // The left join keeps students who are in no class; their class_id is null and their
    // "Class_Users" comes out empty.
    auto rows = state.db.query("SELECT s.id, s.first_name, s.last_name, s.female, s.birth_date, cu.class_id "
                               "FROM students s LEFT JOIN class_users cu ON cu.student_id = s.id "
                               "WHERE s.teacher_id = ?1 ORDER BY s.id",
                               {request.teacher_id});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return server_error(state, *e);
    }
    Json apps = Json::array();
    for (const SqlRow& row : std::get<std::vector<SqlRow>>(rows)) {
        std::vector<std::int64_t> classes;
        if (!row.is_null(5)) {
            classes.push_back(row.integer(5));
        }
        apps.push_back(student_json(row, classes));
    }
    return json_reply(200, Json{{"apps", apps}});
}

// The student row if it belongs to the teacher.
std::optional<SqlRow> own_student(BackendState& state, std::int64_t student, std::int64_t teacher) {
    // Callers hold the state lock. A failed query and a student of another teacher both give
    // nothing.
    auto rows = state.db.query("SELECT id, first_name, last_name, female, birth_date FROM students "
                               "WHERE id = ?1 AND teacher_id = ?2",
                               {student, teacher});
    auto* found = std::get_if<std::vector<SqlRow>>(&rows);
    if (!found || found->empty()) {
        return std::nullopt;
    }
    return found->front();
}

Reply create_student(BackendState& state, const RouteRequest& request) {
    auto fields = read_fields(request.body);
    if (!fields) {
        return detail_reply(400, kFieldsRequired);
    }
    std::lock_guard lock(state.lock);
    auto done = state.db.run(
        "INSERT INTO students (teacher_id, first_name, last_name, female, birth_date) "
        "VALUES (?1, ?2, ?3, ?4, ?5)",
        {request.teacher_id, fields->first_name, fields->last_name, fields->female, fields->birth_date});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    // The row is read back under the same lock as the insert, so the last row id is still this
    // student's and the answer shows what was stored.
    auto row = own_student(state, state.db.last_insert_id(), request.teacher_id);
    if (!row) {
        return detail_reply(500, "Internal error");
    }
    return json_reply(201, Json{{"user", student_json(*row, {})}});
}

// All four members are required and overwritten, so an empty gender or birth date clears the
// stored value.
Reply change_student(BackendState& state, const RouteRequest& request) {
    auto fields = read_fields(request.body);
    if (!fields) {
        return detail_reply(400, kFieldsRequired);
    }
    std::lock_guard lock(state.lock);
    // An update that matches no row is not an SQL error, so this check is what gives the 404.
    if (!own_student(state, request.id(0), request.teacher_id)) {
        return detail_reply(404, "Not found");
    }
    auto done =
        state.db.run("UPDATE students SET first_name = ?1, last_name = ?2, female = ?3, birth_date = ?4 "
                     "WHERE id = ?5 AND teacher_id = ?6",
                     {fields->first_name, fields->last_name, fields->female, fields->birth_date,
                      request.id(0), request.teacher_id});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    auto row = own_student(state, request.id(0), request.teacher_id);
    return json_reply(200, Json{{"user", student_json(*row, {})}});
}

Reply delete_student(BackendState& state, const RouteRequest& request) {
    std::lock_guard lock(state.lock);
    // The teacher in the condition leaves another teacher's student untouched; own_row_reply makes
    // the answer from the result.
    auto done = state.db.run("DELETE FROM students WHERE id = ?1 AND teacher_id = ?2",
                             {request.id(0), request.teacher_id});
    return own_row_reply(state, done, request.id(0));
}

void add_routes(Router& router) {
    // ":id" is a teacher's id in the GET route but a student's id in PATCH and DELETE.
    router.add("GET", "/rua/user/:id", Auth::Token, list_students);
    router.add("POST", "/rua/user", Auth::Token, create_student);
    router.add("PATCH", "/rua/user/:id", Auth::Token, change_student);
    router.add("DELETE", "/rua/user/:id", Auth::Token, delete_student);
}

} // namespace

NUBIO_BACKEND_MODULE(students, "students", kSchema, add_routes);

} // namespace nubio::backend
