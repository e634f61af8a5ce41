/*
 * Checks the life of a login session over HTTP: opening it, using its token, ending it by logout,
 * password change or expiry, and clearing it from the database. The fixture adds one teacher, and
 * most tests log in to get the stored form of the token, which is 64 hex digits, the word "user"
 * and the teacher's id. Later requests carry that text as authorization. Time comes from a clock
 * that the tests move by hand, so expiry needs no waiting. The timed purge is tested apart, on a
 * backend of its own with a short interval.
 */
#include "backend_fixture.h"

#include <regex>
#include <thread>

namespace nubio {
namespace {

class Session : public testing::BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        teacher_ = backend_.add_teacher("maria@scuola.it", "Maria", "Rossi", password_);
        // A refused add gives -1, so a positive id is required before any test builds paths and
        // tokens from it.
        ASSERT_GT(teacher_, 0);
    }
    std::int64_t teacher_ = 0;
    // The quote, the backslash and the letter outside ASCII have to survive JSON escaping and the
    // password check, so each successful login in this fixture tests that as well.
    const std::string password_ = "pa\"ss\\wörd";
};

TEST_F(Session, LoginAnswersTheMembersTheAppReadsAndTheStoredTokenWorks) {
    HttpResponse answer = http_.send(rest_->login("maria@scuola.it", password_));
    ASSERT_EQ(answer.status, 200) << answer.body;
    auto json = json_parse_object(answer.body).value();
    EXPECT_EQ(json_member_text(json, {"op", "firstName"}).value(), "Maria");
    EXPECT_EQ(json_member_text(json, {"op", "lastName"}).value(), "Rossi");
    EXPECT_EQ(json_member_text(json, {"op", "mail"}).value(), "maria@scuola.it");
    EXPECT_EQ(json_member_text(json, {"op", "id"}).value(), std::to_string(teacher_));
    const std::string token = json_member_text(json, "token").value();
    // Other tests cut the stored token after 64 characters to get this part, so a change of its
    // length would break them too.
    EXPECT_TRUE(std::regex_match(token, std::regex("^[0-9a-f]{64}$"))) << token;

    const std::string stored = RestClient::stored_token(token, std::to_string(teacher_));
    EXPECT_TRUE(get("/rua/user/" + std::to_string(teacher_), stored).success());
    EXPECT_TRUE(get("/rua/classe/" + std::to_string(teacher_), stored).success());
    EXPECT_NE(login("maria@scuola.it", password_), stored) << "every login opens a new session";
}

TEST_F(Session, FailedLoginsAnswerTheTextsTheAppMaps) {
    struct Case {
        std::string body;
        long status;
        const char* answer;
    };
    // A wrong password and an unknown address get different statuses and texts. A missing member,
    // a body that is not JSON and a number in place of the mail all count as invalid credentials.
    const Case cases[] = {
        {json_dump(Json{{"mail", "maria@scuola.it"}, {"password", "wrong"}}), 401, "Invalid password"},
        {json_dump(Json{{"mail", "nobody@scuola.it"}, {"password", "x"}}), 404, "User not found"},
        {json_dump(Json{{"mail", "maria@scuola.it"}}), 400, "Invalid Credentials"},
        {"not json", 400, "Invalid Credentials"},
        {json_dump(Json{{"mail", 3}, {"password", "x"}}), 400, "Invalid Credentials"},
    };
    for (const auto& c : cases) {
        // Built with blank values just for its address and headers. The body is then replaced,
        // because a normal login request could not be missing a member or hold broken JSON.
        HttpRequest request = rest_->login("", "");
        request.body = c.body;
        HttpResponse answer = http_.send(request);
        EXPECT_EQ(answer.status, c.status) << c.body;
        EXPECT_EQ(answer.body, c.answer) << c.body;
    }
}

TEST_F(Session, BadExpiredOrForeignTokensAnswer401) {
    const std::string stored = login("maria@scuola.it", password_);
    const std::int64_t other = backend_.add_teacher("luca@scuola.it", "Luca", "Neri", "altra");
    const std::string other_stored = login("luca@scuola.it", "altra");
    const std::string path = "/rua/user/" + std::to_string(teacher_);
    const std::string token_part = stored.substr(0, 64);
    struct Case {
        const char* why;
        // Without a value no header is sent at all, which is a different case from a header with
        // an empty value.
        std::optional<std::string> authorization;
    };
    // The token and the user id must belong together: a real token is refused with another
    // teacher's id, and so is another teacher's token with this id. The last two rows wrap a valid
    // value in extra text, so a check that merely searches for the token inside the header would
    // let them through.
    const Case cases[] = {
        {"no header", std::nullopt},
        {"empty", std::string()},
        {"garbage", std::string("hello")},
        {"token without the user part", token_part},
        {"token with another teacher's id", token_part + "user" + std::to_string(other)},
        {"another teacher's token with this id",
         other_stored.substr(0, 64) + "user" + std::to_string(teacher_)},
        {"made-up token", std::string(64, 'a') + "user" + std::to_string(teacher_)},
        {"scheme word on a plain route", "Bearer " + stored},
        {"trailing text", stored + "x"},
    };
    for (const auto& c : cases) {
        HttpRequest request = rest_->authorized(HttpMethod::Get, path, "");
        // Drops whatever headers the request was built with, so that the row's value is the only
        // authorization sent.
        request.headers.clear();
        if (c.authorization) {
            request.headers.push_back({"authorization", *c.authorization});
        }
        HttpResponse answer = http_.send(request);
        EXPECT_EQ(answer.status, 401) << c.why;
    }
    // Repeating the good request shows that the failed attempts did not end the real session.
    EXPECT_TRUE(get(path, stored).success()) << "the real token still works";

    clock_ += 3600; // the session's lifetime is over
    EXPECT_EQ(get(path, stored).status, 401);
}

TEST_F(Session, LogoutEndsTheSessionAndAlwaysAnswers200) {
    const std::string stored = login("maria@scuola.it", password_);
    const std::string path = "/rua/user/" + std::to_string(teacher_);
    ASSERT_TRUE(get(path, stored).success());
    EXPECT_EQ(http_.send(rest_->logout(stored)).status, 200);
    EXPECT_EQ(get(path, stored).status, 401);
    EXPECT_EQ(http_.send(rest_->logout(stored)).status, 200) << "a second logout is no error";
    // Even a body that is not JSON gets 200, so a client can log out without having to handle an
    // error.
    HttpRequest junk = rest_->logout("");
    junk.body = "{{";
    EXPECT_EQ(http_.send(junk).status, 200);
}

TEST_F(Session, ALogoutOnAFullDiskStillEndsTheSessionAndSaysItIsNotYetStored) {
    // Two sessions of the same teacher, so the test can tell ending one session from ending all of
    // them.
    const std::string ending = login("maria@scuola.it", password_);
    const std::string other = login("maria@scuola.it", password_);
    const std::string path = "/rua/user/" + std::to_string(teacher_);
    auto& state = backend_.server().state();
    auto sessions = [&] {
        std::lock_guard lock(state.lock);
        auto rows = state.db.query("SELECT COUNT(*) FROM sessions");
        return std::get<std::vector<backend::SqlRow>>(rows).at(0).integer(0);
    };
    {
        // The braces release the lock before the requests below are sent and before sessions()
        // takes it again.
        std::lock_guard lock(state.lock);
        state.db.fail_writes(SQLITE_FULL);
    }
    HttpResponse answer = http_.send(rest_->logout(ending));
    EXPECT_EQ(answer.status, 200);
    EXPECT_NE(answer.body.find("Session ended"), std::string::npos) << answer.body;
    EXPECT_EQ(get(path, ending).status, 401) << "the token stops working at once";
    EXPECT_TRUE(get(path, other).success()) << "the teacher's other session goes on";
    // The ended session still has its row, so the 401 above cannot come from the table alone. The
    // count remains 2 until the deletion can be written.
    EXPECT_EQ(sessions(), 2) << "nothing could be written";

    {
        std::lock_guard lock(state.lock);
        state.db.fail_writes(SQLITE_OK);
    }
    // Called by hand instead of waiting for the timer. The clock has not moved, so neither session
    // has expired, and the row that goes is the one whose deletion was still owed: 2 becomes 1.
    backend_.server().purge_expired();
    EXPECT_EQ(sessions(), 1) << "the deletion is written once the disk has room";
    EXPECT_EQ(get(path, ending).status, 401);
    EXPECT_EQ(http_.send(rest_->logout(other)).body, "{}") << "a stored logout answers as always";
}

TEST_F(Session, AnExistingEmailIsRefusedUnlessReplacedAndANewPasswordEndsOpenSessions) {
    const std::string stored = login("maria@scuola.it", password_);
    // The address differs from the stored one in case alone, and still counts as the same teacher.
    // The refusal is total: the open session goes on and the new password does not work.
    EXPECT_EQ(backend_.add_teacher("MARIA@scuola.it", "Eva", "Neri", "altra"), -1)
        << "the password of an existing teacher is not changed by a plain add";
    EXPECT_EQ(get("/rua/user/" + std::to_string(teacher_), stored).status, 200);
    EXPECT_EQ(http_.send(rest_->login("maria@scuola.it", "altra")).status, 401);

    // Replacing keeps the teacher's id, so whatever refers to that id stays valid. The sessions
    // opened under the old password end.
    ASSERT_EQ(
        backend_.add_teacher("maria@scuola.it", "Maria", "Rossi", "nuova", backend::TeacherWrite::Replace),
        teacher_);
    EXPECT_EQ(get("/rua/user/" + std::to_string(teacher_), stored).status, 401);
    EXPECT_EQ(http_.send(rest_->login("maria@scuola.it", password_)).status, 401);
    EXPECT_EQ(http_.send(rest_->login("MARIA@scuola.it", "nuova")).status, 200)
        << "e-mail case does not matter";
}

TEST(SessionPurge, ExpiredSessionsAreDeletedOnATimerWithoutAnyLogin) {
    // Atomic because the test moves it while the server reads it from another thread. It is
    // declared before the backend, whose now callback holds a reference to it, so it is destroyed
    // after the backend.
    std::atomic<std::int64_t> clock{1'700'000'000};
    backend::LocalBackend::Options o;
    o.session_ttl_seconds = 60;
    o.now = [&clock] { return clock.load(); };
    o.configure = [](backend::ServerOptions& s) { s.purge_interval = std::chrono::milliseconds(20); };
    backend::LocalBackend backend(o);
    ASSERT_TRUE(backend.start());
    const std::int64_t id = backend.add_teacher("m@scuola.it", "Maria", "Rossi", "pw");
    CurlHttpClient http;
    RestClient rest(backend.base_url());
    ASSERT_EQ(http.send(rest.login("m@scuola.it", "pw")).status, 200);
    // The first session began at 0 s and ends at 60 s. The second begins at 30 s and ends at 90 s,
    // so the two expire at separate steps of the clock.
    clock += 30;
    ASSERT_EQ(http.send(rest.login("m@scuola.it", "pw")).status, 200);
    auto sessions = [&] {
        std::lock_guard lock(backend.server().state().lock);
        auto rows =
            backend.server().state().db.query("SELECT COUNT(*) FROM sessions WHERE teacher_id = ?1", {id});
        return std::get<std::vector<backend::SqlRow>>(rows).at(0).integer(0);
    };
    // The purge runs in real time, so this polls up to 200 times at 10 ms, about 2 seconds, and
    // stops early once the count fits. It returns the last count, so a failure shows the real
    // number.
    auto wait_for = [&](std::int64_t count) {
        for (int i = 0; i < 200 && sessions() != count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return sessions();
    };
    clock += 30; // the first session is over, the second has 30 s left
    EXPECT_EQ(wait_for(1), 1);
    // At 90 s the second session has reached exactly 60 s and counts as over. No request was sent
    // since the second login, so the timer alone removed both rows.
    clock += 30;
    EXPECT_EQ(wait_for(0), 0);
}

TEST_F(Session, PasswordResetAnswersByWhetherTheAccountExists) {
    HttpResponse known = http_.send(rest_->password_reset("maria@scuola.it"));
    EXPECT_EQ(known.status, 200);
    // The plus, the quote and the slash have special meanings in URLs or SQL. The address must
    // arrive intact and simply match no account, giving 404 and not some other error.
    HttpResponse unknown = http_.send(rest_->password_reset("a+b'c/d@scuola.it"));
    EXPECT_EQ(unknown.status, 404);
    // The space at the end of the text is part of the expected answer.
    EXPECT_EQ(json_member_text(json_parse_object(unknown.body).value(), "detail").value(),
              "Studente Non Trovato ");
}

TEST_F(Session, RootAnswers200ForTheProbeAndUnknownPathsAnswer404) {
    EXPECT_EQ(http_.send(http_get(backend_.base_url() + "/")).status, 200);
    EXPECT_EQ(http_.send(http_get(backend_.base_url() + "/rua/nothing")).status, 404);
    // The login path exists but does not take GET, hence 405 and not the 404 of an unknown path.
    EXPECT_EQ(http_.send(http_get(backend_.base_url() + "/rua/session/loginNubio")).status, 405);
}

} // namespace
} // namespace nubio
