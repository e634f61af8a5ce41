// Both counting games with a hand-over they cannot run with: back to the counting screen with its toast,
// one log line naming the key, nothing posted.
#include "conteggio_fixture.h"

namespace nubio::testing {
namespace {

struct Gioco {
    const char* scena;
    const char* parola;
};

class ConsegnaConteggio : public GiocoConteggioTest, public ::testing::WithParamInterface<Gioco> {
  protected:
    // Avvia opens this scene and builds the fake back end's posting addresses from Parola, so both
    // come from the same parameter and one body tests both games.
    std::string Scena() const override { return GetParam().scena; }
    std::string Parola() const override { return GetParam().parola; }
};

TEST_P(ConsegnaConteggio, ABrokenHandOverGoesBackToCountingWithAToast) {
    struct Caso {
        std::vector<ChiaveParametro> chiavi;
        const char* log;
    };
    // Each hand-over breaks one rule and keeps the other values usable, so the expected text can
    // only come from that rule. In the fourth, 0|4 and 3|9 are each in order, but 4 is not below
    // 3.
    const std::vector<Caso> casi = {
        {Consegna("3|1", "4|9", "0", "2"), "'numeroStimoliPartenza': '3|1' starts above its end"},
        {Consegna("0|2", "3|21", "0", "2"), "'numeroStimoli': '3|21' has a count outside 0..20"},
        {Consegna("0|2", "tre|9", "0", "2"), "'numeroStimoli': 'tre|9' is not two whole numbers"},
        {Consegna("0|4", "3|9", "0", "2"), "the start range 0|4 does not lie below the model range 3|9"},
        {{{"numeroStimoli", "3|9"}, {"prompt", "0"}, {"quantità", "2"}}, "'numeroStimoliPartenza'"},
        {Consegna("0|2", "3|9", "0", "cento"), "'quantità'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.log);
        // Avvia builds a new harness for each case, so the log and the requests checked below hold
        // nothing from the case before.
        Avvia(c.chiavi);
        ASSERT_TRUE(h().wait_for_scene("Counting"));
        EXPECT_EQ(h().wait_for_toast(), GestoreParametri::kTestoParametriNonValidi);
        // A substring match, so the missing key and the bad count need only their quoted names.
        EXPECT_NE(h().log_text().find(c.log), std::string::npos) << h().log_text();
        EXPECT_TRUE(h().http().requests().empty()) << "nothing is posted";
    }
}

// The scene name becomes the test's suffix, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Giochi, ConsegnaConteggio,
                         ::testing::Values(Gioco{"Balloons", "baloons"}, Gioco{"Token", "token"}),
                         [](const auto& info) { return std::string(info.param.scena); });

} // namespace
} // namespace nubio::testing
