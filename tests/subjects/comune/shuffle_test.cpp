// The school subjects' shuffle: every order of three comes out about equally often, a list of 0 or 1 items
// is left alone, two items trade places about half the time (the step n = 2 is kept, unlike the content
// tables' shuffle), items of any type are kept, and the plain call draws from the injectable random service
// with a new generator each time (a seeded run repeats its orders, two calls in a row differ).
#include "subjects/comune/shuffle.h"

#include "shell/platform/random.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace nubio {
namespace {

TEST(Shuffle, EveryOrderOfThreeComesOutAlike) {
    std::map<std::vector<int>, int> ordini;
    RandomGenerator rng(11);
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v = {0, 1, 2};
        Shuffle(v, rng);
        ++ordini[v];
    }
    ASSERT_EQ(ordini.size(), 6u) << "all six orders of three";
    for (const auto& [ordine, volte] : ordini)
        EXPECT_NEAR(volte, 1000, 150) << ordine[0] << ordine[1] << ordine[2];
}

TEST(Shuffle, ShortListsStayAndTwoItemsSwapAboutHalfTheTime) {
    FakeServices servizi;
    std::vector<int> vuota;
    std::vector<std::string> una = {"Gioconda"};
    for (int i = 0; i < 20; ++i) {
        Shuffle(vuota);
        Shuffle(una);
    }
    EXPECT_TRUE(vuota.empty());
    EXPECT_EQ(una, std::vector<std::string>{"Gioconda"});

    // Over seeded calls from the service, each with a new generator.
    int scambi = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::string> due = {"a", "b"};
        Shuffle(due);
        ASSERT_TRUE((due == std::vector<std::string>{"a", "b"}) ||
                    (due == std::vector<std::string>{"b", "a"}));
        scambi += due[0] == "b";
    }
    EXPECT_NEAR(scambi, 1000, 120);
}

TEST(Shuffle, KeepsEveryItemAndASeededServiceRepeatsItsOrders) {
    struct Opera {
        std::string titolo;
        int piano;
        bool operator==(const Opera&) const = default;
    };
    const std::vector<Opera> prima = {{"Gioconda", 0}, {"Partenone", 1}, {"Colosseo", 2},
                                      {"Ziggurat", 0}, {"Chimera", 1},   {"Bisonte", 2}};
    auto ordini = [&prima] {
        FakeServices servizi; // a seeded random source with its fixed seed
        std::vector<std::vector<Opera>> visti;
        for (int i = 0; i < 5; ++i) {
            std::vector<Opera> v = prima;
            Shuffle(v);
            std::vector<Opera> a = v, b = prima;
            auto perTitolo = [](const Opera& x, const Opera& y) { return x.titolo < y.titolo; };
            std::sort(a.begin(), a.end(), perTitolo);
            std::sort(b.begin(), b.end(), perTitolo);
            EXPECT_EQ(a, b) << "the same items, each once, with their floors";
            visti.push_back(v);
        }
        return visti;
    };
    const auto uno = ordini();
    EXPECT_EQ(uno, ordini()) << "a seeded run repeats its orders";
    EXPECT_NE(uno[0], uno[1]) << "a new generator per call: two calls in a row differ";
}

} // namespace
} // namespace nubio
