// The exact bytes of one record and one detail array for each family of trial game: the members' order, the
// extras, the onset rule and Token's count from 0.
#include "shell/esercizio/corpi_prove.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

// One row of the table: what a family of games passes to Record and Dettagli, and the exact text
// each call must return. The pairs in campi land in the record between quantita and
// suggerimentiConcessi, in the order given; those in extra land in each detail object between
// suggerimentoUsato and corretto.
struct Famiglia {
    const char* gioco;
    std::vector<ChiaveParametro> campi;
    std::vector<ChiaveParametro> extra; // the same extras for both trials, for brevity
    // Decides the onset member of the detail objects. For the second trial, Onset writes the
    // measured "650", ComeTr repeats the reaction time as "3001", and Assente leaves the member
    // out instead of writing an empty one.
    OnsetDettagli onset;
    // The numEsercizio of the first object; the next one adds one, so 0 gives "0" and "1" while 1
    // gives "1" and "2".
    int primo;
    const char* record;
    const char* dettagli;
};

TEST(CorpiProve, OneRecordAndOneDetailArrayPerFamily) {
    // Two trials: the first right with the hint, the second wrong; onsets 400 and 650, reaction times 1200
    // and 3001.
    const std::vector<bool> suggerimento = {true, false};
    // Booleans must come out as the quoted words "True" and "False" with a capital, and numbers as
    // quoted text, so no bare JSON literal appears in either body.
    const std::vector<bool> corretto = {true, false};
    const std::vector<int> onset = {400, 650};
    const std::vector<int> tr = {1200, 3001};
    // The lists are passed by address and must outlive dati. The two leading counts set how many
    // objects are written: 1 and 1 here and 2 and 0 in the next test both give two, while 0 and 0
    // give none.
    const DatiProve dati{1, 1, &suggerimento, &corretto, &onset, &tr};

    // The expected texts are compared byte for byte, so a changed member order or an added space
    // fails. The two adjacent raw strings of each detail array are joined by the compiler into one
    // text, with the comma between the objects at the end of the first.
    const Famiglia famiglie[] = {
        {"autonomie",
         {{"stimoli", "18"}},
         {},
         OnsetDettagli::Onset,
         1,
         R"({"userId":"12","quantita":"2","stimoli":"18","suggerimentiConcessi":"True"})",
         R"([{"numEsercizio":"1","suggerimentoUsato":"True","corretto":"True","onset":"400","tr":"1200"},)"
         R"({"numEsercizio":"2","suggerimentoUsato":"False","corretto":"False","onset":"650","tr":"3001"}])"},
        {"baloons",
         {},
         {{"stimoliPartenza", "2"}, {"totStimoli", "7"}},
         OnsetDettagli::Onset,
         1,
         R"({"userId":"12","quantita":"2","suggerimentiConcessi":"True"})",
         R"([{"numEsercizio":"1","suggerimentoUsato":"True","stimoliPartenza":"2","totStimoli":"7","corretto":"True","onset":"400","tr":"1200"},)"
         R"({"numEsercizio":"2","suggerimentoUsato":"False","stimoliPartenza":"2","totStimoli":"7","corretto":"False","onset":"650","tr":"3001"}])"},
        {"token",
         {},
         {{"stimoliPartenza", "2"}, {"totStimoli", "7"}},
         OnsetDettagli::Onset,
         0,
         R"({"userId":"12","quantita":"2","suggerimentiConcessi":"True"})",
         R"([{"numEsercizio":"0","suggerimentoUsato":"True","stimoliPartenza":"2","totStimoli":"7","corretto":"True","onset":"400","tr":"1200"},)"
         R"({"numEsercizio":"1","suggerimentoUsato":"False","stimoliPartenza":"2","totStimoli":"7","corretto":"False","onset":"650","tr":"3001"}])"},
        {"cards",
         {{"numCarte", "4"}, {"tempo", "3000"}},
         {{"numStimoliTarget", "5"}},
         OnsetDettagli::Assente,
         1,
         R"({"userId":"12","quantita":"2","numCarte":"4","tempo":"3000","suggerimentiConcessi":"True"})",
         R"([{"numEsercizio":"1","suggerimentoUsato":"True","numStimoliTarget":"5","corretto":"True","tr":"1200"},)"
         R"({"numEsercizio":"2","suggerimentoUsato":"False","numStimoliTarget":"5","corretto":"False","tr":"3001"}])"},
        {"battery",
         {{"differenza", "2"}, {"tempo", "3000"}, {"dimensioneStimoliUguale", "False"}},
         {{"numStimoliTarget", "9"}},
         OnsetDettagli::Assente,
         1,
         R"({"userId":"12","quantita":"2","differenza":"2","tempo":"3000","dimensioneStimoliUguale":"False","suggerimentiConcessi":"True"})",
         R"([{"numEsercizio":"1","suggerimentoUsato":"True","numStimoliTarget":"9","corretto":"True","tr":"1200"},)"
         R"({"numEsercizio":"2","suggerimentoUsato":"False","numStimoliTarget":"9","corretto":"False","tr":"3001"}])"},
        {"ninja",
         {{"lunghezzaSequenza", "4"}},
         {},
         OnsetDettagli::Onset,
         1,
         R"({"userId":"12","quantita":"2","lunghezzaSequenza":"4","suggerimentiConcessi":"True"})",
         R"([{"numEsercizio":"1","suggerimentoUsato":"True","corretto":"True","onset":"400","tr":"1200"},)"
         R"({"numEsercizio":"2","suggerimentoUsato":"False","corretto":"False","onset":"650","tr":"3001"}])"},
        {"plane",
         {{"lunghezzaSequenza", "6"}},
         {},
         OnsetDettagli::ComeTr,
         1,
         R"({"userId":"12","quantita":"2","lunghezzaSequenza":"6","suggerimentiConcessi":"True"})",
         R"([{"numEsercizio":"1","suggerimentoUsato":"True","corretto":"True","onset":"1200","tr":"1200"},)"
         R"({"numEsercizio":"2","suggerimentoUsato":"False","corretto":"False","onset":"3001","tr":"3001"}])"},
        {"snowman",
         {{"distrattori", "40"}},
         {},
         OnsetDettagli::Onset,
         1,
         R"({"userId":"12","quantita":"2","distrattori":"40","suggerimentiConcessi":"True"})",
         R"([{"numEsercizio":"1","suggerimentoUsato":"True","corretto":"True","onset":"400","tr":"1200"},)"
         R"({"numEsercizio":"2","suggerimentoUsato":"False","corretto":"False","onset":"650","tr":"3001"}])"},
    };
    for (const Famiglia& f : famiglie) {
        // All families share the two checks below, so a failure would not tell which row it came
        // from without this trace.
        SCOPED_TRACE(f.gioco);
        // The count 2 and the final true describe the whole run. That flag becomes
        // suggerimentiConcessi, which is independent of the suggerimentoUsato written for each
        // trial.
        EXPECT_EQ(corpi_prove::Record("12", 2, f.campi, true), f.record);
        // The argument is ignored, which is why both objects of a row carry the same extras. The
        // row is captured by reference, which is enough because the function is used only within
        // this pass of the loop.
        auto extra = [&f](int) { return f.extra; };
        EXPECT_EQ(corpi_prove::Dettagli(dati, f.primo, f.onset, extra), f.dettagli);
    }
}

TEST(CorpiProve, ShortListsAndEscapedValuesNeverBreakTheBodies) {
    // The lists hold one trial, the counts say two: the second object gets defaults, not a read past the end.
    const std::vector<bool> uno = {true};
    // This one list serves as both onsets and reaction times, hence "5" twice in the first object
    // below.
    const std::vector<int> tempi = {5};
    const DatiProve dati{2, 0, &uno, &uno, &tempi, &tempi};
    // The second object is still numbered 2, and its missing entries read as False and 0. Empty
    // braces stand for having no extras function, which adds no members.
    EXPECT_EQ(corpi_prove::Dettagli(dati, 1, OnsetDettagli::Onset, {}),
              R"([{"numEsercizio":"1","suggerimentoUsato":"True","corretto":"True","onset":"5","tr":"5"},)"
              R"({"numEsercizio":"2","suggerimentoUsato":"False","corretto":"False","onset":"0","tr":"0"}])");
    // With both counts at zero the null lists must not be followed, and the result is still a
    // valid empty array, not an empty text.
    EXPECT_EQ(corpi_prove::Dettagli({0, 0, nullptr, nullptr, nullptr, nullptr}, 1, OnsetDettagli::Onset, {}),
              "[]");
    // The user id a"b holds one quote and the value x\y one backslash; each gains a backslash in
    // the output. The expected text is a raw string, so the backslashes seen there are the ones in
    // the body.
    EXPECT_EQ(corpi_prove::Record("a\"b", 0, {{"campo", "x\\y"}}, false),
              R"({"userId":"a\"b","quantita":"0","campo":"x\\y","suggerimentiConcessi":"False"})");
}

} // namespace
} // namespace nubio
