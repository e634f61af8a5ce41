// Plane's rules as tables: the eight colours, the houses and their places per level, the one-to-one draw of
// places, the banners' distinct colours, the asked position, the right house by colour, the hint's draw and
// the balloon's glide.
#include "games/funzione_esecutiva/plane/regole_plane.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace nubio::plane {
namespace {

// Colours are numbered from 1, so row c - 1 of the table holds colour c. All 64 ordered pairs go
// through StessoColore, which may say yes just where c equals d: if two colours counted as the
// same, two houses could both pass for the right one.
TEST(PlaneRegole, EightDistinctColoursAsTheBannersShowThem) {
    const int rgb[8][3] = {{156, 204, 101}, {0, 0, 0},      {239, 83, 80},  {255, 238, 88},
                           {126, 87, 194},  {255, 183, 77}, {41, 182, 246}, {240, 98, 146}};
    for (int c = 1; c <= 8; ++c) {
        const Color atteso = Color::rgb255(rgb[c - 1][0], rgb[c - 1][1], rgb[c - 1][2]);
        EXPECT_EQ(Colore(c), atteso) << c;
        EXPECT_FLOAT_EQ(Colore(c).a, 1);
        for (int d = 1; d <= 8; ++d)
            EXPECT_EQ(StessoColore(Colore(c), Colore(d)), c == d) << c << " " << d;
    }
    // The red channel is off by 1e-6, a difference a float keeps at this size, so an exact
    // comparison would fail here: StessoColore has to allow a small tolerance.
    EXPECT_TRUE(StessoColore(Colore(7), Color{41 / 255.f + 1e-6f, 182 / 255.f, 246 / 255.f, 1}));
    EXPECT_FALSE(StessoColore(Colore(7), Colore(7).with_alpha(0.5f))) << "alpha counts too";
}

TEST(PlaneRegole, HousesAndTheirPlacesPerLevelAssignedOneToOneAndEveryAssignmentAlike) {
    struct Caso {
        int livello, case_;
    };
    for (const Caso c : {Caso{0, 3}, Caso{1, 5}, Caso{2, 6}, Caso{3, 8}}) {
        SCOPED_TRACE(c.livello);
        EXPECT_EQ(Lunghezza(c.livello), c.case_);
        const std::vector<Vec2> posti = Posizioni(c.livello);
        ASSERT_EQ(static_cast<int>(posti.size()), c.case_);
        // Vec2 becomes a pair because std::set needs an ordering. The floats are compared exactly,
        // so the draw must hand out the places unaltered.
        auto chiave = [](Vec2 p) { return std::make_pair(p.x, p.y); };
        std::set<std::pair<float, float>> attesi;
        for (Vec2 p : posti)
            attesi.insert(chiave(p));
        EXPECT_EQ(static_cast<int>(attesi.size()), c.case_) << "one house per place";
        // A place given twice among the houses would leave another one out, and the set of drawn
        // places would no longer equal the expected one.
        for (std::uint64_t seme = 1; seme <= 10; ++seme) {
            RandomGenerator rng(seme);
            std::set<std::pair<float, float>> dati;
            for (Vec2 p : AssegnaPosizioni(c.livello, rng))
                dati.insert(chiave(p));
            EXPECT_EQ(dati, attesi);
        }
    }
    // Pins one entry by index, since the sets above don't notice a change in the order of the
    // list.
    EXPECT_EQ(Posizioni(3)[4], (Vec2{-7.5f, -1.5f}));
    // Levels out of range are held to the nearest end: -2 counts as level 0 with 3 houses, 8 as
    // level 3 with 8.
    EXPECT_EQ(Lunghezza(-2), 3);
    EXPECT_EQ(Lunghezza(8), 8);
    // The three places of level 0 go to the three houses in each of the six ways about equally often.
    std::map<std::vector<float>, int> modi;
    RandomGenerator rng(4);
    for (int i = 0; i < 6000; ++i) {
        // The x values in house order identify an assignment. This relies on the three places
        // having different x: with two alike, just three keys could appear instead of six.
        std::vector<float> xs;
        for (Vec2 p : AssegnaPosizioni(0, rng))
            xs.push_back(p.x);
        ++modi[xs];
    }
    // Checked before the counts because a way that never came up has no entry in the map, and the
    // loop would miss it. Each way expects 6000 / 6 = 1000 draws with a standard deviation of
    // about 29, so 150 leaves ample room.
    ASSERT_EQ(modi.size(), 6u);
    for (const auto& [m, n] : modi)
        EXPECT_NEAR(n, 1000, 150);
}

TEST(PlaneRegole, BannersNeverRepeatAColourAndTheBalloonAsksForAnyPosition) {
    for (int n : {3, 5, 6, 8}) {
        std::set<int> visti, numeri;
        for (std::uint64_t seme = 1; seme <= 200; ++seme) {
            RandomGenerator rng(seme);
            const std::array<int, kCase> s = PescaColori(n, rng);
            // Just the first n entries are banners; a repeated colour makes the set smaller than
            // n.
            const std::set<int> usati(s.begin(), s.begin() + n);
            ASSERT_EQ(static_cast<int>(usati.size()), n) << "a colour twice";
            for (int c : usati) {
                EXPECT_GE(c, 1);
                EXPECT_LE(c, 8);
                visti.insert(c);
            }
            // With n = 3 the entries from index 3 on must be kVuoto.
            for (int i = n; i < kCase; ++i)
                EXPECT_EQ(s[static_cast<std::size_t>(i)], kVuoto);
            const int k = PescaNumero(n, rng);
            EXPECT_GE(k, 1);
            EXPECT_LE(k, n);
            numeri.insert(k);
        }
        // The bounds above only limit the values; the sizes over 200 seeds show that the whole
        // range is reached.
        EXPECT_EQ(visti.size(), 8u) << "every colour comes out";
        EXPECT_EQ(static_cast<int>(numeri.size()), n) << "the first and the last position too";
    }
}

TEST(PlaneRegole, OnlyTheHouseOfTheAskedBannersColourIsRight) {
    // Banners 4, 7, 1 and the balloon showing 2: the right house is the light blue one (colour 7).
    const int scelta[] = {4, 7, 1};
    const int numeroScelto = 2;
    // The balloon's number is a position counted from 1, not a colour: 2 leads to scelta[1], which
    // is 7, and so to Colore(7). Read as a colour it would give Colore(2), black.
    const Color chiesto = Colore(scelta[numeroScelto - 1]);
    EXPECT_EQ(chiesto, Color::rgb255(41, 182, 246));
    const bool attesi[] = {false, true, false};
    for (int casa = 1; casa <= 3; ++casa)
        EXPECT_EQ(StessoColore(Colore(scelta[casa - 1]), chiesto), attesi[casa - 1]) << casa;
}

// Half is rounded down, so 5 houses lose 2 and 3 lose 1. Each house takes its turn as the right
// one, which covers both ends of the range.
TEST(PlaneRegole, TheHintTakesHalfTheHousesButNeverTheRightOne) {
    struct Caso {
        int n, nascoste;
    };
    for (const Caso c : {Caso{3, 1}, Caso{5, 2}, Caso{6, 3}, Caso{8, 4}}) {
        for (int giusta = 1; giusta <= c.n; ++giusta) {
            // Gives each case its own seed, as giusta stays below 10: 31 to 33 for three houses,
            // 81 to 88 for eight.
            RandomGenerator rng(static_cast<std::uint64_t>(c.n * 10 + giusta));
            const std::vector<int> via = DaNascondere(c.n, giusta, rng);
            ASSERT_EQ(static_cast<int>(via.size()), c.nascoste) << c.n;
            EXPECT_EQ(std::set<int>(via.begin(), via.end()).size(), via.size());
            for (int i : via) {
                EXPECT_NE(i, giusta);
                EXPECT_GE(i, 1);
                EXPECT_LE(i, c.n);
            }
        }
    }
}

TEST(PlaneRegole, TheBalloonGlidesToItsGoalWithoutOvershooting) {
    Vec2 p = kMongolfieraSu;
    float prima = (p - kMongolfieraGiù).length();
    for (int i = 0; i < 60; ++i) {
        p = PassoMongolfiera(p, kMongolfieraGiù, 1.0 / 60);
        const float ora = (p - kMongolfieraGiù).length();
        // Strictly less: the balloon must still be on its way in each frame, because a step taken
        // after arrival would leave the distance at 0 and fail.
        EXPECT_LT(ora, prima);
        EXPECT_GE(p.y, kMongolfieraGiù.y);
        prima = ora;
    }
    EXPECT_LT(prima, 0.03f) << "within a second it is there";
    // The goal is 5 away (3 across, 4 up), and the step must be capped at that distance however
    // long the frame is.
    EXPECT_EQ(PassoMongolfiera({3, 3}, {0, 7}, 0.5), (Vec2{0, 7})) << "a long frame lands on the goal";
    // A frame of no length must not move the balloon.
    EXPECT_EQ(PassoMongolfiera({3, 3}, {0, 7}, 0), (Vec2{3, 3}));
}

} // namespace
} // namespace nubio::plane
