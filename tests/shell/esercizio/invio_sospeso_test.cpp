// The result poster against the local back end, with the network between them scripted: a record whose
// answer is lost is stored once however often it is retried; a run whose session had expired is stored
// after the teacher's next login; a late post for a student deleted meanwhile answers 404 and stores
// nothing. Also the file the waiting runs are kept in.
#include "app_test_support.h"

#include "backend/local_backend.h"
#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/risultati_in_sospeso.h"
#include "shell/platform/curl_http_client.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/rest_client.h"
#include "shell/platform/services.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/stato_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace nubio::testing {
namespace {

// Joins the app's poster to a running LocalBackend: requests really reach the server, and only the
// answers are tampered with. A test sets perdi_ to lose answers, reads how a posting ended from
// esiti_, and counts what was stored with Conta.
class InvioVersoIlBackend : public ::testing::Test {
  protected:
    // The order matters: the server must be up before its address is known, the teacher must exist
    // before the login, and the login's token is needed to add the student.
    void SetUp() override {
        ASSERT_TRUE(backend_.start());
        rest_ = std::make_unique<RestClient>(backend_.base_url());
        teacher_ = std::to_string(backend_.add_teacher("t@scuola.it", "Tea", "Tini", "password lunga"));
        token_ = Accedi();
        studente_ = NuovoStudente("Sara");
        // This is global state read by the record function below each time it builds a body, so it
        // has to be set before a posting and cleared in TearDown for the tests that follow.
        StatoApp::idStudenteSelezionato = studente_;

        ShellOptions o;
        o.scene_sostitutive = {"Gioco"};
        o.prima_scena = "Gioco";
        h_ = std::make_unique<ShellHarness>(std::move(o));
        // Both settings are needed: the token authorises the requests, while idUtente tells whose
        // waiting runs may be posted.
        h_->set_setting_text(kChiaveToken, token_);
        h_->set_setting_text("idUtente", teacher_);
        // Every request goes to the back end; `perdi_` answers are lost on their way back.
        h_->http().set_handler([this](const HttpRequest& r) {
            // The request is copied because r is const, then its configured address is swapped for
            // the local server's: the length of backend_url is cut off the front and the rest,
            // such as /rua/edu/ninja/esercizio, is kept. This relies on the request starting with
            // that setting.
            HttpRequest vero = r;
            vero.url = backend_.base_url() + r.url.substr(h_->config_value("backend_url").size());
            // The request is sent before perdi_ is looked at, so a lost answer means the server
            // has done its work while the app sees a timeout. Checking first would imitate a
            // request that never arrived.
            HttpResponse risposta = curl_.send(vero);
            if (perdi_ > 0) {
                --perdi_;
                return HttpResponse::fail(HttpFailure::Timeout, "the answer was lost");
            }
            return risposta;
        });
        Object* canvas = make_panel(h_->engine().scene_root(), "Tela", RectTransform::stretch());
        popup_ = esercizio_layout::CostruisciPopupRiprova(*canvas);
        invio_ = h_->engine().create_object("Gestore")->add<InvioRisultati>();
        ConfigurazioneInvio c;
        c.parolaGioco = "ninja";
        c.record = [this] {
            return JsonObjectWriter()
                .text("userId", StatoApp::idStudenteSelezionato)
                .text("quantita", "2")
                .str();
        };
        // Two fixed details, which is why the tests expect exactly two rows in exercise_details
        // for each stored run.
        c.dettagli = [] { return std::string(R"([{"numEsercizio":"1"},{"numEsercizio":"2"}])"); };
        c.caricamento = CreaCaricamento(*canvas);
        c.popUpRiprova = popup_;
        c.fine = [this](EsitoInvio e) { esiti_.push_back(e); };
        invio_->Configura(std::move(c));
        h_->frames(1);
    }
    void TearDown() override {
        // The waiting runs live outside the harness and would leak into the next test. The harness
        // goes before the members its HTTP handler uses, the server and the curl client.
        risultati_in_sospeso::SvuotaMemoria();
        h_.reset();
        StatoApp::idStudenteSelezionato.clear();
    }

    // Logs in over HTTP as the app would and joins the token and the operator's id from the answer
    // into the form the app stores. Each call is a new login, which the expired-session test uses
    // as the teacher's return.
    std::string Accedi() {
        HttpResponse a = curl_.send(rest_->login("t@scuola.it", "password lunga"));
        auto json = json_parse_object(a.body);
        return RestClient::stored_token(json_member_text(json.value(), "token").value(),
                                        json_member_text(json.value(), {"op", "id"}).value());
    }
    // Goes straight through curl_ and not through the app's client, so it neither uses up perdi_
    // nor shows among the app's requests. It returns the new student's id as text.
    std::string NuovoStudente(const std::string& nome) {
        const std::string corpo = JsonObjectWriter()
                                      .text("firstName", nome)
                                      .text("lastName", "Sala")
                                      .text("gender", "False")
                                      .text("birthDate", "2015-03-04")
                                      .str();
        HttpResponse a = curl_.send(rest_->authorized(HttpMethod::Post, "/rua/user", token_, corpo));
        return json_member_text(json_parse_object(a.body).value(), {"user", "id"}).value();
    }
    // Meant for queries that give one number: it reads the first column of the first row. The lock
    // is held during the query because the server shares this state, and std::get throws if the
    // query gave something other than rows.
    std::int64_t Conta(const std::string& sql) {
        auto& state = backend_.server().state();
        std::lock_guard lock(state.lock);
        auto rows = state.db.query(sql);
        return std::get<std::vector<backend::SqlRow>>(rows).at(0).integer(0);
    }
    // Puts the main screen's poster of waiting runs on an object and lets it post.
    InvioRisultatiInSospeso* InviaInSospeso() {
        // Each call adds a fresh poster, so its Salvati and Scartati count only its own work. The
        // 20 frames leave room for the record and detail steps to finish one after the other.
        auto* i = h_->engine().create_object("Principale")->add<InvioRisultatiInSospeso>();
        for (int n = 0; n < 20; ++n)
            h_->frames(1);
        return i;
    }

    backend::LocalBackend backend_;
    CurlHttpClient curl_;
    std::unique_ptr<RestClient> rest_;
    std::string teacher_, token_, studente_;
    std::unique_ptr<ShellHarness> h_;
    Object* popup_ = nullptr;
    InvioRisultati* invio_ = nullptr;
    std::vector<EsitoInvio> esiti_;
    // How many of the next answers to lose; each loss lowers it by one.
    int perdi_ = 0;
};

TEST_F(InvioVersoIlBackend, ARecordWhoseAnswerWasLostIsStoredOnceHoweverOftenItIsRetried) {
    perdi_ = 2; // the record is stored, but its answer is lost twice
    invio_->Avvia();
    // The first post and the first retry lose their answers, so the popup comes up twice; the
    // second retry is the third post and gets through. The 0.1 s step lets the popup's short delay
    // pass before it is tapped.
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        h_->frames(2);
        h_->advance(0.1);
        ASSERT_TRUE(popup_->active_self()) << tentativo;
        h_->tap("popUpRiprova/Riprova");
    }
    h_->frames(4);
    ASSERT_EQ(esiti_, std::vector<EsitoInvio>{EsitoInvio::Salvato});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_records"), 1) << "one record for three posts";
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_details"), 2) << "and its details under it";
}

TEST_F(InvioVersoIlBackend, ARunOfAnExpiredSessionIsStoredAfterTheNextLogin) {
    // Only the token is replaced. The idUtente setting stays this teacher's, so the run is kept
    // under the right owner.
    h_->set_setting_text(kChiaveToken, std::string(64, '0') + "user" + teacher_);
    invio_->Avvia();
    h_->frames(3);
    ASSERT_EQ(esiti_, std::vector<EsitoInvio>{EsitoInvio::DopoAccesso});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_records"), 0);
    ASSERT_EQ(risultati_in_sospeso::Elenco().size(), 1u);

    // Another teacher's login posts nothing of it.
    h_->set_setting_text("idUtente", "999");
    // The waiting run belongs to another idUtente, so this poster must leave it in the list:
    // neither posted nor dropped.
    EXPECT_EQ(InviaInSospeso()->Salvati(), 0);
    EXPECT_EQ(risultati_in_sospeso::Elenco().size(), 1u);

    // A new token alone would not do, since the run is matched to its owner by idUtente; both are
    // put back before the next poster starts.
    h_->set_setting_text(kChiaveToken, Accedi());
    h_->set_setting_text("idUtente", teacher_);
    InvioRisultatiInSospeso* dopo = InviaInSospeso();
    EXPECT_EQ(dopo->Salvati(), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_records WHERE student_id = " + studente_), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_details"), 2);
    EXPECT_TRUE(risultati_in_sospeso::Elenco().empty());
    // A further poster finds an empty list. The row count below confirms it on the server's side
    // too, not just by the poster's own tally.
    EXPECT_EQ(InviaInSospeso()->Salvati(), 0) << "nothing is posted twice";
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_records"), 1);
}

TEST_F(InvioVersoIlBackend, ALatePostForADeletedStudentAnswers404AndStoresNothing) {
    h_->set_setting_text(kChiaveToken, std::string(64, '0') + "user" + teacher_);
    invio_->Avvia();
    h_->frames(3);
    ASSERT_EQ(risultati_in_sospeso::Elenco().size(), 1u);

    // Meanwhile the student is deleted and another one added: the new child never gets the old id.
    ASSERT_TRUE(
        curl_.send(rest_->authorized(HttpMethod::Delete, "/rua/user/" + studente_, token_)).success());
    const std::string nuovo = NuovoStudente("Nina");
    EXPECT_NE(nuovo, studente_);

    // The token from SetUp is accepted again, so the refusal that follows is about the missing
    // student and not about the session.
    h_->set_setting_text(kChiaveToken, token_);
    InvioRisultatiInSospeso* dopo = InviaInSospeso();
    // A discarded run counts apart from a saved one. Unlike a 401, which keeps the run waiting,
    // this answer removes it, or it would be posted again at each visit.
    EXPECT_EQ(dopo->Scartati(), 1);
    EXPECT_EQ(dopo->Salvati(), 0);
    EXPECT_NE(h_->log_text().find("/rua/edu/ninja/esercizio: 404"), std::string::npos) << h_->log_text();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_records"), 0) << "nothing under the new child";
    EXPECT_TRUE(risultati_in_sospeso::Elenco().empty()) << "a 404 is final";
}

TEST(RisultatiInSospeso, TheWaitingRunsOutliveARestartInAFileForTheOwnerOnly) {
    FakeServices servizi;
    TempFolder cartella;
    // A folder below the temporary one, so the permissions checked further down belong to the
    // state folder itself.
    services().state_folder = cartella.path() / "stato";
    InvioInSospeso a;
    a.idUtente = "3";
    a.parolaGioco = "cards";
    a.record = R"({"userId":"7","nome":"Bambino"})";
    a.dettagli = "[]";
    a.chiave = "k1";
    risultati_in_sospeso::Aggiungi(a);
    // A copy with its own chiave is a separate run. Its idRecord says the record is already stored
    // and only the details are still owed.
    InvioInSospeso b = a;
    b.chiave = "k2";
    b.idRecord = "44";
    risultati_in_sospeso::Aggiungi(b);
    a.dettagli = R"([{"numEsercizio":"1"}])";
    // Runs are told apart by chiave. The replaced one moves to the end: k1, k2 becomes k2, k1,
    // with k1 now holding the new details.
    risultati_in_sospeso::Aggiungi(a); // the same run again replaces it

    const auto file = services().state_folder / risultati_in_sospeso::kNomeFile;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 lets only the owner read
    // and write, which matters because the records hold children's data. The folder's 0700 also
    // keeps others from listing it.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(services().state_folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Drops only the copy in memory, so the next Elenco has to read the file.
    risultati_in_sospeso::SvuotaMemoria(); // what a restart of the app sees
    auto letti = risultati_in_sospeso::Elenco();
    ASSERT_EQ(letti.size(), 2u);
    EXPECT_EQ(letti[0].chiave, "k2");
    EXPECT_EQ(letti[0].idRecord, "44");
    EXPECT_EQ(letti[1].chiave, "k1");
    EXPECT_EQ(letti[1].dettagli, R"([{"numEsercizio":"1"}])");
    risultati_in_sospeso::Togli("k2");
    // Without this the count below could come from memory; reading the file again shows that Togli
    // changed it too, leaving k1 alone.
    risultati_in_sospeso::SvuotaMemoria();
    EXPECT_EQ(risultati_in_sospeso::Elenco().size(), 1u);

    // A damaged file keeps nothing and breaks nothing; more than the most drops the oldest.
    { std::ofstream(file) << "[{\"idUtente\":3}, 7, \"x\""; }
    // The braces above close the stream, so the broken text is on disk before the list is read
    // again. It mixes a wrong member type, a bare number and a missing end, and no entry may come
    // of it.
    risultati_in_sospeso::SvuotaMemoria();
    EXPECT_TRUE(risultati_in_sospeso::Elenco().empty());
    // Each pass uses a new chiave, so nothing is replaced. Starting from the empty list, the three
    // surplus runs push out n0, n1 and n2, which leaves n3 at the front.
    for (std::size_t i = 0; i < risultati_in_sospeso::kMassimo + 3; ++i) {
        a.chiave = "n" + std::to_string(i);
        risultati_in_sospeso::Aggiungi(a);
    }
    letti = risultati_in_sospeso::Elenco();
    ASSERT_EQ(letti.size(), risultati_in_sospeso::kMassimo);
    EXPECT_EQ(letti.front().chiave, "n3");
    // Memory and folder are both reset, since the temporary folder ends with this test and later
    // ones must not read from or write to it.
    risultati_in_sospeso::SvuotaMemoria();
    services().state_folder.clear();
}

} // namespace
} // namespace nubio::testing
