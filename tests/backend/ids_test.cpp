// Ids that leave the back end are handed out once: a deleted student's, class's, list's or record's id
// never comes back for a new one, so a late request for the old id answers 404 instead of reaching the
// new one. Databases made before keep their rows when their tables are rebuilt for this.
#include "backend_fixture.h"

#include "backend/backend_server.h"
#include "backend/database.h"

#include <filesystem>

namespace nubio {
namespace {

// Follows the member names inwards, so {"Lista", "id"} reads the id inside the Lista object. An
// answer that is not a JSON object, or lacks the member, gives an empty string.
std::string id_in(const HttpResponse& answer, std::initializer_list<std::string_view> path) {
    auto json = json_parse_object(answer.body);
    return json ? json_member_text(json.value(), path).value_or("") : "";
}

class Ids : public testing::BackendTest {
  protected:
    void SetUp() override {
        // The base class goes first: the teacher and the login below need its back end and
        // clients.
        BackendTest::SetUp();
        teacher_ = std::to_string(backend_.add_teacher("t@scuola.it", "Tea", "Tini", "pw"));
        token_ = login("t@scuola.it", "pw");
    }
    // Returns the whole answer, so that a test can check the status or take the new record's id
    // from the body.
    HttpResponse post_record(const std::string& student) {
        const std::string body = JsonObjectWriter().text("userId", student).text("quantita", "1").str();
        return http_.send(rest_->result_record("ninja", token_, body));
    }
    HttpResponse save_list(const std::string& student, const std::string& name) {
        const std::string body = JsonObjectWriter().text("nome", name).text("elenco", "cane gatto").str();
        return http_.send(
            rest_->saved_list(HttpMethod::Post, "/rua-mobile/paziente/" + student + "/lista", token_, body));
    }
    // The list's id goes into the address twice, in the path and as lista_id.
    HttpResponse delete_list(const std::string& list) {
        return http_.send(
            rest_->saved_list(HttpMethod::Delete, "/rua-mobile/lista/" + list + "?lista_id=" + list, token_));
    }
    // The other fields are fixed, so two classes made from the same students differ in nothing but
    // the id the back end gives them.
    Json class_body(std::vector<std::int64_t> users) {
        return JsonObjectWriter()
            .text("operator_id", teacher_)
            .text("scuola", "Dante")
            .text("anno", "II")
            .text("ordinamento", "Primaria")
            .text("sezione", "B")
            .value("users", Json(users))
            .json();
    }

    std::string teacher_, token_;
};

TEST_F(Ids, ADeletedStudentsIdIsNeverGivenToTheNextAndALatePostForItAnswers404) {
    const std::string keep = add_student(token_, "Anna", "Prima");
    // Bruno is added last and so has the highest id, the case that matters: SQLite gives a plain
    // INTEGER PRIMARY KEY the highest id present plus one. With ids 1 and 2, deleting 2 would hand
    // 2 out again; with AUTOINCREMENT the next one is 3.
    const std::string old = add_student(token_, "Bruno", "Ultimo");
    ASSERT_TRUE(send(HttpMethod::Delete, "/rua/user/" + old, token_, Json()).success());
    const std::string next = add_student(token_, "Carla", "Nuova");
    EXPECT_NE(next, old);
    // Compared as numbers, since as text "10" sorts before "9".
    EXPECT_GT(std::stoll(next), std::stoll(old));

    // The late requests of a screen that still shows the deleted child.
    EXPECT_EQ(post_record(old).status, 404);
    // The body is complete and valid, so the 404 comes from the id and not from a refused field.
    EXPECT_EQ(send(HttpMethod::Patch, "/rua/user/" + old, token_,
                   JsonObjectWriter()
                       .text("firstName", "X")
                       .text("lastName", "Y")
                       .flag_as_text("gender", false)
                       .text("birthDate", "2015-03-04")
                       .json())
                  .status,
              404);
    EXPECT_EQ(send(HttpMethod::Delete, "/rua/user/" + old, token_, Json()).status, 404);
    EXPECT_EQ(save_list(old, "Animali").status, 404);
    EXPECT_EQ(post_record(next).status, 201) << "the new child is untouched";
    EXPECT_EQ(post_record(keep).status, 201);
}

TEST_F(Ids, ListsClassesAndRecordsAreNotHandedOutAgainEither) {
    const std::string a = add_student(token_, "Anna", "Prima");
    const std::string b = add_student(token_, "Bruno", "Secondo");

    // The list is the only one, so deleting it empties the table. Without a remembered highest id
    // the numbering would start over, and the new list would get the old one's id.
    const std::string old_list = id_in(save_list(a, "Vecchia"), {"Lista", "id"});
    ASSERT_EQ(delete_list(old_list).status, 200);
    const std::string new_list = id_in(save_list(a, "Nuova"), {"Lista", "id"});
    EXPECT_NE(new_list, old_list);
    EXPECT_EQ(delete_list(old_list).status, 404) << "a retried delete of the old list";
    EXPECT_EQ(json_parse_object(
                  http_.send(rest_->saved_list(HttpMethod::Get, "/rua-mobile/liste/" + a, token_)).body)
                  .value()["data"]
                  .size(),
              1u)
        << "the new list is still there";

    // The same body serves for both classes; the first is deleted in between, so its id would be
    // free to be taken again.
    const Json body = class_body({std::stoll(a), std::stoll(b)});
    const std::string old_class = id_in(send(HttpMethod::Post, "/rua/classe/autism", token_, body), {"id"});
    ASSERT_TRUE(
        send(HttpMethod::Delete, "/rua/classe/" + teacher_ + "/" + old_class, token_, Json()).success());
    const std::string new_class = id_in(send(HttpMethod::Post, "/rua/classe/autism", token_, body), {"id"});
    EXPECT_NE(new_class, old_class);
    EXPECT_EQ(send(HttpMethod::Delete, "/rua/classe/" + teacher_ + "/" + old_class, token_, Json()).status,
              404);

    // A record deleted with its student: the next record takes a new id, and details for the old one 404.
    const std::string c = add_student(token_, "Carlo", "Terzo");
    // Carlo's record is the only one, and it goes when he is deleted, without a delete of its own.
    // The next record belongs to Anna, so late details for the old id must not end up with her.
    const std::string old_record = id_in(post_record(c), {"id"});
    ASSERT_TRUE(send(HttpMethod::Delete, "/rua/user/" + c, token_, Json()).success());
    const std::string new_record = id_in(post_record(a), {"id"});
    EXPECT_NE(new_record, old_record);
    EXPECT_EQ(http_.send(rest_->result_details("ninja", old_record, token_, "[]")).status, 404);
}

// A database made with the tables as they were before ids were kept unique.
const char* kOldSchema = R"sql(
CREATE TABLE teachers (id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    first_name TEXT NOT NULL, last_name TEXT NOT NULL, password_hash TEXT NOT NULL);
CREATE TABLE students (id INTEGER PRIMARY KEY,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    first_name TEXT NOT NULL, last_name TEXT NOT NULL, female INTEGER, birth_date TEXT);
CREATE INDEX students_by_teacher ON students(teacher_id);
CREATE TABLE exercise_records (id INTEGER PRIMARY KEY, game TEXT NOT NULL,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    student_id INTEGER NOT NULL REFERENCES students(id) ON DELETE CASCADE,
    body TEXT NOT NULL, created_at INTEGER NOT NULL);
INSERT INTO teachers VALUES (1, 't@scuola.it', 'Tea', 'Tini', 'x');
INSERT INTO students (id, teacher_id, first_name, last_name) VALUES (1, 1, 'Anna', 'A'), (2, 1, 'Bruno', 'B'),
    (7, 1, 'Carla', 'C');
INSERT INTO exercise_records VALUES (3, 'ninja', 1, 7, '{}', 0);
)sql";

TEST(IdsOfAnOlderDatabase, ItsTablesAreRebuiltKeepingEveryRowAndTheNextIdsAreNew) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("nubio-ids-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "old.db").string();
    {
        // The inner block closes this connection before the server opens the same file. Both calls
        // return something that tests false on success.
        backend::Database old;
        ASSERT_FALSE(old.open(path));
        ASSERT_FALSE(old.exec_script(kOldSchema));
    }
    backend::ServerOptions options;
    options.db_path = path;
    backend::BackendServer server(options);
    // Opening is enough to rebuild the tables; the server does not have to be started.
    ASSERT_EQ(server.open(), std::nullopt);
    auto& db = server.state().db;
    // Gives the first column of the first row as text. A failed query and an empty result both
    // give "(error)", which matches none of the values expected below, so a missing table fails
    // the check.
    auto one = [&](const std::string& sql) {
        auto rows = db.query(sql);
        const auto* found = std::get_if<std::vector<backend::SqlRow>>(&rows);
        return found && !found->empty() ? found->front().text(0) : std::string("(error)");
    };
    // SQLite keeps each table's CREATE statement in sqlite_master, so the rebuilt definition can
    // be read from there.
    for (const char* table : {"teachers", "students", "exercise_records"}) {
        EXPECT_NE(one(std::string("SELECT sql FROM sqlite_master WHERE name = '") + table + "'")
                      .find("AUTOINCREMENT"),
                  std::string::npos)
            << table;
    }
    // The gap between 2 and 7 must survive: renumbering Carla would cut her off from her record,
    // which refers to student 7.
    EXPECT_EQ(one("SELECT group_concat(id || first_name, ',') FROM students"), "1Anna,2Bruno,7Carla");
    EXPECT_EQ(one("SELECT student_id FROM exercise_records WHERE id = 3"), "7");
    // SQLite drops a table's indexes together with the table, so a rebuild has to create this one
    // again.
    EXPECT_EQ(one("SELECT COUNT(*) FROM sqlite_master WHERE name = 'students_by_teacher'"), "1");
    // The name used during the rebuild must be gone afterwards.
    EXPECT_EQ(one("SELECT COUNT(*) FROM sqlite_master WHERE name = 'nubio_rebuilt'"), "0");

    // Deleting the child with the highest id, then adding one: a new id, and the cascade still works.
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(db.run("DELETE FROM students WHERE id = 7")));
    EXPECT_EQ(one("SELECT COUNT(*) FROM exercise_records"), "0") << "foreign keys are on again";
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(
        db.run("INSERT INTO students (teacher_id, first_name, last_name) VALUES (1, 'Dario', 'D')")));
    // The highest id left is 2, so plain numbering would give 3. Getting 8 shows that the rebuilt
    // table remembers 7 although its row is gone.
    EXPECT_EQ(db.last_insert_id(), 8);

    // Opening it again changes nothing.
    backend::BackendServer again(options);
    ASSERT_EQ(again.open(), std::nullopt);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace nubio
