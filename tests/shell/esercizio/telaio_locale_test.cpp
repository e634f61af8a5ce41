// The test game against the real local back end: a finished run stores exactly one record with its
// details, a detail retry goes to the same record, a give-up stores nothing more.
#include "gioco_prova.h"

#include "app_test_support.h"

#include "backend/database.h"
#include "backend/local_backend.h"
#include "engine/engine.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/http_client.h"
#include "shell/platform/services.h"
#include "shell/sessione/chiavi_sessione.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace nubio::testing {
namespace {

// Forwards every request to the real client, but fails the first one whose address holds `parte` as if the
// network had dropped it.
class RetePerdeUna : public HttpClient {
  public:
    // The real client is borrowed and must outlive this object; `parte` is matched as a plain
    // substring of the address.
    RetePerdeUna(HttpClient& vera, std::string parte) : vera_(vera), parte_(std::move(parte)) {}
    HttpResponse send(const HttpRequest& r) override { return vera_.send(r); }
    std::future<HttpResponse> start(HttpRequest r) override {
        // Only start can drop a request, and persa_ limits that to one, so a retry to the same
        // address goes through.
        if (!persa_ && r.url.find(parte_) != std::string::npos) {
            persa_ = true;
            std::promise<HttpResponse> p;
            // The value is set before the promise is destroyed, so the caller gets a future that
            // is ready at once. The request never reaches the real client, so the server stores
            // nothing for it.
            p.set_value(HttpResponse::fail(HttpFailure::Connect, "dropped"));
            return p.get_future();
        }
        return vera_.start(std::move(r));
    }

  private:
    HttpClient& vera_;
    std::string parte_;
    std::atomic<bool> persa_{false};
};

// Runs the test game against a local server and checks what its database holds afterwards. SetUp
// logs in over HTTP, saves the session token and selects a new student; Gioca then plays a run,
// and Conta counts rows directly in the server's database. The game's word and results and the
// selected student are static, so they outlive a test and are set or cleared around each one.
class TelaioLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        GestoreGiocoProva::risultati.reset();
        GestoreGiocoProva::parola = "ninja";
        ShellOptions o;
        o.servizi = ShellOptions::Servizi::Locale;
        o.scene_sostitutive = {"ParametriProva"};
        o.prima_scena = "ParametriProva";
        o.setup = [](Engine& e) { RegistraGiocoProva(e.scenes()); };
        h_ = std::make_unique<ShellHarness>(std::move(o));
        httplib::Client c(h_->backend_url());
        nlohmann::json corpo = {{"mail", kDemoEmail}, {"password", kDemoPassword}};
        auto r = c.Post("/rua/session/loginNubio", corpo.dump(), "application/json");
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(r && r->status == 200);
        auto j = nlohmann::json::parse(r->body);
        // The setting joins the token, the word "user" and the operator's id: token abc and id 7
        // would give abcuser7.
        h_->set_setting_text(kChiaveToken, j["token"].get<std::string>() + "user" + j["op"]["id"].dump());
        studente_ = h_->add_student("Sara", "Sala");
        GestoreInterfaccia::idStudenteSelezionato = studente_;
    }
    void TearDown() override {
        if (vera_)
            services().http = vera_;
        h_.reset();
        GestoreInterfaccia::idStudenteSelezionato.clear();
    }

    // Plays a run of `n` trials, all right, and waits for the game to leave.
    void Gioca(int n) {
        // The parameters are in place before the scene opens. The quantity equals the number of
        // taps below, so the last tap ends the run; callers then wait for the scene or popup they
        // expect.
        JsonParametri::Crea(h_->engine(),
                            {{"difficoltà", "2"}, {"prompt", "0"}, {"quantità", std::to_string(n)}});
        h_->open("GiocoProva");
        for (int i = 0; i < n; ++i) {
            h_->advance(0.3);
            h_->tap("Giusto");
            h_->advance(0.5);
        }
    }
    std::int64_t Conta(const std::string& sql) {
        // Held until the row has been read, so the count is not taken while another holder of the
        // lock changes the database.
        std::lock_guard lock(h_->backend().server().state().lock);
        auto rows = h_->backend().server().state().db.query(sql, {});
        // A failed query holds the other alternative, so std::get throws and the test fails
        // instead of reading a wrong count.
        return std::get<std::vector<backend::SqlRow>>(rows).at(0).integer(0);
    }

    std::unique_ptr<ShellHarness> h_;
    std::string studente_;
    HttpClient* vera_ = nullptr;
};

TEST_F(TelaioLocale, AFinishedRunStoresOneRecordAndItsDetails) {
    Gioca(3);
    ASSERT_TRUE(h_->wait_for_scene("ParametriProva"));
    EXPECT_EQ(
        Conta("SELECT COUNT(*) FROM exercise_records WHERE game = 'ninja' AND student_id = " + studente_), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_details"), 3);
    // The details keep numbers and booleans as JSON strings, so the pattern looks for "3" and
    // "True" in quotes. Only the last of the three trials matches.
    EXPECT_EQ(
        Conta("SELECT COUNT(*) FROM exercise_details WHERE body LIKE '%\"numEsercizio\":\"3\"%' AND body "
              "LIKE '%\"corretto\":\"True\"%'"),
        1);
    ASSERT_TRUE(GestoreGiocoProva::risultati);
    // rfind from position 0 is a prefix test: the first line must match, whatever follows it.
    EXPECT_EQ(GestoreGiocoProva::risultati->rfind("Esercizi corretti: 3/3\n", 0), 0u);
}

TEST_F(TelaioLocale, ADetailRetryGoesToTheSameRecord) {
    vera_ = services().http;
    RetePerdeUna rete(*vera_, "/dati/");
    services().http = &rete;
    Gioca(2);
    ASSERT_TRUE(h_->wait_for([&] { return h_->visible("popUpRiprova"); }, "the retry popup"));
    // The record went through, but the first detail was dropped and none was stored; the retry
    // must then bring both.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_details"), 0);
    h_->tap("popUpRiprova/Riprova");
    ASSERT_TRUE(h_->wait_for_scene("ParametriProva"));
    services().http = vera_;
    vera_ = nullptr;
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_records"), 1) << "the record is not posted again";
    EXPECT_EQ(
        Conta("SELECT COUNT(*) FROM exercise_details WHERE record_id = (SELECT id FROM exercise_records)"),
        2);
}

TEST_F(TelaioLocale, AGiveUpStoresNothingMore) {
    // A word the back end does not know: the record is refused, the teacher gives up.
    GestoreGiocoProva::parola = "scacchi";
    Gioca(1);
    ASSERT_TRUE(h_->wait_for([&] { return h_->visible("popUpRiprova"); }, "the retry popup"));
    h_->tap("popUpRiprova/Contenuto/Esci senza salvare");
    ASSERT_TRUE(h_->wait_for_scene("ParametriProva"));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_records"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_details"), 0);
    ASSERT_TRUE(GestoreGiocoProva::risultati);
    // Results are still written after a give-up, but they open with a different line from a saved
    // run.
    EXPECT_EQ(GestoreGiocoProva::risultati->rfind("Risultati non salvati.\n", 0), 0u);
}

TEST_F(TelaioLocale, EveryGameWordIsStoredEndToEnd) {
    const char* parole[] = {"autonomie", "baloons", "token", "cards", "battery", "ninja",    "plane",
                            "snowman",   "sweets",  "cars",  "tachi", "dorurir", "sentence", "impiccato"};
    for (const char* parola : parole) {
        SCOPED_TRACE(parola);
        GestoreGiocoProva::parola = parola;
        Gioca(1);
        ASSERT_TRUE(h_->wait_for_scene("ParametriProva"));
        ASSERT_TRUE(GestoreGiocoProva::risultati);
        EXPECT_EQ(GestoreGiocoProva::risultati->rfind("Esercizi corretti: 1/1\n", 0), 0u)
            << *GestoreGiocoProva::risultati;
        // All the runs share one database, so the details are picked through the record of this
        // word. Each word is played once, so the inner query finds a single id.
        EXPECT_EQ(Conta(std::string("SELECT COUNT(*) FROM exercise_details WHERE record_id = (SELECT id FROM "
                                    "exercise_records WHERE game = '") +
                        parola + "')"),
                  1);
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM exercise_records"), 14);
}

} // namespace
} // namespace nubio::testing
