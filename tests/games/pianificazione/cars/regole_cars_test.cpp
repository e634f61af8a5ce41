// Cars' rules as tables: the decision of a key press, the headings at the forks with every leg of every
// level's tree running along them (ends apart, left to right), the drawn routes, the trees' places beside the
// roads, the engine pitch and the car's turning.
#include "games/pianificazione/cars/regole_cars.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nubio::cars {
namespace {

TEST(CarsRegole, AKeyPressIsRightWhenItTurnsAsTheRouteDoes) {
    struct Caso {
        const char* tasto;
        int svolta;
        Esito esito;
    };
    // The key's name must match exactly. "Tasto" and the lower-case "tastosx" count as wrong even
    // where the route turns left, so renaming a key object without its rule makes right presses
    // fail.
    const Caso casi[] = {{"TastoSx", kSinistra, Esito::Giusta},    {"TastoDx", kDestra, Esito::Giusta},
                         {"TastoDx", kSinistra, Esito::Sbagliata}, {"TastoSx", kDestra, Esito::Sbagliata},
                         {"Tasto", kSinistra, Esito::Sbagliata},   {"tastosx", kSinistra, Esito::Sbagliata}};
    for (const Caso& c : casi)
        EXPECT_EQ(Decidi(c.tasto, c.svolta), c.esito) << c.tasto << " " << c.svolta;
    EXPECT_EQ(kStep, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(Biforcazioni(9), 4) << "levels out of range are held to the last";
}

TEST(CarsRegole, EveryLegRunsAlongItsForksHeadingAndTheEndsLieApartLeftToRight) {
    // Headings are absolute and depend on the fork's index and the turn taken there, not on the
    // turns before. A right turn mirrors the left one about straight up: fork 1 gives 55 to the
    // left and 360 - 55 = 305 to the right.
    const float sinistre[] = {65, 55, 35, 15};
    for (int j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(Direzione(j, kSinistra), sinistre[j]);
        EXPECT_FLOAT_EQ(Direzione(j, kDestra), 360 - sinistre[j]);
    }
    for (int livello = 0; livello < 4; ++livello) {
        SCOPED_TRACE(livello);
        const int d = Biforcazioni(livello);
        // Counts through all 2^d routes of the level, reading bit k of n as the turn at fork k, 0
        // for left and 1 for right. At level 3, n = 6 is binary 0110, so the route is left, right,
        // right, left.
        for (int n = 0; n < (1 << d); ++n) {
            std::array<int, 4> percorso{0, 0, 0, 0};
            for (int k = 0; k < d; ++k)
                percorso[static_cast<std::size_t>(k)] = (n >> k) & 1;
            const std::vector<Vec2> nodi = NodiDelPercorso(livello, percorso);
            // A route of d turns has d + 1 nodes: the first fork, then the end of each leg. This
            // size is asserted because the loop below reads nodi[k + 1].
            ASSERT_EQ(nodi.size(), static_cast<std::size_t>(d + 1));
            EXPECT_EQ(nodi[0], PrimaForcella(livello));
            for (int k = 0; k < d; ++k) {
                const Vec2 tratto = nodi[k + 1] - nodi[k];
                const Vec2 verso = Verso(Direzione(k, percorso[static_cast<std::size_t>(k)]));
                // Dividing by the leg's length leaves its direction alone, so legs of any length
                // can be compared with the heading's vector, with no angle to wrap at 360.
                EXPECT_NEAR(tratto.x / tratto.length(), verso.x, 1e-5) << "fork " << k;
                EXPECT_NEAR(tratto.y / tratto.length(), verso.y, 1e-5) << "fork " << k;
                EXPECT_GT(tratto.length(), 1.2f) << "a leg long enough to drive";
            }
        }
        // The ends, inside the map and below the arrow boxes, at least a fuel can apart, left to right.
        const std::vector<Vec2> arrivi = Arrivi(livello);
        ASSERT_EQ(arrivi.size(), static_cast<std::size_t>(1 << d));
        for (std::size_t i = 0; i < arrivi.size(); ++i) {
            EXPECT_LT(std::abs(arrivi[i].x), 7.5f);
            EXPECT_LT(arrivi[i].y, 3.0f);
            EXPECT_GT(arrivi[i].y, PrimaForcella(livello).y);
            if (i > 0) {
                // The difference is signed on purpose: two ends far enough apart but listed right
                // to left would fail too.
                EXPECT_GT(arrivi[i].x - arrivi[i - 1].x, 0.75f) << i;
            }
        }
    }
    EXPECT_NEAR(Verso(90).x, -1, 1e-6) << "counter-clockwise: 90 degrees faces left";
    EXPECT_NEAR(Verso(0).y, 1, 1e-6);
}

TEST(CarsRegole, RoutesHaveOneTurnPerForkEachLeftOrRightWithEqualChance) {
    // One generator with a fixed seed serves all the levels, so the counts below come out the same
    // on each run.
    RandomGenerator rng(4);
    for (int livello = 0; livello < 4; ++livello) {
        std::array<int, 4> destre{0, 0, 0, 0};
        const int n = 2000;
        for (int i = 0; i < n; ++i) {
            const std::array<int, 4> p = PescaPercorso(livello, rng);
            for (int k = 0; k < 4; ++k) {
                if (k >= Biforcazioni(livello)) {
                    EXPECT_EQ(p[static_cast<std::size_t>(k)], 0) << "no turn past the level's forks";
                }
                // A right turn is 1 and a left turn 0, so the sum over the draws is the number of
                // right turns at fork k.
                destre[static_cast<std::size_t>(k)] += p[static_cast<std::size_t>(k)];
            }
        }
        // With n = 2000 the expected count is 1000, give or take 200. The spread of a fair draw is
        // about 22, so a failure here points to a biased draw and not to bad luck.
        for (int k = 0; k < Biforcazioni(livello); ++k)
            EXPECT_NEAR(destre[static_cast<std::size_t>(k)], n / 2, n / 10) << livello << " fork " << k;
    }
}

TEST(CarsRegole, TreesStandOnTheMeadowAwayFromRoadsEndsKeysAndBoxes) {
    for (int livello = 0; livello < 4; ++livello) {
        const std::vector<Vec2> alberi = PostiAlberi(livello);
        EXPECT_GT(alberi.size(), 20u) << livello;
        for (Vec2 p : alberi) {
            EXPECT_GE(DistanzaDaStrade(livello, p), 1.0f);
            for (Vec2 a : Arrivi(livello))
                EXPECT_GE((p - a).length(), 1.1f);
            // The absolute value of x covers both lower corners with one test, one for each key.
            EXPECT_FALSE(std::abs(p.x) > 5.6f && p.y < -2.3f) << "a key stands there";
            EXPECT_FALSE(std::abs(p.x) < 2.8f && p.y > 3.0f) << "the arrow boxes stand there";
            EXPECT_LT(std::abs(p.x), 8.0f);
            EXPECT_LT(std::abs(p.y), 4.5f);
        }
    }
    EXPECT_NEAR(DistanzaDaStrade(0, {0, -5}), 0, 1e-5) << "the way in from the start is a road too";
}

TEST(CarsRegole, EnginePitch) {
    struct Caso {
        Vec3 macchina;
        Vec3 posizione;
        float obiettivo;
    };
    // The target is 0.5 plus the distance in the plane. From (0, -7) to (3, -3) the sides are 3
    // and 4, the distance 5 and the target 5.5. The last row differs in z alone and stays at 0.5,
    // so depth must not count.
    const Caso casi[] = {{{1, 2, 0}, {1, 2, 0}, 0.5f},
                         {{1, 2, 0}, {1, 2.000001f, 0}, 0.500001f},
                         {{0, -7, 0}, {3, -3, 0}, 5.5f},
                         {{0, 0, 2}, {0, 0, 0}, 0.5f}};
    for (const Caso& c : casi)
        EXPECT_NEAR(PitchObiettivo(c.macchina, c.posizione), c.obiettivo, 1e-5);
    // Each step covers the share dt of the gap that is left: 1 + (0.5 - 1) * 0.1 = 0.95. That
    // share is held between 0 and 1, which is why a negative time leaves the pitch where it was.
    EXPECT_FLOAT_EQ(PassoPitch(1, 0.5f, 0.1), 0.95f);
    EXPECT_FLOAT_EQ(PassoPitch(1, 3, 0.25), 1.5f);
    EXPECT_FLOAT_EQ(PassoPitch(1, 3, 2), 3) << "a long frame goes all the way, never past";
    EXPECT_FLOAT_EQ(PassoPitch(1, 3, -1), 1);
}

TEST(CarsRegole, TheCarTurnsAHundredDegreesASecondAlongTheShorterArcAndLandsOnTheHeading) {
    struct Caso {
        float da;
        float a;
        double dt;
        float atteso;
    };
    // The step is 100 * dt degrees and the result stays within 0 to 360. From 0 to 295 the short
    // way is 65 degrees down, so half a second gives -50, written 310. From 325 to 15 it goes up
    // through 0, and 0.2 s gives 345.
    const Caso casi[] = {{0, 65, 0.5, 50}, {0, 295, 0.5, 310},    {65, 305, 0.5, 15}, {15, 0, 0.1, 5},
                         {15, 0, 0.5, 0},  {295, 305, 0.05, 300}, {305, 325, 1, 325}, {325, 15, 0.2, 345}};
    for (const Caso& c : casi)
        EXPECT_NEAR(Gira(c.da, c.a, c.dt), c.atteso, 1e-4) << c.da << " to " << c.a;
    EXPECT_EQ(Gira(64.5f, 65, 0.01), 65) << "within reach it lands exactly";
    // The gap is measured around the circle: 359.95 is 0.05 from 0, not 359.95. The cases place
    // the tolerance between 0.05 and 0.2 degrees.
    EXPECT_TRUE(SuDirezione(359.95f, 0));
    EXPECT_TRUE(SuDirezione(65.05f, 65));
    EXPECT_FALSE(SuDirezione(65.2f, 65));
}

} // namespace
} // namespace nubio::cars
