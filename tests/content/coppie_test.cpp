#include "shell/content/tabella.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio {

void PrintTo(const Tabella::Coppia& c, std::ostream* os) {
    *os << c.prima << "/" << c.seconda;
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using C = Tabella::Coppia;

Tabella::Riga Word(std::string parola, std::string senza, std::string fonologia = {}) {
    Tabella::Riga r;
    r.parola = std::move(parola);
    r.senza_doppia = std::move(senza);
    r.fonologia = std::move(fonologia);
    return r;
}

TEST(CoppieMinimeDoppie, GroupsByTheFirstDoubleOfTheTestOrder) {
    const std::vector<Tabella::Riga> rows = {
        Word("palla", "pala"),
        Word("gatto", ""),           // no partner: no pair
        Word("cappello", "cappelo"), // "ll" is tested before "pp"
        Word("cappello", "capello"), // still holds "ll": no pair, even though it lost "pp"
        Word("BBa", "Ba"),           // doubled capitals are not found
        Word("nonno", "nono"),
        Word("babbo", "babo"),
        Word("pizza", "piza"),
        Word("sottotetto", "sototeto"), // "tt" twice: the two spellings differ in two places, no pair
        Word("tettoia", "tetoia"),      // "tt" once (the later "t" is single): a pair
    };
    const std::vector<C> all = Tabella::CoppieMinimeDoppieTutte(rows);
    EXPECT_THAT(all, ElementsAre(C{"babo", "babbo"}, C{"pala", "palla"}, C{"cappelo", "cappello"},
                                 C{"nono", "nonno"}, C{"tetoia", "tettoia"}, C{"piza", "pizza"}));
    Tabella t;
    ASSERT_EQ(t.listaCoppieMinimeDoppie.size(), 14u);
    EXPECT_THAT(*t.listaCoppieMinimeDoppie[0], ElementsAre(C{"babo", "babbo"}));
    EXPECT_THAT(*t.listaCoppieMinimeDoppie[5], ElementsAre(C{"pala", "palla"}, C{"cappelo", "cappello"}));
    EXPECT_THAT(*t.listaCoppieMinimeDoppie[13], ElementsAre(C{"piza", "pizza"}));
    EXPECT_THAT(Tabella::listP, IsEmpty());
}

TEST(CoppieMinimeDoppie, ASecondBuildReplacesTheGroupsAndEveryTableSeesThem) {
    Tabella first;
    const std::vector<Tabella::Riga> rows = {Word("palla", "pala")};
    Tabella::CoppieMinimeDoppieTutte(rows);
    Tabella::CoppieMinimeDoppieTutte(rows);
    Tabella second;
    EXPECT_THAT(*first.listaCoppieMinimeDoppie[5], ElementsAre(C{"pala", "palla"}));
    EXPECT_EQ(first.listaCoppieMinimeDoppie[5], second.listaCoppieMinimeDoppie[5]);
    Tabella::CoppieMinimeDoppieTutte({});
    EXPECT_THAT(Tabella::listL, IsEmpty());
}

TEST(CoppieMinimeFonemi, OnePlaceAtATimeEachPairOnceInTheOrderOfTheRows) {
    const std::vector<Tabella::Riga> rows = {
        Word("pane", "", "pane"),   Word("bane", "", "bane"),   Word("papa", "", "papa"),
        Word("baba", "", "baba"),   Word("bapa", "", "bapa"),   Word("pane2", "", "pane"),
        Word("pollo", "", "pollo"), Word("cane", "", "cane"),   Word("mamma", "", "mamma"),
        Word("nanna", "", "nanna"), Word("manna", "", "manna"),
    };
    const std::vector<C> pairs = Tabella::CoppieMinimeFonemi(rows, "p", "b");
    // "papa" pairs with "bapa" (its first p swapped), never with "baba", which differs in two places;
    // "bapa" then pairs with "baba"; the repeated "pane" gives its pair once; "pollo" finds no "bollo".
    EXPECT_THAT(pairs, ElementsAre(C{"pane", "bane"}, C{"papa", "bapa"}, C{"bapa", "baba"}));
    EXPECT_THAT(Tabella::CoppieMinimeFonemi(rows, "x", "b"), IsEmpty());
    // "mamma" and "nanna" differ in two places and make no pair; "manna" (its one m swapped) gives "nanna".
    EXPECT_THAT(Tabella::CoppieMinimeFonemi(rows, "m", "n"), ElementsAre(C{"manna", "nanna"}));
}

TEST(CoppieMinimeFonemi, MultiCharacterPhonemesAreReplacedAsAWhole) {
    const std::vector<Tabella::Riga> rows = {Word("scena", "", "Sena"), Word("cena", "", "Cena"),
                                             Word("sena", "", "sena")};
    EXPECT_THAT(Tabella::CoppieMinimeFonemi(rows, "S", "C"), ElementsAre(C{"scena", "cena"}));
    EXPECT_THAT(Tabella::CoppieMinimeFonemi(rows, "Se", "se"), ElementsAre(C{"scena", "sena"}));
}

} // namespace
} // namespace nubio
