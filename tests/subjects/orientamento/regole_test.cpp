// The shop grid's rules as tables: the cells' names, the building range of the hand-over, the path after a
// wrong answer.
#include "subjects/orientamento/regole_orientamento.h"

#include <gtest/gtest.h>

namespace nubio::orientamento {
namespace {

using Passi = std::vector<std::vector<std::string>>;

// The two functions are checked as inverses over the whole grid: NomeCella(2, 2) gives "3C" and
// PosizioneCella turns "3C" back into {2, 2}. Indices start at zero, row first, and an index off
// the grid gives an empty name.
TEST(RegoleOrientamento, CellNamesAreTheRowNumberThenTheColumnLetter) {
    EXPECT_EQ(NomeCella(0, 0), "1A");
    EXPECT_EQ(NomeCella(2, 2), "3C");
    EXPECT_EQ(NomeCella(4, 4), "5E");
    EXPECT_EQ(NomeCella(0, 4), "1E");
    EXPECT_EQ(NomeCella(5, 0), "");
    EXPECT_EQ(NomeCella(0, -1), "");
    for (int r = 0; r < kLato; ++r)
        for (int c = 0; c < kLato; ++c) {
            Result<std::array<int, 2>> p = PosizioneCella(NomeCella(r, c));
            ASSERT_TRUE(p);
            EXPECT_EQ(p.value(), (std::array<int, 2>{r, c}));
        }
    // Besides the empty text, these cover letter before digit, rows 6 and 0, column F, lower case,
    // a two-digit row and a missing letter.
    for (const char* cattivo : {"", "A1", "6A", "0A", "1F", "1a", "11A", "1"})
        EXPECT_FALSE(PosizioneCella(cattivo)) << cattivo;
}

TEST(RegoleOrientamento, TheBuildingRangeParsesOnlyWithinOneToTwentyFive) {
    struct Caso {
        const char* testo;
        bool valido;
        int da = 0;
        int a = 0;
    };
    // Equal ends are valid and reversed ends are not; a space is refused rather than trimmed, as
    // "3 |7" shows.
    for (const Caso& c :
         {Caso{"3|7", true, 3, 7}, Caso{"1|1", true, 1, 1}, Caso{"25|25", true, 25, 25},
          Caso{"1|25", true, 1, 25}, Caso{"7|3", false}, Caso{"0|5", false}, Caso{"1|26", false},
          Caso{"-1|3", false}, Caso{"3", false}, Caso{"3|", false}, Caso{"|7", false}, Caso{"3|7|9", false},
          Caso{"3 |7", false}, Caso{"a|b", false}, Caso{"", false}}) {
        SCOPED_TRACE(c.testo);
        Result<std::array<int, 2>> r = LeggiNumeroEdifici(c.testo);
        ASSERT_EQ(static_cast<bool>(r), c.valido) << r.error();
        if (c.valido) {
            EXPECT_EQ(r.value(), (std::array<int, 2>{c.da, c.a}));
            // Writing the parsed ends must reproduce the text exactly, so 3 and 7 give "3|7"
            // again.
            EXPECT_EQ(TestoNumeroEdifici(c.da, c.a), c.testo);
        } else {
            EXPECT_NE(r.error().find("numeroEdifici"), std::string::npos);
        }
    }
}

// Step k is 0.5 s times k after the answer; the target turns green one step after the last.
TEST(RegoleOrientamento, ThePathLightsTheRowFromAAndTheColumnFromOne) {
    struct Caso {
        const char* cella;
        Passi passi;
    };
    // For "2D" the row gives 2A, 2B, 2C and the column only 1D, so the first step lights two cells
    // and the later ones a single cell. The target is not among the steps, which leaves "1A" with
    // none.
    const std::vector<Caso> casi{
        {"1A", {}},
        {"5E", {{"5A", "1E"}, {"5B", "2E"}, {"5C", "3E"}, {"5D", "4E"}}},
        {"2D", {{"2A", "1D"}, {"2B"}, {"2C"}}},
        {"4A", {{"1A"}, {"2A"}, {"3A"}}},
        {"1C", {{"1A"}, {"1B"}}},
        {"3C", {{"3A", "1C"}, {"3B", "2C"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cella);
        Result<std::array<int, 2>> p = PosizioneCella(c.cella);
        ASSERT_TRUE(p);
        EXPECT_EQ(PassiPercorso(p.value()[0], p.value()[1]), c.passi);
    }
}

} // namespace
} // namespace nubio::orientamento
