// Ninja on the app's harness: the path retraced backwards (taps during the demonstration, during a jump, on
// the goal rock or on the rock the ninja stands on do nothing; a rock already come back over is wrong), the
// facing, the reaction time that leaves out the jumps, the hint, the cycle of the pieces from trial to trial,
// and the record and detail bytes with the summary back on the hub.
#include "funzione_esecutiva/ninja/ninja_fixture.h"

#include "engine/animation.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nubio::testing {
namespace {

bool Attiva(Object* roccia) {
    return roccia->get<Collider>()->enabled;
}

TEST_F(NinjaTest, ThePathIsRetracedBackwardsAndOnlyTheRockDueIsRight) {
    Avvia({{"difficoltà", "1"}, {"prompt", "0"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "0"}});
    GestoreNinja* g = Gioco();
    // The tap areas are off from the start; a tap during the demonstration does nothing.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Attiva(g->rocce[static_cast<std::size_t>(i)])) << i;
    h().advance(4.5);
    ASSERT_FALSE(g->ProvaAperta());
    Tocca(Posizione(Tappa(0)));
    EXPECT_TRUE(g->listaOnset.empty());

    ASSERT_TRUE(AspettaProva());
    Object* b = Tappa(1);
    Object* c = Tappa(2);
    EXPECT_EQ(Posizione(g->ninja), (Posizione(g->rocce[GestoreNinja::kTraguardo]) + Vec2{0, 0.65f}))
        << "the demonstration ends on the goal rock";
    EXPECT_FALSE(g->ramen->active_self()) << "the ninja ate the ramen";
    EXPECT_FALSE(g->rocce[GestoreNinja::kPartenza]->active_self()) << "the start rock went away";
    EXPECT_FLOAT_EQ(g->ninja->transform().rotation.y, 180) << "the ninja looks back along the path";

    // The goal rock takes no tap.
    Tocca(Posizione(g->rocce[GestoreNinja::kTraguardo]));
    EXPECT_TRUE(g->onsetattivo);

    // The last rock of the path first: right. While the ninja jumps, a tap elsewhere does nothing.
    Tocca(Posizione(c));
    ASSERT_TRUE(Figura()->attiva);
    EXPECT_EQ(Figura()->target, c);
    EXPECT_EQ(g->listaOnset.size(), 1u) << "the first tap stores the onset";
    EXPECT_FALSE(g->treazioneattivo) << "the reaction time waits while the ninja jumps";
    Tocca(Posizione(b));
    EXPECT_EQ(Figura()->target, c);
    ASSERT_TRUE(AspettaAtterraggio());
    EXPECT_TRUE(g->treazioneattivo);
    EXPECT_EQ(g->sequenza, 1);
    EXPECT_FALSE(Attiva(c)) << "the rock the ninja stands on";
    for (int i = 0; i < 10; ++i) {
        Object* r = g->rocce[static_cast<std::size_t>(i)];
        EXPECT_EQ(Attiva(r), r != c) << i;
    }
    // A tap on it does nothing.
    Tocca(Posizione(c));
    EXPECT_FALSE(Figura()->attiva);

    // The next rock, then back onto the one just left: wrong, and the trial ends at once.
    TappaRoccia(b);
    EXPECT_EQ(g->sequenza, 0);
    EXPECT_EQ(g->Indice(), 0);
    TappaRoccia(c);
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 1; }, "the trial ends"));
    EXPECT_EQ(g->errati, 1);
    EXPECT_EQ(g->listaOnset.size(), 1u);
    EXPECT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_EQ(g->ninja->parent(), c) << "the ninja sinks with the rock it landed on";
    EXPECT_TRUE(h().app().audio().has_played("Audio/Errato"));
    EXPECT_EQ(g->ninja->get<Sprite>()->sprite, Ninja::Percorso("2"));

    // Trial 2: the path's first rock first is wrong, with one onset and one reaction time.
    ASSERT_TRUE(AspettaProva());
    TappaRoccia(Tappa(0));
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 2; }, "trial 2 ends"));
    EXPECT_EQ(g->errati, 2);
    EXPECT_EQ(g->listaOnset.size(), 2u);
    EXPECT_EQ(g->listaTreazione.size(), 2u);
}

TEST_F(NinjaTest, TheNinjaFacesEachRockItIsSentTo) {
    Avvia({{"difficoltà", "3"}, {"prompt", "0"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "0"}});
    GestoreNinja* g = Gioco();
    // During the demonstration: toward each rock of the path as it jumps there.
    ASSERT_TRUE(h().wait_for([&] { return Figura()->attiva && Figura()->target == Tappa(1); }, "jump 2"));
    const bool sinistra = Posizione(Tappa(1)).x < Posizione(Tappa(0)).x;
    EXPECT_FLOAT_EQ(g->ninja->transform().rotation.y, sinistra ? 180 : 0);
    // At a tap: toward the rock tapped.
    ASSERT_TRUE(AspettaProva());
    Object* r = Tappa(5);
    const bool aSinistra = Posizione(r).x <= Posizione(g->ninja).x;
    Tocca(Posizione(r));
    EXPECT_FLOAT_EQ(g->ninja->transform().rotation.y, aSinistra ? 180 : 0);
}

TEST_F(NinjaTest, TheReactionTimeSumsTheWaitsBeforeEachTapAndLeavesOutTheJumps) {
    Avvia({{"difficoltà", "1"}, {"prompt", "0"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "0"}});
    GestoreNinja* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(2);
    TappaRoccia(Tappa(2));
    h().advance(0.5);
    TappaRoccia(Tappa(1));
    h().advance(0.5);
    TappaRoccia(Tappa(0));
    ASSERT_EQ(g->corretti, 1);
    ASSERT_EQ(g->listaOnset.size(), 1u);
    ASSERT_EQ(g->listaTreazione.size(), 1u);
    // Each tap comes one frame after its wait (the press's own frame).
    EXPECT_NEAR(g->listaOnset[0], 2000, 40);
    EXPECT_NEAR(g->listaTreazione[0], 3000, 80) << "the three jumps are not counted";
}

TEST_F(NinjaTest, TheHintLeavesOnlyThePathAndTheNextTrialShowsEveryRockAgain) {
    Avvia({{"difficoltà", "2"}, {"prompt", "1"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "0"}});
    GestoreNinja* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    h().tap("Suggerimento");
    EXPECT_TRUE(g->suggerimentoUsatoBody[0]);
    int rimaste = 0;
    for (int i = 0; i < 10; ++i)
        rimaste += g->rocce[static_cast<std::size_t>(i)]->active_self();
    EXPECT_EQ(rimaste, 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(Tappa(k)->active_self()) << "path rock " << k;
    // A rock that went takes no tap.
    Tocca(Posizione(FuoriPercorso()));
    EXPECT_FALSE(Figura()->attiva);
    EXPECT_TRUE(g->onsetattivo);

    for (int k = 3; k >= 0; --k)
        TappaRoccia(Tappa(k));
    ASSERT_EQ(g->corretti, 1);
    ASSERT_TRUE(AspettaProva());
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(g->rocce[static_cast<std::size_t>(i)]->active_self()) << i;
    h().advance(0.5);
    EXPECT_TRUE(g->SuggerimentoMostrato());
    EXPECT_FALSE(g->suggerimentoUsatoBody[1]);
}

TEST_F(NinjaTest, FromTrialToTrialThePiecesComeBackAndTheRunPostsItsBytes) {
    Risposte();
    Avvia({{"difficoltà", "0"}, {"prompt", "1"}, {"quantità", "3"}, {"valueDropDownGiocoScelto", "0"}});
    GestoreNinja* g = Gioco();
    Object* partenza = g->rocce[GestoreNinja::kPartenza];
    Object* supporto = g->rocciaSupporto;
    const Vec2 riposo = Posizione(supporto) + Vec2{0, 0.65f};
    auto ognuna = [&](const char* quando) {
        SCOPED_TRACE(quando);
        int grandi = 0;
        for (int i = 0; i < 10; ++i) {
            Object* r = g->rocce[static_cast<std::size_t>(i)];
            EXPECT_TRUE(r->active_self()) << i;
            EXPECT_NEAR(r->transform().scale.x, 1, 1e-4) << i;
            const float y = r->transform().rotation.y;
            EXPECT_TRUE(y == 0 || y == 180) << "mirrored or not: " << y;
            grandi += r->get<Sprite>()->sprite == Ninja::Percorso("Risorsa 2");
        }
        EXPECT_EQ(grandi, 5) << "five rocks of each picture";
    };

    // Trial 1, right: the ninja walks home over the start rock, which is back before the next trial.
    ASSERT_TRUE(AspettaProva());
    ognuna("trial 1");
    h().advance(0.3);
    TappaRoccia(Tappa(1));
    TappaRoccia(Tappa(0));
    EXPECT_EQ(g->corretti, 1);
    EXPECT_TRUE(partenza->active_self()) << "the start rock comes back as soon as the path is complete";
    ASSERT_TRUE(h().wait_for([&] { return !Figura()->attiva && Posizione(g->ninja) == riposo; }, "home"));
    EXPECT_EQ(g->ninja->get<Sprite>()->sprite, Ninja::Percorso("3"));
    EXPECT_TRUE(h().app().audio().has_played("Audio/Corretto"));

    // Trial 2, wrong: the ninja sinks with the rocks, then waits on the stump upright at its own size; the
    // start rock comes back before the next set-up.
    ASSERT_TRUE(AspettaProva());
    ognuna("trial 2");
    EXPECT_TRUE(g->SuggerimentoMostrato());
    h().advance(0.5);
    h().tap("Suggerimento");
    TappaRoccia(Tappa(0));
    ASSERT_TRUE(h().wait_for([&] { return g->ninja->parent() == g->scenaGioco; }, "the ninja back"));
    EXPECT_EQ(Posizione(g->ninja), riposo);
    EXPECT_EQ(g->ninja->transform().scale, (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(g->ninja->transform().rotation.y, 0);
    EXPECT_TRUE(g->ninja->child(0)->get<Trail>()->enabled) << "its trail is on again";
    ASSERT_TRUE(h().wait_for([&] { return partenza->active_self(); }, "the start rock"));
    EXPECT_FALSE(Figura()->attiva) << "it is back before the ninja jumps onto it";
    ASSERT_TRUE(h().wait_for([&] { return g->ramen->active_self(); }, "the next set-up"));

    // Trial 3, right.
    ASSERT_TRUE(AspettaProva());
    ognuna("trial 3");
    TappaRoccia(Tappa(1));
    TappaRoccia(Tappa(0));
    ASSERT_TRUE(h().wait_for_scene("FunzioneEsecutiva"));

    const Inviato inviato =
        Invio(R"({"userId":"7","quantita":"3","lunghezzaSequenza":"2","suggerimentiConcessi":"True"})");
    const std::vector<int>& onset = inviato.onset;
    const std::vector<int>& tr = inviato.tr;
    ASSERT_EQ(tr.size(), 3u);
    EXPECT_NEAR(onset[0], 300, 40);
    EXPECT_EQ(onset[1], tr[1]) << "a wrong first tap ends the trial with the onset's wait";
    std::string atteso = "[";
    const char* suggerimento[] = {"False", "True", "False"};
    const char* corretto[] = {"True", "False", "True"};
    for (std::size_t i = 0; i < 3; ++i)
        atteso += std::string(i ? "," : "") + R"({"numEsercizio":")" + std::to_string(i + 1) +
                  R"(","suggerimentoUsato":")" + suggerimento[i] + R"(","corretto":")" + corretto[i] +
                  R"(","onset":")" + std::to_string(onset[i]) + R"(","tr":")" + std::to_string(tr[i]) + "\"}";
    EXPECT_EQ(inviato.dettagli, atteso + "]");
    EXPECT_EQ(GestoreFunzioneEsecutiva::risultati,
              risultati::Testo({2, 3, &onset, &tr, risultati::kEsercizi, {}}));
}

} // namespace
} // namespace nubio::testing
