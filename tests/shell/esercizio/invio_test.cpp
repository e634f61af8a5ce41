// The two-step result poster on scripted HTTP: the exact requests of each step, a retry that repeats only
// the failed step with the same request identity, an expired session keeping the run for the next login,
// give-up saying what was kept, no post without a selected student, ids encoded in paths, and bodies kept
// out of the log.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/risultati.h"
#include "shell/esercizio/risultati_in_sospeso.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/fake_http_client.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace nubio::testing {
namespace {

// The value of nome is a marker that the tests search for in the log, to show that bodies are not
// written there.
constexpr const char* kRecord =
    R"({"userId":"7","quantita":"2","nome":"Bambino-Segreto","suggerimentiConcessi":"True"})";
constexpr const char* kDettagli =
    R"([{"numEsercizio":"1","corretto":"True"},{"numEsercizio":"2","corretto":"False"}])";

// The headers of a request, but the value of the record's identity (checked on its own).
std::vector<std::string> Intestazioni(const HttpRequest& r) {
    // Keeps the headers in the order they were sent, since the tests check that order as well as
    // the values. The identity differs from run to run, so only its name is listed.
    std::vector<std::string> out;
    for (const auto& h : r.headers)
        out.push_back(h.name == "Idempotency-Key" ? h.name : h.name + "=" + h.value);
    return out;
}

// The record's identity header ("" when the request has none).
std::string Chiave(const HttpRequest& r) {
    // An empty result lets a test check that a request carries no identity, as the detail step
    // must not.
    for (const auto& h : r.headers)
        if (h.name == "Idempotency-Key")
            return h.value;
    return {};
}

// Puts one poster in front of a scripted HTTP client. A test lays down the answers with Risposte,
// starts the poster, steps frames and time, then checks the requests made and the ends collected
// in esiti_.
class Invio : public ::testing::Test {
  protected:
    void SetUp() override {
        // The poster refuses to post without a selected student, so this has to be set before
        // Avvia.
        GestoreInterfaccia::idStudenteSelezionato = "7";
        ShellOptions o;
        o.scene_sostitutive = {"Gioco"};
        o.prima_scena = "Gioco";
        h_ = std::make_unique<ShellHarness>(std::move(o));
        // The quote inside the token shows that the header carries the value as stored, without
        // JSON escaping.
        h_->set_setting_text(kChiaveToken, "tok\"enuser3");
        Object* canvas = make_panel(h_->engine().scene_root(), "Tela", RectTransform::stretch());
        caricamento_ = CreaCaricamento(*canvas);
        popup_ = esercizio_layout::CostruisciPopupRiprova(*canvas);
        invio_ = h_->engine().create_object("Gestore")->add<InvioRisultati>();
        ConfigurazioneInvio c;
        c.parolaGioco = "ninja";
        c.record = [] { return std::string(kRecord); };
        c.dettagli = [] { return std::string(kDettagli); };
        c.caricamento = caricamento_;
        c.popUpRiprova = popup_;
        c.fine = [this](EsitoInvio e) { esiti_.push_back(e); };
        invio_->Configura(std::move(c));
        h_->frames(1);
    }
    void TearDown() override {
        // The list of waiting runs and the selected student are global, so both are emptied here
        // or the next test would start with them.
        risultati_in_sospeso::SvuotaMemoria();
        h_.reset();
        GestoreInterfaccia::idStudenteSelezionato.clear();
    }

    // Answers the requests in order from a script; a request past its end gets a network failure.
    void Risposte(std::vector<HttpResponse> risposte) {
        // The handler outlives this call and may be copied, so the answers and the position are
        // held through shared pointers; a copy of the handler then goes on from the same place.
        // Calling Risposte again installs a new script that starts at its first answer.
        auto coda = std::make_shared<std::vector<HttpResponse>>(std::move(risposte));
        auto n = std::make_shared<std::size_t>(0);
        h_->http().set_handler([coda, n](const HttpRequest&) {
            return *n < coda->size() ? (*coda)[(*n)++] : HttpResponse::fail(HttpFailure::Connect, "down");
        });
    }
    std::vector<HttpRequest> Richieste() { return h_->http().requests(); }
    std::string Messaggio() { return h_->text("popUpRiprova/Contenuto/Messaggio"); }

    std::unique_ptr<ShellHarness> h_;
    Object* caricamento_ = nullptr;
    Object* popup_ = nullptr;
    InvioRisultati* invio_ = nullptr;
    // Gains one entry each time a posting ends. Comparing the whole list therefore also catches an
    // end reported twice.
    std::vector<EsitoInvio> esiti_;
};

TEST_F(Invio, PostsTheRecordThenItsDetailsWithEachStepsHeaderOrder) {
    Risposte({HttpResponse::answer(201, R"({"id":42})"), HttpResponse::answer(201, "{}")});
    invio_->Avvia();
    h_->frames(3);

    auto r = Richieste();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].url, h_->config_value("backend_url") + "/rua/edu/ninja/esercizio");
    // The lists are compared in order, so the same headers in another sequence fail. Here
    // authorization comes third, while in the detail step below it comes first.
    EXPECT_EQ(Intestazioni(r[0]), (std::vector<std::string>{"Content-Type=application/json", "x-app-rua=",
                                                            "authorization=tok\"enuser3", "Idempotency-Key"}))
        << "the record's identity comes after the three headers the back end reads";
    // The identity is 32 lowercase hex digits, that is 128 bits, which makes two runs sharing one
    // practically impossible.
    EXPECT_EQ(Chiave(r[0]).size(), 32u);
    EXPECT_EQ(Chiave(r[0]).find_first_not_of("0123456789abcdef"), std::string::npos) << Chiave(r[0]);
    EXPECT_EQ(Chiave(r[0]), invio_->Chiave());
    EXPECT_EQ(Chiave(r[1]), "") << "the details are replaced on a repeat anyway";
    EXPECT_EQ(r[0].body, kRecord);
    // The 42 in the path comes from the answer to the first request, so the details cannot be sent
    // until the record has been answered.
    EXPECT_EQ(r[1].url, h_->config_value("backend_url") + "/rua/edu/ninja/dati/42/new");
    EXPECT_EQ(Intestazioni(r[1]), (std::vector<std::string>{"authorization=tok\"enuser3",
                                                            "Content-Type=application/json", "x-app-rua="}));
    EXPECT_EQ(r[1].body, kDettagli);
    EXPECT_EQ(esiti_, std::vector<EsitoInvio>{EsitoInvio::Salvato});
    EXPECT_TRUE(caricamento_->active_self()) << "the indicator stays on while the screen moves on";
    EXPECT_FALSE(popup_->active_self());

    // Children's data stays out of the log; the path, the status and the record id are there.
    const std::string log = h_->log_text();
    // Both markers are looked for: one stands only in the record's body, the other only in the
    // details' body.
    EXPECT_EQ(log.find("Bambino-Segreto"), std::string::npos) << log;
    EXPECT_EQ(log.find("numEsercizio"), std::string::npos) << log;
    EXPECT_NE(log.find("POST /rua/edu/ninja/esercizio: 201"), std::string::npos) << log;
    EXPECT_NE(log.find("POST /rua/edu/ninja/dati/42/new: 201"), std::string::npos) << log;
    EXPECT_NE(log.find("record 42"), std::string::npos) << log;
}

TEST_F(Invio, AFailedDetailStepIsRetriedAloneUnderTheSameRecordId) {
    // The id comes as text here and as a number in the test above, and both are accepted. The
    // script then gives the detail step a 500, a timeout and a success, so an HTTP error and a
    // network failure both lead to a retry.
    Risposte({HttpResponse::answer(201, R"({"id":"42"})"), HttpResponse::answer(500, "no"),
              HttpResponse::fail(HttpFailure::Timeout, "slow"), HttpResponse::answer(201, "{}")});
    invio_->Avvia();
    h_->frames(2);
    EXPECT_FALSE(caricamento_->active_self());
    EXPECT_FALSE(popup_->active_self()) << "the popup waits its 0.05 s";
    // Passes the popup's 0.05 s delay; frames alone did not bring it up.
    h_->advance(0.1);
    ASSERT_TRUE(popup_->active_self());
    EXPECT_EQ(Messaggio(), InvioRisultati::kTestoRiprova);

    // The first tap meets the timeout and brings the popup back for the second tap, which meets
    // the 201. Each pass waits for the popup's delay, or there would be nothing to tap.
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        h_->tap("popUpRiprova/Riprova");
        h_->frames(2);
        h_->advance(0.1);
    }
    auto r = Richieste();
    ASSERT_EQ(r.size(), 4u);
    // Request 0 is the record; the other three must all be the detail step, so the record is not
    // posted again.
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(r[i].url, h_->config_value("backend_url") + "/rua/edu/ninja/dati/42/new") << i;
    EXPECT_EQ(esiti_, std::vector<EsitoInvio>{EsitoInvio::Salvato}) << "two retries, one end";
    EXPECT_FALSE(popup_->active_self());
}

TEST_F(Invio, An401KeepsTheRunForTheNextLoginAndEndsAtOnce) {
    // A kept run is stored with its teacher's id, which this setting supplies.
    h_->set_setting_text("idUtente", "3");
    // The idRecord expected in the kept run tells where a later posting resumes: empty means from
    // the record, "42" means only the details are left.
    struct Caso {
        const char* cosa;
        std::vector<HttpResponse> risposte;
        std::string idRecord;
    };
    const Caso casi[] = {
        {"the record refused", {HttpResponse::answer(401, "Unauthorized")}, ""},
        {"the details refused",
         {HttpResponse::answer(201, R"({"id":42})"), HttpResponse::answer(401, "Unauthorized")},
         "42"},
    };
    for (const Caso& c : casi) {
        // The previous case left a kept run, an end and its requests behind; with those still
        // there the checks for exactly one would fail. NuovaCorsa readies the poster again, as
        // Avvia does nothing after an ended posting.
        risultati_in_sospeso::SvuotaMemoria();
        esiti_.clear();
        h_->http().clear_requests();
        ASSERT_TRUE(invio_->NuovaCorsa());
        Risposte(c.risposte);
        invio_->Avvia();
        h_->frames(3);
        // Gives the popup more than the time it needs, so its absence afterwards means it was
        // never asked for and is not merely late.
        h_->advance(0.1);
        EXPECT_FALSE(popup_->active_self()) << c.cosa << ": no retry can help before a new login";
        EXPECT_EQ(esiti_, std::vector<EsitoInvio>{EsitoInvio::DopoAccesso}) << c.cosa;
        EXPECT_EQ(NotaEsito(esiti_.at(0)), risultati::kDopoAccesso);
        EXPECT_FALSE(h_->setting_text(kChiaveToken)->empty()) << "the teacher stays logged in";
        const auto attesa = risultati_in_sospeso::Elenco();
        ASSERT_EQ(attesa.size(), 1u) << c.cosa;
        EXPECT_EQ(attesa[0].idUtente, "3");
        EXPECT_EQ(attesa[0].parolaGioco, "ninja");
        EXPECT_EQ(attesa[0].record, kRecord);
        EXPECT_EQ(attesa[0].dettagli, kDettagli);
        // The identity used for the first attempt is kept with the run, so the later post counts
        // as the same request and cannot store a second record.
        EXPECT_EQ(attesa[0].chiave, Chiave(Richieste().at(0)));
        EXPECT_EQ(attesa[0].idRecord, c.idRecord) << c.cosa;
        // The header order of each step is kept too: authorization comes last for the record and
        // first for the details, as in the direct posting.
        EXPECT_FALSE(attesa[0].recordAutorizzazionePrima);
        EXPECT_TRUE(attesa[0].dettagliAutorizzazionePrima);
        EXPECT_EQ(h_->log_text().find("Bambino-Segreto"), std::string::npos);
    }
}

TEST_F(Invio, GivingUpSaysWhatTheBackEndKept) {
    struct Caso {
        const char* cosa;
        std::vector<HttpResponse> risposte;
        EsitoInvio esito;
        std::string_view nota;
    };
    // The outcome depends on whether a record id was received: without one nothing was saved, with
    // 42 in hand the record stands without its details. The note shown to the teacher has to tell
    // the two apart.
    const Caso casi[] = {
        {"no record", {HttpResponse::answer(500, "no")}, EsitoInvio::Rinuncia, risultati::kNonSalvati},
        {"a record without details",
         {HttpResponse::answer(201, R"({"id":42})"), HttpResponse::answer(500, "no")},
         EsitoInvio::SoloRecord,
         risultati::kSenzaDettagli},
    };
    for (const Caso& c : casi) {
        esiti_.clear();
        h_->http().clear_requests();
        ASSERT_TRUE(invio_->NuovaCorsa());
        // The script holds exactly the answers the case needs, and the request count further down
        // shows that leaving posts nothing beyond them.
        Risposte(c.risposte);
        invio_->Avvia();
        h_->frames(3);
        h_->advance(0.1);
        ASSERT_TRUE(popup_->active_self()) << c.cosa;
        EXPECT_EQ(Messaggio(), InvioRisultati::kTestoRiprova);
        // Leaving ends the posting at the step that failed.
        h_->tap("popUpRiprova/Contenuto/Esci senza salvare");
        h_->frames(2);
        EXPECT_EQ(esiti_, std::vector<EsitoInvio>{c.esito}) << c.cosa;
        EXPECT_EQ(NotaEsito(c.esito), c.nota) << c.cosa;
        EXPECT_FALSE(popup_->active_self());
        EXPECT_EQ(Richieste().size(), c.risposte.size()) << c.cosa << ": nothing more is posted";
    }
    EXPECT_TRUE(risultati_in_sospeso::Elenco().empty()) << "a give-up keeps nothing for later";
    // Avvia is called without NuovaCorsa in between. The two requests counted below are those of
    // the last case, made since the list was cleared.
    invio_->Avvia();
    h_->frames(2);
    EXPECT_EQ(Richieste().size(), 2u) << "an ended posting never starts again";
    EXPECT_EQ(NotaEsito(EsitoInvio::Salvato), "");
    EXPECT_EQ(NotaEsito(EsitoInvio::NessunoStudente), risultati::kNessunoStudente);
}

TEST_F(Invio, ARetryAfterAFailedRecordPostsTheRecordAgainAndTheAnswerWithoutIdCountsAsFailed) {
    // The first post fails on the network and the second gets a 200 without an id, which leaves no
    // path for the details and so counts as a failure. The third brings an id, and the fourth
    // request is the details.
    Risposte({HttpResponse::fail(HttpFailure::Connect, "down"), HttpResponse::answer(200, R"({"ok":true})"),
              HttpResponse::answer(201, R"({"id":"a/b c"})"), HttpResponse::answer(201, "{}")});
    invio_->Avvia();
    for (int i = 0; i < 2; ++i) {
        h_->frames(2);
        h_->advance(0.1);
        ASSERT_TRUE(popup_->active_self()) << i;
        EXPECT_EQ(Messaggio(), InvioRisultati::kTestoRiprova);
        h_->tap("popUpRiprova/Riprova");
    }
    h_->frames(3);
    auto r = Richieste();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].url, h_->config_value("backend_url") + "/rua/edu/ninja/esercizio");
    // The slash becomes %2F and the space %20; sent as it is, the slash would split the id into
    // two path segments and address something else.
    EXPECT_EQ(r[3].url, h_->config_value("backend_url") + "/rua/edu/ninja/dati/a%2Fb%20c/new")
        << "an id from an answer goes into the path encoded";
    // Since the failed posts may have reached the back end, all three record posts carry the same
    // identity.
    EXPECT_EQ(Chiave(r[2]), Chiave(r[0])) << "a retried record is the same request";
    EXPECT_EQ(Chiave(r[1]), Chiave(r[0]));
    EXPECT_EQ(esiti_, std::vector<EsitoInvio>{EsitoInvio::Salvato});
    // The id is held as received; the encoding is applied only to the path.
    EXPECT_EQ(invio_->IdRecord(), "a/b c");
}

TEST_F(Invio, WithoutASelectedStudentNothingIsPosted) {
    GestoreInterfaccia::idStudenteSelezionato.clear();
    invio_->Avvia();
    h_->frames(2);
    // The run ends with an outcome of its own and without a single request, so the screen is not
    // left waiting.
    EXPECT_TRUE(Richieste().empty());
    EXPECT_EQ(esiti_, std::vector<EsitoInvio>{EsitoInvio::NessunoStudente});
}

// A screen that runs several times in one visit readies its poster for each run: the next run posts a record
// of its own, never the details under the previous record's id; a posting under way is not cut short.
TEST_F(Invio, ANewRunPostsAFreshRecordButNotWhilePosting) {
    // One script serves both runs: the first uses the record's answer and the failure of its
    // details, the second uses the last two.
    Risposte({HttpResponse::answer(201, R"({"id":42})"), HttpResponse::fail(HttpFailure::Connect, "down"),
              HttpResponse::answer(201, R"({"id":43})"), HttpResponse::answer(201, "{}")});
    invio_->Avvia();
    h_->frames(2);
    // A posting counts as under way even while it only waits for the teacher's choice. Readying a
    // new run at this point would lose the id that the retry needs, so NuovaCorsa answers false
    // and changes nothing.
    EXPECT_TRUE(invio_->InCorso());
    EXPECT_FALSE(invio_->NuovaCorsa()) << "the failed detail step waits for the teacher";
    h_->advance(0.1);
    h_->tap("popUpRiprova/Contenuto/Esci senza salvare");
    h_->frames(1);
    ASSERT_EQ(esiti_, std::vector<EsitoInvio>{EsitoInvio::SoloRecord});

    ASSERT_TRUE(invio_->NuovaCorsa());
    // The old id has to be gone: with 42 still held, the poster would skip the record step and put
    // the new details under the previous run.
    EXPECT_EQ(invio_->IdRecord(), "");
    invio_->Avvia();
    h_->frames(3);
    auto r = Richieste();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].url, h_->config_value("backend_url") + "/rua/edu/ninja/esercizio");
    EXPECT_EQ(r[3].url, h_->config_value("backend_url") + "/rua/edu/ninja/dati/43/new");
    // Repeating the first identity would make the back end take the new record for a retry of the
    // old one.
    EXPECT_NE(Chiave(r[2]), Chiave(r[0])) << "a new run is a new record";
    EXPECT_EQ(esiti_, (std::vector<EsitoInvio>{EsitoInvio::SoloRecord, EsitoInvio::Salvato}));
}

// Only the detail step's order is set here, against the default of authorization first that the
// fixture's poster uses. The caricamento and fine settings are left out, and the posting must go
// through without them.
TEST_F(Invio, EachPartsOwnHeaderOrderHolds) {
    ConfigurazioneInvio c;
    c.parolaGioco = "impiccato";
    c.record = [] { return std::string("{}"); };
    c.dettagli = [] { return std::string("[]"); };
    c.ordineDettagli = OrdineIntestazioni::ContentTypePrima;
    c.popUpRiprova = popup_;
    // A second poster beside the fixture's own, which is never started in this test, so both
    // requests come from this one.
    InvioRisultati* altro = h_->engine().create_object("Altro")->add<InvioRisultati>();
    altro->Configura(std::move(c));
    Risposte({HttpResponse::answer(201, R"({"id":5})"), HttpResponse::answer(201, "{}")});
    altro->Avvia();
    h_->frames(3);
    auto r = Richieste();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(Intestazioni(r[1]), (std::vector<std::string>{"Content-Type=application/json",
                                                            "x-app-rua=", "authorization=tok\"enuser3"}));
}

} // namespace
} // namespace nubio::testing
