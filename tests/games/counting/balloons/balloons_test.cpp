// Balloons on the app's harness: what each press does, the onset of a press before the trial opens, and
// presses outside an open trial (between trials, while the confirm button comes and goes, after the last
// outcome) never counting. What both counting games share is in giochi_test.cpp.
#include "counting/balloons/balloons_fixture.h"

#include <set>

namespace nubio::testing {
namespace {

using BalloonsGioco = BalloonsTest;

// One trial played by a sequence of presses: 'P' a pump press and its balloon's landing, 'p' a pump press
// alone, 'C' a confirm press.
TEST_F(BalloonsGioco, EachPressDoesWhatTheCountsSay) {
    struct Caso {
        const char* partenza;
        const char* modello;
        const char* pressioni;
        bool giusta;
        int conteggio; // the child's balloons after the trial
    };
    const Caso casi[] = {
        {"0|0", "1|1", "PC", true, 1},
        // A pump press at a full count ends the trial wrong at once and adds no balloon.
        {"0|0", "1|1", "Pp", false, 1},
        {"0|0", "1|1", "C", false, 0},
        // A confirm press with fewer balloons than the model.
        {"1|1", "3|3", "PC", false, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.partenza) + " " + c.modello + " " + c.pressioni);
        Avvia(Consegna(c.partenza, c.modello, "0", "1"));
        GestoreBalloons* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        for (const char* p = c.pressioni; *p; ++p) {
            if (*p == 'P')
                Gonfia();
            else if (*p == 'p')
                Pompa();
            else
                Conferma();
        }
        EXPECT_EQ(g->corretti + g->errati, 1);
        EXPECT_EQ(g->corretti, c.giusta ? 1 : 0);
        EXPECT_EQ(g->Conteggio(), c.conteggio);
        EXPECT_EQ(Mostrati(g->pallonciniDaGonfiare), c.conteggio) << "the balloons shown are the count";
        EXPECT_TRUE(h().app().audio().has_played(c.giusta ? "Audio/Corretto" : "Audio/Errato"));
        EXPECT_FALSE(h().app().audio().has_played(c.giusta ? "Audio/Errato" : "Audio/Corretto"));
        EXPECT_FALSE(h().visible("freccia")) << "the arrow goes with the outcome";
        const std::string riepilogo = AspettaRisultati();
        EXPECT_EQ(riepilogo.rfind(c.giusta ? "Esercizi corretti: 1/1" : "Esercizi corretti: 0/1", 0), 0u)
            << riepilogo;
    }
}

TEST_F(BalloonsGioco, APumpPressWhileTheConfirmButtonComesInInflatesButRecordsNoOnset) {
    Avvia(Consegna("0|0", "2|2", "0", "1"));
    GestoreBalloons* g = Gioco();
    ASSERT_TRUE(h().wait_for([&] { return g->airpump->Abilitata() && !g->ConfermaPronta(); },
                             "the pump ready while the confirm button comes in"));
    Pompa();
    EXPECT_TRUE(g->listaOnset.empty());
    ASSERT_TRUE(AspettaAtterraggio());
    EXPECT_EQ(g->Conteggio(), 1) << "the early press inflated a balloon";
    ASSERT_TRUE(AspettaProva());
    EXPECT_TRUE(g->listaOnset.empty()) << "no onset before the trial opened";
    h().advance(0.5);
    // The onset falls on the next press, after the trial opened.
    Gonfia();
    ASSERT_EQ(g->listaOnset.size(), 1u);
    EXPECT_GE(g->listaOnset[0], 500);
    Conferma();
    ASSERT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_GT(g->listaTreazione[0], g->listaOnset[0]);
    EXPECT_EQ(g->corretti, 1);
}

TEST_F(BalloonsGioco, PressesOutsideAnOpenTrialNeverCount) {
    Avvia(Consegna("0|0", "1|1", "0", "2"));
    GestoreBalloons* g = Gioco();
    auto esiti = [&] { return g->corretti + g->errati; };
    // Presses on the confirm button's place while the first trial is being set up (its button grows in
    // under the finger during its clip).
    while (!g->ConfermaPronta()) {
        Conferma();
        ASSERT_EQ(esiti(), 0);
    }
    Gonfia();
    Conferma();
    ASSERT_EQ(esiti(), 1);
    // From the outcome until the next trial is open: the confirm button shrinking away and the next trial's
    // set-up; the pump is off until the confirm button comes in again.
    for (int i = 0; !g->ConfermaPronta(); ++i) {
        if (i % 2 && !g->airpump->Abilitata())
            Pompa();
        else
            Conferma();
        ASSERT_EQ(esiti(), 1);
    }
    EXPECT_EQ(g->Conteggio(), 0) << "the second trial starts with its own count";
    Gonfia();
    Conferma();
    ASSERT_EQ(esiti(), 2);
    // After the last outcome, until the screen goes: the pump and the confirm button stay where they were.
    const Vec2 pompa = g->airpump->object()->world_position().xy();
    const Vec2 conferma = g->conferma->object()->world_position().xy();
    for (int i = 0; i < 300 && h().scene() == "Balloons"; ++i) {
        Premi(i % 2 ? conferma : pompa);
        if (h().scene() == "Balloons") {
            ASSERT_EQ(esiti(), 2);
        }
    }
    EXPECT_EQ(Corpi("esercizio").size(), 1u) << "the run posts once";
    const std::vector<Json> righe = Dettagli();
    ASSERT_EQ(righe.size(), 2u);
    for (const Json& r : righe)
        EXPECT_EQ(r["corretto"], "True");
    EXPECT_EQ(AspettaRisultati().rfind("Esercizi corretti: 2/2\n", 0), 0u);
}

} // namespace
} // namespace nubio::testing
