// The learning-style screen headless on fake services: the load's outcomes, the navigation through the
// statements, and the save machine (create, then update; a create whose answer was lost looked up before
// the next try; a failed update retried as an update).
#include "app_test_support.h"
#include "engine/object.h"
#include "shell/platform/fake_http_client.h"
#include "shell/sessione/stato_app.h"
#include "teachertools/questionario/gestore_valutazione_stile_apprendimento.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

// Plays the screen by taps on a harness whose HTTP handler logs every request in richieste_ as
// method and path. A GET is answered with caricamento_, and any other method takes the next entry
// of risposte_. Apri() builds a fresh harness with one selected student and opens the scene;
// Rispondi() then runs a whole questionnaire, up to and including its save. The order of the
// logged requests is what shows which step the save took. The student list and selection are
// static, so they are set before the scene opens and cleared after each test.
Studente Persona(std::string id, std::string nome, std::string cognome) {
    Studente s;
    s.Id = std::move(id);
    s.Nome = std::move(nome);
    s.Cognome = std::move(cognome);
    return s;
}

using testing::ShellHarness;
using testing::ShellOptions;

// These are the shares that answering every statement with the first option gives, so a look-up
// returning this record matches Rispondi(0, 0) and differs from Rispondi(0, 1).
constexpr const char* kPari =
    R"([{"id":"9","stile_visivo_verbale":"2500","stile_visivo_non_verbale":"2500",)"
    R"("stile_uditivo":"2500","stile_cinestetico":"2500","stile_analitico":"5000",)"
    R"("stile_globale":"5000","stile_individuale":"5000","stile_di_gruppo":"5000"}])";

class QuestionarioSchermata : public ::testing::Test {
  protected:
    void Apri(std::string caricamento) {
        h_.reset(); // one harness at a time
        ShellOptions o;
        o.scene_sostitutive = {"Interfaccia"};
        h_ = std::make_unique<ShellHarness>(o);
        h_->set_setting_text("token", "tok-user1");
        h_->set_setting_text("idUtente", "1");
        // List and selection must be in place before open(), which loads the questionnaire of
        // student 3 without a choice on screen.
        StatoApp::listaStudenti = {Persona("3", "Sara", "Sala")};
        StatoApp::idStudenteSelezionato = "3";
        caricamento_ = std::move(caricamento);
        // caricamento_ is read when the request arrives, not when the handler is set, so a test
        // can change what the next load finds without a new harness.
        h_->http().set_handler([this](const HttpRequest& r) {
            // The path is kept from "/rua/" on, which leaves the host out of the expected lists;
            // substr throws for a URL without that part.
            richieste_.push_back(std::string(r.method == HttpMethod::Get    ? "GET"
                                             : r.method == HttpMethod::Post ? "POST"
                                                                            : "PATCH") +
                                 " " + r.url.substr(r.url.find("/rua/")));
            if (r.method == HttpMethod::Get)
                return HttpResponse::answer(200, caricamento_);
            // With the queue empty a write gets a 500, so a save that a test did not plan for
            // fails instead of passing unnoticed.
            HttpResponse a = risposte_.empty() ? HttpResponse::answer(500, "") : risposte_.front();
            if (!risposte_.empty())
                risposte_.erase(risposte_.begin());
            return a;
        });
        h_->open("ValutazioneStileApprendimento");
        h_->frames(5);
    }
    void TearDown() override {
        StatoApp::listaStudenti.clear();
        StatoApp::idStudenteSelezionato.clear();
    }
    // Looks the component up on every call, so no pointer is kept across a scene load or a new
    // harness.
    GestoreValutazioneStileApprendimento* G() {
        return h_->find("GestoreValutazioneStileApprendimento")->get<GestoreValutazioneStileApprendimento>();
    }
    // Starts the questionnaire and answers every statement with `opzione`, the fifth with `quinta`.
    void Rispondi(int opzione, int quinta) {
        h_->tap("svolgiQuestionario");
        h_->advance(0.1);
        // n counts statements from 1. A different fifth answer is enough to change area A's
        // shares, as with 0 and 1: 2500 becomes 2857.
        for (int n = 1; n <= 40; ++n) {
            h_->tap("Alternativa" + std::to_string(n == 5 ? quinta : opzione));
            // On the fortieth statement this same button ends the questionnaire and starts the
            // save, which the advance after the loop lets finish.
            h_->tap("avantiDomandaButton");
            h_->frames(1);
        }
        h_->advance(0.2);
    }
    std::unique_ptr<ShellHarness> h_;
    std::string caricamento_;
    std::vector<HttpResponse> risposte_;
    std::vector<std::string> richieste_;
};

TEST_F(QuestionarioSchermata, AStudentWithoutARecordCanStartAndAnUnreadableLoadOffersARetry) {
    Apri("[]");
    EXPECT_EQ(h_->text("testoNessunQuestionario"), "Sara Sala\nnon ha ancora svolto\nil questionario");
    EXPECT_TRUE(h_->interactable("svolgiQuestionario"));
    EXPECT_FALSE(h_->visible("contentPercentualiValutazioni"));

    // 2500.5 is not a whole share, so the load counts as unreadable although the request
    // succeeded.
    caricamento_ = R"([{"id":"9","stile_uditivo":"2500.5"}])";
    h_->open("ValutazioneStileApprendimento");
    h_->frames(5);
    EXPECT_EQ(h_->last_toast(), "Impossibile caricare il questionario");
    EXPECT_TRUE(h_->visible("PopUpRiprova"));
    EXPECT_FALSE(h_->interactable("svolgiQuestionario"));
    // Changed before the tap, so the retry's own GET finds a good record.
    caricamento_ = kPari;
    h_->tap("PopUpRiprova/Riprova");
    h_->advance(0.2);
    EXPECT_FALSE(h_->visible("PopUpRiprova"));
    EXPECT_TRUE(h_->visible("contentPercentualiValutazioni"));
    EXPECT_EQ(G()->id_questionario, "9");
    EXPECT_TRUE(h_->interactable("svolgiQuestionario"));
    EXPECT_EQ(h_->text("svolgiQuestionario/Text"), "Ripeti questionario");
}

TEST_F(QuestionarioSchermata, ForwardAndBackKeepTheAnswersAndTheCaptions) {
    Apri("[]");
    h_->tap("svolgiQuestionario");
    h_->advance(0.1);
    EXPECT_FALSE(h_->visible("barraSuperiore"));
    // Without a choice the button only shows the toast, and the counter stays at 1.
    h_->tap("avantiDomandaButton");
    EXPECT_EQ(h_->last_toast(), "Per proseguire è necessario scegliere una tra le alternative proposte");
    EXPECT_EQ(h_->text("ScenaMostraDomande/Contatore"), "Domanda 1/40");
    h_->tap("Alternativa2");
    h_->tap("indietroButton");
    h_->advance(0.1);
    EXPECT_TRUE(h_->visible("scenaValutazione")) << "an option chosen but not confirmed: back at once";

    h_->tap("svolgiQuestionario");
    h_->advance(0.1);
    h_->tap("Alternativa2");
    h_->tap("avantiDomandaButton");
    // Statement 1 was confirmed, so this comes back from statement 2 and finds its answer again.
    h_->tap("indietroButton");
    EXPECT_EQ(G()->alternativaSelezionata, 2) << "the stored answer comes back highlighted";
    // The same button on the first statement now asks, because an answer is stored; before, an
    // unconfirmed choice was dropped without a question.
    h_->tap("indietroButton");
    h_->advance(0.1);
    EXPECT_TRUE(h_->visible("PopUpAnnullaConferma")) << "an answered first statement asks first";
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_FALSE(h_->visible("PopUpAnnullaConferma"));

    // Escape only closed the popup, so the loop starts at statement 1; its 39 confirmations end on
    // statement 40.
    for (int n = 1; n < 40; ++n) {
        h_->tap("Alternativa1");
        h_->tap("avantiDomandaButton");
    }
    EXPECT_EQ(h_->text("avantiDomandaButton/Text"), "Termina");
    h_->tap("Alternativa3");
    // Going back keeps the choice made on statement 40 although it was not confirmed: it is still
    // 3 on return.
    h_->tap("indietroButton");
    EXPECT_EQ(h_->text("avantiDomandaButton/Text"), "Avanti");
    // No new choice is needed on statement 39, since its stored answer is selected again.
    h_->tap("avantiDomandaButton");
    EXPECT_EQ(h_->text("avantiDomandaButton/Text"), "Termina");
    EXPECT_EQ(G()->alternativaSelezionata, 3);
}

TEST_F(QuestionarioSchermata, ACreateThenAnUpdateOfTheSameRecord) {
    Apri("[]");
    // Queued after Apri(), one entry for each write in order: the create's answer carries the id
    // that the update must use.
    risposte_ = {HttpResponse::answer(201, R"({"id":"12"})"), HttpResponse::answer(200, "{}")};
    Rispondi(0, 0);
    EXPECT_TRUE(h_->visible("scenaValutazione"));
    EXPECT_EQ(G()->id_questionario, "12");
    Rispondi(0, 1);
    // A single GET: neither save loads the record again, and the second writes to the id kept from
    // the first.
    EXPECT_EQ(richieste_,
              (std::vector<std::string>{"GET /rua/nubio/questionario/3", "POST /rua/nubio/questionario",
                                        "PATCH /rua/nubio/questionario/12"}));
    // One second option among the twenty statements of area A: 6 points of 21.
    EXPECT_EQ(G()->percentualiInCentesimi[0], 2857);
}

TEST_F(QuestionarioSchermata, ALostCreateIsLookedUpBeforeTheNextTry) {
    struct Case {
        const char* what;
        std::string trovato;
        int quinta;
        std::vector<std::string> dopo;
    };
    // After a lost create the retry begins with a GET. If a record is found, its shares are
    // compared with the ones to be saved: equal shares end the save, different ones go as a PATCH
    // to the id found, 9. Only an empty answer leads to another POST.
    const Case cases[] = {
        {"the record with the same shares: nothing written", kPari, 0, {"GET /rua/nubio/questionario/3"}},
        {"the record with other shares: an update",
         kPari,
         1,
         {"GET /rua/nubio/questionario/3", "PATCH /rua/nubio/questionario/9"}},
        {"no record: a new create",
         "[]",
         0,
         {"GET /rua/nubio/questionario/3", "POST /rua/nubio/questionario"}},
    };
    for (const Case& c : cases) {
        richieste_.clear();
        risposte_ = {HttpResponse{}}; // the create's answer is lost
        Apri("[]");
        Rispondi(0, c.quinta);
        EXPECT_EQ(h_->last_toast(), "Impossibile salvare il questionario") << c.what;
        ASSERT_TRUE(h_->visible("PopUpRiprova")) << c.what;
        EXPECT_TRUE(h_->visible("scenaQuestionario")) << c.what << ": the answers stay on screen";
        // Drops the load and the failed create, so that only the retry's requests are compared.
        richieste_.clear();
        caricamento_ = c.trovato;
        // Two successes are queued for any of the cases; what a case does not use is replaced in
        // the next round.
        risposte_ = {HttpResponse::answer(201, R"({"id":"13"})"), HttpResponse::answer(200, "{}")};
        h_->tap("PopUpRiprova/Riprova");
        h_->advance(0.3);
        EXPECT_EQ(richieste_, c.dopo) << c.what;
        EXPECT_TRUE(h_->visible("scenaValutazione")) << c.what;
    }
}

TEST_F(QuestionarioSchermata, AFailedUpdateIsTriedAgainAsAnUpdate) {
    // The record is loaded with its id, so even the first save is an update.
    Apri(kPari);
    risposte_ = {HttpResponse::answer(500, "")};
    Rispondi(0, 1);
    EXPECT_TRUE(h_->visible("PopUpRiprova"));
    // Emptied so that the list shows the retry alone: the id was known all along, and the PATCH is
    // simply sent again.
    richieste_.clear();
    risposte_ = {HttpResponse::answer(200, "{}")};
    h_->tap("PopUpRiprova/Riprova");
    h_->advance(0.3);
    EXPECT_EQ(richieste_, (std::vector<std::string>{"PATCH /rua/nubio/questionario/9"})) << "no look-up";
}

TEST_F(QuestionarioSchermata, TheMaterialNeedsAResultATopicAndAPin) {
    Apri("[]");
    h_->tap("generaMaterialeDidattico");
    h_->advance(0.1);
    // The topic is filled in, which leaves the missing result as the only thing that stops the
    // request.
    h_->type("inputfieldArgomento", "Le api");
    h_->tap("generaButton");
    h_->advance(0.1);
    EXPECT_FALSE(h_->visible("PopUpPin")) << "no result yet: nothing happens";

    caricamento_ = kPari;
    h_->open("ValutazioneStileApprendimento");
    h_->frames(5);
    h_->tap("generaMaterialeDidattico");
    h_->advance(0.1);
    h_->tap("generaButton");
    h_->advance(0.1);
    EXPECT_EQ(h_->last_toast(), "Inserisci l'argomento per generare il materiale didattico");
    h_->type("inputfieldArgomento", "  Le api  ");
    h_->tap("generaButton");
    h_->advance(0.1);
    ASSERT_TRUE(h_->visible("PopUpPin"));
    // An empty PIN gives a toast, and the popup stays open for the entry that follows.
    h_->tap("PopUpPin/Conferma");
    EXPECT_EQ(h_->last_toast(), "Inserisci il PIN");
    h_->http().on(
        HttpMethod::Post, "/Nubio/ai-chat.php",
        HttpResponse::answer(200, R"({"ok":true,"content":"  <b>Le api</b> vivono insieme.  ","error":""})"));
    h_->type("campoPin", " 2468 ");
    h_->tap("PopUpPin/Conferma");
    // Checked before time advances, so the field is emptied by the tap itself and not by the
    // answer's arrival.
    EXPECT_EQ(h_->text("campoPin"), "") << "the PIN field empties at once";
    h_->advance(0.5);
    const HttpRequest r = h_->http().last_request();
    EXPECT_NE(r.body.value_or("").find("\"pin\":\"2468\""), std::string::npos) << "the PIN trimmed";
    EXPECT_NE(r.body.value_or("").find("«Le api»"), std::string::npos) << "the topic trimmed";
    EXPECT_FALSE(h_->visible("PopUpPin"));
    // Only "<" is replaced, which is enough to keep the service's tags from being applied.
    EXPECT_EQ(h_->text("testoMaterialeDidattico"), "&lt;b>Le api&lt;/b> vivono insieme.")
        << "shown as plain text, trimmed";

    // Going back clears the topic and hides the material as well as changing the scene.
    h_->tap("indietroTopBarButton");
    EXPECT_TRUE(h_->visible("scenaValutazione"));
    EXPECT_EQ(h_->text("inputfieldArgomento"), "");
    EXPECT_FALSE(h_->visible("contentMaterialeDidattico"));
}

} // namespace
} // namespace nubio
