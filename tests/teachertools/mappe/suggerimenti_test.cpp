// The keyword suggestions of a new map on the scripted services: what is asked of the AI page, the panel's
// text, a failure's toast, and a second start while the first request runs.
#include "app_test_support.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "mappe_test_support.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/json.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;

// Fills the new-map form on a harness with scripted HTTP answers, starts the map and compares the
// suggestions panel before and after. Stile() brings the form to the point where ButtonInizia can
// be tapped, so each test calls it first and reads the panel's old text right after it.
// RichiesteAI() then shows what was sent. The editor scene becoming visible marks the end of the
// wait, on success and on failure alike.
constexpr const char* kPannello = "Canvas/ScenaModificaMappa/PannelloAI/Pannello/TestoSuggerimenti";

class MappeSuggerimenti : public ::testing::Test {
  protected:
    MappeSuggerimenti() : h_(mappe_prova::Opzioni()) {
        h_.set_setting_text("token", "tok123user7");
        h_.set_setting_text("idUtente", "7");
    }
    // The form filled for a secondary-school science map, up to the style panel.
    void Stile() {
        mappe_prova::ElencoVuoto(h_);
        h_.open("MappeConcettuali");
        h_.frames(2);
        h_.tap("ButtonCreaMappa");
        h_.advance(0.1);
        h_.app().choose("dropdownScuolaCrea", 1);
        h_.app().choose("dropdownMateriaCrea", 7);
        h_.type("argomentoMappa", "Il ciclo dell'acqua");
        h_.tap("buttonAvanti");
        h_.advance(0.1);
    }
    // Picks the AI calls out of the whole request log by URL, so other requests cannot upset the
    // count.
    std::vector<HttpRequest> RichiesteAI() {
        std::vector<HttpRequest> out;
        for (const HttpRequest& r : h_.http().requests())
            if (r.url.find("ai-chat.php") != std::string::npos)
                out.push_back(r);
        return out;
    }
    ShellHarness h_;
};

TEST_F(MappeSuggerimenti, TheFormsSubjectSchoolAndTopicAreAskedAndTheAnswerListed) {
    h_.http().on(HttpMethod::Post, "ai-chat.php",
                 HttpResponse::answer(
                     200, R"({"ok":true,"content":"evaporazione; <b>vapore</b> ;nuvole.","error":""})"));
    Stile();
    const std::string prima = h_.text(kPannello);
    // Held only once the form is filled: from here an answer waits until release_pending(), which
    // keeps the loading state open for the checks.
    h_.http().hold(true);
    h_.tap("ButtonInizia");
    h_.advance(0.3);
    EXPECT_TRUE(h_.visible("Caricamento"));
    EXPECT_FALSE(h_.visible("ScenaModificaMappa")) << "the editor waits for the answer";
    // A second start while the request runs asks nothing more.
    h_.find("ButtonInizia")->get<Button>()->click();
    h_.advance(0.3);
    // A second request would make this 2.
    EXPECT_EQ(h_.http().pending(), 1);
    EXPECT_EQ(h_.text(kPannello), prima);
    h_.http().hold(false);
    h_.http().release_pending();
    ASSERT_TRUE(h_.wait_for([&] { return h_.visible("ScenaModificaMappa"); }, "the editor"));
    h_.advance(0.2);
    EXPECT_FALSE(h_.visible("Caricamento"));

    const auto richieste = RichiesteAI();
    // Stops the test here when the list is empty, since richieste[0] is read next.
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].body.value_or(""),
              R"({"purpose":"concept_map","subject":"Scienze","school":"Secondaria",)"
              R"("topic":"Il ciclo dell'acqua","user_id":"7"})");
    // The answer is cut at the semicolons, each piece is trimmed and the final full stop dropped.
    // Every "<" becomes "&lt;", so tags sent by the service show as text, while the title's own
    // tags still work.
    EXPECT_EQ(h_.text(kPannello),
              "<b>Suggerimenti</b>\n<size=30>- evaporazione\n- &lt;b>vapore&lt;/b>\n- nuvole");
    EXPECT_TRUE(h_.toasts().empty());
}

TEST_F(MappeSuggerimenti, AFailedAnswerGivesTheToastAndTheEditorOpensWithTheOldText) {
    // An HTTP error, a good status with blank content and a failed connection must all end the
    // same way.
    for (const HttpResponse& risposta :
         {HttpResponse::answer(500, R"({"ok":false,"error":"Servizio non disponibile"})"),
          HttpResponse::answer(200, R"({"ok":true,"content":"  "})"),
          HttpResponse::fail(HttpFailure::Connect, "no route")}) {
        SCOPED_TRACE(risposta.body);
        // The handler refers to the current case, so it is set again in each round; URLs other
        // than the AI page get 404.
        h_.http().set_handler([&](const HttpRequest& r) {
            return r.url.find("ai-chat.php") != std::string::npos ? risposta : HttpResponse::answer(404);
        });
        Stile();
        const std::string prima = h_.text(kPannello);
        h_.tap("ButtonInizia");
        ASSERT_TRUE(h_.wait_for([&] { return h_.visible("ScenaModificaMappa"); }, "the editor"));
        EXPECT_EQ(h_.last_toast(), "Errore di rete");
        EXPECT_EQ(h_.text(kPannello), prima);
        EXPECT_FALSE(h_.visible("Caricamento"));
    }
}

} // namespace
} // namespace nubio
