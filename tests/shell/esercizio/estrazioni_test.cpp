// The trial games' shared draws: one entry taken at random leaves the others in their order and reaches every
// entry alike; a hint's draw never takes more than there is nor one candidate twice and
// reaches every candidate alike; the uniform shuffle keeps every entry and gives every order, the first two
// entries' swap included.
#include "shell/esercizio/estrazioni.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

namespace nubio::estrazioni {
namespace {

TEST(Estrazioni, OneTakenAtRandomLeavesTheOthersInOrderAndReachesEachAlike) {
    std::map<std::string, int> volte;
    RandomGenerator rng(5);
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::string> pool = {"a", "b", "c"};
        const std::string presa = PrendiUna(pool, rng);
        std::vector<std::string> resto = {"a", "b", "c"};
        std::erase(resto, presa);
        ASSERT_EQ(pool, resto) << presa;
        ++volte[presa];
    }
    ASSERT_EQ(volte.size(), 3u);
    for (const auto& [v, n] : volte)
        EXPECT_NEAR(n, 1000, 150) << v;
    // The entry taken is the one at the index a generator of the same seed draws.
    RandomGenerator a(9);
    RandomGenerator b(9);
    std::vector<int> pool = {10, 11, 12, 13};
    EXPECT_EQ(PrendiUna(pool, a), 10 + static_cast<int>(Indice(4, b)));
}

TEST(Estrazioni, AHintsDrawTakesAtMostWhatThereIsAndNeverOneTwice) {
    struct Caso {
        std::vector<int> candidati;
        int quanti;
        std::size_t attesi;
    };
    const Caso casi[] = {
        {{1, 2, 4, 5, 6, 7, 8}, 4, 4}, // Plane at eight houses: four of the seven wrong ones
        {{0, 2}, 1, 1},                // three houses: one of the two wrong ones
        {{3, 9, 11}, 12, 3},           // asked for more than remain: all of them, no overrun
        {{}, 5, 0},
        {{4, 5}, 0, 0},
        {{4, 5}, -1, 0},
    };
    for (const Caso& c : casi) {
        for (std::uint64_t seme = 1; seme <= 30; ++seme) {
            RandomGenerator rng(seme);
            const std::vector<int> p = Pesca(c.candidati, c.quanti, rng);
            ASSERT_EQ(p.size(), c.attesi) << c.quanti;
            EXPECT_EQ(std::set<int>(p.begin(), p.end()).size(), p.size()) << "one candidate twice";
            for (int v : p)
                EXPECT_NE(std::find(c.candidati.begin(), c.candidati.end(), v), c.candidati.end()) << v;
        }
    }
    // Every candidate is drawn about as often: 6000 draws of 2 among 6 give each about 2000.
    std::map<int, int> volte;
    RandomGenerator rng(7);
    for (int i = 0; i < 6000; ++i)
        for (int v : Pesca({10, 11, 12, 13, 14, 15}, 2, rng))
            ++volte[v];
    ASSERT_EQ(volte.size(), 6u);
    for (const auto& [v, n] : volte)
        EXPECT_NEAR(n, 2000, 200) << v;
}

TEST(Estrazioni, TheShuffleKeepsEveryEntryAndGivesEveryOrderAlike) {
    std::map<std::array<int, 3>, int> ordini;
    RandomGenerator rng(3);
    for (int i = 0; i < 6000; ++i) {
        std::array<int, 3> a = {0, 1, 2};
        Mescola(a, rng);
        ++ordini[a];
    }
    ASSERT_EQ(ordini.size(), 6u) << "every order of three comes out";
    for (const auto& [o, n] : ordini)
        EXPECT_NEAR(n, 1000, 150);
    EXPECT_GT((ordini[{1, 0, 2}]), 0) << "the first two entries trade places too";

    std::array<int, 10> dieci = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
    Mescola(dieci, rng);
    EXPECT_EQ(std::count(dieci.begin(), dieci.end(), 2), 5);
    std::array<int, 1> uno = {4};
    Mescola(uno, rng);
    EXPECT_EQ(uno[0], 4);
    Mescola(std::span<int>(), rng);
}

} // namespace
} // namespace nubio::estrazioni
