// The question draw, the answer orders and the right-answer match that comprehension and the passage
// quizzes share, on scripted draws.
#include "reading/domande_brano.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubio {
namespace {

using V = std::vector<std::string>;

// A pick that returns the scripted values in turn (and fails the test when they run out).
PickIndex Script(std::vector<int> valori) {
    // Both the values and the position sit behind shared pointers, so every copy of the returned
    // pick moves the same position. With a position of its own, a copied pick would start the
    // script again from the first value.
    auto resto = std::make_shared<std::vector<int>>(std::move(valori));
    auto i = std::make_shared<std::size_t>(0);
    return [resto, i](int n) {
        if (*i >= resto->size()) {
            ADD_FAILURE() << "the pick was asked more often than scripted";
            return 0;
        }
        // Each scripted value must lie below the n that the code under test asks for, so a wrong
        // bound can show up here too. Values left over at the end go unnoticed; only running out
        // fails.
        const int v = (*resto)[(*i)++];
        EXPECT_LT(v, n);
        return v;
    };
}

TEST(EstraiDomande, FiveDifferentQuestionsInDrawingOrderRepeatsDrawnAgain) {
    // Eight draws for five places: 3 is kept, the second 3 is dropped, 7 and 0 are kept, 7 and 3
    // are dropped, 5 and 1 are kept.
    const std::vector<int> scelte = domande_brano::Estrai(8, Script({3, 3, 7, 0, 7, 3, 5, 1}));
    EXPECT_EQ(scelte, (std::vector<int>{3, 7, 0, 5, 1}));
}

TEST(EstraiDomande, FewerThanFiveQuestionsGiveThemAllInRandomOrder) {
    struct Case {
        int disponibili;
        std::vector<int> estrazioni;
        std::vector<int> attese;
    };
    // In the first row the second 4 and the second 2 are dropped, which leaves 4, 2, 0, 1, 3. The
    // last row has an empty script, so with no questions a single call of the pick would fail the
    // test.
    const Case cases[] = {
        {5, {4, 4, 2, 0, 1, 2, 3}, {4, 2, 0, 1, 3}},
        {3, {2, 2, 0, 0, 1}, {2, 0, 1}},
        {1, {0}, {0}},
        {0, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(domande_brano::Estrai(c.disponibili, Script(c.estrazioni)), c.attese) << c.disponibili;
}

TEST(EstraiDomande, RealGeneratorNeverRepeatsAndEndsOnShortPassages) {
    SeededRandomSource fonte(7);
    for (int disponibili : {1, 2, 4, 5, 6, 15}) {
        for (int prova = 0; prova < 50; ++prova) {
            auto g = fonte.new_generator();
            // A set drops duplicates, so equal sizes below mean that no index came twice. The
            // counts stand on both sides of the limit: 4 gives four, 5, 6 and 15 give five.
            auto scelte = domande_brano::Estrai(disponibili, domande_brano::PickDa(*g));
            EXPECT_EQ(scelte.size(), static_cast<std::size_t>(std::min(5, disponibili)));
            EXPECT_EQ(std::set<int>(scelte.begin(), scelte.end()).size(), scelte.size());
        }
    }
}

TEST(OrdinaRisposte, ScriptedSwapsGiveTheOrdersOfTheTableShuffle) {
    struct Case {
        V risposte;
        std::vector<int> estrazioni; // k for m = n, n-1, ..., 3
        V attese;
    };
    // For each m the element at m - 1 changes places with the one at k. With {1, 0}: a b c d
    // becomes a d c b (3 with 1), then c d a b (2 with 0). A k equal to m - 1 leaves the order as
    // it is.
    const Case cases[] = {
        // Four answers: m = 4 then m = 3.
        {{"a", "b", "c", "d"}, {3, 2}, {"a", "b", "c", "d"}},
        {{"a", "b", "c", "d"}, {0, 2}, {"d", "b", "c", "a"}},
        {{"a", "b", "c", "d"}, {1, 0}, {"c", "d", "a", "b"}},
        {{"a", "b", "c", "d"}, {2, 1}, {"a", "d", "b", "c"}},
        // Three answers: one swap with the last.
        {{"a", "b", "c"}, {2}, {"a", "b", "c"}},
        {{"a", "b", "c"}, {1}, {"a", "c", "b"}},
        {{"a", "b", "c"}, {0}, {"c", "b", "a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(domande_brano::OrdinaRisposte(c.risposte, Script(c.estrazioni)), c.attese);
}

// The swaps stop at m = 3, so the count of orders is 3 for three answers and 4 x 3 = 12 for four,
// where a full shuffle would give 6 and 24.
TEST(OrdinaRisposte, ThreeAnswersTakeOnlyThreeOrdersAndFourTakeTwelve) {
    SeededRandomSource fonte(11);
    std::map<V, int> tre, quattro;
    for (int i = 0; i < 3000; ++i) {
        auto g = fonte.new_generator();
        ++tre[domande_brano::OrdinaRisposte({"a", "b", "c"}, domande_brano::PickDa(*g))];
        ++quattro[domande_brano::OrdinaRisposte({"a", "b", "c", "d"}, domande_brano::PickDa(*g))];
    }
    EXPECT_EQ(tre.size(), 3u);
    EXPECT_TRUE(tre.count({"a", "b", "c"}) && tre.count({"a", "c", "b"}) && tre.count({"c", "b", "a"}));
    EXPECT_EQ(quattro.size(), 12u);
    int primoA = 0;
    for (const auto& [ordine, volte] : quattro) {
        // The first answer starts at index 0 and moves only when k is 0: to index 3 in the first
        // swap, or to index 2 in the second. No swap can bring it to index 1.
        EXPECT_NE(ordine[1], "a") << "a never lands on the second button";
        if (ordine[0] == "a")
            primoA += volte;
    }
    // It keeps the first place when neither swap picks k = 0, so 3/4 x 2/3 = 1/2. The fixed seed
    // makes the share the same at each run.
    EXPECT_NEAR(primoA / 3000.0, 0.5, 0.05);
}

TEST(IndiceCorretta, FirstEqualTextExactlyOrNone) {
    struct Case {
        V risposte;
        const char* corretta;
        int atteso;
    };
    // Texts are compared exactly: letter case, a trailing space and an accent each make a
    // difference. With duplicates the lowest index wins, and -1 means no match, also for an empty
    // list.
    const Case cases[] = {
        {{"Roma", "Milano", "Roma", "Napoli"}, "Roma", 0},
        {{"Milano", "Roma", "Roma"}, "Roma", 1},
        {{"roma", "Roma "}, "Roma", -1},
        {{"Città", "Citta"}, "Citta", 1},
        {{}, "x", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(domande_brano::IndiceCorretta(c.risposte, c.corretta), c.atteso) << c.corretta;
}

TEST(RigaRegistro, NamesTheRightAnswersButtonOrNone) {
    EXPECT_EQ(domande_brano::RigaRegistro("Comprensione", 2, "Risposta3"),
              "Comprensione: question 2: right answer Risposta3");
    EXPECT_EQ(domande_brano::RigaRegistro("Epica", 5, ""), "Epica: question 5: right answer nessuna");
}

TEST(Contatore, NumberAndTotal) {
    EXPECT_EQ(domande_brano::Contatore(1, 5), "Domanda 1/5");
    EXPECT_EQ(domande_brano::Contatore(3, 3), "Domanda 3/3");
}

} // namespace
} // namespace nubio
