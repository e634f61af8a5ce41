/*
 * Posts exercise results to a local backend over HTTP, then reads the database directly, so a test
 * can check both the answer and what was stored. The fixture logs in one teacher with one student.
 * A record is posted first, and the id in its answer is needed to post the trial details that
 * belong to it. The tests cover replacing details, refused input, nesting depth, id ranges,
 * idempotency keys and deletion with the student. Direct reads go through two fixture helpers that
 * hold the server's state lock for the query.
 */
#include "backend_fixture.h"

#include "backend/database.h"

namespace nubio {
namespace {

class Results : public testing::BackendTest {
  protected:
    // The order matters: the base SetUp comes before any use of backend_ or login, the teacher
    // must exist before the login, and the student is added with the token that login returned.
    void SetUp() override {
        BackendTest::SetUp();
        teacher_ = std::to_string(backend_.add_teacher("t@scuola.it", "Tea", "Tini", "pw"));
        token_ = login("t@scuola.it", "pw");
        student_ = add_student(token_, "Sara", "Sala");
    }

    // Binds id to ?1 and returns the first column of the first row. The statement has to yield a
    // row, as COUNT(*) does even when nothing matches, or at(0) throws. If the query gives back
    // its other alternative instead of rows, std::get throws, and the test fails there.
    std::int64_t count(const std::string& sql, std::int64_t id) {
        std::lock_guard lock(backend_.server().state().lock);
        auto rows = backend_.server().state().db.query(sql, {id});
        return std::get<std::vector<backend::SqlRow>>(rows).at(0).integer(0);
    }

    // Unlike a COUNT, a lookup of a body may find no row. The placeholder "(none)" then makes the
    // caller's comparison fail with a readable text instead of an exception.
    std::string stored(const std::string& sql, std::int64_t id) {
        std::lock_guard lock(backend_.server().state().lock);
        auto rows = backend_.server().state().db.query(sql, {id});
        const auto& found = std::get<std::vector<backend::SqlRow>>(rows);
        return found.empty() ? std::string("(none)") : found.at(0).text(0);
    }

    std::string teacher_, token_, student_;
};

TEST_F(Results, EveryGameWordTakesARecordThenItsDetails) {
    // These words go into the requests exactly as spelled here, so tidying a spelling would test a
    // different word.
    const char* games[] = {"autonomie", "baloons", "token", "cards", "battery", "ninja",    "plane",
                           "snowman",   "sweets",  "cars",  "tachi", "dorurir", "sentence", "impiccato"};
    for (const char* game : games) {
        const std::string record = JsonObjectWriter()
                                       .text("userId", student_)
                                       .text("quantita", "2")
                                       .text("suggerimentiConcessi", "True")
                                       .str();
        // The record goes first because the server hands out its id in this answer. The ASSERT
        // below stops the test before value() is called on an answer that has no id.
        HttpResponse first = http_.send(rest_->result_record(game, token_, record));
        ASSERT_TRUE(first.success()) << game << " " << first.status << " " << first.body;
        const std::string id = json_member_text(json_parse_object(first.body).value(), "id").value();

        Json details = Json::array();
        for (int i = 1; i <= 2; ++i) {
            details.push_back(JsonObjectWriter()
                                  .number_as_text("numEsercizio", i)
                                  .text("suggerimentoUsato", "False")
                                  .text("corretto", "True")
                                  .text("tr", "1200")
                                  .json());
        }
        HttpResponse second = http_.send(rest_->result_details(game, id, token_, json_dump(details)));
        ASSERT_TRUE(second.success()) << game << " " << second.status << " " << second.body;
        // The count is limited to this game's record, so it stays at 2 on each pass although the
        // table grows: after the third game it holds 6 rows, 2 of them under this id.
        EXPECT_EQ(count("SELECT COUNT(*) FROM exercise_details WHERE record_id = ?1", std::stoll(id)), 2)
            << game;
    }
}

TEST_F(Results, RepeatedDetailPostReplacesInsteadOfDoubling) {
    HttpResponse first =
        http_.send(rest_->result_record("ninja", token_, JsonObjectWriter().text("userId", student_).str()));
    const std::string id = json_member_text(json_parse_object(first.body).value(), "id").value();
    const std::string details = R"([{"numEsercizio":"1"},{"numEsercizio":"2"},{"numEsercizio":"3"}])";
    // The same three trials are sent twice under one record id. Appending would leave 6 rows,
    // replacing leaves 3, and the record itself stays single.
    ASSERT_TRUE(http_.send(rest_->result_details("ninja", id, token_, details)).success());
    ASSERT_TRUE(http_.send(rest_->result_details("ninja", id, token_, details)).success());
    EXPECT_EQ(count("SELECT COUNT(*) FROM exercise_details WHERE record_id = ?1", std::stoll(id)), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM exercise_records WHERE id = ?1", std::stoll(id)), 1);
    // An empty array is a valid post and follows the same replacement rule: the three stored
    // trials go and none take their place, so the count falls to 0.
    ASSERT_TRUE(http_.send(rest_->result_details("ninja", id, token_, "[]")).success())
        << "a run of zero trials";
    EXPECT_EQ(count("SELECT COUNT(*) FROM exercise_details WHERE record_id = ?1", std::stoll(id)), 0);
}

TEST_F(Results, RefusedPostsStoreNothing) {
    // One good record gives the detail cases below a real id. It is also the single record that
    // the final count expects.
    HttpResponse first =
        http_.send(rest_->result_record("ninja", token_, JsonObjectWriter().text("userId", student_).str()));
    const std::string id = json_member_text(json_parse_object(first.body).value(), "id").value();
    struct Case {
        const char* what;
        HttpRequest request;
        long status;
    };
    // Each row should have one reason to be refused. The post for "plane" uses the real id of a
    // "ninja" record, so its 404 comes from the mismatch of game and record, not from a missing
    // id. A malformed userId gives 400, while a well-formed one that matches no student gives 404.
    const Case cases[] = {
        {"unknown game", rest_->result_record("chess", token_, R"({"userId":")" + student_ + "\"}"), 404},
        {"no userId", rest_->result_record("ninja", token_, R"({"quantita":"1"})"), 400},
        {"userId not an id", rest_->result_record("ninja", token_, R"({"userId":"1 OR 1=1"})"), 400},
        {"unknown student", rest_->result_record("ninja", token_, R"({"userId":"987654"})"), 404},
        {"record is an array", rest_->result_record("ninja", token_, "[]"), 400},
        {"details are an object", rest_->result_details("ninja", id, token_, "{}"), 400},
        {"details hold a number", rest_->result_details("ninja", id, token_, "[1]"), 400},
        {"details of another game", rest_->result_details("plane", id, token_, "[]"), 404},
        {"details of an unknown record", rest_->result_details("ninja", "424242", token_, "[]"), 404},
        {"no token", rest_->result_record("ninja", "", R"({"userId":")" + student_ + "\"}"), 401},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(http_.send(c.request).status, c.status) << c.what;
    }
    // The bound 0 makes these two queries cover the whole table instead of one record, so a row
    // stored under an unexpected id would be noticed too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM exercise_records WHERE id >= ?1", 0), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM exercise_details WHERE record_id >= ?1", 0), 0);
}

TEST_F(Results, NestingBombsAreRefusedAndBodiesAreStoredAsSent) {
    // Writes all the opening marks and then all the closing ones: nested("[", "]", 3) gives
    // "[[[]]]".
    auto nested = [](const std::string& open, const std::string& close, int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) {
            s += open;
        }
        for (int i = 0; i < depth; ++i) {
            s += close;
        }
        return s;
    };
    const std::string user = "\"userId\":\"" + student_ + "\"";
    // 70,000 levels in about 140 KB: one request that a recursive writer would not survive.
    const std::string bomb = "{" + user + ",\"x\":" + nested("[", "]", 70'000) + "}";
    EXPECT_EQ(http_.send(rest_->result_record("ninja", token_, bomb)).status, 400);
    // The record's own braces count as a level: 1 + 32 arrays make 33 and are refused, while 1 +
    // 31 make 32 and are accepted below. The two cases together pin the limit from both sides.
    EXPECT_EQ(
        http_.send(rest_->result_record("ninja", token_, "{" + user + ",\"x\":" + nested("[", "]", 32) + "}"))
            .status,
        400)
        << "33 levels with the record itself";

    // 32 levels are fine, and the record is kept byte for byte as it came (spacing and escapes too).
    const std::string record =
        "{ " + user + " , \"nota\" : \"caff\\u00e8\", \"x\":" + nested("[", "]", 31) + "}";
    HttpResponse first = http_.send(rest_->result_record("ninja", token_, record));
    ASSERT_EQ(first.status, 201) << first.body;
    const std::string id = json_member_text(json_parse_object(first.body).value(), "id").value();
    EXPECT_EQ(stored("SELECT body FROM exercise_records WHERE id = ?1", std::stoll(id)), record);

    // The depth limit holds for the details route as well, here with arrays alone and no object
    // around them.
    EXPECT_EQ(http_.send(rest_->result_details("ninja", id, token_, nested("[", "]", 70'000))).status, 400);
    // Each element is stored as its own slice of the array, so the spaces inside an element stay
    // and those between elements go. The second element has a comma, brackets, braces and an
    // escaped quote inside a string. Splitting at such marks without tracking strings would cut it
    // in the wrong place.
    const std::string details = R"([ {"numEsercizio" : "1", "tr":"1200"} ,{"testo":"a, [b] {c}\"" }])";
    ASSERT_TRUE(http_.send(rest_->result_details("ninja", id, token_, details)).success());
    EXPECT_EQ(
        stored("SELECT body FROM exercise_details WHERE record_id = ?1 AND position = 0", std::stoll(id)),
        R"({"numEsercizio" : "1", "tr":"1200"})");
    EXPECT_EQ(
        stored("SELECT body FROM exercise_details WHERE record_id = ?1 AND position = 1", std::stoll(id)),
        R"({"testo":"a, [b] {c}\"" })");
}

TEST_F(Results, StudentIdsOutsideTheIdRangeAreRefusedNotWrapped) {
    // The values are sent as bare JSON, not as strings. The first is 2^63, one more than a signed
    // 64-bit integer holds. The next two, 2^64 - 1 and 2^64, would wrap to -1 and 0. The fourth,
    // 10^18, would fit in 64 bits and is still out of the accepted range.
    const char* ids[] = {"9223372036854775808",
                         "18446744073709551615",
                         "18446744073709551616",
                         "1000000000000000000",
                         "-1",
                         "1.0",
                         "1e3",
                         "true",
                         "null"};
    for (const char* id : ids) {
        const std::string record = std::string(R"({"userId":)") + id + "}";
        // 400 means the id was refused as such. A 404 would show that it had been turned into some
        // number and looked up as a student.
        EXPECT_EQ(http_.send(rest_->result_record("ninja", token_, record)).status, 400) << id;
    }
    const std::string as_number = R"({"userId":)" + student_ + "}";
    EXPECT_EQ(http_.send(rest_->result_record("ninja", token_, as_number)).status, 201)
        << "a plain number is fine";
}

TEST_F(Results, ARecordSentAgainWithItsIdempotencyKeyIsStoredOnce) {
    const std::string body = JsonObjectWriter().text("userId", student_).text("quantita", "3").str();
    // A null key leaves the header out, while an empty string sends the header with an empty
    // value. The table below relies on the difference: the first stores a new record, the second
    // answers 400.
    auto record = [&](const std::string& token, const std::string& game, const std::string& text,
                      const char* key) {
        HttpRequest r = rest_->result_record(game, token, text);
        if (key)
            r.headers.push_back({"Idempotency-Key", key});
        return http_.send(r);
    };
    // Gives "" when the answer is not a JSON object or has no id, so a failed request shows up as
    // a mismatch instead of an exception.
    auto id_of = [](const HttpResponse& a) {
        auto json = json_parse_object(a.body);
        return json ? json_member_text(json.value(), "id").value_or("") : "";
    };
    auto records = [&] {
        return count("SELECT COUNT(*) FROM exercise_records WHERE student_id = ?1", std::stoll(student_));
    };

    // The first answer was lost: the app sends the same request again.
    const HttpResponse first = record(token_, "ninja", body, "run-7f3a");
    const HttpResponse again = record(token_, "ninja", body, "run-7f3a");
    ASSERT_EQ(first.status, 201);
    EXPECT_EQ(again.status, 201);
    EXPECT_EQ(id_of(again), id_of(first)) << "the first record's id again";
    EXPECT_EQ(records(), 1);

    struct Case {
        const char* what;
        std::string game, text;
        const char* key;
        long status;
        std::int64_t records_after;
    };
    // The rows depend on their order, because records_after is a running total for the student.
    // The four refused requests leave it at 1, then the new key and the two posts without a key
    // raise it to 2, 3 and 4.
    const Case cases[] = {
        {"the key with another body", "ninja",
         JsonObjectWriter().text("userId", student_).text("quantita", "4").str(), "run-7f3a", 409, 1},
        {"the key with another game", "plane", body, "run-7f3a", 409, 1},
        {"a key with a space", "ninja", body, "run 1", 400, 1},
        {"an empty key", "ninja", body, "", 400, 1},
        {"a new key", "ninja", body, "run-8000", 201, 2},
        {"no key: a new record as before", "ninja", body, nullptr, 201, 3},
        {"no key again", "ninja", body, nullptr, 201, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(record(token_, c.game, c.text, c.key).status, c.status) << c.what;
        EXPECT_EQ(records(), c.records_after) << c.what;
    }

    // Keys belong to a teacher: another one's identical key makes its own record.
    backend_.add_teacher("u@scuola.it", "Ugo", "Uno", "pw");
    const std::string other = login("u@scuola.it", "pw");
    const std::string own = add_student(other, "Elia", "Esse");
    const std::string other_body = JsonObjectWriter().text("userId", own).text("quantita", "3").str();
    // This body names another student, so it differs from the one first sent with "run-7f3a". If
    // keys were shared between teachers, the answer would be 409, as in the table above.
    const HttpResponse theirs = record(other, "ninja", other_body, "run-7f3a");
    EXPECT_EQ(theirs.status, 201);
    EXPECT_NE(id_of(theirs), id_of(first));

    // A record deleted with its student frees nothing: the late retry answers 404.
    ASSERT_TRUE(http_.send(rest_->authorized(HttpMethod::Delete, "/rua/user/" + student_, token_)).success());
    EXPECT_EQ(record(token_, "ninja", body, "run-7f3a").status, 404);
}

TEST_F(Results, DeletingAStudentDeletesItsResults) {
    HttpResponse first =
        http_.send(rest_->result_record("cards", token_, JsonObjectWriter().text("userId", student_).str()));
    ASSERT_TRUE(first.success());
    ASSERT_TRUE(http_.send(rest_->authorized(HttpMethod::Delete, "/rua/user/" + student_, token_)).success());
    // The rows are counted by student_id after the student is gone, which shows that no orphaned
    // record stays behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM exercise_records WHERE student_id = ?1", std::stoll(student_)), 0);
}

} // namespace
} // namespace nubio
