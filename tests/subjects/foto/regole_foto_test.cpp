// The photo ordering's rules as tables: the frames' places, offsets and ranks, the series draw, the frame a
// dragged photo lands in, the row's order.
#include "subjects/foto/regole_foto.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace nubio::foto {
namespace {

// Checks the rules of the photo ordering without opening a scene, by fixed tables, a seeded
// generator and a look at the files on disk. A trial's numbers come from a base that is a multiple
// of ten plus offsets from 0 to 3; ranks follow from the offsets, and a row is judged on the
// resulting numbers, with 0 for an empty frame.
TEST(RegoleFoto, OffsetsAreConsecutiveOnACycleAndRanksFollowThem) {
    struct Caso {
        int s, n;
        std::vector<int> offset;
        std::vector<int> ranghi;
    };
    // From start 2 with three photos the offsets run 2, 3, then wrap to 0. Sorted they are 0, 2,
    // 3, so their ranks are 1, 2, 0.
    for (const Caso& c : {Caso{0, 2, {0, 1}, {0, 1}}, Caso{1, 2, {1, 2}, {0, 1}}, Caso{2, 2, {2, 3}, {0, 1}},
                          Caso{3, 2, {3, 0}, {1, 0}}, // 3-0: the photo base + 0 belongs in the left frame
                          Caso{2, 3, {2, 3, 0}, {1, 2, 0}}, Caso{1, 4, {1, 2, 3, 0}, {1, 2, 3, 0}}}) {
        SCOPED_TRACE(std::to_string(c.s) + "/" + std::to_string(c.n));
        EXPECT_EQ(Offset(c.s, c.n), c.offset);
        std::vector<int> r;
        for (int o : c.offset)
            r.push_back(Rango(c.offset, o));
        EXPECT_EQ(r, c.ranghi);
    }
    // The step shrinks as the row grows: 4 for two frames, 3.5 for three, 2.75 for four.
    EXPECT_EQ(XCornici(2), (std::vector<float>{-4, 0}));
    EXPECT_EQ(XCornici(3), (std::vector<float>{-5.5f, -2, 1.5f}));
    EXPECT_EQ(XCornici(4), (std::vector<float>{-6.25f, -3.5f, -0.75f, 2}));
}

TEST(RegoleFoto, TwoTrialsInARowNeverShareASeries) {
    RandomGenerator rng(3);
    // 0 is no base, so the first draw has nothing to avoid.
    int vecchia = 0;
    for (int i = 0; i < 2000; ++i) {
        const int b = PescaBase(vecchia, rng);
        ASSERT_NE(b, vecchia);
        ASSERT_TRUE(b >= 10 && b <= 290 && b % 10 == 0) << b;
        vecchia = b;
    }
}

TEST(RegoleFoto, APhotoLandsInTheFirstFreeFrameNearerThanOne) {
    const std::vector<Vec2> c{{-4, 2.5f}, {0, 2.5f}};
    EXPECT_EQ(CorniceVicina({-4, 1.6f}, c, {true, true}), 0);
    // The limit is strict: 0.9 away lands, 1 does not. Both heights are exact in binary, so
    // rounding cannot blur the case.
    EXPECT_EQ(CorniceVicina({-4, 1.5f}, c, {true, true}), std::nullopt) << "at 1 exactly";
    EXPECT_EQ(CorniceVicina({-4, 2.5f}, c, {false, true}), std::nullopt) << "taken";
    EXPECT_EQ(CorniceVicina({0.5f, 2.5f}, c, {true, true}), 1);
}

TEST(RegoleFoto, IsSortedWantsAFullRowInOrder) {
    struct Caso {
        std::vector<int> ordine;
        bool giusto;
    };
    // Gaps are allowed, as in 10, 12, 13. The row 0, 30 does ascend, so emptiness must be refused
    // apart from order.
    for (const Caso& c : {Caso{{30, 31}, true}, Caso{{31, 30}, false}, Caso{{30, 0}, false},
                          Caso{{0, 30}, false}, Caso{{10, 12, 13}, true}, Caso{{10, 13, 12}, false},
                          Caso{{100, 101, 102, 103}, true}, Caso{{100, 102, 101, 103}, false}})
        EXPECT_EQ(IsSorted(c.ordine), c.giusto) << ::testing::PrintToString(c.ordine);
}

TEST(RegoleFoto, EverySeriesHasItsFourPictures) {
    const std::filesystem::path cartella =
        std::filesystem::path(NUBIO_ASSETS_ROOT) / "images/DisciplineScolastiche/Storia/RiordinaLeFoto";
    // The same bases PescaBase may draw, 29 series of four, up to picture 293.
    for (int base = 10; base <= 290; base += 10)
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(
                std::filesystem::exists(cartella / "Alternative" / (std::to_string(base + i) + ".png")))
                << base + i;
    for (const char* n : {"Bambina0", "BambinaCorretta", "BambinaErrata", "Cornice", "Sfondo", "Etichetta"})
        EXPECT_TRUE(std::filesystem::exists(cartella / (std::string(n) + ".png"))) << n;
}

} // namespace
} // namespace nubio::foto
