// The AI proxy client: the answer read as one table of (status, body) to (content, error), the request's
// bytes and headers, the re-login case that sends nothing, and the keywords' none on every failure.
#include "teachertools/ai/ai_proxy_client.h"

#include "app_test_support.h"
#include "engine/engine.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/log.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;

// Each row gives one response and the pair expected from it, where exactly one side is set.
// Content wins only with a success status, "ok" true and a string that is not blank; otherwise the
// server's own error text is used, and the fixed sentence when there is none.
TEST(AIProxyClientEsito, EveryKindOfAnswerGivesExactlyOneText) {
    const std::string kImpossibile(AIProxyClient::kImpossibile);
    struct Case {
        const char* what;
        HttpResponse risposta;
        std::optional<std::string> contenuto;
        std::optional<std::string> errore;
    };
    // A failure of the connection has its own message: the low-level "refused" must not reach the
    // result.
    HttpResponse senzaRete;
    senzaRete.failure = HttpFailure::Connect;
    senzaRete.error = "refused";
    const Case cases[] = {
        {"no connection", senzaRete, std::nullopt, std::string(AIProxyClient::kErroreConnessione)},
        {"an empty body", HttpResponse::answer(200, "  \n"), std::nullopt, kImpossibile},
        {"content", HttpResponse::answer(200, R"({"ok":true,"content":" Le api ","error":""})"), " Le api ",
         std::nullopt},
        {"blank content with an error",
         HttpResponse::answer(200, R"({"ok":true,"content":"  ","error":"Quota"})"), std::nullopt, "Quota"},
        {"content counts only with a success status",
         HttpResponse::answer(500, R"({"ok":true,"content":"Testo","error":"Errore del server"})"),
         std::nullopt, "Errore del server"},
        {"ok false without an error", HttpResponse::answer(200, R"({"ok":false})"), std::nullopt,
         kImpossibile},
        {"ok missing", HttpResponse::answer(200, R"({"content":"Testo"})"), std::nullopt, kImpossibile},
        {"HTML", HttpResponse::answer(200, "<html>ciao</html>"), std::nullopt, kImpossibile},
        {"an array", HttpResponse::answer(200, "[1,2]"), std::nullopt, kImpossibile},
        {"content of the wrong type", HttpResponse::answer(200, R"({"ok":true,"content":5})"), std::nullopt,
         kImpossibile},
    };
    for (const Case& c : cases) {
        // Both optionals are compared on every row, so an answer that filled content and error
        // together would fail. Content keeps its outer blanks, as " Le api " shows.
        const RisultatoAI r = AIProxyClient::Esito(c.risposta);
        EXPECT_EQ(r.contenuto, c.contenuto) << c.what;
        EXPECT_EQ(r.errore, c.errore) << c.what;
    }
}

class AIProxyClientRichiesta : public ::testing::Test {
  protected:
    // A new harness for each test means that settings, recorded requests and log start afresh. The
    // token and the teacher's id are stored first because the client reads them from the settings.
    void SetUp() override {
        h_ = std::make_unique<ShellHarness>();
        h_->set_setting_text("token", "tok123user7");
        h_->set_setting_text("idUtente", "7");
    }
    // Runs a client call as a sequence of the scene until it ends.
    void Esegui(Task t, const std::function<bool()>& finito) {
        // A sequence needs a controller in a running scene, so any scene with a first child under
        // its root would serve. Whatever the task writes to must outlive this call, which is why
        // the tests declare their results before it.
        h_->open("Galleria");
        h_->engine().scene_root().child(0)->add<Controller>()->start_sequence(std::move(t));
        ASSERT_TRUE(h_->wait_for(finito, "the AI request"));
    }
    std::unique_ptr<ShellHarness> h_;
};

TEST_F(AIProxyClientRichiesta, TheBodyKeepsItsOrderAndTravelsAsUtf8WithTheTwoHeaders) {
    // The answer is registered before the call starts, so that the request finds it.
    h_->http().on(HttpMethod::Post, "/Nubio/ai-chat.php",
                  HttpResponse::answer(200, R"({"ok":true,"content":"Testo","error":""})"));
    RisultatoAI esito;
    Esegui(AIProxyClient::GeneraMaterialeAsync("Città «bella»", "1234", &esito),
           [&] { return esito.contenuto.has_value() || esito.errore.has_value(); });
    EXPECT_EQ(esito.contenuto, "Testo");
    const HttpRequest r = h_->http().last_request();
    EXPECT_EQ(r.url, h_->config_value("edu_host") + "/Nubio/ai-chat.php");
    EXPECT_EQ(r.body.value_or(""), "{\"purpose\":\"learning_material\",\"prompt\":\"Città "
                                   "«bella»\",\"pin\":\"1234\",\"user_id\":\"7\"}");
    // The size is asserted first because the next lines index both headers.
    ASSERT_EQ(r.headers.size(), 2u);
    EXPECT_EQ(r.headers[0].name, "Content-Type");
    EXPECT_EQ(r.headers[0].value, "application/json");
    EXPECT_EQ(r.headers[1].name, "Authorization");
    EXPECT_EQ(r.headers[1].value, "tok123user7") << "the token as stored, no scheme word";
    // No redirect is followed, and the limit of 90'000 ms gives the server a minute and a half to
    // answer.
    EXPECT_EQ(r.max_redirects, 0);
    EXPECT_EQ(r.timeout, std::chrono::milliseconds(90'000));
    EXPECT_EQ(h_->log_text().find("1234"), std::string::npos) << "the PIN never reaches the log";
    EXPECT_EQ(h_->log_text().find("tok123"), std::string::npos);
}

TEST_F(AIProxyClientRichiesta, WithoutATeacherIdNothingIsSentAndKeywordsGiveNone) {
    // A single blank counts as no id, just as an empty setting would.
    h_->set_setting_text("idUtente", " ");
    RisultatoAI esito;
    Esegui(AIProxyClient::GeneraMaterialeAsync("p", "1", &esito), [&] { return esito.errore.has_value(); });
    EXPECT_EQ(esito.errore, std::string(AIProxyClient::kAccediDiNuovo));
    EXPECT_TRUE(h_->http().requests().empty());

    // The id is put back so that the second half gets as far as the server and meets a refusal
    // there.
    h_->set_setting_text("idUtente", "7");
    h_->http().on(HttpMethod::Post, "/Nubio/ai-chat.php",
                  HttpResponse::answer(403, R"({"ok":false,"error":"PIN non valido"})"));
    // Starts with a value, so that finding none afterwards proves the call cleared it.
    std::optional<std::string> parole = "unset";
    // A failed keywords call leaves nothing to wait for in its result, so the end is signalled by
    // a separate flag.
    bool finito = false;
    // The coroutine reaches its captures through the closure object, so the lambda is kept in a
    // named variable that lives until the sequence has ended; a temporary would leave it with
    // dangling references.
    auto chiama = [&]() -> Task {
        co_await AIProxyClient::SuggerisciParoleChiaveAsync("Storia", "Primaria", "Roma", &parole);
        finito = true;
    };
    Esegui(chiama(), [&] { return finito; });
    EXPECT_EQ(parole, std::nullopt) << "a failure gives no keywords, whatever its text";
    // The keywords request carries no pin member, unlike the one for the learning material.
    EXPECT_EQ(
        h_->http().last_request().body.value_or(""),
        R"({"purpose":"concept_map","subject":"Storia","school":"Primaria","topic":"Roma","user_id":"7"})");
}

} // namespace
} // namespace nubio
