// The number balance on the app's harness: the answer taken at the cup, judged from the labels and
// coloured, the right symbol's pulse after a wrong one, one onset a trial, the symbols back in their column,
// the hint's tilts and its locks, the summary with both means, and the scene's pieces in view.
#include "numeri_fixture.h"

#include "engine/animation.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "subjects/numeri/regole_numeri.h"

#include <cmath>

namespace nubio::testing {
namespace {

using Bilancia = NumeriTest;

Color Colore(GestoreNumeri* g, int i) {
    return g->Simbolo(i)->child(0)->get<Sprite>()->color;
}

void StessoColore(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-6f);
    EXPECT_NEAR(a.g, b.g, 1e-6f);
    EXPECT_NEAR(a.b, b.b, 1e-6f);
}

float Inclinazione(GestoreNumeri* g) {
    return g->astaBilancia->transform().rotation.z;
}

TEST_F(Bilancia, NoTrialsGivesZeroOfZeroAndBothMeansZero) {
    Avvia("Numeri", Chiavi("0", "0", "0", "20"));
    EXPECT_EQ(Riepilogo(), "Esercizi corretti: 0/0\nOnset medio: 0ms\nTempo di reazione medio: 0ms");
}

TEST_F(Bilancia, ARightThenAWrongAnswerWithOneOnsetATrial) {
    // Equal bounds: both weights show 5 and only "=" is right.
    Avvia("Numeri", Chiavi("0", "2", "5", "5"));
    ASSERT_TRUE(AspettaProva());
    GestoreNumeri* g = Gioco();
    EXPECT_EQ(g->numeroPesetti[0]->text, "5");
    EXPECT_EQ(g->numeroPesetti[1]->text, "5");
    // A press on ">" let go away from the cup: no answer, the onset stands.
    Trascina(0, {Vec2{3, 3}});
    EXPECT_FALSE(g->Preso());
    ASSERT_EQ(g->listaOnset.size(), 1u);
    h().advance(1.5);
    Rispondi(2);
    EXPECT_TRUE(g->Preso());
    EXPECT_FALSE(g->SimboliAttivi()) << "no symbol takes presses once one is taken";
    EXPECT_EQ(g->listaOnset.size(), 1u) << "later presses in the trial do not change the onset";
    ASSERT_TRUE(h().wait_for([&] { return g->corretti + g->errati == 1; }, "the verdict"));
    EXPECT_EQ(g->corretti, 1);
    EXPECT_LT((g->Simbolo(2)->world_position().xy() - SimboloMatematico::kCentroCerchio).length(), 1e-4f)
        << "the flight ends exactly on the cup";
    StessoColore(Colore(g, 2), GestoreNumeri::kVerde);
    EXPECT_GE(g->listaOnset[0], 0);
    EXPECT_GE(g->listaTreazione[0], g->listaOnset[0] + 1500) << "the reaction time runs to the arrival";

    // The symbols come back in their column, each at its own height, and the colour is restored.
    ASSERT_TRUE(AspettaProva());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(g->Simbolo(i)->transform().position.x, GestoreNumeri::kXColonna);
        EXPECT_LT(Simbolo(i)->DistanzaDaCasa(), 1.f / 25 + 1e-3f);
    }
    StessoColore(Colore(g, 2), GestoreNumeri::kNormale);
    Rispondi(1);
    ASSERT_TRUE(h().wait_for([&] { return g->corretti + g->errati == 2; }, "the second verdict"));
    EXPECT_EQ(g->errati, 1);
    StessoColore(Colore(g, 1), GestoreNumeri::kRosso);
    EXPECT_TRUE(g->Simbolo(2)->get<Animation>()->is_playing(GestoreNumeri::kClipSimbolo))
        << "the symbol that was right shows itself";
    EXPECT_EQ(g->listaOnset.size(), 2u);
    const std::string r = Riepilogo();
    EXPECT_EQ(r.rfind("Esercizi corretti: 1/2\nOnset medio: ", 0), 0u) << r;
}

// The wrong answer's pulse plays on the symbol that was right, whatever the numbers.
TEST_F(Bilancia, TheRightSymbolPulsesAfterAWrongAnswer) {
    struct Caso {
        const char* l;
        const char* r;
        int risposta;
        int giusto;
    };
    const Caso casi[] = {{"3", "7", 0, 1}, {"9", "2", 2, 0}, {"4", "4", 1, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.l) + " " + c.r);
        Avvia("Numeri", Chiavi("0", "1", "0", "20"));
        ASSERT_TRUE(AspettaProva());
        ScriviNumeri(c.l, c.r);
        Rispondi(c.risposta);
        GestoreNumeri* g = Gioco();
        ASSERT_TRUE(h().wait_for([&] { return g->errati == 1; }, "a wrong verdict"));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(g->Simbolo(i)->get<Animation>()->is_playing(GestoreNumeri::kClipSimbolo),
                      i == c.giusto);
    }
}

TEST_F(Bilancia, TheHintTiltsTowardsTheLargerNumberAndLocksTheSymbols) {
    struct Caso {
        const char* l;
        const char* r;
        int segno; // of the beam's rotation when the hint is over
    };
    const Caso casi[] = {{"3", "7", -1}, {"9", "2", 1}, {"4", "4", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.l) + " " + c.r);
        Avvia("Numeri", Chiavi("1", "1", "0", "20"));
        ASSERT_TRUE(AspettaProva());
        GestoreNumeri* g = Gioco();
        ScriviNumeri(c.l, c.r);
        ASSERT_TRUE(h().wait_for([&] { return g->SuggerimentoMostrato(); }, "the hint button"));
        h().advance(0.6); // its appearance
        h().tap("Suggerimento");
        EXPECT_TRUE(g->SuggerimentoInCorso());
        EXPECT_FALSE(g->SimboliAttivi()) << "locked while the beam moves";
        float massima = 0, minima = 0;
        while (g->SuggerimentoInCorso()) {
            h().frames(1);
            massima = std::max(massima, Inclinazione(g));
            minima = std::min(minima, Inclinazione(g));
        }
        EXPECT_TRUE(g->SimboliAttivi());
        const float fine = Inclinazione(g);
        EXPECT_EQ((fine > 0.5f) - (fine < -0.5f), c.segno) << fine;
        if (c.segno == 0) {
            EXPECT_GT(massima, 5) << "it dipped left";
            EXPECT_LT(minima, -5) << "and right";
            EXPECT_NEAR(fine, 0, 1e-3f) << "ending level";
        }
        // A second press finds no button; the beam stays tilted until the answer's clearing.
        h().advance(2);
        EXPECT_NEAR(Inclinazione(g), fine, 1e-3f);
        Rispondi(1);
        ASSERT_TRUE(h().wait_for([&] { return g->corretti + g->errati == 1; }, "the verdict"));
        h().advance(3.5);
        EXPECT_NEAR(Inclinazione(g), 0, 1e-3f) << "level again after the clearing";
    }
}

TEST_F(Bilancia, AHintPressAfterTheTakeDoesNothing) {
    Avvia("Numeri", Chiavi("1", "2", "0", "20"));
    ASSERT_TRUE(AspettaProva());
    GestoreNumeri* g = Gioco();
    ASSERT_TRUE(h().wait_for([&] { return g->SuggerimentoMostrato(); }, "the hint button"));
    Rispondi(0);
    EXPECT_FALSE(g->SuggerimentoMostrato()) << "the take hides the button";
    g->AttivaSuggerimento(); // a press reaching the button while it fades out
    EXPECT_FALSE(g->SuggerimentoInCorso());
    h().advance(1.5);
    EXPECT_FALSE(g->SimboliAttivi()) << "nothing unlocks the symbols before the next trial";
    EXPECT_NEAR(Inclinazione(g), 0, 1e-3f);
}

TEST_F(Bilancia, ABrokenRangeSendsTheTeacherBack) {
    Avvia("Numeri", Chiavi("0", "3", "30", "10"));
    EXPECT_TRUE(h().wait_for_scene("NumeriParametri"));
}

// The resting symbols, the weights with their numbers and the cup lie inside the camera's view at 16:9 and
// at 4:3.
TEST_F(Bilancia, ThePiecesStandInViewOnWideAndNarrowWindows) {
    for (Vec2 schermo : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{1280, 720}}) {
        SCOPED_TRACE(schermo.x);
        Avvia("Numeri", Chiavi("0", "1", "0", "20"), schermo);
        ASSERT_TRUE(AspettaProva());
        h().advance(1);
        GestoreNumeri* g = Gioco();
        Engine& e = h().engine();
        const Rect v = e.viewport().rect;
        auto DentroDalBordo = [&](Vec2 mondo, float margine) {
            const Vec2 s = Schermo(mondo);
            EXPECT_GT(s.x, v.x + margine);
            EXPECT_LT(s.x, v.x + v.w - margine);
            EXPECT_GT(s.y, v.y + margine);
            EXPECT_LT(s.y, v.y + v.h - margine);
        };
        for (int i = 0; i < 3; ++i)
            DentroDalBordo(Simbolo(i)->Posizione(), 40);
        for (int i = 0; i < 2; ++i)
            DentroDalBordo(g->numeroPesetti[static_cast<std::size_t>(i)]->object()->world_position().xy(),
                           80);
        DentroDalBordo(SimboloMatematico::kCentroCerchio, 40);
    }
}

} // namespace
} // namespace nubio::testing
