// Sweets on the app's harness: a wrong first drop, two copies at level 3 (heart without sound, then the right
// sound), the onset at the first touch even without a drop, a sweet released away from the child flying home
// and bobbing again, the hint (half the cells, never a copy; no hint during a flight; back after a partial
// right drop only while still unused), no hints at all, the detector's pitch and sound, and the record and
// detail bytes with the summary back on the hub.
#include "funzione_esecutiva/sweets/sweets_fixture.h"

#include "engine/world/collider.h"
#include "shell/platform/json.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

const std::string kRivelatore = "Audio/Abilità strumentali/FunzioniEsecutive/Attenzione/Sweets/Rivelatore";

TEST_F(SweetsTest, AWrongFirstDropEndsTheTrialAndTheCopiesDisappear) {
    Avvia({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "1"}});
    GestoreSweets* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    EXPECT_EQ(Contate([this](Object* c) { return Mostra(c, Pensato()); }), 7);
    h().advance(0.4);
    Object* d = Distrattore(0);
    AlBambino(d);
    // Decided at once: nothing can be taken, the others go, the bubble and its sweet are hidden.
    EXPECT_EQ(Contate([](Object* c) { return c->get<Collider>()->enabled; }), 0);
    EXPECT_FALSE(g->bambino->child(0)->active_self());
    EXPECT_FALSE(g->bambino->child(1)->active_self());
    h().advance(0.5);
    EXPECT_EQ(
        Contate([this](Object* c) { return Mostra(c, Pensato()) && c->get<Sprite>()->color.a > 0.01f; }), 0)
        << "the copies still in the matrix disappear";
    ASSERT_TRUE(h().wait_for([&] { return g->errati == 1; }, "the judging"));
    EXPECT_EQ(g->listaOnset.size(), 1u);
    ASSERT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_GE(g->listaTreazione[0], g->listaOnset[0] + 500) << "the flight and the half second in the bag";
    EXPECT_EQ(g->bambino->child(2)->get<Sprite>()->sprite, GestoreSweets::kCroce);
    EXPECT_TRUE(h().app().audio().has_played("Audio/Errato"));
    EXPECT_FALSE(d->get<Sprite>()->enabled) << "the dropped sweet's cell loses its picture";
}

TEST_F(SweetsTest, TwoCopiesAtLevelThreeHeartWithoutSoundThenRight) {
    Avvia({{"difficoltà", "3"}, {"prompt", "1"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "1"}});
    GestoreSweets* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    ASSERT_EQ(Matrice()->child_count(), 70u);
    EXPECT_EQ(Contate([this](Object* c) { return Mostra(c, Pensato()); }), 2);
    h().advance(0.4);
    Object* hint = h().find("Suggerimento");
    EXPECT_TRUE(ui::ÈInteragibile(hint));

    AlBambino(Copia(0));
    EXPECT_FALSE(ui::ÈInteragibile(hint)) << "no hint while a sweet flies to the bag";
    ASSERT_TRUE(h().wait_for([&] { return g->trovati == 1; }, "the first copy lands"));
    EXPECT_EQ(g->bambino->child(2)->get<Sprite>()->sprite, GestoreSweets::kCuore);
    EXPECT_FALSE(h().app().audio().has_played("Audio/Corretto")) << "no sound for a copy that leaves copies";
    EXPECT_TRUE(g->ProvaAperta());
    EXPECT_TRUE(ui::ÈInteragibile(hint)) << "the unused hint can be pressed again";

    AlBambino(Copia(0));
    ASSERT_TRUE(h().wait_for([&] { return g->corretti == 1; }, "the second copy lands"));
    EXPECT_TRUE(h().app().audio().has_played("Audio/Corretto"));
    EXPECT_TRUE(g->correttoUsatoBody[0]);
    // The next trial comes 2 s later (after its own 2 s bubble).
    h().advance(1.9);
    EXPECT_FALSE(g->ProvaAperta());
    ASSERT_TRUE(AspettaProva());
}

TEST_F(SweetsTest, TheOnsetComesAtTheFirstTouchAndAReleasedSweetFliesHomeAndBobs) {
    Avvia({{"difficoltà", "1"}, {"prompt", "0"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "1"}});
    GestoreSweets* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(1.0);
    Object* c = Distrattore(2);
    auto* pezzo = c->get<Caramella>();
    const Vec2 casa = pezzo->posizioneiniziale;
    Trascina(c, {1.5f, 0.5f});
    ASSERT_EQ(g->listaOnset.size(), 1u);
    EXPECT_GE(g->listaOnset[0], 1000);
    EXPECT_LT(g->listaOnset[0], 1300);
    EXPECT_FLOAT_EQ(c->transform().scale.x, 0.8f);
    h().advance(1.5);
    EXPECT_FALSE(pezzo->riposiziona);
    EXPECT_NEAR(c->world_position().x, casa.x, 1e-4);
    EXPECT_NEAR(c->world_position().y, casa.y, 1.f / 25 + 1e-4) << "it bobs about its home";
    // A second touch in the same trial stores no second onset; the trial goes on.
    Trascina(Distrattore(3), {1.0f, -1.0f});
    EXPECT_EQ(g->listaOnset.size(), 1u);
    EXPECT_TRUE(g->ProvaAperta());
    EXPECT_TRUE(g->treazioneattivo);
}

TEST_F(SweetsTest, TheHintHidesHalfTheCellsOnceAndStaysUsedAfterAPartialRightDrop) {
    Avvia({{"difficoltà", "0"}, {"prompt", "1"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "1"}});
    GestoreSweets* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    h().tap("Suggerimento");
    EXPECT_TRUE(g->suggerimentoUsatoBody[0]);
    EXPECT_EQ(Contate([](Object* c) { return !c->active_self(); }), 12);
    EXPECT_EQ(Contate([this](Object* c) { return Mostra(c, Pensato()); }), 7) << "no copy is hidden";

    // A partial right drop: the used hint stays untappable, and its action changes nothing.
    AlBambino(Copia(0));
    ASSERT_TRUE(h().wait_for([&] { return g->trovati == 1; }, "the copy lands"));
    h().advance(0.3);
    EXPECT_FALSE(ui::ÈInteragibile(h().find("Suggerimento")));
    g->AttivaSuggerimento();
    EXPECT_EQ(Contate([](Object* c) { return !c->active_self(); }), 12);

    // The wrong sweet ends the trial; the next trial has its hint again, usable.
    AlBambino(Distrattore(0));
    ASSERT_TRUE(h().wait_for([&] { return g->errati == 1; }, "trial 1 ends"));
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    EXPECT_TRUE(ui::ÈInteragibile(h().find("Suggerimento")));
    EXPECT_EQ(Contate([](Object* c) { return !c->active_self(); }), 0);
    h().tap("Suggerimento");
    EXPECT_TRUE(g->suggerimentoUsatoBody[1]);
}

TEST_F(SweetsTest, WithoutHintsTheButtonNeverShowsAndTheRecordSaysSo) {
    Risposte();
    Avvia({{"difficoltà", "2"}, {"prompt", "0"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "1"}});
    GestoreSweets* g = Gioco();
    for (int prova = 0; prova < 2; ++prova) {
        ASSERT_TRUE(AspettaProva());
        h().advance(0.5);
        EXPECT_FALSE(g->SuggerimentoMostrato());
        if (prova == 0)
            for (int i = 0; i < 3; ++i) {
                AlBambino(Copia(0));
                ASSERT_TRUE(h().wait_for([&] { return g->trovati == i + 1; }, "a copy lands"));
            }
        else
            AlBambino(Distrattore(0));
    }
    ASSERT_TRUE(h().wait_for_scene("FunzioneEsecutiva"));
    const auto r = h().http().requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NE(r[0].url.find("/rua/edu/sweets/esercizio"), std::string::npos);
    EXPECT_EQ(r[0].body, R"({"userId":"7","quantita":"2","stimoli":"50","suggerimentiConcessi":"False"})");
    EXPECT_NE(r[1].url.find("/rua/edu/sweets/dati/41/new"), std::string::npos);
    auto d = json_parse(*r[1].body).value();
    ASSERT_EQ(d.size(), 2u);
    std::vector<int> onset, tr;
    for (const auto& x : d) {
        onset.push_back(std::stoi(x["onset"].get<std::string>()));
        tr.push_back(std::stoi(x["tr"].get<std::string>()));
    }
    EXPECT_EQ(*r[1].body,
              R"([{"numEsercizio":"1","suggerimentoUsato":"False","corretto":"True","onset":")" +
                  std::to_string(onset[0]) + R"(","tr":")" + std::to_string(tr[0]) +
                  R"("},{"numEsercizio":"2","suggerimentoUsato":"False","corretto":"False","onset":")" +
                  std::to_string(onset[1]) + R"(","tr":")" + std::to_string(tr[1]) + R"("}])");
    EXPECT_EQ(GestoreFunzioneEsecutiva::risultati,
              risultati::Testo({1, 2, &onset, &tr, risultati::kEsercizi, {}}));
}

TEST_F(SweetsTest, TheDetectorsSoundRisesNearACopyAndStopsWhenLetGo) {
    Avvia({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "1"}});
    Object* sat = h().find("SatelliteDetector");
    auto* d = sat->get<SatelliteDetector>();
    const Vec2 casa = d->posizioneiniziale;
    // During the bubble no copy is shown: the pitch is 1.5.
    h().advance(0.5);
    Giù(sat->world_position().xy());
    Muovi({2, 2});
    EXPECT_TRUE(d->suono->is_playing());
    EXPECT_FLOAT_EQ(d->distanza, 0);
    EXPECT_FLOAT_EQ(d->suono->pitch, 1.5f);
    Su({2, 2});
    EXPECT_FALSE(d->suono->is_playing());

    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    // Its dish (0.5 left, 0.5 up) right on a copy: 1.5; 5 units to the right of the copy: lower.
    const Vec2 copia = Copia(0)->world_position().xy();
    Giù(sat->world_position().xy());
    Muovi(copia - sweets::kSensore);
    EXPECT_NEAR(d->distanza, 0, 0.01);
    EXPECT_NEAR(d->suono->pitch, 1.5f, 0.001);
    Muovi(copia - sweets::kSensore + Vec2{0, -4.0f});
    EXPECT_GT(d->distanza, 0);
    EXPECT_LE(d->distanza, 4.0f + 1e-3f);
    EXPECT_NEAR(d->suono->pitch, 1.5f - d->distanza / 10, 1e-4);
    h().frames(2);
    EXPECT_FALSE(h().app().audio().pitches_of(kRivelatore).empty()) << "the playing sound takes the pitch";
    Su(copia);
    h().advance(2);
    EXPECT_NEAR(sat->world_position().x, casa.x, 1e-3) << "it springs back home";
    EXPECT_NEAR(sat->world_position().y, casa.y, 1.f / 25 + 1e-3);
    EXPECT_FALSE(h().app().audio().pitches_of(kRivelatore).empty());
}

} // namespace
} // namespace nubio::testing
