/*
 * Checks the rules for students and classes by sending HTTP requests to a running backend as two
 * teachers, then reading the result back over the same routes. A request body comes from
 * class_body, a JSON writer or, where it has to be malformed, raw text. Tests of refused requests
 * mostly pair the status with a second look at the lists, because a 400 or 404 alone would not
 * show that nothing was stored. The lists come back in creation order, and several checks depend
 * on that by using fixed indexes.
 */
#include "backend_fixture.h"

namespace nubio {
namespace {

class Registry : public testing::TwoTeachersTest {
  protected:
    // The class fields are all valid, so a refusal depends on the teacher or the users passed in.
    // Users go out as JSON numbers in the given order, and at least two are needed for a class to
    // be accepted.
    Json class_body(const std::string& teacher, std::vector<std::int64_t> users) {
        return JsonObjectWriter()
            .text("operator_id", teacher)
            .text("scuola", "Dante")
            .text("anno", "II")
            .text("ordinamento", "Primaria")
            .text("sezione", "B")
            .value("users", Json(users))
            .json();
    }

    // The status is checked here because a failed answer turns into an object without "apps".
    // Reading that member gives null, which also counts as empty, so a test expecting an empty
    // list would otherwise pass on an error.
    Json students_of(const std::string& teacher, const std::string& token) {
        HttpResponse answer = get("/rua/user/" + teacher, token);
        EXPECT_TRUE(answer.success()) << answer.body;
        return json_parse_object(answer.body).value_or(Json::object());
    }
};

TEST_F(Registry, StudentRoundTripKeepsTextsExactlyAndAnswersTheAppsMembers) {
    // Quotes and a backslash need escaping in JSON, the apostrophe in the surname matters to SQL,
    // and 29 February exists in 2016 as a leap year.
    const std::string tricky = "Anna \"la\" \\ Bianchi è";
    const std::string id = add_student(a_, tricky, "D'Amico", true, "2016-02-29");
    ASSERT_FALSE(id.empty());
    Json apps = students_of(a_id_, a_)["apps"];
    ASSERT_EQ(apps.size(), 1u);
    const Json& s = apps[0];
    EXPECT_EQ(json_member_text(s, "id").value(), id);
    EXPECT_EQ(json_member_text(s, "firstName").value(), tricky);
    EXPECT_EQ(json_member_text(s, "lastName").value(), "D'Amico");
    EXPECT_EQ(s["gender"], true);
    EXPECT_EQ(json_member_text(s, "birthDate").value(), "2016-02-29");
    // A null would be empty too, so the type is checked as well: a student without a class must
    // have an array.
    EXPECT_TRUE(s["Class_Users"].is_array() && s["Class_Users"].empty());

    // The gender is sent as text but read back as a JSON boolean.
    Json change = JsonObjectWriter()
                      .text("firstName", "Anna")
                      .text("lastName", "Verdi")
                      .flag_as_text("gender", false)
                      .text("birthDate", "2015-01-02")
                      .json();
    ASSERT_TRUE(send(HttpMethod::Patch, "/rua/user/" + id, a_, change).success());
    const Json changed = students_of(a_id_, a_)["apps"][0];
    EXPECT_EQ(changed["lastName"], "Verdi");
    EXPECT_EQ(changed["gender"], false);

    ASSERT_TRUE(http_.send(rest_->authorized(HttpMethod::Delete, "/rua/user/" + id, a_)).success());
    EXPECT_TRUE(students_of(a_id_, a_)["apps"].empty());
    // Deleting the same student again finds nothing, so a retry can be told from the first
    // success.
    EXPECT_EQ(http_.send(rest_->authorized(HttpMethod::Delete, "/rua/user/" + id, a_)).status, 404);
}

TEST_F(Registry, MalformedStudentBodiesAnswer400AndStoreNothing) {
    const char* bodies[] = {
        "nope",
        R"({"firstName":"A","lastName":"B","gender":"False"})",
        R"({"firstName":"A","lastName":"B","gender":"maybe","birthDate":"2015-01-01"})",
        R"({"firstName":"A","lastName":"B","gender":"False","birthDate":"2015-02-30"})",
        R"({"firstName":"A","lastName":"B","gender":"False","birthDate":"04/03/2015"})",
        R"({"firstName":1,"lastName":"B","gender":"False","birthDate":"2015-01-01"})",
        // Control characters in a name: an escaped NUL, a line break, DEL, a C1 character.
        R"({"firstName":"An\u0000na","lastName":"B","gender":"False","birthDate":"2015-01-01"})",
        R"({"firstName":"A","lastName":"Ros\nsi","gender":"False","birthDate":"2015-01-01"})",
        R"({"firstName":"A\u007f","lastName":"B","gender":"False","birthDate":"2015-01-01"})",
        R"({"firstName":"A","lastName":"\u0085B","gender":"False","birthDate":"2015-01-01"})",
    };
    for (const char* body : bodies) {
        // The body is passed as raw text because the send helper takes a Json value, which could
        // not carry "nope" or keep the escapes as written.
        HttpRequest request = rest_->authorized(HttpMethod::Post, "/rua/user", a_, body);
        EXPECT_EQ(http_.send(request).status, 400) << body;
    }
    EXPECT_TRUE(students_of(a_id_, a_)["apps"].empty());
    // Letters beyond ASCII and inner spaces are names like any other.
    HttpRequest accented = rest_->authorized(
        HttpMethod::Post, "/rua/user", a_,
        R"({"firstName":"Niccolò Maria","lastName":"D'Antò","gender":"False","birthDate":"2015-01-01"})");
    EXPECT_EQ(http_.send(accented).status, 201);
}

TEST_F(Registry, ClassFieldsAndListNamesWithControlCharactersAnswer400) {
    // Two real students are needed: a class with fewer is refused with 400 anyway, and the test
    // would pass without the control character being noticed.
    const std::string s1 = add_student(a_, "Gino", "Rossi"), s2 = add_student(a_, "Ivo", "Rossi");
    Json body = class_body(a_id_, {std::stoll(s1), std::stoll(s2)});
    // The explicit length of 2 keeps the NUL, which would otherwise end the string after "B".
    body["sezione"] = std::string("B\0", 2);
    EXPECT_EQ(send(HttpMethod::Post, "/rua/classe/autism", a_, body).status, 400);
    EXPECT_TRUE(json_parse(get("/rua/classe/" + a_id_, a_).body).value().empty());
    const std::string list = R"({"nome":"Ani\tmali","elenco":"cane gatto"})";
    EXPECT_EQ(
        http_.send(rest_->saved_list(HttpMethod::Post, "/rua-mobile/paziente/" + s1 + "/lista", a_, list))
            .status,
        400);
    // Teachers are added by a direct call instead of a request, so the refusal shows as an id of
    // -1.
    EXPECT_EQ(backend_.add_teacher("c@scuola.it", "Car\rla", "Conti", "password lunga"), -1);
}

TEST_F(Registry, ABirthDateMayCarryAValidTimeAndNothingElse) {
    struct Case {
        const char* sent;
        const char* stored; // nullptr: refused with 400
    };
    // A time may follow after "T" or a space, with optional seconds, fraction and offset, but it
    // has to be complete: two-digit hours up to 23, minutes up to 59 and a colon in the offset.
    // Just the date is stored, as written: 23:59:59.123+02:00 stays on 4 March and is not
    // converted to another time zone.
    const Case cases[] = {
        {"2015-03-04", "2015-03-04"},
        {"2015-03-04T10:20", "2015-03-04"},
        {"2015-03-04T00:00:00Z", "2015-03-04"},
        {"2015-03-04 23:59:59.123+02:00", "2015-03-04"},
        {"2015-03-04T10:20:30.123456789-11:30", "2015-03-04"},
        {"2015-03-04Tgarbage", nullptr},
        {"2015-03-04T", nullptr},
        {"2015-03-04x", nullptr},
        {"2015-03-04T24:00", nullptr},
        {"2015-03-04T10:60", nullptr},
        {"2015-03-04T10:20:61", nullptr},
        {"2015-03-04T10:20:30.", nullptr},
        {"2015-03-04T10:20Zjunk", nullptr},
        {"2015-03-04T10:20+0200", nullptr},
        {"2015-03-04T10:20+25:00", nullptr},
        {"2015-03-04T1:20", nullptr},
    };
    // The accepted rows all post the same name and date and each gets a 201, so identical students
    // are not treated as duplicates.
    for (const auto& c : cases) {
        Json body = JsonObjectWriter()
                        .text("firstName", "Anna")
                        .text("lastName", "Bassi")
                        .text("gender", "False")
                        .text("birthDate", c.sent)
                        .json();
        HttpResponse answer = send(HttpMethod::Post, "/rua/user", a_, body);
        if (!c.stored) {
            EXPECT_EQ(answer.status, 400) << c.sent;
            continue;
        }
        ASSERT_EQ(answer.status, 201) << c.sent << ": " << answer.body;
        EXPECT_EQ(json_member_text(json_parse_object(answer.body).value(), {"user", "birthDate"}).value(),
                  c.stored)
            << c.sent;
    }
}

TEST_F(Registry, AnotherTeachersRecordsAnswer404AndStayUntouched) {
    const std::string mine = add_student(a_, "Carla", "Conti");
    const std::string other = add_student(a_, "Dario", "Dini");
    ASSERT_TRUE(send(HttpMethod::Post, "/rua/classe/autism", a_,
                     class_body(a_id_, {std::stoll(mine), std::stoll(other)}))
                    .success());
    // The class list gives the id as a JSON number, hence the conversion before it can go into a
    // path.
    const std::string class_id =
        std::to_string(json_parse(get("/rua/classe/" + a_id_, a_).body).value()[0]["id"].get<std::int64_t>());
    const std::string own_b = add_student(b_, "Elia", "Esposito");
    Json student = JsonObjectWriter()
                       .text("firstName", "X")
                       .text("lastName", "Y")
                       .text("gender", "False")
                       .text("birthDate", "2015-01-01")
                       .json();
    Json record = JsonObjectWriter().text("userId", mine).text("quantita", "1").json();
    struct Case {
        const char* what;
        HttpResponse answer;
    };
    // All the requests run while this array is being filled, in the order of the rows; the loop
    // afterwards just compares. One row mixes A's student with one of B's own, so a single foreign
    // member must refuse the whole class. Others put B's own id in the path with A's class id, so
    // a matching path is not enough: the class itself must belong to the caller.
    const Case cases[] = {
        {"list A's students", get("/rua/user/" + a_id_, b_)},
        {"list A's classes", get("/rua/classe/" + a_id_, b_)},
        {"change A's student", send(HttpMethod::Patch, "/rua/user/" + mine, b_, student)},
        {"delete A's student", http_.send(rest_->authorized(HttpMethod::Delete, "/rua/user/" + mine, b_))},
        {"result for A's student", send(HttpMethod::Post, "/rua/edu/ninja/esercizio", b_, record)},
        {"class with A's students", send(HttpMethod::Post, "/rua/classe/autism", b_,
                                         class_body(b_id_, {std::stoll(mine), std::stoll(own_b)}))},
        {"class in A's name", send(HttpMethod::Post, "/rua/classe/autism", b_, class_body(a_id_, {1, 2}))},
        {"change A's class", send(HttpMethod::Patch, "/rua/classe/autism/" + b_id_ + "/" + class_id, b_,
                                  class_body(b_id_, {1, 2}))},
        {"delete A's class",
         http_.send(rest_->authorized(HttpMethod::Delete, "/rua/classe/" + b_id_ + "/" + class_id, b_))},
        {"delete A's class by A's path",
         http_.send(rest_->authorized(HttpMethod::Delete, "/rua/classe/" + a_id_ + "/" + class_id, b_))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer.status, 404) << c.what << ": " << c.answer.body;
    }
    // After ten refused requests both students, the first one's name and the class must still be
    // there.
    Json apps = students_of(a_id_, a_)["apps"];
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0]["firstName"], "Carla");
    EXPECT_EQ(json_parse(get("/rua/classe/" + a_id_, a_).body).value().size(), 1u);
}

TEST_F(Registry, IdsInPathsMustBeDecimalDigits) {
    // Escapes are decoded before the check, so 1%20 arrives as a digit and a space. The 19-digit
    // id would fit in a signed 64-bit integer and is refused all the same, so the accepted length
    // is shorter than that type allows.
    const char* paths[] = {"/rua/user/abc",  "/rua/user/-1",   "/rua/user/1.5",
                           "/rua/user/1%20", "/rua/user/0x10", "/rua/user/1234567890123456789",
                           "/rua/classe/x"};
    for (const char* path : paths) {
        EXPECT_EQ(get(path, a_).status, 400) << path;
    }
    EXPECT_EQ(http_.send(rest_->authorized(HttpMethod::Delete, "/rua/user/1%27", a_)).status, 400);
    EXPECT_EQ(http_.send(rest_->authorized(HttpMethod::Delete, "/rua/classe/1/%31a", a_)).status, 400);
    EXPECT_EQ(
        send(HttpMethod::Patch, "/rua/classe/autism/" + a_id_ + "/x", a_, class_body(a_id_, {1, 2})).status,
        400);
    EXPECT_EQ(send(HttpMethod::Post, "/rua/edu/ninja/dati/1;drop/new", a_, Json::array()).status, 400);
    // Without a token the same bad id answers 401, so a caller who is not signed in learns nothing
    // about the path.
    EXPECT_EQ(get("/rua/user/abc", "").status, 401) << "authorization is checked before the id";
}

TEST_F(Registry, ClassesKeepMembersInOrderAndOneClassPerStudent) {
    std::vector<std::int64_t> ids;
    for (const char* name : {"Gino", "Ivo", "Lia", "Mia"}) {
        ids.push_back(std::stoll(add_student(a_, name, "Rossi")));
    }
    // The members are sent as third, then first student, so a server that sorted them by id would
    // fail the order check below.
    HttpResponse created =
        send(HttpMethod::Post, "/rua/classe/autism", a_, class_body(a_id_, {ids[2], ids[0]}));
    ASSERT_TRUE(created.success()) << created.body;
    const std::string class_id = json_member_text(json_parse_object(created.body).value(), "id").value();

    Json classes = json_parse(get("/rua/classe/" + a_id_, a_).body).value();
    ASSERT_EQ(classes.size(), 1u);
    for (const char* key : {"id", "scuola", "anno", "sezione", "ordinamento"}) {
        EXPECT_TRUE(json_member_text(classes[0], key).ok()) << key;
    }
    EXPECT_EQ(classes[0]["users"], Json::array({ids[2], ids[0]}));
    Json apps = students_of(a_id_, a_)["apps"];
    // Students are listed in creation order: apps[0] is Gino, a member through ids[0], and apps[1]
    // is Ivo, who has no class yet.
    EXPECT_EQ(json_member_text(apps[0]["Class_Users"][0], "class_id").value(), class_id);
    EXPECT_TRUE(apps[1]["Class_Users"].empty());

    struct Case {
        const char* what;
        Json body;
        long status;
    };
    // ids[1] is free and ids[0] is already in the class, so each row fails for the reason it
    // names. A taken student answers 409, an unknown one 404, and too few or repeated students
    // 400.
    const Case refused[] = {
        {"a student of another class", class_body(a_id_, {ids[0], ids[1]}), 409},
        {"one student", class_body(a_id_, {ids[1]}), 400},
        {"the same student twice", class_body(a_id_, {ids[1], ids[1]}), 400},
        {"an unknown student", class_body(a_id_, {ids[1], 999999}), 404},
        {"an id past the id range",
         [&] {
             // The number is two above the largest signed 64-bit value, so it cannot pass through
             // class_body's vector and is parsed from text. Cast to a signed type it would wrap to
             // a negative id.
             Json body = class_body(a_id_, {ids[1]});
             body["users"].push_back(Json::parse("9223372036854775809"));
             return body;
         }(),
         400},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(send(HttpMethod::Post, "/rua/classe/autism", a_, c.body).status, c.status) << c.what;
    }

    // The new list drops ids[0], adds ids[1] and changes the order. Adding ids[1] works only if
    // none of the refused classes above kept that student. The teacher is named in the path, so
    // operator_id is left out of the body.
    Json change = class_body(a_id_, {ids[3], ids[2], ids[1]});
    change.erase("operator_id");
    change["sezione"] = "C";
    ASSERT_TRUE(
        send(HttpMethod::Patch, "/rua/classe/autism/" + a_id_ + "/" + class_id, a_, change).success());
    classes = json_parse(get("/rua/classe/" + a_id_, a_).body).value();
    EXPECT_EQ(classes[0]["sezione"], "C");
    EXPECT_EQ(classes[0]["users"], Json::array({ids[3], ids[2], ids[1]}));
    EXPECT_TRUE(students_of(a_id_, a_)["apps"][0]["Class_Users"].empty())
        << "the dropped member left the class";

    ASSERT_TRUE(http_.send(rest_->authorized(HttpMethod::Delete, "/rua/classe/" + a_id_ + "/" + class_id, a_))
                    .success());
    EXPECT_TRUE(json_parse(get("/rua/classe/" + a_id_, a_).body).value().empty());
    EXPECT_EQ(students_of(a_id_, a_)["apps"].size(), 4u) << "deleting a class keeps its students";
}

} // namespace
} // namespace nubio
