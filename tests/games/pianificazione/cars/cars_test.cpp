// Cars on the app's harness: the trip of a complete plan on the level-3 route left, right, right, left
// (headings 65, 305, 325 and 15, the boxes enlarged in turn, the platforms turned with the car, the route's
// highlight on its roads only, arrival at the can, the car back at the start turning up again), a wrong
// entry (the car stays, the keys stay until the pause, then arrows, boxes and keys go), the keys hidden by
// the pause only after a wrong end, the arrival only at the can, the engine's pitch, and the record, detail
// bytes and summary back on the planning hub.
#include "pianificazione/cars/cars_fixture.h"

#include "engine/audio.h"
#include "engine/world/collider.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/platform/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nubio::testing {
namespace {

const std::string kMotore = "Audio/Abilità strumentali/Pianificazione/Cars/Motore";

// Gives the armed trial the route asked for, with the can at its end.
void Percorso(GestoreCars* g, std::array<int, 4> percorso) {
    g->percorso = percorso;
    g->carburante->set_parent(g->NodoDelPercorso(g->step[static_cast<std::size_t>(g->difficolta)]), false);
    g->carburante->transform().position = {0, 0, 0};
}

TEST_F(CarsTest, ALevelThreeTripFollowsThePlanToTheCanAndBringsTheCarBack) {
    Avvia(3, 2, true);
    GestoreCars* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    EXPECT_EQ(Suonato(kMotore), 1) << "the engine starts with the car at the start point";
    EXPECT_LT((PosizioneMacchina() - g->PrimaForcella()->world_position().xy()).length(), 0.05f)
        << "armed: the car waits at the first fork";
    Percorso(g, {cars::kSinistra, cars::kDestra, cars::kDestra, cars::kSinistra});

    // The hint lights the route's roads, nodes 1 to 4, and nothing else.
    h().advance(0.5);
    h().tap("Suggerimento");
    std::set<Object*> strade;
    for (int k = 1; k <= 4; ++k) {
        Object* s = g->Strada(g->NodoDelPercorso(k), k);
        ASSERT_NE(s, nullptr) << k;
        EXPECT_EQ(s->name(), "Strada");
        strade.insert(s);
    }
    EXPECT_EQ(g->Strada(g->PrimaForcella(), 0), nullptr) << "the first fork has no road of its own";
    int colorate = 0;
    std::function<void(Object*)> visita = [&](Object* o) {
        if (o->name() == "Strada" || o->name() == "StradaIniziale") {
            const Color c = o->get<Sprite>()->color;
            const bool gialla = c.r == GestoreCars::kEvidenziato.r && c.g == GestoreCars::kEvidenziato.g &&
                                c.b == GestoreCars::kEvidenziato.b && c.a == 1;
            EXPECT_EQ(gialla, strade.count(o) == 1) << o->path();
            colorate += gialla;
        }
        for (std::size_t i = 0; i < o->child_count(); ++i)
            visita(o->child(i));
    };
    visita(g->Albero());
    EXPECT_EQ(colorate, 4);

    // The plan, then the trip: the headings come in turn, each box enlarged while its fork is turned.
    Premi(Tasto(cars::kSinistra));
    Premi(Tasto(cars::kDestra));
    Premi(Tasto(cars::kDestra));
    EXPECT_TRUE(g->ProvaAperta());
    Premi(Tasto(cars::kSinistra));
    EXPECT_EQ(g->corretti, 1);
    EXPECT_EQ(g->listaTreazione.size(), 1u) << "the reaction time stops at the last press, not at the can";
    std::vector<float> direzioni;
    std::vector<int> ingranditi;
    for (int i = 0; i < 60 * 30 && g->detect; ++i) {
        h().frames(1);
        if (g->targetRotation && (direzioni.empty() || direzioni.back() != *g->targetRotation)) {
            direzioni.push_back(*g->targetRotation);
            for (int b = 0; b < 4; ++b)
                if (g->boxFreccia[static_cast<std::size_t>(b)]->transform().scale.x == 1.4f)
                    ingranditi.push_back(b);
        }
    }
    EXPECT_EQ(direzioni, (std::vector<float>{65, 305, 325, 15}));
    EXPECT_EQ(ingranditi, (std::vector<int>{0, 1, 2, 3}));
    // Each fork's platform, back under its node, keeps the turn it made with the car: from the heading the
    // car came with to the fork's (0 to 65, 65 to 305 the short way, 305 to 325, 325 to 15).
    const float angoli[] = {65, 240, 20, 50};
    for (int j = 0; j < 4; ++j) {
        Object* p = g->Piattaforma(g->NodoDelPercorso(j), j);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name(), "Piattaforma");
        EXPECT_EQ(p->parent(), g->NodoDelPercorso(j));
        EXPECT_NEAR(std::fmod(p->world_placement().rotation.to_euler().z + 360, 360), angoli[j], 0.01f) << j;
    }

    // Arrival: the right sound, the can and the smoke gone, the car back at the start, turning up again.
    EXPECT_FALSE(g->detect);
    EXPECT_TRUE(h().app().audio().has_played("Audio/Corretto"));
    EXPECT_FALSE(g->carburante->active_self());
    EXPECT_FALSE(Macchina()->child(0)->active_self());
    h().frames(1);
    EXPECT_EQ(PosizioneMacchina(), cars::kPartenza);
    EXPECT_FLOAT_EQ(Macchina()->transform().scale.x, 0.5f);
    EXPECT_EQ(g->targetRotation, 0.f);
    h().advance(0.05);
    EXPECT_NEAR(Angolo(), 10, 0.5f) << "from 15 back to 0 at 100 degrees a second";
    h().advance(0.2);
    EXPECT_EQ(Angolo(), 0);

    // The pause clears the highlight (the keys, hidden at the last press, are left alone); the next arming
    // starts the engine again and sends the car to the first fork.
    ASSERT_TRUE(h().wait_for([&] { return g->indice == 0; }, "the pause"));
    EXPECT_FALSE(Suona(Tasto(0), GestoreCars::kApparizioneTasto));
    for (Object* s : strade)
        EXPECT_EQ(s->get<Sprite>()->color.g, 1);
    ASSERT_TRUE(AspettaProva());
    EXPECT_EQ(Suonato(kMotore), 2);
    EXPECT_TRUE(g->carburante->active_self());
}

TEST_F(CarsTest, AWrongEntryStopsThePlanAndThePauseTakesArrowsBoxesAndKeysAway) {
    Avvia(3, 2);
    GestoreCars* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    const Vec2 forcella = g->PrimaForcella()->world_position().xy();
    Premi(TastoGiusto(0));
    Premi(TastoGiusto(1));
    Object* sbagliato = TastoSbagliato(2);
    Premi(sbagliato);
    EXPECT_EQ(g->errati, 1);
    EXPECT_EQ(g->indice, 3);
    EXPECT_EQ(g->listaOnset.size(), 1u);
    EXPECT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_TRUE(h().app().audio().has_played("Audio/Errato"));
    h().advance(0.4);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Freccia(i)->get<Sprite>()->color, GestoreCars::kVerde);
        EXPECT_FLOAT_EQ(Freccia(i)->transform().rotation.y,
                        g->percorso[static_cast<std::size_t>(i)] == 0 ? 180 : 0)
            << "a left turn's arrow points left";
    }
    EXPECT_EQ(Freccia(2)->get<Sprite>()->color, GestoreCars::kRosso);
    EXPECT_FLOAT_EQ(Freccia(2)->transform().rotation.y, sbagliato->name() == "TastoSx" ? 180 : 0);
    for (Object* t : g->bottoni)
        EXPECT_FALSE(t->get<Collider>()->enabled);
    // A press now does nothing.
    Premi(TastoGiusto(3));
    EXPECT_EQ(g->indice, 3);

    // The car stays at its fork and the keys stay in view until the pause takes them, with the arrows and the
    // boxes, after 2 s.
    h().advance(1.5);
    EXPECT_LT((PosizioneMacchina() - forcella).length(), 0.01f);
    EXPECT_FLOAT_EQ(Tasto(0)->get<Sprite>()->color.a, 1);
    h().advance(0.2);
    for (Object* t : g->bottoni) {
        EXPECT_TRUE(Suona(t, GestoreCars::kApparizioneTasto));
        EXPECT_FLOAT_EQ(t->get<Animation>()->speed(GestoreCars::kApparizioneTasto), -2);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Suona(g->boxFreccia[static_cast<std::size_t>(i)], GestoreCars::kApparizioneTasto)) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Suona(Freccia(i), GestoreCars::kApparizioneTasto)) << i;
    EXPECT_EQ(g->indice, 0);
    // The next arming: no engine start away from the start point, a fresh route with the can at its end.
    ASSERT_TRUE(AspettaProva());
    EXPECT_EQ(Suonato(kMotore), 1);
    EXPECT_EQ(g->carburante->parent(), g->NodoDelPercorso(4));
}

TEST_F(CarsTest, OnlyTheFuelCanIsTheArrival) {
    Avvia(0, 1);
    GestoreCars* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    // Something with a collider on the way, halfway along the leg.
    const Vec2 meta =
        (g->PrimaForcella()->world_position().xy() + g->NodoDelPercorso(1)->world_position().xy()) * 0.5f;
    Object* ostacolo =
        esercizio_layout::OggettoMondo(h().engine(), &h().engine().scene_root(), "Cartello", meta);
    ostacolo->add<Collider>()->size = {0.5f, 0.5f};
    Pianifica();
    ASSERT_TRUE(
        h().wait_for([&] { return (PosizioneMacchina() - meta).length() < 0.2f; }, "the car passes it"));
    EXPECT_TRUE(g->detect) << "met on the way: not the arrival";
    EXPECT_TRUE(g->carburante->active_self());
    ASSERT_TRUE(h().wait_for([&] { return !g->detect; }, "the can"));
    h().frames(1);
    EXPECT_EQ(PosizioneMacchina(), cars::kPartenza);
}

TEST_F(CarsTest, TheEnginesPitchFollowsTheDistanceLeftToDrive) {
    Avvia(0, 1);
    GestoreCars* g = Gioco();
    AudioSource* motore = Macchina()->get<AudioSource>();
    h().advance(0.8);
    // Driving in from the start: the pitch climbs toward 0.5 plus the distance left.
    EXPECT_GT(motore->pitch, 1.5f);
    ASSERT_TRUE(AspettaProva());
    h().advance(12);
    EXPECT_NEAR(motore->pitch, 0.5f, 1e-3) << "standing on its target";
    const float distanza = (PosizioneMacchina() - g->posizione.xy()).length();
    EXPECT_NEAR(cars::PitchObiettivo(Macchina()->world_position(), g->posizione), 0.5f + distanza, 1e-5);
}

TEST_F(CarsTest, PostsItsRecordAndDetailsAndLeavesTheSummaryOnThePlanningHub) {
    Risposte();
    Avvia(0, 2, true);
    GestoreCars* g = Gioco();
    // Trial 1: hinted, then wrong. Trial 2: right.
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    h().tap("Suggerimento");
    Object* strada = g->Strada(g->NodoDelPercorso(1), 1);
    EXPECT_EQ(strada->get<Sprite>()->color, GestoreCars::kEvidenziato);
    h().advance(0.3);
    Premi(TastoSbagliato(0));
    ASSERT_TRUE(h().wait_for([&] { return g->indice == 0; }, "the pause"));
    EXPECT_EQ(strada->get<Sprite>()->color, (Color{1, 1, 1, 1})) << "the highlight is cleared";
    ASSERT_TRUE(AspettaProva());
    h().advance(0.7);
    Pianifica();
    g = nullptr;
    ASSERT_TRUE(h().wait_for_scene("Pianificazione"));

    const Inviato inv =
        Invio(R"({"userId":"7","quantita":"2","lunghezzaSequenza":"1","suggerimentiConcessi":"True"})");
    const std::vector<int>&o = inv.onset, &t = inv.tr;
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o, t) << "with one fork the first press is the last";
    // From the arming to the press: the waits of the test and the frames of its taps.
    EXPECT_GE(o[0], 800);
    EXPECT_LT(o[0], 950);
    EXPECT_GE(o[1], 700);
    EXPECT_LT(o[1], 800);
    EXPECT_EQ(inv.dettagli,
              std::string("[") +
                  R"({"numEsercizio":"1","suggerimentoUsato":"True","corretto":"False","onset":")" +
                  std::to_string(o[0]) + R"(","tr":")" + std::to_string(t[0]) + R"("},)" +
                  R"({"numEsercizio":"2","suggerimentoUsato":"False","corretto":"True","onset":")" +
                  std::to_string(o[1]) + R"(","tr":")" + std::to_string(t[1]) + R"("}])");
    EXPECT_EQ(GestorePianificazione::risultati, risultati::Testo({1, 2, &o, &t, risultati::kEsercizi, {}}));
}

TEST_F(CarsTest, WithoutHintsTheButtonNeverShowsAndTheRouteIsNeverLit) {
    Risposte();
    Avvia(1, 1);
    GestoreCars* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    EXPECT_FALSE(g->SuggerimentoMostrato());
    Pianifica();
    ASSERT_TRUE(h().wait_for([&] { return !g->detect; }, "the can"));
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(g->Strada(g->NodoDelPercorso(k), k)->get<Sprite>()->color, (Color{1, 1, 1, 1}));
    g = nullptr;
    ASSERT_TRUE(h().wait_for_scene("Pianificazione"));
    EXPECT_EQ(*h().http().requests()[0].body,
              R"({"userId":"7","quantita":"1","lunghezzaSequenza":"2","suggerimentiConcessi":"False"})");
}

} // namespace
} // namespace nubio::testing
