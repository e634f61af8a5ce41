// Snowman's rules as tables: the shelves of each level (counts, places that fit and stay clear of the box),
// right or wrong by the picture's name, the cycle of broken looks, the glide that ends from every side, and
// the hint's draw.
#include "games/funzione_esecutiva/snowman/regole_snowman.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace nubio::snowman {
namespace {

TEST(SnowmanRegole, ShelvesHoldTheLevelsSnowmenInPlacesThatFitAndStayClearOfTheBox) {
    struct Caso {
        int livello;
        int figure;
        int distrattori;
    };
    const Caso casi[] = {{0, 21, 20}, {1, 29, 28}, {2, 41, 40}, {3, 58, 57}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.livello);
        EXPECT_EQ(Figure(c.livello), c.figure);
        EXPECT_EQ(Distrattori(c.livello), c.distrattori);
        const std::vector<Vec2> p = Posizioni(c.livello);
        ASSERT_EQ(static_cast<int>(p.size()), c.figure);
        int somma = 0;
        for (int r : Righe(c.livello))
            somma += r;
        EXPECT_EQ(somma, c.figure);
        // Each snowman's picture (shown at scale 0.8) keeps clear of its neighbours and of the screen's edges
        // (16:9, orthographic size 5), stands within the height a dragged snowman is held to, and far enough
        // from the box that no snowman lies in the drop zone.
        const Vec2 mezzo = DimensioneFigura(c.livello) * 0.8f * 0.5f;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_GT(p[i].x - mezzo.x, -8.89f);
            EXPECT_LT(p[i].x + mezzo.x, 5.5f);
            EXPECT_GT(p[i].y - mezzo.y, -5.f);
            EXPECT_LT(p[i].y + mezzo.y, 5.f);
            EXPECT_GE(p[i].y, -4.3f);
            EXPECT_LE(p[i].y, 4.2f);
            EXPECT_GT((p[i] - Vec2{7.0f, -2.5f}).length(), kDistanzaScatola + 0.5f);
            for (std::size_t j = i + 1; j < p.size(); ++j)
                EXPECT_TRUE(std::abs(p[i].x - p[j].x) >= 2 * mezzo.x ||
                            std::abs(p[i].y - p[j].y) >= 2 * mezzo.y)
                    << i << " and " << j << " overlap";
        }
    }
    EXPECT_EQ(Figure(7), 58) << "levels out of range are held to the last";
}

TEST(SnowmanRegole, RightOrWrongByThePicturesName) {
    struct Caso {
        std::string percorso;
        bool rotto;
    };
    const Caso casi[] = {
        {Aspetto(0), false},
        {Aspetto(1), true},
        {Aspetto(10), true},
        {"Toys0", false},
        {"Immagini/Altro/Toys0", false},
        {"Immagini/Altro/Toys00", true},
        {"", true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ÈRotto(c.percorso), c.rotto) << c.percorso;
    EXPECT_EQ(NomeImmagine(Aspetto(3)), "Toys3");
}

TEST(SnowmanRegole, EveryBrokenLookComesOnceInEachCycleOfTen) {
    for (std::uint64_t seme = 1; seme <= 20; ++seme) {
        RandomGenerator rng(seme);
        std::vector<int> pool;
        std::set<int> primo, secondo;
        for (int i = 0; i < 10; ++i)
            primo.insert(PescaAspetto(pool, rng));
        EXPECT_TRUE(pool.empty());
        for (int i = 0; i < 10; ++i)
            secondo.insert(PescaAspetto(pool, rng));
        EXPECT_EQ(primo.size(), 10u);
        EXPECT_EQ(secondo.size(), 10u);
        EXPECT_EQ(*primo.begin(), 1);
        EXPECT_EQ(*primo.rbegin(), 10);
    }
    // The eleventh draw comes from a full pool again: over many runs every look turns up there.
    std::set<int> undicesimi;
    for (std::uint64_t seme = 1; seme <= 200; ++seme) {
        RandomGenerator rng(seme);
        std::vector<int> pool;
        for (int i = 0; i < 10; ++i)
            PescaAspetto(pool, rng);
        undicesimi.insert(PescaAspetto(pool, rng));
        EXPECT_EQ(pool.size(), 9u);
    }
    EXPECT_EQ(undicesimi.size(), 10u);
}

TEST(SnowmanRegole, TheGlideEndsFromEverySideAtTheGlidePointAtTheLatest) {
    struct Caso {
        Vec2 da;
        bool sulPunto; // ends exactly on the glide point (else within 0.1 of the box's centre, short of it)
    };
    const Caso casi[] = {
        {{5.8f, -1.0f}, true},   // from above left
        {{7.08f, 0.0f}, true},   // straight from above
        {{8.2f, -1.5f}, true},   // from the right
        {{7.08f, -3.3f}, false}, // from below: stops within 0.1 of (7.08, -2.0)
        {{6.3f, -3.0f}, false},  // from below left
        {{7.08f, -1.9f}, true},  // already there
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.da.x << ", " << c.da.y);
        Vec2 p = c.da;
        float passo = 0;
        int n = 0;
        while (!PlanataFinita(p) && n < 1000) {
            const Vec2 q = PassoPlanata(p, 1.0 / 60);
            passo = std::max(passo, (q - p).length());
            p = q;
            ++n;
        }
        EXPECT_LT(n, 1000);
        EXPECT_LE(passo, 5.f / 60 + 1e-5f);
        if (c.sulPunto)
            EXPECT_EQ(p, kPuntoPlanata);
        else
            EXPECT_LE((p - kCentroScatola).length(), 0.1f + 1e-5f);
        EXPECT_LE((p - kPuntoPlanata).length(), 0.2f + 1e-5f);
    }
}

TEST(SnowmanRegole, TheHintHidesHalfTheShelfButNeverTheTarget) {
    struct Caso {
        int figure;
        int bersaglio;
        std::size_t nascosti;
    };
    const Caso casi[] = {{21, 0, 10}, {29, 28, 14}, {41, 20, 20}, {58, 57, 29}, {1, 0, 0}, {2, 1, 1}};
    for (const Caso& c : casi)
        for (std::uint64_t seme = 1; seme <= 10; ++seme) {
            RandomGenerator rng(seme);
            const std::vector<int> n = DaNascondere(c.figure, c.bersaglio, rng);
            ASSERT_EQ(n.size(), c.nascosti) << c.figure;
            EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), n.size());
            for (int i : n) {
                EXPECT_NE(i, c.bersaglio);
                EXPECT_GE(i, 0);
                EXPECT_LT(i, c.figure);
            }
        }
}

} // namespace
} // namespace nubio::snowman
