// Plane on the app's harness: the passes with their banners, the houses in the banners' colours, the balloon
// with the asked position, the right and the wrong house, taps before the houses and after the deciding tap
// that do nothing, the reaction time, the hint at the largest and the smallest level, and the record and
// detail bytes ("onset" equal to "tr") with the summary without an onset line.
#include "funzione_esecutiva/plane/plane_fixture.h"

#include "engine/animation.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"

#include <gtest/gtest.h>

#include <set>

namespace nubio::testing {
namespace {

Color ColoreCasa(GestorePlane* g, int i) {
    return g->Casa(i)->child(0)->get<Sprite>()->color;
}

TEST_F(PlaneTest, ThePassesShowTheBannersInOrderAndTheHouseOfTheAskedOneIsRight) {
    Avvia({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "1"}});
    GestorePlane* g = Gioco();
    Object* aereo = g->bottoni[0];
    Object* striscione = aereo->child(0);

    // Each pass flies the next banner across the screen.
    h().advance(1.6);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(aereo->active_in_hierarchy());
        EXPECT_TRUE(striscione->active_self());
        EXPECT_EQ(striscione->get<Sprite>()->color, plane::Colore(g->scelta[static_cast<std::size_t>(k)]));
        h().advance(2.2);
        EXPECT_NEAR(aereo->world_position().x, 0, 1.5) << "over the middle half way through its pass";
        // A tap where a house will stand does nothing yet.
        TappaCasa(1);
        EXPECT_FALSE(g->ProvaAperta());
        h().advance(2.8);
    }
    ASSERT_TRUE(AspettaProva());
    EXPECT_FALSE(aereo->active_self());
    EXPECT_EQ(g->mongolfiera->child(0)->get<WorldText>()->text, std::to_string(g->numeroScelto));
    EXPECT_NEAR(g->mongolfiera->world_position().y, 3, 0.4) << "the balloon has come down";
    std::set<std::pair<float, float>> posti;
    for (int i = 1; i <= 8; ++i) {
        Object* casa = g->Casa(i);
        EXPECT_EQ(casa->active_self(), i <= 3) << i;
        if (i > 3)
            continue;
        EXPECT_EQ(ColoreCasa(g, i), plane::Colore(g->scelta[static_cast<std::size_t>(i - 1)])) << i;
        EXPECT_TRUE(casa->get<Collider>()->enabled);
        posti.insert({casa->transform().position.x, casa->transform().position.y});
    }
    EXPECT_EQ(posti.size(), 3u) << "one house per place";

    // The house of the asked banner's colour: right. A second tap changes nothing.
    const int giusta = g->numeroScelto;
    TappaCasa(giusta);
    EXPECT_FALSE(g->ProvaAperta());
    TappaCasa(Sbagliata());
    EXPECT_EQ(g->corretti, 1);
    EXPECT_EQ(g->errati, 0);
    EXPECT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_TRUE(g->Casa(giusta)->get<Animation>()->is_playing(GestorePlane::kClickCasa));
    EXPECT_TRUE(h().app().audio().has_played("Audio/Corretto"));
    h().advance(1);
    EXPECT_GT(g->mongolfiera->world_position().y, 6.5f) << "the balloon rises out of view";

    // The houses go one by one; trial 2: a house of another colour is wrong.
    ASSERT_TRUE(h().wait_for([&] { return !g->Casa(1)->active_self(); }, "the houses go"));
    ASSERT_TRUE(AspettaProva());
    TappaCasa(Sbagliata());
    EXPECT_EQ(g->errati, 1);
    EXPECT_TRUE(h().app().audio().has_played("Audio/Errato"));
}

TEST_F(PlaneTest, TheReactionTimeRunsFromTheTrialsStartToTheTap) {
    Avvia({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "1"}});
    GestorePlane* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(1.5);
    TappaCasa(g->numeroScelto);
    ASSERT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_NEAR(g->listaTreazione[0], 1500, 40);
    EXPECT_TRUE(g->listaOnset.empty()) << "Plane keeps no onset";
}

TEST_F(PlaneTest, TheHintTakesHalfTheWrongHousesAndTheNextTrialShowsThemAgain) {
    struct Caso {
        int livello, case_, nascoste;
    };
    for (const Caso c : {Caso{3, 8, 4}, Caso{0, 3, 1}}) {
        SCOPED_TRACE(c.livello);
        Avvia({{"difficoltà", std::to_string(c.livello)},
               {"prompt", "1"},
               {"quantità", "2"},
               {"valueDropDownGiocoScelto", "1"}});
        GestorePlane* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        h().advance(0.5);
        h().tap("Suggerimento");
        EXPECT_TRUE(g->suggerimentoUsatoBody[0]);
        h().advance(1);
        int via = 0;
        for (int i = 1; i <= c.case_; ++i) {
            Object* casa = g->Casa(i);
            const bool andata = casa->transform().scale.x < 1e-3f;
            via += andata;
            EXPECT_EQ(casa->get<Collider>()->enabled, !andata) << i;
        }
        EXPECT_EQ(via, c.nascoste);
        EXPECT_NEAR(g->Casa(g->numeroScelto)->transform().scale.x, 1, 1e-3) << "the right house stays";
        // A house that went takes no tap.
        for (int i = 1; i <= c.case_; ++i)
            if (!g->Casa(i)->get<Collider>()->enabled) {
                TappaCasa(i);
                break;
            }
        EXPECT_TRUE(g->ProvaAperta());

        TappaCasa(g->numeroScelto);
        ASSERT_TRUE(AspettaProva());
        h().advance(0.5);
        for (int i = 1; i <= c.case_; ++i)
            EXPECT_NEAR(g->Casa(i)->transform().scale.x, 1, 1e-3) << "house " << i << " is back";
        EXPECT_FALSE(g->suggerimentoUsatoBody[1]);
        EXPECT_TRUE(g->SuggerimentoMostrato());
    }
}

TEST_F(PlaneTest, TheRunPostsItsBytesWithOnsetEqualToTheReactionTime) {
    Risposte();
    Avvia({{"difficoltà", "1"}, {"prompt", "1"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "1"}});
    GestorePlane* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(0.6);
    TappaCasa(Sbagliata());
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    h().tap("Suggerimento");
    h().advance(0.5);
    TappaCasa(g->numeroScelto);
    ASSERT_TRUE(h().wait_for_scene("FunzioneEsecutiva"));

    const Inviato inviato =
        Invio(R"({"userId":"7","quantita":"2","lunghezzaSequenza":"5","suggerimentiConcessi":"True"})");
    const std::vector<int>& tr = inviato.tr;
    ASSERT_EQ(tr.size(), 2u);
    EXPECT_EQ(inviato.onset, tr);
    EXPECT_NEAR(tr[0], 600, 40);
    EXPECT_NEAR(tr[1], 1000, 80) << "the hint's tap takes a few frames";
    EXPECT_EQ(inviato.dettagli,
              R"([{"numEsercizio":"1","suggerimentoUsato":"False","corretto":"False","onset":")" +
                  std::to_string(tr[0]) + R"(","tr":")" + std::to_string(tr[0]) + R"("},)" +
                  R"({"numEsercizio":"2","suggerimentoUsato":"True","corretto":"True","onset":")" +
                  std::to_string(tr[1]) + R"(","tr":")" + std::to_string(tr[1]) + R"("}])");
    EXPECT_EQ(GestoreFunzioneEsecutiva::risultati, "Esercizi corretti: 1/2\nTempo di reazione medio: " +
                                                       std::to_string((tr[0] + tr[1]) / 2) + "ms");
}

} // namespace
} // namespace nubio::testing
