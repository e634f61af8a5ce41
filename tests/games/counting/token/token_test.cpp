// Token on the app's harness: what each press does, the grids filling as five stacks, presses behind the
// closed shutter, between trials and after the last outcome never counting, and a press while the shutter
// opens. What both counting games share is in giochi_test.cpp.
#include "counting/token/token_fixture.h"

#include <set>

namespace nubio::testing {
namespace {

using TokenGioco = TokenTest;

// One trial played by a sequence of presses: 'I' insert, 'C' confirm.
TEST_F(TokenGioco, EachPressDoesWhatTheCountsSay) {
    struct Caso {
        const char* partenza;
        const char* modello;
        const char* pressioni;
        bool giusta;
        int gettoni; // the tokens the child's grid shows after the trial
    };
    const Caso casi[] = {
        {"0|0", "1|1", "IC", true, 1},
        // A second insert puts the grid above the model: the trial ends wrong at once, the extra token stays.
        {"0|0", "1|1", "II", false, 2},
        {"0|0", "1|1", "C", false, 0},
        // A confirm press with fewer tokens than the model.
        {"1|1", "3|3", "IC", false, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.partenza) + " " + c.modello + " " + c.pressioni);
        Avvia(Consegna(c.partenza, c.modello, "0", "1"));
        GestoreToken* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        for (const char* p = c.pressioni; *p; ++p)
            *p == 'I' ? Inserisci() : Conferma();
        EXPECT_EQ(g->corretti + g->errati, 1);
        EXPECT_EQ(g->corretti, c.giusta ? 1 : 0);
        EXPECT_EQ(static_cast<int>(Mostrate(g->grigliaSx).size()), c.gettoni);
        EXPECT_FALSE(g->PulsantiAttivi()) << "the shutter closes with the outcome";
        // The outcome is heard once the button's click has played.
        EXPECT_FALSE(h().app().audio().has_played("Audio/Corretto") ||
                     h().app().audio().has_played("Audio/Errato"));
        h().advance(0.3);
        EXPECT_TRUE(h().app().audio().has_played(c.giusta ? "Audio/Corretto" : "Audio/Errato"));
        EXPECT_FALSE(h().app().audio().has_played(c.giusta ? "Audio/Errato" : "Audio/Corretto"));
        const std::string riepilogo = AspettaRisultati();
        EXPECT_EQ(riepilogo.rfind(c.giusta ? "Esercizi corretti: 1/1" : "Esercizi corretti: 0/1", 0), 0u)
            << riepilogo;
    }
}

TEST_F(TokenGioco, BothGridsFillAsFiveStacks) {
    // Wide ranges so the grids fill up high; every frame, a cell above an empty one is never shown.
    Avvia(Consegna("10|19", "20|20", "0", "2"));
    GestoreToken* g = Gioco();
    auto impilate = [&](Object* griglia) {
        const std::vector<int> v = Mostrate(griglia);
        const std::set<int> piene(v.begin(), v.end());
        for (int c : v)
            if (c >= 5 && !piene.count(c - 5))
                return false;
        return true;
    };
    for (int prova = 0; prova < 2; ++prova) {
        while (!(g->ProvaAperta() && g->treazioneattivo)) {
            h().frames(1);
            ASSERT_TRUE(impilate(g->grigliaDx) && impilate(g->grigliaSx));
        }
        EXPECT_EQ(Mostrate(g->grigliaDx).size(), 20u);
        // Insertions go on stacking, up to one past the model (21 of the 25 cells).
        while (g->corretti + g->errati == prova) {
            Inserisci();
            ASSERT_TRUE(impilate(g->grigliaSx));
        }
        EXPECT_EQ(Mostrate(g->grigliaSx).size(), 21u);
        EXPECT_EQ(g->errati, prova + 1);
    }
}

TEST_F(TokenGioco, PressesBehindTheShutterBetweenTrialsAndAfterTheLastNeverCount) {
    Avvia(Consegna("0|0", "1|1", "0", "2"));
    GestoreToken* g = Gioco();
    auto esiti = [&] { return g->corretti + g->errati; };
    // Behind the closed shutter, while the grids fill.
    for (int i = 0; !g->PulsantiAttivi(); ++i) {
        i % 2 ? Conferma() : Inserisci();
        ASSERT_EQ(esiti(), 0);
        ASSERT_TRUE(Mostrate(g->grigliaSx).empty());
    }
    ASSERT_TRUE(AspettaProva());
    Inserisci();
    Conferma();
    ASSERT_EQ(esiti(), 1);
    // From the outcome until the shutter opens again: the tokens of a finished trial stay as they were.
    const std::vector<int> finite = Mostrate(g->grigliaSx);
    for (int i = 0; !g->PulsantiAttivi(); ++i) {
        i % 2 ? Conferma() : Inserisci();
        ASSERT_EQ(esiti(), 1);
        const std::vector<int> ora = Mostrate(g->grigliaSx);
        ASSERT_TRUE(ora == finite || ora.empty()) << "no token is added outside a trial";
    }
    ASSERT_TRUE(AspettaProva());
    Inserisci();
    Conferma();
    ASSERT_EQ(esiti(), 2);
    // After the last outcome, until the screen goes.
    const Vec2 inserisci = g->Pulsante[0]->object()->world_position().xy();
    const Vec2 conferma = g->Pulsante[1]->object()->world_position().xy();
    for (int i = 0; i < 300 && h().scene() == "Token"; ++i) {
        Premi(i % 2 ? conferma : inserisci);
        if (h().scene() == "Token") {
            ASSERT_EQ(esiti(), 2);
        }
    }
    EXPECT_EQ(Corpi("esercizio").size(), 1u) << "the run posts once";
    EXPECT_EQ(Dettagli().size(), 2u);
    EXPECT_EQ(AspettaRisultati().rfind("Esercizi corretti: 2/2\n", 0), 0u);
}

TEST_F(TokenGioco, AnInsertWhileTheShutterOpensAddsATokenButRecordsNoOnset) {
    Avvia(Consegna("0|0", "2|2", "0", "1"));
    GestoreToken* g = Gioco();
    ASSERT_TRUE(
        h().wait_for([&] { return g->PulsantiAttivi() && !g->treazioneattivo; }, "the shutter opening"));
    Inserisci();
    EXPECT_EQ(g->pedineAttive, 1);
    EXPECT_EQ(Mostrate(g->grigliaSx).size(), 1u);
    ASSERT_TRUE(AspettaProva());
    EXPECT_TRUE(g->listaOnset.empty()) << "no onset before the trial opened";
    h().advance(0.5);
    Inserisci();
    ASSERT_EQ(g->listaOnset.size(), 1u);
    EXPECT_GE(g->listaOnset[0], 500);
    h().advance(0.2);
    Conferma();
    EXPECT_EQ(g->corretti, 1);
    ASSERT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_GE(g->listaTreazione[0], g->listaOnset[0] + 200);
}

} // namespace
} // namespace nubio::testing
