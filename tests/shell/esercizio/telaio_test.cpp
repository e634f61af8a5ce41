// The trial frame on a small test game: one outcome per trial whatever is pressed between trials, the hint
// once per trial, one record and its details, the summary back on the parameter screen, the count of 0, a
// broken hand-over, the camera rule, give-up and no student; then the same game against the real local back
// end.
#include "gioco_prova.h"

#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/world/camera.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/esercizio/risultati.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/json.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/widgets/comando_nascosto.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

const std::vector<ChiaveParametro> kDueProve = {
    {"difficoltà", "1"}, {"prompt", "1"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "0"}};

class Telaio : public ::testing::Test {
  protected:
    void SetUp() override {
        GestoreGiocoProva::risultati.reset();
        GestoreGiocoProva::parola = "ninja";
        GestoreGiocoProva::ritocco = nullptr;
        GestoreParametri::avviso.reset();
        GestoreInterfaccia::idStudenteSelezionato = "7";
    }
    void TearDown() override {
        h_.reset();
        GestoreGiocoProva::ritocco = nullptr;
        GestoreInterfaccia::idStudenteSelezionato.clear();
        GestoreParametri::avviso.reset();
    }

    ShellHarness& Avvia(Vec2 schermo = {1920, 1080}) {
        ShellOptions o;
        o.scene_sostitutive = {"ParametriProva"};
        o.prima_scena = "ParametriProva";
        o.schermo = schermo;
        o.setup = [](Engine& e) { RegistraGiocoProva(e.scenes()); };
        // The old harness goes first: it puts back the services it found.
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->set_setting_text(kChiaveToken, "tokenuser3");
        return *h_;
    }
    // Writes the hand-over on the parameter scene and opens the game.
    void Gioca(const std::vector<ChiaveParametro>& chiavi) {
        JsonParametri::Crea(h_->engine(), chiavi);
        h_->open("GiocoProva");
    }
    GestoreGiocoProva* Gioco() {
        Object* o = h_->try_find("GestoreGiocoProva");
        return o ? o->get<GestoreGiocoProva>() : nullptr;
    }
    std::vector<HttpRequest> Richieste() { return h_->http().requests(); }
    // The adult's swipe along the top edge, from the top-left corner to the top-right one.
    static void Scorri(ShellHarness& h) {
        const Vec2 a = h.engine().canvas_to_screen({60, 1060});
        const Vec2 b = h.engine().canvas_to_screen({1880, 1060});
        std::vector<Vec2> punti;
        for (int i = 0; i <= 10; ++i)
            punti.push_back(a + (b - a) * (static_cast<float>(i) / 10));
        ASSERT_TRUE(h.driver().drag(punti));
    }

    std::unique_ptr<ShellHarness> h_;
};

TEST_F(Telaio, OneOutcomePerTrialWhateverIsPressedAndOnePosting) {
    ShellHarness& h = Avvia();
    h.http().on(HttpMethod::Post, "/esercizio", HttpResponse::answer(201, R"({"id":9})"));
    h.http().on(HttpMethod::Post, "/dati/9/new", HttpResponse::answer(201, "{}"));
    Gioca(kDueProve);
    GestoreGiocoProva* g = Gioco();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->difficolta, 1);
    EXPECT_TRUE(g->prompt);
    EXPECT_EQ(g->suggerimentoUsatoBody.size(), 2u);
    ASSERT_TRUE(g->ProvaAperta());
    EXPECT_EQ(g->quantità, 1) << "the open trial is counted off";

    // Trial 1: the hint grows into view, is used once, then the right answer.
    h.advance(0.4);
    h.tap("Suggerimento");
    h.tap("Suggerimento");
    EXPECT_EQ(g->suggerimenti, 1) << "the hint applies once per trial";
    h.tap("Giusto");
    // Presses during the pause give no second outcome.
    h.tap("Giusto");
    h.tap("Sbagliato");
    EXPECT_EQ(g->ignorati, 2);
    EXPECT_EQ(g->corretti + g->errati, 1);

    // Trial 2: no hint used, wrong after a second.
    h.advance(0.6);
    ASSERT_TRUE(g->ProvaAperta());
    h.advance(1.0);
    h.tap("Sbagliato");
    ASSERT_TRUE(h.wait_for_scene("ParametriProva"));

    auto r = Richieste();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].body,
              R"({"userId":"7","quantita":"2","lunghezzaSequenza":"3","suggerimentiConcessi":"True"})");
    auto dettagli = json_parse(*r[1].body).value();
    ASSERT_EQ(dettagli.size(), 2u);
    std::vector<int> onset, tr;
    for (const auto& d : dettagli) {
        onset.push_back(std::stoi(d["onset"].get<std::string>()));
        tr.push_back(std::stoi(d["tr"].get<std::string>()));
    }
    EXPECT_EQ(dettagli[0]["suggerimentoUsato"], "True");
    EXPECT_EQ(dettagli[1]["suggerimentoUsato"], "False");
    EXPECT_EQ(dettagli[0]["corretto"], "True");
    EXPECT_EQ(dettagli[1]["corretto"], "False");
    EXPECT_EQ(onset, tr) << "both timers start and stop together in this game";
    // Opened 0.5 s after the first answer, answered after the 0.1 s of taps, 0.6 s and 1 s of waiting.
    EXPECT_GE(tr[1], 1150);
    EXPECT_LT(tr[1], 1350);
    EXPECT_EQ(GestoreGiocoProva::risultati, risultati::Testo({1, 2, &onset, &tr, risultati::kEsercizi, {}}));
}

TEST_F(Telaio, ACountOfZeroEndsTheRunAtOnce) {
    ShellHarness& h = Avvia();
    h.http().on(HttpMethod::Post, "/esercizio", HttpResponse::answer(201, R"({"id":9})"));
    h.http().on(HttpMethod::Post, "/dati/9/new", HttpResponse::answer(201, "{}"));
    Gioca({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "0"}});
    ASSERT_TRUE(h.wait_for_scene("ParametriProva"));
    auto r = Richieste();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].body,
              R"({"userId":"7","quantita":"0","lunghezzaSequenza":"2","suggerimentiConcessi":"False"})");
    EXPECT_EQ(r[1].body, "[]");
    EXPECT_EQ(
        GestoreGiocoProva::risultati,
        std::optional<std::string>("Esercizi corretti: 0/0\nOnset medio: 0ms\nTempo di reazione medio: 0ms"));
}

TEST_F(Telaio, ABrokenHandOverGoesBackToTheParameterScreenWithAToast) {
    struct Caso {
        const char* nome;
        std::vector<ChiaveParametro> chiavi;
        const char* riga;
    };
    const Caso casi[] = {
        {"none", {}, "JsonParametri(Clone) not found"},
        {"count not a number",
         {{"difficoltà", "0"}, {"prompt", "1"}, {"quantità", "dieci"}},
         "'quantità' is not a whole number"},
        {"count too large",
         {{"difficoltà", "0"}, {"prompt", "1"}, {"quantità", "1000000"}},
         "'quantità' is out of range"},
        {"level out of range",
         {{"difficoltà", "4"}, {"prompt", "1"}, {"quantità", "3"}},
         "'difficoltà' is out of range"},
        {"no prompt", {{"difficoltà", "0"}, {"quantità", "3"}}, "'prompt' is missing"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GestoreParametri::avviso.reset();
        ShellHarness& h = Avvia();
        if (!c.chiavi.empty())
            JsonParametri::Crea(h.engine(), c.chiavi);
        h.open("GiocoProva");
        h.frames(2);
        EXPECT_EQ(h.scene(), "ParametriProva");
        EXPECT_EQ(GestoreParametri::avviso,
                  std::optional<std::string>(GestoreParametri::kTestoParametriNonValidi));
        EXPECT_NE(h.log_text().find(c.riga), std::string::npos) << h.log_text();
        EXPECT_TRUE(Richieste().empty());
    }
}

TEST_F(Telaio, NarrowScreensGetTheOrthographicSize6) {
    struct Caso {
        Vec2 schermo;
        float dimensione;
    };
    const Caso casi[] = {
        {{1920, 1080}, 5}, {{1280, 1024}, 6}, {{1400, 1000}, 5}, {{1399, 1000}, 6}, {{0, 0}, 5}};
    for (const Caso& c : casi)
        EXPECT_FLOAT_EQ(GestoreProve::DimensioneOrtografica(c.schermo, 5), c.dimensione)
            << c.schermo.x << "x" << c.schermo.y;
    // The game's camera follows the rule when the scene opens (the window shows the canvas's 16:9 shape).
    Avvia();
    Gioca(kDueProve);
    ASSERT_NE(Gioco()->maincamera, nullptr);
    EXPECT_FLOAT_EQ(Gioco()->maincamera->orthographic_size, 5);
}

TEST_F(Telaio, AFourByThreeWindowLetterboxesTheWorldWithTheCanvasAndTheSwipeFollowsTheViewport) {
    struct Caso {
        Vec2 finestra;
        Vec2 viewport;
    };
    const Caso casi[] = {{{1024, 768}, {1024, 576}}, {{1920, 1080}, {1920, 1080}}, {{800, 600}, {800, 450}}};
    std::optional<Vec3> angoloLargo;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra.x);
        GestoreGiocoProva::risultati.reset();
        ShellHarness& h = Avvia(c.finestra);
        Gioca(kDueProve);
        // The world is drawn in the letterboxed viewport of the reference shape, so the rule keeps the size
        // laid out and the child sees the same world: the viewport's top-right corner is the same world
        // point.
        EXPECT_EQ(h.engine().screen_size(), c.viewport);
        ASSERT_NE(Gioco()->maincamera, nullptr);
        EXPECT_FLOAT_EQ(Gioco()->maincamera->orthographic_size, 5);
        const Vec3 angolo = Gioco()->maincamera->screen_to_world(c.viewport, h.engine().screen_size());
        if (!angoloLargo)
            angoloLargo = angolo;
        EXPECT_NEAR(angolo.x, angoloLargo->x, 1e-3);
        EXPECT_NEAR(angolo.y, angoloLargo->y, 1e-3);
        // The adult's swipe goes along the viewport's top edge, where the scene is; its tap leaves.
        Scorri(h);
        h.advance(0.3);
        ASSERT_TRUE(Gioco()->comandoNascosto->gesto.attiva);
        h.tap("ScurisciSfondo/ParametriProva");
        ASSERT_TRUE(h.wait_for_scene("ParametriProva"));
    }
}

TEST_F(Telaio, GivingUpAfterAFailedDetailStepSaysTheRecordWasKeptWithoutItsTrials) {
    ShellHarness& h = Avvia();
    h.http().on(HttpMethod::Post, "/esercizio", HttpResponse::answer(201, R"({"id":9})"));
    h.http().on(HttpMethod::Post, "/dati/9/new", HttpResponse::answer(500, "{}"));
    Gioca({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "1"}});
    h.advance(0.2);
    h.tap("Giusto");
    h.advance(0.6);
    ASSERT_TRUE(h.wait_for([&] { return h.visible("popUpRiprova"); }, "the retry popup"));
    // The dimmed end of the run hides the adult's hidden button: a swipe now leads nowhere.
    EXPECT_FALSE(h.visible("ScurisciSfondo/ParametriProva"));
    Scorri(h);
    h.advance(0.3);
    EXPECT_EQ(h.scene(), "GiocoProva");
    h.tap("popUpRiprova/Contenuto/Esci senza salvare");
    ASSERT_TRUE(h.wait_for_scene("ParametriProva"));
    EXPECT_EQ(Richieste().size(), 2u);
    ASSERT_TRUE(GestoreGiocoProva::risultati);
    EXPECT_EQ(
        GestoreGiocoProva::risultati->rfind(
            "Risultati salvati senza il dettaglio delle prove.\nEsercizi corretti: 1/1\nOnset medio: ", 0),
        0u)
        << *GestoreGiocoProva::risultati;
}

TEST_F(Telaio, WithoutASelectedStudentTheRunGoesOnAndNothingIsPosted) {
    GestoreInterfaccia::idStudenteSelezionato.clear();
    ShellHarness& h = Avvia();
    Gioca({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "1"}});
    h.advance(0.2);
    h.tap("Sbagliato");
    h.advance(0.6);
    ASSERT_TRUE(h.wait_for_scene("ParametriProva"));
    EXPECT_TRUE(Richieste().empty());
    ASSERT_TRUE(GestoreGiocoProva::risultati);
    EXPECT_EQ(GestoreGiocoProva::risultati->rfind(
                  std::string(risultati::kNessunoStudente) + "\nEsercizi corretti: 0/1", 0),
              0u)
        << *GestoreGiocoProva::risultati;
}

TEST_F(Telaio, WithoutPostingTheRunShowsItsChosenLinesAndSendsNothing) {
    struct Caso {
        const char* nome;
        bool conOnset;
        bool conReazione;
        bool studente;
        // The summary's lines after the first, with O and R for the two means.
        const char* righe;
    };
    const Caso casi[] = {
        {"onset and reaction", true, true, true, "\nOnset medio: Oms\nTempo di reazione medio: Rms"},
        {"reaction only", false, true, true, "\nTempo di reazione medio: Rms"},
        {"counts only", false, false, true, ""},
        {"no student: no note either", true, true, false, "\nOnset medio: Oms\nTempo di reazione medio: Rms"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GestoreGiocoProva::risultati.reset();
        GestoreInterfaccia::idStudenteSelezionato = c.studente ? "7" : "";
        GestoreGiocoProva::ritocco = [&c](ConfigurazioneProve& p) {
            p.invia = false;
            p.conOnset = c.conOnset;
            p.conReazione = c.conReazione;
        };
        ShellHarness& h = Avvia();
        Gioca({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "2"}});
        h.advance(0.25);
        h.tap("Giusto");
        h.advance(0.5);
        h.advance(1.0);
        h.tap("Sbagliato");
        // Both trials are stored once the second answer is in; the run ends after the pause.
        const std::vector<int> tr = Gioco()->listaTreazione;
        ASSERT_EQ(tr.size(), 2u);
        h.advance(0.5);
        ASSERT_TRUE(h.wait_for_scene("ParametriProva"));
        EXPECT_TRUE(Richieste().empty()) << "a game that does not post sends nothing";
        std::string atteso = std::string("Esercizi corretti: 1/2") + c.righe;
        const std::string media = std::to_string((tr[0] + tr[1]) / 2);
        for (const char* segno : {"Oms", "Rms"})
            if (auto at = atteso.find(segno); at != std::string::npos)
                atteso.replace(at, 1, media);
        EXPECT_EQ(GestoreGiocoProva::risultati, std::optional<std::string>(atteso));
    }
}

TEST_F(Telaio, WithoutPostingTheGiveUpButtonStillLeavesWithTheTrialsPlayed) {
    GestoreGiocoProva::ritocco = [](ConfigurazioneProve& p) {
        p.invia = false;
        p.riepilogo = nullptr;
    };
    ShellHarness& h = Avvia();
    Gioca({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "3"}});
    h.advance(0.2);
    h.tap("Giusto");
    // A scene of such a game may show the retry popup's give-up button (nothing in the frame opens it).
    Object* popup = h.find("popUpRiprova");
    popup->set_active(true);
    h.frames(1);
    h.tap("popUpRiprova/Contenuto/Esci senza salvare");
    ASSERT_TRUE(h.wait_for_scene("ParametriProva"));
    EXPECT_TRUE(Richieste().empty());
    ASSERT_TRUE(GestoreGiocoProva::risultati);
    EXPECT_EQ(GestoreGiocoProva::risultati->rfind("Esercizi corretti: 1/1\nOnset medio: ", 0), 0u)
        << *GestoreGiocoProva::risultati;
}

TEST_F(Telaio, AGameOfItsOwnSummaryWritesItInPlaceOfTheCountedOne) {
    GestoreGiocoProva::ritocco = [](ConfigurazioneProve& p) {
        p.invia = false;
        p.scurisciAllaFine = false;
        p.riepilogo = [] { return std::string("Esercizio svolto in modo corretto"); };
    };
    ShellHarness& h = Avvia();
    Gioca({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "1"}});
    h.tap("Giusto");
    h.advance(0.6);
    ASSERT_TRUE(h.wait_for_scene("ParametriProva"));
    EXPECT_TRUE(Richieste().empty());
    EXPECT_EQ(GestoreGiocoProva::risultati, std::optional<std::string>("Esercizio svolto in modo corretto"));
}

TEST_F(Telaio, TheAdultsSwipeAndTapLeaveTheRunUnpostedForTheParameterScreenAsFromTheMenu) {
    for (Vec2 schermo : {Vec2{1920, 1080}, Vec2{1280, 720}}) {
        SCOPED_TRACE(schermo.x);
        GestoreGiocoProva::risultati.reset();
        ShellHarness& h = Avvia(schermo);
        h.http().on(HttpMethod::Post, "/esercizio", HttpResponse::answer(201, R"({"id":9})"));
        Gioca(kDueProve);
        // The frame put the hidden button first under the overlay, named after the parameter scene.
        Object* velo = h.find("ScurisciSfondo");
        ASSERT_GT(velo->child_count(), 0u);
        EXPECT_EQ(velo->child(0)->name(), "ParametriProva");
        h.advance(0.2);
        h.tap("Giusto");
        // Unarmed it takes no tap: the overlay is off and so is its first child.
        ASSERT_TRUE(h.driver().tap("ScurisciSfondo/ParametriProva"));
        h.frames(2);
        EXPECT_EQ(h.scene(), "GiocoProva");
        Scorri(h);
        h.advance(0.3);
        ASSERT_TRUE(Gioco()->comandoNascosto->gesto.attiva);
        h.tap("ScurisciSfondo/ParametriProva");
        ASSERT_TRUE(h.wait_for_scene("ParametriProva"));
        EXPECT_TRUE(Richieste().empty()) << "leaving by the hidden button posts nothing";
        EXPECT_FALSE(GestoreGiocoProva::risultati) << "and leaves no summary";
        EXPECT_FALSE(JsonParametri::Leggi(h.engine())) << "nor a hand-over to restore";
    }
}

TEST_F(Telaio, ASwipeThatGoesBackLeftArmsNothingAndTheRunGoesOn) {
    ShellHarness& h = Avvia();
    Gioca(kDueProve);
    const Vec2 a = h.engine().canvas_to_screen({60, 1060});
    const Vec2 m = h.engine().canvas_to_screen({900, 1060});
    const Vec2 b = h.engine().canvas_to_screen({1880, 1060});
    ASSERT_TRUE(h.driver().drag({a, m, m - Vec2{1, 0}, b}));
    h.advance(0.3);
    EXPECT_FALSE(Gioco()->comandoNascosto->gesto.attiva);
    ASSERT_TRUE(h.driver().tap("ScurisciSfondo/ParametriProva"));
    h.frames(2);
    EXPECT_EQ(h.scene(), "GiocoProva");
    EXPECT_TRUE(Gioco()->ProvaAperta());
}

TEST(TelaioTempi, WholeMillisecondsOfTheFrameTimes) {
    struct Caso {
        double secondi;
        int ms;
    };
    double sessanta = 0;
    for (int i = 0; i < 60; ++i)
        sessanta += 1.0 / 60;
    const Caso casi[] = {{0.9999, 999}, {sessanta, 1000}, {0, 0}, {1.0015, 1001}, {2.5, 2500}};
    for (const Caso& c : casi)
        EXPECT_EQ(GestoreProve::Millisecondi(c.secondi), c.ms) << c.secondi;
}

} // namespace
} // namespace nubio::testing
