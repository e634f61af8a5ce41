// What Balloons and Token share, run on each: s and m drawn anew per trial within their ranges and posted
// with it (the record's bytes, the details' field order, "numEsercizio" from 1 in Balloons and from 0 in
// Token), the hint that speaks m and marks its trial, and a hand-over the game cannot run with.
#include "counting/balloons/balloons_fixture.h"
#include "counting/token/token_fixture.h"

#include <set>

namespace nubio::testing {
namespace {

// Runs each test body once on BalloonsTest and once on TokenTest, through a class template that
// inherits the fixture it is given. The bodies therefore use only names both fixtures offer, and
// reach them with this-> because the base depends on the template parameter. Avvia starts a game
// from the keys Consegna builds; the tests that play wait for AspettaProva before reading a
// trial's counts, end the trial with Conferma, and read what was posted only after
// AspettaRisultati. The hand-over test stops at Avvia and looks at the scene, the toast, the log
// and the requests instead.
template <class Gioco> class GiochiConteggio : public Gioco {};
using Giochi = ::testing::Types<BalloonsTest, TokenTest>;
TYPED_TEST_SUITE(GiochiConteggio, Giochi);

TYPED_TEST(GiochiConteggio, CountsAreDrawnAnewForEveryTrialAndPostedWithIt) {
    // The two ranges do not meet: at most 4 at the start, at least 6 in the model. Confirming
    // without adding anything is therefore wrong whatever is drawn, which the "False" expected
    // below depends on.
    this->Avvia(this->Consegna("1|4", "6|12", "1", "3"));
    auto* g = this->Gioco();
    std::vector<std::pair<int, int>> prove;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(this->AspettaProva());
        // Both counts are copied while the trial is open, since the next trial draws over them and
        // the posted rows are compared only at the end.
        const int s = g->numeroRandomPartenza;
        const int m = g->numeroRandom;
        EXPECT_TRUE(1 <= s && s <= 4) << s;
        EXPECT_TRUE(6 <= m && m <= 12) << m;
        EXPECT_EQ(this->MostratiBambino(), s);
        EXPECT_EQ(this->MostratiModello(), m);
        prove.emplace_back(s, m);
        this->Conferma();
    }
    this->AspettaRisultati();
    ASSERT_EQ(this->Corpi("esercizio"),
              (std::vector<std::string>{R"({"userId":"7","quantita":"3","suggerimentiConcessi":"True"})"}));
    const std::vector<Json> righe = this->Dettagli();
    // An assertion rather than an expectation, because the loop below uses the row index on prove
    // as well, which holds exactly three pairs.
    ASSERT_EQ(righe.size(), 3u);
    std::set<int> partenze, modelli;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        std::vector<std::string> chiavi;
        for (auto it = righe[i].begin(); it != righe[i].end(); ++it)
            chiavi.push_back(it.key());
        // Comparing vectors makes the order of the fields count, besides a missing or an extra
        // one.
        EXPECT_EQ(chiavi, (std::vector<std::string>{"numEsercizio", "suggerimentoUsato", "stimoliPartenza",
                                                    "totStimoli", "corretto", "onset", "tr"}));
        // The fixture supplies the first number, so Token's three rows must read "0", "1" and "2",
        // as text.
        EXPECT_EQ(righe[i]["numEsercizio"],
                  std::to_string(static_cast<int>(i) + TypeParam::kPrimoNumEsercizio));
        EXPECT_EQ(righe[i]["stimoliPartenza"], std::to_string(prove[i].first));
        EXPECT_EQ(righe[i]["totStimoli"], std::to_string(prove[i].second));
        EXPECT_EQ(righe[i]["corretto"], "False") << "confirmed with fewer than the model";
        partenze.insert(prove[i].first);
        modelli.insert(prove[i].second);
    }
    // Three equal trials would leave one value in each set, 1 + 1 = 2, so a sum above 2 means at
    // least one of the counts changed between trials.
    EXPECT_GT(partenze.size() + modelli.size(), 2u) << "the counts are drawn per trial";
}

TYPED_TEST(GiochiConteggio, TheHintSpeaksTheModelCountAndMarksItsTrial) {
    for (const bool suggerimenti : {true, false}) {
        SCOPED_TRACE(suggerimenti);
        // A start of at most 2 under a model of at least 3 lets Conferma close each trial without
        // further presses.
        this->Avvia(this->Consegna("0|2", "3|9", suggerimenti ? "1" : "0", "2"));
        auto* g = this->Gioco();
        ASSERT_TRUE(this->AspettaProva());
        EXPECT_EQ(this->SuggerimentoInVista(), suggerimenti);
        const int m = g->numeroRandom;
        if (suggerimenti) {
            this->h().tap("Suggerimento");
            this->h().advance(0.5);
            EXPECT_FALSE(this->SuggerimentoInVista()) << "the button leaves once used";
            EXPECT_EQ(this->h().spoken(), std::vector<std::string>{std::to_string(m)});
        }
        this->Conferma();
        ASSERT_TRUE(this->AspettaProva());
        EXPECT_EQ(this->SuggerimentoInVista(), suggerimenti) << "it comes in again with the next trial";
        this->Conferma();
        this->AspettaRisultati();
        const std::vector<Json> righe = this->Dettagli();
        ASSERT_EQ(righe.size(), 2u);
        EXPECT_EQ(righe[0]["suggerimentoUsato"], suggerimenti ? "True" : "False");
        EXPECT_EQ(righe[1]["suggerimentoUsato"], "False");
        // Checked after both trials, so a count spoken again in the second would show. The round
        // without hints expects 0, so it also needs Avvia to begin with an empty list of spoken
        // texts.
        EXPECT_EQ(this->h().spoken().size(), suggerimenti ? 1u : 0u) << "spoken once, and only when used";
    }
}

TYPED_TEST(GiochiConteggio, ABrokenHandOverGoesBackToCountingWithAToast) {
    struct Caso {
        std::vector<ChiaveParametro> chiavi;
        const char* log;
    };
    // Each row breaks one rule and names a piece of the log that tells it from the others. In the
    // fourth both ranges are valid alone, but a start of 4 could exceed a model of 3. The fifth
    // spells out its keys so that the start range can be left out altogether.
    const std::vector<Caso> casi = {
        {this->Consegna("3|1", "4|9", "0", "2"), "'numeroStimoliPartenza': '3|1' starts above its end"},
        {this->Consegna("0|2", "3|21", "0", "2"), "'numeroStimoli': '3|21' has a count outside 0..20"},
        {this->Consegna("0|2", "tre|9", "0", "2"), "'numeroStimoli': 'tre|9' is not two whole numbers"},
        {this->Consegna("0|4", "3|9", "0", "2"),
         "the start range 0|4 does not lie below the model range 3|9"},
        {{{"numeroStimoli", "3|9"}, {"prompt", "0"}, {"quantità", "2"}}, "'numeroStimoliPartenza'"},
        {this->Consegna("0|2", "3|9", "0", "cento"), "'quantità'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.log);
        this->Avvia(c.chiavi);
        ASSERT_TRUE(this->h().wait_for_scene("Counting"));
        EXPECT_EQ(this->h().wait_for_toast(), GestoreParametri::kTestoParametriNonValidi);
        // The text is searched for anywhere in the log, so other entries do not matter; the whole
        // log is printed when it is not found.
        EXPECT_NE(this->h().log_text().find(c.log), std::string::npos) << this->h().log_text();
        EXPECT_TRUE(this->h().http().requests().empty()) << "nothing is posted";
    }
}

} // namespace
} // namespace nubio::testing
