// Snowman on the app's harness: the snowman's drag machine (onset once per trial, the lid and its sound once
// per drag, a glide home after a release away from the box, the height bounds, a drop that switches off every
// snowman, a second finger that takes nothing), right by a broken look and wrong by the complete one (home
// with rotation cleared and scale 0.8), an old target still broken after a wrong trial, the hint, the record
// and detail bytes and the summary back on the hub.
#include "funzione_esecutiva/snowman/snowman_fixture.h"

#include "engine/animation.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/snowman/regole_snowman.h"
#include "shell/platform/json.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

const std::string kCoperchio = "Audio/Abilità strumentali/FunzioniEsecutive/Attenzione/Snowman/Coperchio";

TEST_F(SnowmanTest, TheSnowmansDragMachine) {
    Avvia({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "0"}});
    GestoreSnowman* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    Object* a = Figura(Distrattore(0));
    Object* b = Figura(Distrattore(1));
    Robot* ra = a->get<Robot>();
    const Vec2 casa = ra->posizioneiniziale;
    EXPECT_EQ(casa, a->world_position().xy());

    // Pressed and dragged away from the box: the lid opens once with its sound, the arrow shows, and the
    // height is held at 4.2 while x follows the pointer.
    Giù(casa);
    EXPECT_EQ(g->listaOnset.size(), 1u) << "the first press of the trial stores the onset";
    EXPECT_TRUE(ra->freccia->active_self());
    Muovi({0, 2});
    Muovi({1, 4.9f});
    EXPECT_NEAR(a->world_position().x, 1, 1e-3);
    EXPECT_NEAR(a->world_position().y, 4.2f, 1e-3);
    Muovi({-1, -4.9f});
    EXPECT_NEAR(a->world_position().y, -4.3f, 1e-3) << "the lower bound is -4.3";
    EXPECT_TRUE(g->coperchio->child(0)->active_self());
    EXPECT_EQ(Suonato(kCoperchio), 1) << "the lid's sound once per drag";
    Su({-1, -4.9f});
    EXPECT_FALSE(g->coperchio->child(0)->active_self()) << "released away from the box, the lid shuts";
    EXPECT_FALSE(ra->freccia->active_self());
    h().advance(2);
    EXPECT_EQ(a->world_position().xy(), casa) << "it glides home";
    EXPECT_EQ(a->get<Sprite>()->sorting_order, Robot::kOrdineCasa);

    // Another snowman pressed in the same trial stores nothing more; its drag opens the lid again.
    Trascina(b, {0, 0});
    EXPECT_EQ(g->listaOnset.size(), 1u);
    EXPECT_EQ(Suonato(kCoperchio), 2);
    EXPECT_EQ(g->Indice(), 0) << "the trial goes on";

    // A snowman held by one finger is dropped into the box; a second finger on another snowman takes
    // nothing, and after the drop no snowman of the shelf can be taken.
    h().advance(2);
    Giù(casa, 1);
    Giù(b->world_position().xy(), 2);
    EXPECT_FALSE(b->get<Robot>()->trascina);
    Muovi(Vec2{6.0f, -1.0f}, 1);
    Muovi(Vec2{6.5f, -1.5f}, 1);
    EXPECT_TRUE(ra->posizionato);
    for (std::size_t i = 0; i < g->Scaffale()->child_count(); ++i)
        EXPECT_FALSE(g->Scaffale()->child(i)->get<Collider>()->enabled) << i;
    Muovi(Vec2{2, 2}, 1);
    EXPECT_NE(a->world_position().xy(), (Vec2{2, 2})) << "a placed snowman no longer follows the pointer";
    Su(Vec2{2, 2}, 2);
    Su(Vec2{2, 2}, 1);
    EXPECT_TRUE(g->coperchio->child(0)->active_self()) << "the lid stays open while the snowman goes in";
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 1; }, "the trial ends"));
    EXPECT_EQ(g->errati, 1) << "a complete snowman is wrong";
    EXPECT_EQ(g->listaTreazione.size(), 1u);
}

TEST_F(SnowmanTest, BrokenIsRightCompleteIsWrongAndAnOldTargetStaysBroken) {
    Risposte();
    Avvia({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "3"}, {"valueDropDownGiocoScelto", "0"}});
    GestoreSnowman* g = Gioco();

    // Trial 1: the target into the box is right; it comes home whole.
    ASSERT_TRUE(AspettaProva());
    Object* t1 = Figura(g->posizioneCasuale);
    EXPECT_TRUE(snowman::ÈRotto(t1->get<Sprite>()->sprite));
    h().advance(0.5);
    Trascina(t1, snowman::kPuntoPlanata);
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 1; }, "trial 1 ends"));
    EXPECT_EQ(g->corretti, 1);
    EXPECT_TRUE(h().app().audio().has_played("Audio/Corretto"));

    // Trial 2: a complete snowman is wrong: it shakes, then comes home upright at scale 0.8.
    ASSERT_TRUE(AspettaProva());
    EXPECT_EQ(t1->get<Sprite>()->sprite, snowman::Aspetto(0));
    const int bersaglio2 = g->posizioneCasuale;
    Object* sbagliato = Figura(Distrattore(0));
    const Vec2 casa = sbagliato->get<Robot>()->posizioneiniziale;
    Trascina(sbagliato, snowman::kPuntoPlanata);
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 2; }, "trial 2 ends"));
    EXPECT_EQ(g->errati, 1);
    EXPECT_TRUE(h().app().audio().has_played("Audio/Errato"));
    h().advance(0.6);
    EXPECT_EQ(sbagliato->world_position().xy(), casa);
    EXPECT_FLOAT_EQ(sbagliato->transform().rotation.z, 0);
    EXPECT_FLOAT_EQ(sbagliato->transform().scale.x, 0.8f);
    EXPECT_FLOAT_EQ(sbagliato->transform().scale.y, 0.8f);

    // Trial 3: the old target is still broken beside the new one; placing it is right.
    ASSERT_TRUE(AspettaProva());
    Object* vecchio = Figura(bersaglio2);
    ASSERT_TRUE(snowman::ÈRotto(vecchio->get<Sprite>()->sprite));
    int rotti = 0;
    for (std::size_t i = 0; i < g->Scaffale()->child_count(); ++i)
        rotti += snowman::ÈRotto(g->Scaffale()->child(i)->get<Sprite>()->sprite);
    EXPECT_EQ(rotti, bersaglio2 == g->posizioneCasuale ? 1 : 2);
    Trascina(vecchio, snowman::kPuntoPlanata);
    ASSERT_TRUE(h().wait_for_scene("FunzioneEsecutiva"));

    const auto r = h().http().requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NE(r[0].url.find("/rua/edu/snowman/esercizio"), std::string::npos);
    EXPECT_EQ(r[0].body,
              R"({"userId":"7","quantita":"3","distrattori":"20","suggerimentiConcessi":"False"})");
    EXPECT_NE(r[1].url.find("/rua/edu/snowman/dati/41/new"), std::string::npos);
    auto d = json_parse(*r[1].body).value();
    ASSERT_EQ(d.size(), 3u);
    const char* corretti[] = {"True", "False", "True"};
    std::vector<int> onset, tr;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d[i]["numEsercizio"], std::to_string(i + 1));
        EXPECT_EQ(d[i]["suggerimentoUsato"], "False");
        EXPECT_EQ(d[i]["corretto"], corretti[i]);
        onset.push_back(std::stoi(d[i]["onset"].get<std::string>()));
        tr.push_back(std::stoi(d[i]["tr"].get<std::string>()));
        // The reaction time covers the drag, the glide and the half second in the box.
        EXPECT_GT(tr[i], onset[i] + 500);
    }
    EXPECT_EQ(*r[1].body,
              std::string("[") +
                  R"({"numEsercizio":"1","suggerimentoUsato":"False","corretto":"True","onset":")" +
                  std::to_string(onset[0]) + R"(","tr":")" + std::to_string(tr[0]) + R"("},)" +
                  R"({"numEsercizio":"2","suggerimentoUsato":"False","corretto":"False","onset":")" +
                  std::to_string(onset[1]) + R"(","tr":")" + std::to_string(tr[1]) + R"("},)" +
                  R"({"numEsercizio":"3","suggerimentoUsato":"False","corretto":"True","onset":")" +
                  std::to_string(onset[2]) + R"(","tr":")" + std::to_string(tr[2]) + R"("}])");
    EXPECT_EQ(GestoreFunzioneEsecutiva::risultati,
              risultati::Testo({2, 3, &onset, &tr, risultati::kEsercizi, {}}));
}

TEST_F(SnowmanTest, TheHintMakesHalfTheOthersVanishAndTheNextTrialBringsThemBack) {
    Avvia({{"difficoltà", "3"}, {"prompt", "1"}, {"quantità", "2"}, {"valueDropDownGiocoScelto", "0"}});
    GestoreSnowman* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    h().tap("Suggerimento");
    ASSERT_TRUE(g->suggerimentoUsatoBody[0]);
    Object* s = g->Scaffale();
    ASSERT_EQ(s->child_count(), 58u);
    int trasparenti = 0;
    for (std::size_t i = 0; i < s->child_count(); ++i) {
        Object* f = s->child(i);
        const bool via = f->get<Sprite>()->color.a == 0;
        trasparenti += via;
        EXPECT_EQ(f->get<Collider>()->enabled, !via) << "a vanished snowman cannot be pressed";
    }
    EXPECT_EQ(trasparenti, 29);
    Object* t = Figura(g->posizioneCasuale);
    EXPECT_GT(t->get<Sprite>()->color.a, 0) << "the target always stays";

    // The hint button is gone for the rest of the trial.
    h().advance(0.5);
    EXPECT_FALSE(g->SuggerimentoMostrato());

    Trascina(t, snowman::kPuntoPlanata);
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 1; }, "trial 1 ends"));
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    for (std::size_t i = 0; i < s->child_count(); ++i)
        EXPECT_FLOAT_EQ(s->child(i)->get<Sprite>()->color.a, 1) << "the next trial shows every snowman again";
    EXPECT_TRUE(g->SuggerimentoMostrato()) << "and the hint again";
    EXPECT_FALSE(g->suggerimentoUsatoBody[1]);
}

} // namespace
} // namespace nubio::testing
