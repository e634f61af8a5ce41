// Ninja's rules as tables: the path length and the hint's count per level, the judge of tap sequences, the
// facing rule, and the jump that lands exactly on every rock, rises on long jumps and never on short ones.
#include "games/funzione_esecutiva/ninja/regole_ninja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace nubio::ninja {
namespace {

TEST(NinjaRegole, PathLengthAndHiddenRocksPerLevel) {
    struct Caso {
        int livello, lunghezza, nascoste;
    };
    const Caso casi[] = {{0, 2, 8}, {1, 3, 7}, {2, 4, 6}, {3, 6, 4}, {-1, 2, 8}, {9, 6, 4}};
    for (const Caso& c : casi) {
        EXPECT_EQ(Lunghezza(c.livello), c.lunghezza) << c.livello;
        EXPECT_EQ(NascosteDalSuggerimento(c.livello), c.nascoste) << c.livello;
    }
}

TEST(NinjaRegole, TheChildRetracesThePathBackwardsAndTheFirstWrongTapEndsTheTrial) {
    // The path jumps 7, 2, 5, 0, 9, 4 (as many as the level takes).
    const std::array<int, kRocce> ordine = {7, 2, 5, 0, 9, 4, 1, 3, 6, 8};
    struct Caso {
        const char* nome;
        int n;
        std::vector<int> tocchi;
        std::vector<bool> giusti; // one per tap until the trial ends
        bool completo;
    };
    const Caso casi[] = {
        {"level 0, back over both rocks", 2, {2, 7}, {true, true}, true},
        {"level 0, the first rock of the path first", 2, {7}, {false}, false},
        {"level 0, a rock off the path", 2, {3}, {false}, false},
        {"level 1, in order", 3, {5, 2, 7}, {true, true, true}, true},
        {"level 1, wrong at the last rock", 3, {5, 2, 5}, {true, true, false}, false},
        {"level 1, the path forwards", 3, {7}, {false}, false},
        {"level 3, wrong in the middle", 6, {4, 9, 0, 2}, {true, true, true, false}, false},
        {"level 3, in order", 6, {4, 9, 0, 5, 2, 7}, {true, true, true, true, true, true}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        int sequenza = c.n - 1;
        std::vector<bool> giusti;
        bool fine = false, ultimoGiusto = false;
        for (int r : c.tocchi) {
            ASSERT_FALSE(fine) << "a tap after the trial ended";
            const Tocco t = Tocca(ordine, sequenza, r);
            giusti.push_back(t.giusto);
            fine = t.fine;
            ultimoGiusto = t.giusto;
        }
        EXPECT_EQ(giusti, c.giusti);
        EXPECT_TRUE(fine) << "the last tap ends the trial";
        EXPECT_EQ(ultimoGiusto && sequenza == -1, c.completo);
    }
    // Nothing is due past the path's end: any tap then is wrong.
    int oltre = -1;
    EXPECT_FALSE(Tocca(ordine, oltre, 7).giusto);
}

TEST(NinjaRegole, FacingLeftOnlyTowardATargetOnTheLeftAndForATapAlsoStraightAboveOrBelow) {
    struct Caso {
        float bersaglio, ninja;
        bool perTocco, sinistra;
    };
    const Caso casi[] = {{-3, 0, false, true}, {3, 0, false, false}, {0, 0, false, false},
                         {-3, 0, true, true},  {3, 0, true, false},  {0, 0, true, true}};
    for (const Caso& c : casi)
        EXPECT_EQ(GuardaSinistra(c.bersaglio, c.ninja, c.perTocco), c.sinistra)
            << c.bersaglio << " " << c.ninja << " " << c.perTocco;
    EXPECT_FLOAT_EQ(RotazioneVerso(true), 180);
    EXPECT_FLOAT_EQ(RotazioneVerso(false), 0);
}

TEST(NinjaRegole, EveryJumpLandsExactlyOnTheRockWithinASecondAndRisesOnlyWhenItIsLong) {
    struct Caso {
        Vec2 da, roccia;
        bool sale; // bows above the straight line on the way
    };
    const Caso casi[] = {
        {{-7.0f, 3.0f}, {-6.9f, -3.3f}, false}, // from the stump down to the start rock: 0.1 across
        {{-6.9f, -2.65f}, {4.6f, 1.5f}, true},  // across the pond
        {{4.6f, 2.15f}, {-4.3f, -3.2f}, true},  {{0.1f, -0.25f}, {1.5f, 1.8f}, false}, // 1.4 across
        {{-1.6f, 2.05f}, {1.5f, 1.8f}, true}, // 3.1 across: rises over the first third
        {{2.0f, 2.0f}, {2.0f, 1.35f}, false}, // already on the landing point
    };
    for (double dt : {1.0 / 60, 1.0 / 30}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << c.roccia.x << "," << c.roccia.y << " dt " << dt);
            const Salto s = IniziaSalto(c.da, c.roccia);
            EXPECT_EQ(s.atterraggio, (Vec2{c.roccia.x, c.roccia.y + 0.65f}));
            Vec2 p = c.da;
            float arco = 0; // the most the ninja stood above the straight line from start to landing
            int passi = 0;
            while (!Atterrato(s, p) && passi < 1000) {
                p = PassoSalto(s, p, dt);
                const float dx = s.atterraggio.x - c.da.x;
                if (std::abs(dx) > 1e-3f)
                    arco = std::max(arco, p.y - (c.da.y + (s.atterraggio.y - c.da.y) * (p.x - c.da.x) / dx));
                ++passi;
            }
            EXPECT_TRUE(Atterrato(s, p));
            EXPECT_EQ(p, s.atterraggio) << "it stops exactly on the landing point";
            EXPECT_LE(passi * dt, 1.0) << "a jump ends long before the next one 2 s later";
            EXPECT_EQ(arco > 0.1f, c.sale) << arco;
            if (!c.sale)
                EXPECT_LT(arco, 1e-3f);
        }
    }
}

} // namespace
} // namespace nubio::ninja
