// The figures exercise's rules as tables: the boards by level, class and choice (the kinds asked for take
// turns, distractors only from the class less the chosen ones), the draw onto the slots, the strikers'
// layouts, the nearest-slot rule (ties, a hidden nearest, 0.7), the tints and the handed-over names.
#include "subjects/figure/regole_figure.h"

#include "shell/esercizio/scelta_multipla.h"
#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace nubio::testing {
namespace {

using namespace figure;

// Checks each level's counts first, then draws fifty boards per case, since the pool and its
// placing are random and one draw would prove little.
TEST(RegoleFigure, BoardsByLevelClassAndChoice) {
    struct Caso {
        int livello, classe;
        std::vector<std::string> scelte;
        int caselle, richieste;
        std::vector<std::string> distrattori;
    };
    // The counts leave 3, 4 and 7 distractors for levels 0, 1 and 2, as 9 - 6, 16 - 12 and 25 -
    // 18. Class 0 holds the plane figures, class 1 the solids and class 2 both. Each number of
    // asked slots divides evenly by one, two or three choices: at level 2 three kinds get 6 slots
    // each.
    const std::vector<Caso> casi{
        {0, 0, {"Cerchio"}, 9, 6, {"Esagono", "Pentagono", "Quadrato", "Rettangolo"}},
        {0, 1, {"Cubo", "Cono"}, 9, 6, {"Cilindro", "Piramide", "Prisma"}},
        {1, 1, {"Prisma"}, 16, 12, {"Cilindro", "Cono", "Cubo", "Piramide"}},
        {2,
         2,
         {"Cerchio", "Cubo", "Prisma"},
         25,
         18,
         {"Esagono", "Pentagono", "Quadrato", "Rettangolo", "Cilindro", "Cono", "Piramide"}},
    };
    // A fixed seed, so a failing draw comes back on the next run.
    RandomGenerator rng(11);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.livello * 10 + c.classe);
        EXPECT_EQ(Caselle(c.livello), c.caselle);
        EXPECT_EQ(Richieste(c.livello), c.richieste);
        const std::vector<std::string> possibili = PossibiliDistrattori(c.classe, c.scelte);
        // The order counts too: the distractors keep the class's own order once the chosen names
        // are taken out.
        EXPECT_EQ(possibili, c.distrattori);
        for (int prova = 0; prova < 50; ++prova) {
            const std::vector<std::string> pool = Pool(c.scelte, possibili, c.livello, rng);
            ASSERT_EQ(static_cast<int>(pool.size()), c.caselle);
            // The pool lists the distractors first and the asked kinds after them. At level 0 with
            // Cubo and Cono, entries 0 to 2 are distractors and entries 3 to 8 alternate Cubo,
            // Cono, Cubo and so on.
            const int d = Distrattori(c.livello);
            for (int i = 0; i < d; ++i)
                EXPECT_NE(std::find(possibili.begin(), possibili.end(), pool[static_cast<std::size_t>(i)]),
                          possibili.end());
            // The kinds asked for take turns: each the same number of times.
            for (int i = d; i < c.caselle; ++i)
                EXPECT_EQ(pool[static_cast<std::size_t>(i)],
                          c.scelte[static_cast<std::size_t>(i - d) % c.scelte.size()]);
            // Drawn onto the slots, the board holds exactly the pool.
            std::vector<std::string> slot = Distribuisci(pool, c.caselle, rng);
            // Both lists are sorted because the draw may change the order but not how often each
            // name occurs.
            std::vector<std::string> a = pool;
            std::sort(a.begin(), a.end());
            std::sort(slot.begin(), slot.end());
            EXPECT_EQ(slot, a);
        }
    }
}

TEST(RegoleFigure, DistractorsRepeatAndTheDrawShufflesTheSlots) {
    RandomGenerator rng(3);
    std::map<std::string, int> volte;
    bool ripetuto = false, mescolato = false;
    for (int prova = 0; prova < 200; ++prova) {
        const auto pool = Pool({"Cerchio"}, PossibiliDistrattori(0, {"Cerchio"}), 0, rng);
        // Level 0 has just three distractors, at the front of the pool, so these three comparisons
        // cover every pair.
        ripetuto = ripetuto || pool[0] == pool[1] || pool[1] == pool[2] || pool[0] == pool[2];
        const auto slot = Distribuisci(pool, 9, rng);
        // One board out of 200 that differs from its pool is enough, as a shuffle may now and then
        // return the same order.
        mescolato = mescolato || slot != pool;
        for (int i = 0; i < 3; ++i)
            ++volte[pool[static_cast<std::size_t>(i)]];
    }
    EXPECT_TRUE(ripetuto) << "a distractor kind may come more than once";
    EXPECT_TRUE(mescolato);
    // The map has one key per kind drawn. After 600 draws Esagono, Pentagono, Quadrato and
    // Rettangolo must all have come up, and nothing else.
    EXPECT_EQ(volte.size(), 4u) << "every other plane figure serves";
}

TEST(RegoleFigure, HandedOverNames) {
    // The handed-over "figure" is the multi-select popup's label.
    EXPECT_EQ(scelta_multipla::Pezzi("Cerchio, Esagono, Pentagono"),
              (std::vector<std::string>{"Cerchio", "Esagono", "Pentagono"}));
    EXPECT_TRUE(scelta_multipla::Pezzi("").empty());
    struct Caso {
        const char* testo;
        int classe;
        bool valida;
    };
    // A choice is valid only if its names belong to the class, are spelled with their capital and
    // number no more than three. Cubo is therefore refused in class 0 but accepted in class 2,
    // beside Cerchio.
    const Caso casi[] = {{"Cerchio", 0, true},
                         {"Cubo, Cono", 1, true},
                         {"Cubo", 0, false},
                         {"Cerchio, Cubo", 2, true},
                         {"", 0, false},
                         {"cerchio", 0, false},
                         {"Cerchio, Esagono, Pentagono, Quadrato", 0, false}};
    for (const Caso& c : casi)
        EXPECT_EQ(SceltaValida(scelta_multipla::Pezzi(c.testo), c.classe), c.valida) << c.testo << " " << c.classe;
}

TEST(RegoleFigure, StrikerLayouts) {
    const std::vector<Vec2> case_{{-5, -3.7f}, {0, -3.7f}, {5, -3.7f}};
    // The homes lie at -3.7 and the label's height is -3.8, so the expected positions show which
    // of the two was used: two or three strikers keep their homes, while a lone one takes the
    // label's height.
    auto tre = PostiCassini(3, case_, -3.8f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tre[static_cast<std::size_t>(i)].visibile);
        EXPECT_EQ(tre[static_cast<std::size_t>(i)].posizione, case_[static_cast<std::size_t>(i)]);
    }
    // The result keeps three entries whatever the count, and the spare ones at the end are marked
    // not visible.
    auto due = PostiCassini(2, case_, -3.8f);
    EXPECT_EQ(due[0].posizione, case_[0]);
    EXPECT_EQ(due[1].posizione, case_[2]) << "the second takes the third's place";
    EXPECT_FALSE(due[2].visibile);
    auto uno = PostiCassini(1, case_, -3.8f);
    EXPECT_EQ(uno[0].posizione, (Vec2{0, -3.8f})) << "centred at the label's height";
    EXPECT_FALSE(uno[1].visibile);
    EXPECT_FALSE(uno[2].visibile);
}

TEST(RegoleFigure, TheNearestSlot) {
    // Each slot is a position and whether it is shown. The third is hidden, and it still takes
    // part in the search for the nearest.
    const std::vector<Casella> caselle{{{0, 0}, true}, {{2, 0}, true}, {{1, 2}, false}, {{4, 0}, true}};
    struct Caso {
        Vec2 punto;
        // The index of the struck slot in the list, or no value when the release strikes nothing.
        std::optional<int> colpita;
    };
    // The point (1.9, 0.5) is about 0.51 from slot 1 and strikes it. At (2.69, 0) the distance is
    // 0.69, still inside the reach.
    const Caso casi[] = {
        {{0.3f, 0.2f}, 0},         {{1.9f, 0.5f}, 1},
        {{1, 1.8f}, std::nullopt}, // the nearest is hidden: nothing, not the shown one behind it
        {{2.69f, 0}, 1},           {{2.7f, 0}, std::nullopt}, // 0.7 away is not nearer than 0.7
        {{4, 0.69f}, 3},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Colpita(caselle, c.punto), c.colpita) << c.punto.x << ", " << c.punto.y;
    EXPECT_EQ(Colpita({}, {0, 0}), std::nullopt);
    // A tie: the first wins, shown or not.
    EXPECT_EQ(Colpita({{{0, 0}, true}, {{1, 0}, true}}, {0.5f, 0}), 0);
    // The shown slot is 0.5 away, well within 0.7, and is still not struck: the hidden one comes
    // first in the list, keeps the tie and blocks the release. Skipping hidden slots during the
    // search would give 1 here.
    EXPECT_EQ(Colpita({{{0, 0}, false}, {{1, 0}, true}}, {0.5f, 0}), std::nullopt);
}

TEST(RegoleFigure, Tints) {
    struct Caso {
        const char* nome;
        int r, g, b;
    };
    // Names are in lower case, the form in which the board's pictures are compared. The cone's
    // tint is full white, the same colour a slot has without a hint, so a cone looks unchanged
    // when the hint is on.
    const Caso casi[] = {{"cerchio", 100, 100, 255},
                         {"esagono", 255, 100, 100},
                         {"pentagono", 100, 255, 100},
                         {"quadrato", 255, 255, 150},
                         {"rettangolo", 255, 200, 100},
                         {"cilindro", 255, 220, 230},
                         {"cono", 255, 255, 255},
                         {"cubo", 180, 100, 180},
                         {"piramide", 100, 255, 255},
                         {"prisma", 255, 215, 100},
                         {"", 255, 215, 100}};
    for (const Caso& c : casi) {
        const Color t = Tinta(c.nome);
        EXPECT_EQ(t, Color::rgb255(c.r, c.g, c.b)) << c.nome;
    }
    // The two conversions join the three spellings in use: Cerchio in the hand-over, CERCHIO on
    // the striker's label and cerchio as the picture's name.
    EXPECT_EQ(Maiuscolo("Rettangolo"), "RETTANGOLO");
    EXPECT_EQ(Minuscolo("Piramide"), "piramide");
}

} // namespace
} // namespace nubio::testing
