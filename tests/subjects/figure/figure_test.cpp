// The figures exercise on the app's harness: the board of the level with the kinds asked for, the strikers'
// labels and layout, the sixth right strike, a wrong kind after 2 s of green, a release that strikes
// nothing, a second striker refused mid-strike, the hint's tints and the summary.
#include "figure_fixture.h"

#include "engine/world/sprite.h"
#include "subjects/figure/regole_figure.h"

namespace nubio::testing {
namespace {

using Figure = FigureTest;

TEST_F(Figure, LevelZeroOneFigureStruckSixTimesIsRight) {
    Avvia("RiconosciLeFigure", Chiavi("0", "Cerchio", "0", "0", "1"));
    ASSERT_TRUE(AspettaTabellone());
    GestoreRiconosciLeFigure* g = Gioco();
    ASSERT_EQ(g->CaselleTabellone().size(), 9u);
    EXPECT_TRUE(g->livelli[0]->active_self());
    EXPECT_FALSE(g->livelli[1]->active_self());
    EXPECT_EQ(g->etichette[0]->text, "CERCHIO");
    EXPECT_TRUE(g->cassini[0]->object()->active_self());
    EXPECT_FALSE(g->cassini[1]->object()->active_self());
    EXPECT_FALSE(g->cassini[2]->object()->active_self());
    EXPECT_NEAR(g->cassini[0]->Posizione().x, 0, 1e-4f) << "a single striker stands in the middle";
    std::vector<Object*> cerchi = Con("cerchio");
    ASSERT_EQ(cerchi.size(), 6u);
    // The three others are distractors of the class: plane figures other than the circle.
    for (Object* c : g->CaselleTabellone()) {
        const std::string n = GestoreRiconosciLeFigure::NomeImmagine(c);
        EXPECT_TRUE(n == "cerchio" || n == "esagono" || n == "pentagono" || n == "quadrato" ||
                    n == "rettangolo")
            << n;
    }
    // A release far from every slot counts nothing and the striker goes home.
    Porta(0, {7, -3.5f});
    ASSERT_TRUE(AspettaTabellone());
    EXPECT_EQ(g->eliminati, 0);
    for (std::size_t i = 0; i < cerchi.size(); ++i) {
        SCOPED_TRACE(i);
        Colpisci(0, cerchi[i]);
        ASSERT_TRUE(h().wait_for([&] { return !cerchi[i]->active_self(); }, "the struck slot gone"));
        if (i + 1 < cerchi.size()) {
            ASSERT_TRUE(AspettaTabellone());
            EXPECT_EQ(g->eliminati, static_cast<int>(i + 1));
            EXPECT_EQ(g->corretti, 0) << "not before the sixth";
        }
    }
    EXPECT_EQ(g->corretti, 1);
    EXPECT_TRUE(h().wait_for_scene("RiconosciLeFigureParametri"));
    h().advance(0.2);
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 1/1");
}

TEST_F(Figure, AWrongKindShowsGreenThenLosesAndASecondStrikerIsRefused) {
    Avvia("RiconosciLeFigure", Chiavi("0", "Cubo, Cono", "1", "0", "2"));
    ASSERT_TRUE(AspettaTabellone());
    GestoreRiconosciLeFigure* g = Gioco();
    EXPECT_EQ(g->etichette[0]->text, "CUBO");
    EXPECT_EQ(g->etichette[1]->text, "CONO");
    EXPECT_FALSE(g->cassini[2]->object()->active_self());
    EXPECT_EQ(Con("cubo").size(), 3u);
    EXPECT_EQ(Con("cono").size(), 3u);
    // The first striker onto a cone: a wrong kind.
    Object* cono = Con("cono")[0];
    Colpisci(0, cono);
    ASSERT_TRUE(h().wait_for([&] { return !cono->active_self(); }, "the struck cone"));
    for (Object* c : Con("cubo"))
        EXPECT_EQ(c->get<Sprite>()->color, (Color{0, 1, 0, 1})) << "the cubes show in green";
    EXPECT_EQ(g->errati, 0) << "the verdict waits for the green";
    // Meanwhile the second striker strikes nothing: its collider is off and a drag counts nothing.
    EXPECT_FALSE(g->cassini[1]->collisore->enabled);
    EXPECT_TRUE(g->CassiniBloccati());
    h().advance(2.1);
    EXPECT_EQ(g->errati, 1);
    EXPECT_EQ(g->corretti, 0);
    // The next board is white again and the strikers are free.
    ASSERT_TRUE(AspettaTabellone());
    for (Object* c : g->CaselleTabellone())
        EXPECT_EQ(c->get<Sprite>()->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(g->corretti + g->errati, 1) << "one verdict for the trial";
}

TEST_F(Figure, TheHintTintsEveryFigureUntilTheNextBoard) {
    Avvia("RiconosciLeFigure", Chiavi("1", "Cerchio, Quadrato", "2", "2", "2"));
    ASSERT_TRUE(AspettaTabellone());
    GestoreRiconosciLeFigure* g = Gioco();
    ASSERT_EQ(g->CaselleTabellone().size(), 25u);
    EXPECT_EQ(Con("cerchio").size(), 9u);
    EXPECT_EQ(Con("quadrato").size(), 9u);
    ASSERT_TRUE(h().wait_for([&] { return g->SuggerimentoMostrato(); }, "the hint button"));
    h().advance(0.6);
    h().tap("Suggerimento");
    for (Object* c : g->CaselleTabellone())
        EXPECT_EQ(c->get<Sprite>()->color, figure::Tinta(GestoreRiconosciLeFigure::NomeImmagine(c)));
    EXPECT_EQ(Con("cerchio")[0]->get<Sprite>()->color, Color::rgb255(100, 100, 255));
    // Every slot of the largest board lies within y 4.0.
    for (Object* c : g->CaselleTabellone())
        EXPECT_LE(c->world_position().y + c->get<Sprite>()->size.y / 2, 4.0f + 1e-4f);
}

TEST_F(Figure, WithoutHintsTheButtonNeverShowsAndAForeignNameIsABrokenHandOver) {
    Avvia("RiconosciLeFigure", Chiavi("0", "Cerchio", "0", "1", "1"));
    ASSERT_TRUE(AspettaTabellone());
    h().advance(1);
    EXPECT_FALSE(Gioco()->SuggerimentoMostrato());
    EXPECT_EQ(Gioco()->CaselleTabellone().size(), 16u);
    Avvia("RiconosciLeFigure", Chiavi("0", "Cubo", "0", "0", "1"));
    EXPECT_TRUE(h().wait_for_scene("RiconosciLeFigureParametri"));
}

} // namespace
} // namespace nubio::testing
