// The word split and the whole-word replacement that every error type of the sentence corrector relies on.
#include "engine/utf8.h"
#include "grammar/testo_frase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio::testo_frase {
namespace {

std::vector<std::string> Utf8(const std::vector<std::u32string>& parole) {
    std::vector<std::string> out;
    for (const std::u32string& p : parole) {
        out.push_back(utf8_encode(p));
    }
    return out;
}

TEST(ParoleCandidate, DropCommasMarksAndColonsAndCutAtEverySpace) {
    struct Case {
        std::string frase;
        std::vector<std::string> parole;
    };
    const Case cases[] = {
        {"La bambina gioca.", {"La", "bambina", "gioca."}},
        {"Sì, vieni: ora!", {"Sì", "vieni", "ora"}},
        {"Dove vai?", {"Dove", "vai"}},
        // A semicolon, quotation marks and the straight apostrophe stay on their words.
        {"Disse \"ciao\"; l'amico", {"Disse", "\"ciao\";", "l'amico"}},
        // Two spaces give an empty word; so does a comma standing alone.
        {"Uno  due , tre", {"Uno", "", "due", "", "tre"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8(ParoleCandidate(utf8_decode(c.frase))), c.parole) << c.frase;
    }
}

TEST(Parole, CutOnlyAtSingleSpacesAndKeepEveryCharacter) {
    const std::u32string frase = U"Sì, vieni  ora!";
    const std::vector<std::u32string_view> parole = Parole(frase);
    ASSERT_EQ(parole.size(), 4u);
    EXPECT_EQ(parole[0], U"Sì,");
    EXPECT_EQ(parole[2], U"");
    EXPECT_EQ(parole[3], U"ora!");
    // The candidate split keeps the same word indices, so positions found in one hold in the other.
    EXPECT_EQ(ParoleCandidate(frase).size(), parole.size());
}

TEST(UnisciApostrofi, JoinsTheWordAfterATypographicApostrophe) {
    EXPECT_EQ(UnisciApostrofi(U"l’ albero e dell’ acqua"), U"l’albero e dell’acqua");
    EXPECT_EQ(UnisciApostrofi(U"l' albero"),
              U"l' albero"); // the straight apostrophe is an ordinary character
    EXPECT_EQ(UnisciApostrofi(U"l’  albero"), U"l’ albero"); // one space goes per apostrophe
}

TEST(SostituisciParolaIntera, ReplacesOnlyWholeWords) {
    struct Case {
        std::u32string testo;
        std::u32string parola;
        std::u32string attesa;
        std::vector<std::size_t> inizi;
    };
    const Case cases[] = {
        {U"La bambina gioca", U"gioca", U"La bambina X", {11}},
        // Inside a longer word it is no occurrence, on either side.
        {U"giocare e rigioca gioca", U"gioca", U"giocare e rigioca X", {18}},
        // A repeated word changes at every place.
        {U"il gatto e il gatto", U"gatto", U"il X e il X", {3, 14}},
        // Punctuation and the typographic apostrophe are no word characters, accented letters are.
        {U"casa, casa. l’casa", U"casa", U"X, X. l’X", {0, 6, 14}},
        {U"città cittàa", U"città", U"X cittàa", {0}},
        {U"tre 3casa casa_", U"casa", U"tre 3casa casa_", {}},
        // A word ending in a full stop needs a word character after the stop: not at the end, not before a
        // space, only where the text runs on.
        {U"La bambina gioca.", U"gioca.", U"La bambina gioca.", {}},
        {U"Gioca. Poi gioca.Poi", U"gioca.", U"Gioca. Poi XPoi", {11}},
        // A word starting with a non-word character needs a word character before it.
        {U"a «ciao «ciao", U"«ciao", U"a «ciao «ciao", {}},
        {U"a«ciao", U"«ciao", U"aX", {1}},
        // Occurrences never overlap: "aa" in "aaa" is found once, from the left, and "aaa" is no whole "aa".
        {U"aa aaa", U"aa", U"X aaa", {0}},
        {U"", U"casa", U"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> inizi;
        EXPECT_EQ(SostituisciParolaIntera(c.testo, c.parola, U"X", &inizi), c.attesa) << utf8_encode(c.testo);
        EXPECT_EQ(inizi, c.inizi) << utf8_encode(c.testo);
    }
    EXPECT_EQ(SostituisciParolaIntera(U"casa", U"", U"X"), U"casa");
}

TEST(SostituisciTutto, ReplacesEveryOccurrenceFromTheLeft) {
    EXPECT_EQ(SostituisciTutto(U"mamma", U"mm", U"m"), U"mama");
    EXPECT_EQ(SostituisciTutto(U"tttt", U"tt", U"t"), U"tt");
    EXPECT_EQ(SostituisciTutto(U"acqua", U"qu", U"cqu"), U"accqua");
    EXPECT_EQ(SostituisciTutto(U"casa", U"", U"x"), U"casa");
}

} // namespace
} // namespace nubio::testo_frase
