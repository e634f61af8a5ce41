// The counting rules as tables: the ranges read from a hand-over, the range buttons' steps, the random pick
// that empties a list, what a press does in each game, the balloons' colours, and the grids that fill as five
// stacks.
#include "games/counting/balloons/regole_balloons.h"
#include "games/counting/regole_counting.h"
#include "games/counting/token/regole_token.h"
#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace nubio {
namespace {

// Calls the counting rules directly, with no scene or app harness, and compares what they return.
// The tables keep each input beside its expected result, and a trace names the row that fails. The
// tests with random draws build a new generator from each seed in a fixed range and check what
// must hold for every order, not one particular order. Both games' press rules take the counts as
// they stand before the press, so every row stands alone.
TEST(CountingRegole, ARangeIsTwoCountsWithin0To20InOrder) {
    struct Caso {
        const char* testo;
        int da, a; // -1: refused
    };
    // Both ends are inclusive and may be equal, hence "0|0" and "20|20" pass. The text must match
    // exactly: a leading space, a comma or a third number is refused. The last row does not fit a
    // 32-bit int and must be refused, not wrapped into a small count.
    const Caso casi[] = {
        {"1|3", 1, 3},    {"0|0", 0, 0},   {"20|20", 20, 20},        {"3|1", -1, -1}, {"0|21", -1, -1},
        {"-1|2", -1, -1}, {"1,3", -1, -1}, {"|3", -1, -1},           {"1|", -1, -1},  {"1|3|5", -1, -1},
        {" 1|3", -1, -1}, {"", -1, -1},    {"99999999999|1", -1, -1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        Result<counting::Intervallo> r = counting::LeggiIntervallo(c.testo);
        // Zero is a valid count, so the row expects success from 0 upwards and refusal only at -1.
        // The error is read only when there is no value.
        ASSERT_EQ(static_cast<bool>(r), c.da >= 0) << (r ? "" : r.error());
        if (r) {
            EXPECT_EQ(r->da, c.da);
            EXPECT_EQ(r->a, c.a);
            // Writing the range back must give the very text it was read from.
            EXPECT_EQ(counting::TestoIntervallo(r->da, r->a), c.testo);
        }
    }
}

TEST(CountingRegole, ARandomPickTakesEveryEntryOnceThenNothing) {
    for (std::uint64_t seme = 1; seme <= 20; ++seme) {
        RandomGenerator rng(seme);
        // PrendiACaso shrinks this list in place, so the same list has to serve all 25 draws.
        std::vector<int> liberi = counting::Sequenza(1, 25);
        std::set<int> presi;
        for (int i = 0; i < 25; ++i) {
            const std::optional<int> n = counting::PrendiACaso(liberi, rng);
            ASSERT_TRUE(n);
            EXPECT_TRUE(presi.insert(*n).second) << "slot " << *n << " taken twice";
            EXPECT_EQ(std::count(liberi.begin(), liberi.end(), *n), 0);
        }
        const std::vector<int> tutti = counting::Sequenza(1, 25);
        EXPECT_EQ(presi, std::set<int>(tutti.begin(), tutti.end()));
        // With nothing left the pick returns no value, which callers have to check before using
        // it.
        EXPECT_FALSE(counting::PrendiACaso(liberi, rng));
    }
}

TEST(BalloonsRegole, WhatAPressDoes) {
    using balloons::Esito;
    using balloons::Pressione;
    struct Caso {
        Pressione p;
        int conteggio, modello, liberi;
        Esito esito;
    };
    // In every row but one the free slots are 25 less the count. The exception, 3 of 5 with 0
    // free, shows that a pump with no slot left is wrong even below the model. At 1 of 1 a pump
    // would pass the model, so it is wrong at once, while a confirm is right.
    const Caso casi[] = {
        {Pressione::Pompa, 0, 1, 25, Esito::Gonfia},       {Pressione::Pompa, 1, 1, 24, Esito::Sbagliata},
        {Pressione::Pompa, 19, 20, 6, Esito::Gonfia},      {Pressione::Pompa, 20, 20, 5, Esito::Sbagliata},
        {Pressione::Pompa, 3, 5, 0, Esito::Sbagliata},     {Pressione::Conferma, 1, 1, 24, Esito::Giusta},
        {Pressione::Conferma, 0, 1, 25, Esito::Sbagliata}, {Pressione::Conferma, 2, 3, 23, Esito::Sbagliata},
        {Pressione::Conferma, 20, 20, 5, Esito::Giusta},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.p) << " " << c.conteggio << "/" << c.modello);
        EXPECT_EQ(balloons::Premi(c.p, c.conteggio, c.modello, c.liberi), c.esito);
    }
}

TEST(BalloonsRegole, NeighbouringSlotsNeverShareAColour) {
    for (int i = 0; i < balloons::kSlot; ++i) {
        // Slots lie in rows of five, so the last of a row has no neighbour to its right: 4 and 5
        // are not compared.
        if (i % 5 < 4) {
            EXPECT_NE(balloons::ColoreDi(i), balloons::ColoreDi(i + 1)) << i;
        }
        if (i + 5 < balloons::kSlot) {
            EXPECT_NE(balloons::ColoreDi(i), balloons::ColoreDi(i + 5)) << i;
        }
    }
}

TEST(TokenRegole, WhatAPressDoes) {
    using token::Pulsante;
    struct Caso {
        Pulsante p;
        int pedine, modello;
        int dopo;
        // Empty while the trial goes on; otherwise whether it ended right.
        std::optional<bool> giusta;
    };
    // An insert is counted even when it ends the trial: 20 of 20 becomes 21 and wrong. Reaching
    // the model, as from 19 to 20, decides nothing until a confirm, and a confirm leaves the count
    // alone.
    const Caso casi[] = {
        {Pulsante::Inserisci, 0, 1, 1, std::nullopt},
        {Pulsante::Inserisci, 1, 1, 2, false},
        {Pulsante::Inserisci, 19, 20, 20, std::nullopt},
        {Pulsante::Inserisci, 20, 20, 21, false},
        {Pulsante::Conferma, 1, 1, 1, true},
        {Pulsante::Conferma, 0, 1, 0, false},
        {Pulsante::Conferma, 2, 3, 2, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.p) << " " << c.pedine << "/" << c.modello);
        const token::Esito e = token::Premi(c.p, c.pedine, c.modello);
        EXPECT_EQ(e.pedine, c.dopo);
        EXPECT_EQ(e.giusta, c.giusta);
    }
}

TEST(TokenRegole, AGridFillsAsFiveStacks) {
    // Whatever the draws, a cell is filled only once the one below it is, every cell exactly once.
    for (std::uint64_t seme = 1; seme <= 200; ++seme) {
        RandomGenerator rng(seme);
        token::GrigliaPile g;
        // An empty grid offers only its bottom row, one cell for each stack.
        EXPECT_EQ(g.Aperte(), (std::vector<int>{0, 1, 2, 3, 4}));
        std::set<int> piene;
        for (int i = 0; i < token::kCelle; ++i) {
            const std::optional<int> c = g.Riempi(rng);
            ASSERT_TRUE(c);
            // The cell below is five less, so cell 12 needs 7, which in turn needed 2.
            ASSERT_TRUE(*c < 5 || piene.count(*c - 5)) << "cell " << *c << " over an empty cell";
            ASSERT_TRUE(piene.insert(*c).second) << "cell " << *c << " filled twice";
        }
        // The loop has made kCelle distinct fills, so one more must give no cell.
        EXPECT_FALSE(g.Riempi(rng)) << "a full grid has no open cell";
    }
}

} // namespace
} // namespace nubio
