// The learning-style questionnaire's record (one per student, the teacher's own students only, whole values
// in range) and the AI page: its token and PIN, its two purposes answered offline, and the forwarding to a
// language model server (a small fake OpenAI-compatible server on loopback).
#include "backend/ai_chat.h"
#include "backend_fixture.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace nubio {
namespace {

// The app's record body: "user_id", the eight shares, the three area totals.
Json record(const std::string& student, int first_share = 2500) {
    JsonObjectWriter w;
    w.text("user_id", student);
    const char* stili[] = {"stile_visivo_verbale", "stile_visivo_non_verbale", "stile_uditivo",
                           "stile_cinestetico",    "stile_analitico",          "stile_globale",
                           "stile_individuale",    "stile_di_gruppo"};
    // By default the first four shares add up to 10000, and so does each of the two following
    // pairs (5000 + 5000). Another first_share breaks the first sum: 4242 gives 11742.
    for (int i = 0; i < 8; ++i) {
        w.text(stili[i], std::to_string(i == 0 ? first_share : (i < 4 ? 2500 : 5000)));
    }
    w.text("area_a", "20").text("area_b", "10").text("area_c", "10");
    return w.json();
}

class Questionnaire : public testing::TwoTeachersTest {
  protected:
    // The base set-up has to run first, because adding the student needs its running server and
    // signed-in teacher.
    void SetUp() override {
        TwoTeachersTest::SetUp();
        student_ = add_student(a_, "Sara", "Sala");
    }
    std::string student_;
};

TEST_F(Questionnaire, OneRecordPerStudentCreatedReadAndUpdated) {
    // A student of one's own without a record answers an empty array, not 404, which is kept for
    // students the teacher may not see.
    EXPECT_EQ(get("/rua/nubio/questionario/" + student_, a_).body, "[]");
    HttpResponse created = send(HttpMethod::Post, "/rua/nubio/questionario", a_, record(student_));
    ASSERT_EQ(created.status, 201) << created.body;
    const std::string id = json_member_text(json_parse_object(created.body).value(), "id").value_or("");
    ASSERT_FALSE(id.empty());

    EXPECT_EQ(send(HttpMethod::Post, "/rua/nubio/questionario", a_, record(student_)).status, 409)
        << "a second record for the student";
    // The update is addressed by the record's id, while reading goes by the student's id. With
    // 4242 the first four shares no longer add up to 10000 and the update is still accepted, so
    // each value is checked for its own range.
    EXPECT_EQ(send(HttpMethod::Patch, "/rua/nubio/questionario/" + id, a_, record(student_, 4242)).status,
              200);

    auto read = json_parse(get("/rua/nubio/questionario/" + student_, a_).body);
    ASSERT_TRUE(read.ok());
    // A size of 1 shows two things at once: the refused second record was not stored, and the
    // update changed the record in place.
    ASSERT_EQ(read.value().size(), 1u);
    EXPECT_EQ(json_member_text(read.value()[0], "id").value_or(""), id);
    EXPECT_EQ(json_member_text(read.value()[0], "stile_visivo_verbale").value_or(""), "4242");
    EXPECT_EQ(json_member_text(read.value()[0], "stile_di_gruppo").value_or(""), "5000");
}

TEST_F(Questionnaire, OnlyTheTeachersOwnStudentsAndWholeValuesInRange) {
    EXPECT_EQ(get("/rua/nubio/questionario/" + student_, b_).status, 404) << "another teacher's student";
    EXPECT_EQ(send(HttpMethod::Post, "/rua/nubio/questionario", b_, record(student_)).status, 404);
    struct Case {
        const char* chiave;
        Json valore;
    };
    // Each row replaces one member of a valid record. Shares stop at 10000 and the area total 81
    // is too high; fractions, signs, blanks and empty texts are refused, and so is 2500 sent as a
    // JSON number, since values travel as texts.
    const Case cases[] = {{"stile_uditivo", "10001"},
                          {"stile_uditivo", "-1"},
                          {"stile_uditivo", "2500.5"},
                          {"stile_uditivo", 2500},
                          {"area_a", "81"},
                          {"stile_globale", ""},
                          {"user_id", "x"},
                          {"stile_analitico", " 2500"}};
    // The student has no record yet, so a refused body answers 400 on its own account and cannot
    // be mistaken for the 409 of a second record.
    for (const Case& c : cases) {
        Json body = record(student_);
        body[c.chiave] = c.valore;
        EXPECT_EQ(send(HttpMethod::Post, "/rua/nubio/questionario", a_, body).status, 400)
            << c.chiave << " " << c.valore;
    }
    Json missing = record(student_);
    missing.erase("area_c");
    EXPECT_EQ(send(HttpMethod::Post, "/rua/nubio/questionario", a_, missing).status, 400);

    HttpResponse created = send(HttpMethod::Post, "/rua/nubio/questionario", a_, record(student_));
    const std::string id = json_member_text(json_parse_object(created.body).value(), "id").value_or("");
    // Another teacher's record and an id that does not exist answer alike, so the status does not
    // tell B that the record is there.
    EXPECT_EQ(send(HttpMethod::Patch, "/rua/nubio/questionario/" + id, b_, record(student_)).status, 404);
    EXPECT_EQ(send(HttpMethod::Patch, "/rua/nubio/questionario/999", a_, record(student_)).status, 404);
}

// ---- the AI page ----

class AiPage : public testing::TwoTeachersTest {
  protected:
    void SetUp() override {
        TwoTeachersTest::SetUp();
        // The PIN is set straight in the server's state, and for the first teacher alone; a test
        // below relies on the second one having none. An empty result means that it was stored,
        // and a failure here keeps the test body from running.
        ASSERT_FALSE(backend::set_ai_pin(backend_.server().state(), std::stoll(a_id_), "246810").has_value());
    }
    // The token becomes the whole Authorization value, with no prefix added here, so it must
    // already be in the form the server expects.
    HttpResponse ask(const std::string& token, const Json& body) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = backend_.base_url() + "/Nubio/ai-chat.php";
        r.headers = {{"Content-Type", "application/json"}, {"Authorization", token}};
        r.body = json_dump(body);
        return http_.send(r);
    }
    // The offline test looks for the subject, topic and difficulty written in this prompt, so
    // changing its wording means changing that test's list too.
    Json material(const std::string& pin, const std::string& user) {
        return JsonObjectWriter()
            .text("purpose", "learning_material")
            .text("prompt",
                  "Scrivi un testo didattico in italiano di Scienze sull'argomento «Il ciclo dell'acqua», "
                  "con difficoltà Facile. Considera queste preferenze del questionario: area A, uditivo; "
                  "area B, analitico, globale (pari merito); area C, di gruppo. Tratta le parità come "
                  "preferenze equivalenti.")
            .text("pin", pin)
            .text("user_id", user)
            .json();
    }
    // This request carries no PIN and still gets its keywords in the offline test: the PIN guards
    // the learning_material purpose, not this one.
    Json keywords(const std::string& topic) {
        return JsonObjectWriter()
            .text("purpose", "concept_map")
            .text("subject", "Storia")
            .text("school", "Primaria")
            .text("topic", topic)
            .text("user_id", a_id_)
            .json();
    }
    // For a body that is not an object this returns a null Json. Calling value(key, default) on
    // null throws, so such an answer fails the test instead of passing on a default.
    static Json body_of(const HttpResponse& r) {
        auto j = json_parse_object(r.body);
        return j ? j.value() : Json();
    }
};

TEST_F(AiPage, TheTokenThePinAndThePurposeAreChecked) {
    struct Case {
        const char* what;
        std::string token;
        Json body;
        long status;
        const char* error;
    };
    // The third row sends a PIN that is right for the other teacher, which shows that a PIN counts
    // for its owner alone; its message is the same as for a wrong PIN. The fourth has a right
    // token and PIN, so its 403 can come only from the foreign user_id.
    const Case cases[] = {
        {"no token", "", material("246810", a_id_), 401, "Sessione scaduta"},
        {"a wrong PIN", a_, material("000000", a_id_), 403, "PIN non valido"},
        {"a teacher without a PIN", b_, material("246810", b_id_), 403, "PIN non valido"},
        {"another teacher's id", a_, material("246810", b_id_), 403, "utente"},
        {"an unknown purpose", a_, JsonObjectWriter().text("purpose", "chat").text("user_id", a_id_).json(),
         400, "non riconosciuta"},
    };
    for (const Case& c : cases) {
        HttpResponse r = ask(c.token, c.body);
        EXPECT_EQ(r.status, c.status) << c.what;
        const Json j = body_of(r);
        // The default is the opposite of the expected value, so an answer without "ok" fails here;
        // the successful case below uses false for the same reason.
        EXPECT_EQ(j.value("ok", true), false) << c.what;
        EXPECT_NE(j.value("error", std::string()).find(c.error), std::string::npos)
            << c.what << ": " << r.body;
    }
    const std::string log = [&] {
        std::string all;
        for (const std::string& l : backend_.log_lines())
            all += l + "\n";
        return all;
    }();
    // Both searched texts really were sent above: the PIN in three of the rows, and "ciclo" inside
    // the topic of every learning_material prompt.
    EXPECT_EQ(log.find("246810"), std::string::npos) << "the PIN never reaches the log";
    EXPECT_EQ(log.find("ciclo"), std::string::npos) << "nor the prompt";
}

TEST_F(AiPage, OfflineItWritesATeachingTextAndKeywords) {
    HttpResponse r = ask(a_, material("246810", a_id_));
    ASSERT_EQ(r.status, 200) << r.body;
    const Json j = body_of(r);
    EXPECT_TRUE(j.value("ok", false));
    const std::string testo = j.value("content", std::string());
    for (const char* atteso : {"offline", "Il ciclo dell'acqua", "Scienze", "Facile", "Strategia di studio",
                               "ad alta voce", "compagno"}) {
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << " in:\n" << testo;
    }
    EXPECT_EQ(ask(a_, material("246810", a_id_)).body, r.body) << "the same prompt, the same text";

    // The answer holds six keywords. The topic's own words come first, in lower case and without
    // article or preposition (scoperta, america), then three words tied to this topic, and the
    // subject's general words fill what is left, here just "periodo".
    const Json k = body_of(ask(a_, keywords("La scoperta dell'America")));
    EXPECT_EQ(k.value("content", std::string()), "scoperta; america; Cristoforo Colombo; caravelle; nuovo mondo; periodo.");
    // One topic word and three related ones leave two places, filled by "periodo" and "fonti".
    const std::string corte = body_of(ask(a_, keywords("Roma"))).value("content", std::string());
    EXPECT_EQ(corte, "roma; impero; repubblica; legioni; periodo; fonti.");
    // With no related words, the two topic words leave four places, so the subject's list shows
    // its order: periodo, fonti, società, cause.
    EXPECT_EQ(body_of(ask(a_, keywords("Le regole del gioco"))).value("content", std::string()),
              "regole; gioco; periodo; fonti; società; cause.")
        << "a topic outside the table keeps the subject's words";
}

// A fake chat-completions server: answers as told, records the last body and authorization.
class FakeModel {
  public:
    FakeModel() {
        // The request is recorded before the mode is looked at, so body and auth are filled for
        // failing modes as well.
        server_.Post("/v1/chat/completions", [this](const httplib::Request& req, httplib::Response& res) {
            body = req.body;
            auth = req.get_header_value("Authorization");
            // The sleep is three times the 500 ms timeout the test configures, so the backend
            // gives up before this answer is written.
            if (mode == "hang") {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            }
            if (mode == "500") {
                res.status = 500;
                res.set_content("boom", "text/plain");
                return;
            }
            // 512 KiB is eight times the 64 KiB answer limit the test sets.
            if (mode == "huge") {
                res.set_content(std::string(512 * 1024, 'x'), "application/json");
                return;
            }
            // The reply is cut down to the chat-completions members that lead to the text:
            // choices, message, content.
            res.set_content(R"({"choices":[{"message":{"role":"assistant","content":"Testo del modello"}}]})",
                            "application/json");
        });
        // Binding comes before the thread starts, so port_ is already known when url() is called.
        // listen_after_bind() blocks until the server is stopped and therefore needs a thread of
        // its own.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waiting until the server runs keeps the first request, or an early stop(), from coming
        // before the listen loop has begun.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeModel() {
        // stop() makes the listening call return so that join() can finish; destroying a
        // std::thread that is still joinable would end the process.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v1/chat/completions"; }

    std::string mode = "ok";
    std::string body;
    std::string auth;

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

TEST(AiPageForwarding, ThePromptGoesToTheModelAndItsTextComesBack) {
    FakeModel model;
    backend::LocalBackend::Options o;
    const std::string url = model.url();
    // The model's address has to be in the options before the server starts, which is why this
    // test builds its own server and signs in by itself. The short timeout and small answer limit
    // make the "hang" and "huge" modes fail quickly.
    o.configure = [url](backend::ServerOptions& s) {
        s.backend.ai_url = url;
        s.backend.ai_model = "modello-scuola";
        s.backend.ai_key = "chiave-segreta";
        s.backend.ai_timeout_ms = 500;
        s.backend.ai_max_answer_bytes = 64 * 1024;
    };
    backend::LocalBackend server(o);
    std::string error;
    ASSERT_TRUE(server.start(&error)) << error;
    const auto id = server.add_teacher("m@scuola.it", "M", "N", "password-lunga");
    ASSERT_FALSE(backend::set_ai_pin(server.server().state(), id, "1357").has_value());
    RestClient rest(server.base_url());
    CurlHttpClient http;
    auto login = json_parse_object(http.send(rest.login("m@scuola.it", "password-lunga")).body).value();
    // The stored token is put together from two parts of the login answer, the token itself and
    // the operator's id nested under "op".
    const std::string token = RestClient::stored_token(json_member_text(login, "token").value_or(""),
                                                       json_member_text(login, {"op", "id"}).value_or(""));
    auto ask = [&] {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = server.base_url() + "/Nubio/ai-chat.php";
        r.headers = {{"Content-Type", "application/json"}, {"Authorization", token}};
        r.body = json_dump(JsonObjectWriter()
                               .text("purpose", "learning_material")
                               .text("prompt", "Scrivi un testo sulle api")
                               .text("pin", "1357")
                               .text("user_id", std::to_string(id))
                               .json());
        return http.send(r);
    };

    HttpResponse r = ask();
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(json_member_text(json_parse_object(r.body).value(), "content").value_or(""),
              "Testo del modello");
    auto sent = json_parse_object(model.body);
    ASSERT_TRUE(sent.ok()) << model.body;
    EXPECT_EQ(json_member_text(sent.value(), "model").value_or(""), "modello-scuola");
    // The prompt is the second message: index 0 holds one that the backend puts before it.
    EXPECT_EQ(sent.value()["messages"][1]["content"], "Scrivi un testo sulle api");
    EXPECT_EQ(model.auth, "Bearer chiave-segreta");

    // An error status, a timeout and an oversized answer all become 502, and the body must still
    // be the page's own JSON with a filled error, so that the app has something to show.
    for (const char* mode : {"500", "hang", "huge"}) {
        model.mode = mode;
        HttpResponse failed = ask();
        EXPECT_EQ(failed.status, 502) << mode;
        auto j = json_parse_object(failed.body);
        ASSERT_TRUE(j.ok()) << mode;
        EXPECT_FALSE(j.value().value("ok", true)) << mode;
        EXPECT_FALSE(j.value().value("error", std::string()).empty()) << mode;
    }
    // The log is gathered after the three failures, so lines written about a failed model call are
    // searched for the key as well.
    std::string log;
    for (const std::string& l : server.log_lines())
        log += l + "\n";
    EXPECT_EQ(log.find("chiave-segreta"), std::string::npos) << "the model's key never reaches the log";
}

} // namespace
} // namespace nubio
