/*
 * Runs the in-place shuffles of the content tables with scripted picks, to check their exact
 * steps, and with the default generator, to check the spread of results. A shuffle walks n down
 * from the list size, asks the pick function for an index below n and swaps that item with the one
 * at n - 1. The lowest n is 3, except for the rows of Frasi, where it is 2. Row shuffles are
 * wrapped so that they act on plain texts, which lets the same two parameterized tests serve all
 * the cases.
 */
#include "shell/content/frasi.h"
#include "shell/content/frasi_analisi_grammaticale_logica.h"
#include "shell/content/frasi_analisi_periodo.h"
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace nubio {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Records every n it is asked for and answers with a fixed rule.
struct RecordingPick {
    std::vector<int> asked;
    std::function<int(int)> rule;
    // The returned function holds a pointer to this object, so the recorder has to stay alive and
    // in place while a shuffle uses it.
    PickIndex pick() {
        return [this](int n) {
            asked.push_back(n);
            return rule(n);
        };
    }
};

// Gives "0", "1" and so on up to n - 1. Up to ten items, sorting the texts restores this order;
// with eleven, "10" would sort before "2".
std::vector<std::string> Texts(int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(std::to_string(i));
    }
    return v;
}

// Each shuffle, run on five items, with the n values it must ask for.
struct ShuffleCase {
    const char* name;
    std::function<void(std::vector<std::string>&, const PickIndex&)> run;
    std::vector<int> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShuffleCase.
void PrintTo(const ShuffleCase& c, std::ostream* os) {
    *os << c.name;
}

// Wraps a row shuffle so that the case can be stated on texts: each row carries its text in one field.
template <class Row, class Fn>
std::function<void(std::vector<std::string>&, const PickIndex&)> Through(std::string Row::*field,
                                                                         Fn shuffle) {
    // The member pointer and the shuffle are captured by value because the returned function
    // outlives both parameters.
    return [field, shuffle](std::vector<std::string>& texts, const PickIndex& pick) {
        std::vector<Row> rows(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            rows[i].*field = texts[i];
        }
        shuffle(rows, pick);
        // The shuffle reordered local rows, so their texts are copied back for the caller to see
        // the new order.
        for (size_t i = 0; i < rows.size(); ++i) {
            texts[i] = rows[i].*field;
        }
    };
}

class ShuffleCases : public ::testing::TestWithParam<ShuffleCase> {};

TEST_P(ShuffleCases, StepsDownToTheirLowestN) {
    RecordingPick rec{{}, [](int) { return 0; }};
    std::vector<std::string> list = Texts(5);
    GetParam().run(list, rec.pick());
    EXPECT_EQ(rec.asked, GetParam().steps);
    // The same content, only reordered.
    std::vector<std::string> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Texts(5));
}

TEST_P(ShuffleCases, ListsOfOneOrNoneAreLeftAlone) {
    RecordingPick rec{{}, [](int) { return 0; }};
    for (int n : {0, 1}) {
        std::vector<std::string> list = Texts(n);
        GetParam().run(list, rec.pick());
        EXPECT_EQ(list, Texts(n));
    }
    // Both sizes share one recorder, so an empty record means that neither run asked for an index.
    EXPECT_TRUE(rec.asked.empty());
}

// The closing lambda turns the case name into the test name, so names must be unique and use
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AllShuffles, ShuffleCases,
    ::testing::Values(
        ShuffleCase{
            "Tabella_Randomizza", [](auto& l, const PickIndex& p) { Tabella::Randomizza(l, p); }, {5, 4, 3}},
        ShuffleCase{"Tabella_RandomizzaRighe",
                    Through(&Tabella::Riga::parola,
                            [](auto& l, const PickIndex& p) { Tabella::RandomizzaRighe(l, p); }),
                    {5, 4, 3}},
        ShuffleCase{"Tabella_RandomizzaCoppie",
                    Through(&Tabella::Coppia::prima,
                            [](auto& l, const PickIndex& p) { Tabella::RandomizzaCoppie(l, p); }),
                    {5, 4, 3}},
        ShuffleCase{"Sillabe_RandomizzaRighe",
                    Through(&Sillabe::Riga::sillaba,
                            [](auto& l, const PickIndex& p) { Sillabe::RandomizzaRighe(l, p); }),
                    {5, 4, 3}},
        ShuffleCase{"FrasiAnalisiGrammaticaleLogica_RandomizzaRighe",
                    Through(&FrasiAnalisiGrammaticaleLogica::FraseAnalisiGrammaticaleLogica::id,
                            [](auto& l, const PickIndex& p) {
                                FrasiAnalisiGrammaticaleLogica::RandomizzaRighe(l, p);
                            }),
                    {5, 4, 3}},
        ShuffleCase{"FrasiAnalisiPeriodo_RandomizzaRighe",
                    Through(&FrasiAnalisiPeriodo::FraseAnalisiPeriodo::id,
                            [](auto& l, const PickIndex& p) { FrasiAnalisiPeriodo::RandomizzaRighe(l, p); }),
                    {5, 4, 3}},
        ShuffleCase{
            "Frasi_RandomizzaRighe",
            Through(&Frasi::Riga::frase, [](auto& l, const PickIndex& p) { Frasi::RandomizzaRighe(l, p); }),
            {5, 4, 3, 2}}),
    [](const ::testing::TestParamInfo<ShuffleCase>& info) { return std::string(info.param.name); });

TEST(Shuffle, SwapsTheDrawnItemWithTheLastOfTheShrinkingRange) {
    // Draws 0, 0, 1 for n = 5, 4, 3: [0 1 2 3 4] -> [4 1 2 3 0] -> [3 1 2 4 0] -> [3 2 1 4 0].
    std::vector<int> draws = {0, 0, 1};
    size_t next = 0;
    std::vector<std::string> list = Texts(5);
    // The pick ignores n and reads the draws in turn; three are enough because five items take
    // three steps.
    Tabella::Randomizza(list, [&](int) { return draws[next++]; });
    EXPECT_THAT(list, ElementsAre("3", "2", "1", "4", "0"));
}

TEST(Shuffle, TwoItemsKeepTheirOrderWithLowestThree) {
    // Even a real generator can never swap them: the step for n = 2 is not made.
    for (int i = 0; i < 50; ++i) {
        std::vector<std::string> list = Texts(2);
        Tabella::Randomizza(list);
        ASSERT_THAT(list, ElementsAre("0", "1"));
    }
}

// The single step, n = 2, swaps on a draw of 0 and changes nothing on 1. The expected count is 200
// with a standard deviation of 10, so both limits lie eight deviations away.
TEST(Shuffle, FrasiSwapsTwoRowsAboutHalfTheTime) {
    int swapped = 0;
    for (int i = 0; i < 400; ++i) {
        std::vector<Frasi::Riga> rows = {{"a"}, {"b"}};
        Frasi::RandomizzaRighe(rows);
        swapped += rows[0].frase == "b" ? 1 : 0;
    }
    // A fair coin lands outside 120..280 of 400 with a probability far below 1e-15.
    EXPECT_GT(swapped, 120);
    EXPECT_LT(swapped, 280);
}

TEST(Shuffle, DefaultGeneratorReachesEveryPositionOfTheTail) {
    // With lowest n 3 the last item can be any of the list's items.
    std::vector<int> seenLast(6, 0);
    for (int i = 0; i < 600; ++i) {
        std::vector<std::string> list = Texts(6);
        Tabella::Randomizza(list);
        // A text is its item's starting position, so it serves as the counter index. The step for
        // n = 6 settles the last place and later steps stay below it; an even draw gives about 100
        // hits per item.
        seenLast[static_cast<size_t>(std::stoi(list.back()))]++;
    }
    for (int count : seenLast) {
        EXPECT_GT(count, 40);
    }
}

TEST(Shuffle, ReordersTheSharedRowListInPlace) {
    Tabella t("Tabella", [](std::string) {});
    std::string text = "h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h|h\n";
    for (int i = 0; i < 4; ++i) {
        std::string row = "f|c|l|w" + std::to_string(i);
        // Four fields are set above and 24 fillers follow, which makes the 28 columns a word row
        // needs.
        for (int c = 4; c < 28; ++c) {
            row += "|x";
        }
        text += row + "\n";
    }
    t.Load(text);
    std::vector<Tabella::Riga>& shared = t.GetRowList();
    Tabella::RandomizzaRighe(shared, [](int) { return 0; });
    std::vector<std::string> words;
    for (int i = 0; i < t.NumRows(); ++i) {
        words.push_back(t.GetAt(i)->parola);
    }
    // n = 4 swaps 0 and 3, n = 3 swaps 0 and 2.
    EXPECT_THAT(words, ElementsAre("w2", "w1", "w3", "w0"));
}

} // namespace
} // namespace nubio
