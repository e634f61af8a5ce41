// Saved lists as the word exercises use them: "Bearer" authorization, per-teacher ownership, decimal ids,
// bounded bodies, and each list given back as it was sent.
#include "backend_fixture.h"

namespace nubio {
namespace {

class SavedLists : public testing::TwoTeachersTest {
  protected:
    void SetUp() override {
        TwoTeachersTest::SetUp();
        student_ = add_student(a_, "Sara", "Sala");
    }

    HttpResponse download(const std::string& student, const std::string& token) {
        return http_.send(rest_->saved_list(HttpMethod::Get, "/rua-mobile/liste/" + student, token));
    }
    HttpResponse save(const std::string& student, const std::string& token, const std::string& body) {
        return http_.send(
            rest_->saved_list(HttpMethod::Post, "/rua-mobile/paziente/" + student + "/lista", token, body));
    }
    // The list id travels twice, in the path and as lista_id, and the two are separate parameters
    // so that a test can make them disagree. Both are pasted into the URL unchanged, so a caller
    // must percent-encode special characters itself.
    HttpResponse remove(const std::string& list, const std::string& token, const std::string& again) {
        return http_.send(
            rest_->saved_list(HttpMethod::Delete, "/rua-mobile/lista/" + list + "?lista_id=" + again, token));
    }
    // The tachistoscope's body for a word list, members in the app's order.
    std::string word_list(const std::string& nome, const std::string& elenco) {
        return JsonObjectWriter()
            .text("nome", nome)
            .text("contenuto", "Parole")
            .text("elenco", elenco)
            .text("frequenza", "Alta")
            .text("classe_grammaticale", "Nome")
            .text("sillaba_accentata", "Piana")
            .text("min_sillabe", "2")
            .text("max_sillabe", "3")
            .text("paziente_id", student_)
            .str();
    }
    // The status check is an EXPECT, since an ASSERT cannot be used in a function that returns a
    // value. The helper therefore carries on after a failure and returns an empty Json if the
    // answer does not parse.
    Json lists_of(const std::string& student) {
        HttpResponse answer = download(student, a_);
        EXPECT_EQ(answer.status, 200) << answer.body;
        auto json = json_parse_object(answer.body);
        return json ? json.value()["data"] : Json();
    }
    // Counts the lists of all students straight from the table, so it also notices lists that no
    // download would show.
    std::int64_t stored_lists() {
        std::lock_guard lock(backend_.server().state().lock);
        auto rows = backend_.server().state().db.query("SELECT COUNT(*) FROM saved_lists");
        return std::get<std::vector<backend::SqlRow>>(rows).at(0).integer(0);
    }

    std::string student_;
};

TEST_F(SavedLists, ListsComeBackAsTheyWereSentWithTheirIds) {
    EXPECT_EQ(download(student_, a_).body, R"({"data":[]})") << "a student without lists";

    // Texts that must survive exactly: quotes, accents, a no-break space, SQL-looking names.
    const std::string first = word_list("Parole \"di\" casa è", "cane gatto\xC2\xA0nero casa");
    const std::string second = JsonObjectWriter()
                                   .text("nome", "x'); DROP TABLE saved_lists; --")
                                   .text("contenuto", "Coppie minime")
                                   .text("elenco", "palla pala")
                                   .text("tipo_struttura", "Doppie")
                                   .text("stringa_struttura", "L")
                                   .text("paziente_id", student_)
                                   .str();
    std::vector<std::string> ids;
    // Both lists are saved in the order they are expected back, and ids[i] keeps the id the server
    // gave to list i for the comparison below.
    for (const std::string& body : {first, second}) {
        HttpResponse answer = save(student_, a_, body);
        ASSERT_EQ(answer.status, 201) << answer.body;
        const Json lista = json_parse_object(answer.body).value()["Lista"];
        ids.push_back(json_member_text(lista, "id").value());
    }
    EXPECT_NE(ids[0], ids[1]);

    const Json data = lists_of(student_);
    ASSERT_EQ(data.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // A copy, so that erasing the id leaves data unchanged. The id is the one member the
        // server adds; without it the element must equal what was sent. Both sides go through
        // json_dump, so spacing does not count here but the order of the members does.
        Json element = data[i];
        EXPECT_EQ(json_member_text(element, "id").value(), ids[i]);
        element.erase("id");
        // Same members, same values, same order as sent.
        EXPECT_EQ(json_dump(element), json_dump(json_parse_object(i == 0 ? first : second).value())) << i;
    }

    ASSERT_EQ(remove(ids[0], a_, ids[0]).status, 200);
    ASSERT_EQ(lists_of(student_).size(), 1u);
    // The list that is left must be the second one, which shows that the deletion went by id and
    // not by position.
    EXPECT_EQ(json_member_text(lists_of(student_)[0], "id").value(), ids[1]);
    EXPECT_EQ(remove(ids[0], a_, ids[0]).status, 404) << "a list deleted twice";

    // Deleting the student deletes its lists.
    ASSERT_TRUE(http_.send(rest_->authorized(HttpMethod::Delete, "/rua/user/" + student_, a_)).success());
    // One list was still stored when the student was deleted, so 0 here means that it went along
    // with its owner.
    EXPECT_EQ(stored_lists(), 0);
}

TEST_F(SavedLists, AnotherTeachersStudentOrListAnswers404AndStaysUntouched) {
    ASSERT_EQ(save(student_, a_, word_list("Mia", "uno due")).status, 201);
    const std::string list = json_member_text(lists_of(student_)[0], "id").value();
    const std::string own_b = add_student(b_, "Elia", "Esposito");
    struct Case {
        const char* what;
        HttpResponse answer;
    };
    // The requests run while this array is being filled, from top to bottom, and the loop only
    // compares their answers. The body saved for the other teacher's student names that same
    // student in paziente_id, so the 404 comes from ownership and not from a mismatch of ids.
    // Foreign and unknown ids get the same status, so the answer does not tell which of them
    // exist.
    const Case cases[] = {
        {"download A's student", download(student_, b_)},
        {"save for A's student", save(student_, b_, word_list("Sua", "tre"))},
        {"delete A's list", remove(list, b_, list)},
        {"an unknown student", download("987654", a_)},
        {"an unknown list", remove("987654", a_, "987654")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer.status, 404) << c.what << ": " << c.answer.body;
    }
    // Still one list: the foreign save added nothing and the foreign delete removed nothing.
    EXPECT_EQ(lists_of(student_).size(), 1u);
    // The same token can read its own student, so the refusals above are not due to a bad session.
    HttpResponse b_sees = download(own_b, b_);
    EXPECT_EQ(b_sees.body, R"({"data":[]})");
}

TEST_F(SavedLists, BadIdsBodiesAndTokensAreRefused) {
    ASSERT_EQ(save(student_, a_, word_list("Mia", "uno due")).status, 201);
    const std::string list = json_member_text(lists_of(student_)[0], "id").value();
    auto with_body = [&](const std::string& body) { return save(student_, a_, body).status; };
    // Starts from a valid body and sets a single member, so that a refusal can only be due to that
    // member.
    auto replaced = [&](const char* key, Json value) {
        Json body = json_parse_object(word_list("Mia", "uno")).value();
        body[key] = std::move(value);
        return json_dump(body);
    };
    struct Case {
        const char* what;
        long status;
        long expected;
    };
    // As the statuses are collected while the array is filled, the list saved above must exist
    // first. Adding "0" to its id gives another valid decimal number, for example 10 for 1, so
    // that row tests the comparison of path and query. In the next row %20 decodes to a space,
    // which makes the value not decimal at all.
    const Case cases[] = {
        {"student id with letters", download("12a", a_).status, 400},
        {"student id with a sign", save("-1", a_, word_list("Mia", "uno")).status, 400},
        {"list id with a quote", remove("1'", a_, "1").status, 400},
        {"no lista_id",
         http_.send(rest_->saved_list(HttpMethod::Delete, "/rua-mobile/lista/" + list, a_)).status, 400},
        {"another lista_id", remove(list, a_, list + "0").status, 400},
        {"lista_id not decimal", remove(list, a_, list + "%20OR%201=1").status, 400},
        {"not JSON", with_body("nome=Mia"), 400},
        {"an array", with_body("[]"), 400},
        {"no nome", with_body(R"({"elenco":"uno"})"), 400},
        {"an empty nome", with_body(R"({"nome":"","elenco":"uno"})"), 400},
        {"no elenco", with_body(R"({"nome":"Mia"})"), 400},
        {"a number for a text", with_body(replaced("min_sillabe", 2)), 400},
        {"a nested member", with_body(replaced("frequenza", Json::object())), 400},
        {"a nome of 257 characters", with_body(replaced("nome", std::string(257, 'n'))), 400},
        {"another student's paziente_id", with_body(replaced("paziente_id", "987654")), 400},
        {"a list over 64 KB", with_body(word_list("Lunga", std::string(70'000, 'a'))), 413},
        {"the token without Bearer",
         http_.send(rest_->authorized(HttpMethod::Get, "/rua-mobile/liste/" + student_, a_)).status, 401},
        {"Bearer and nothing", download(student_, "").status, 401},
        {"a logged-out token",
         [&] {
             // Opens a session of its own to log out. Ending a_ instead would break the requests
             // that follow.
             const std::string gone = login("a@scuola.it", "pw-a");
             http_.send(rest_->logout(gone));
             return download(student_, gone).status;
         }(),
         401},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.status, c.expected) << c.what;
    }
    EXPECT_EQ(stored_lists(), 1);
    // 60,000 letters plus the short members stay below 65,536 bytes, while the 70,000 refused
    // above with 413 exceed it. This save and the next come after the count because they do store
    // a list.
    EXPECT_EQ(with_body(word_list("Lunga", std::string(60'000, 'a'))), 201) << "a long list under the limit";
    EXPECT_EQ(with_body(R"({"nome":"Senza paziente","elenco":"uno"})"), 201) << "paziente_id may be left out";
}

} // namespace
} // namespace nubio
