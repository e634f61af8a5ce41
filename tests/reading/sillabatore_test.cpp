#include "reading/sillabatore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace nubio {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using V = std::vector<std::string>;

std::string Join(const V& v) {
    return std::accumulate(v.begin(), v.end(), std::string());
}
std::string Dashed(const V& v) {
    std::string s;
    for (const auto& x : v) {
        s += (s.empty() ? "" : "-") + x;
    }
    return s;
}

struct WordCase {
    const char* word;
    const char* comprensione; // syllables joined by "-"
    const char* reader;       // the same, for the reader's variant
};

void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.word;
}

class WordCases : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordCases, SplitsByTheVariantsRules) {
    const WordCase& c = GetParam();
    const V comp = SillabatoreComprensione::dividiParolaInSillabe(c.word);
    const V read = SillabatoreReader::dividiParolaInSillabe(c.word);
    EXPECT_EQ(Dashed(comp), c.comprensione);
    EXPECT_EQ(Dashed(read), c.reader);
    // The syllables are slices of the word: joined they give it back, and the counters agree.
    EXPECT_EQ(Join(comp), c.word);
    EXPECT_EQ(Join(read), c.word);
    EXPECT_EQ(SillabatoreComprensione::contaSillabeParola(c.word), static_cast<int>(comp.size()));
    EXPECT_EQ(SillabatoreReader::contaSillabeParola(c.word), static_cast<int>(read.size()));
}

INSTANTIATE_TEST_SUITE_P(
    HardWords, WordCases,
    ::testing::Values(
        // One consonant between vowels opens the next syllable; "s" impura goes with what follows.
        WordCase{"pasta", "pa-sta", "pa-sta"}, WordCase{"castello", "ca-stel-lo", "ca-stel-lo"},
        WordCase{"albero", "al-be-ro", "al-be-ro"}, WordCase{"parte", "par-te", "par-te"},
        // Double consonants and "rl" are split; they come before the "s" and "r/l/h" rules.
        WordCase{"palla", "pal-la", "pal-la"}, WordCase{"rosso", "ros-so", "ros-so"},
        WordCase{"perla", "per-la", "per-la"}, WordCase{"Città", "Cit-tà", "Cit-tà"},
        WordCase{"pioggia", "piog-gia", "piog-gia"},
        // A consonant followed by r, l or h opens the next syllable whatever it is.
        WordCase{"padre", "pa-dre", "pa-dre"}, WordCase{"Enrico", "E-nri-co", "E-nri-co"},
        WordCase{"ghiaccio", "ghiac-cio", "ghiac-cio"},
        // The one rule that differs: g before a consonant other than n.
        WordCase{"dogma", "do-gma", "dog-ma"}, WordCase{"stigma", "sti-gma", "stig-ma"},
        WordCase{"bagno", "ba-gno", "ba-gno"}, WordCase{"signore", "si-gno-re", "si-gno-re"},
        WordCase{"figlio", "fi-glio", "fi-glio"},
        // Diphthongs and hiatus: i and u stay with the next vowel, other pairs split.
        WordCase{"scuola", "scuo-la", "scuo-la"}, WordCase{"aiuto", "a-iu-to", "a-iu-to"},
        WordCase{"maiale", "ma-ia-le", "ma-ia-le"}, WordCase{"paura", "pa-u-ra", "pa-u-ra"},
        WordCase{"aereo", "a-e-re-o", "a-e-re-o"}, WordCase{"poi", "po-i", "po-i"},
        WordCase{"aiuola", "a-iuo-la", "a-iuo-la"}, WordCase{"chiesa", "chie-sa", "chie-sa"},
        // "sc" and "cq" follow the general rules; "qu" before a vowel is one onset, its u no vowel.
        WordCase{"sciare", "scia-re", "scia-re"}, WordCase{"acqua", "ac-qua", "ac-qua"},
        WordCase{"quaderno", "qua-der-no", "qua-der-no"}, WordCase{"qui", "qui", "qui"},
        WordCase{"Qui", "Qui", "Qui"}, WordCase{"QUI", "QUI", "QUI"},
        WordCase{"quieto", "quie-to", "quie-to"}, WordCase{"questo", "que-sto", "que-sto"},
        WordCase{"squadra", "squa-dra", "squa-dra"}, WordCase{"soqquadro", "soq-qua-dro", "soq-qua-dro"},
        WordCase{"quota", "quo-ta", "quo-ta"}, WordCase{"qu", "qu", "qu"},
        WordCase{"guida", "gui-da", "gui-da"},
        // Word ends: two final consonants leave the last alone, one stays.
        WordCase{"sport", "spor-t", "spor-t"}, WordCase{"gas", "gas", "gas"},
        // Accented endings and capitals keep their form; accented vowels are vowels.
        WordCase{"perché", "per-ché", "per-ché"}, WordCase{"CASTELLO", "CA-STEL-LO", "CA-STEL-LO"},
        WordCase{"PERCHÉ", "PER-CHÉ", "PER-CHÉ"}, WordCase{"àncora", "àn-co-ra", "àn-co-ra"},
        // An apostrophe between two letters joins an elided word to the next and the rules skip it: no
        // consonant is left a syllable alone, and the apostrophe stays in its syllable.
        WordCase{"l'albero", "l'al-be-ro", "l'al-be-ro"}, WordCase{"l'erba", "l'er-ba", "l'er-ba"},
        WordCase{"c'è", "c'è", "c'è"}, WordCase{"C'era", "C'e-ra", "C'e-ra"},
        WordCase{"d'oro", "d'o-ro", "d'o-ro"}, WordCase{"un'amica", "u-n'a-mi-ca", "u-n'a-mi-ca"},
        WordCase{"dell'acqua", "del-l'ac-qua", "del-l'ac-qua"},
        WordCase{"all'aperto", "al-l'a-per-to", "al-l'a-per-to"}, WordCase{"L’orso", "L’or-so", "L’or-so"},
        WordCase{"quell'anno", "quel-l'an-no", "quel-l'an-no"}, WordCase{"po'", "po'", "po'"},
        WordCase{"'sta", "'sta", "'sta"},
        // Anything else that is not a vowel is a consonant to the word splitter.
        WordCase{"façade", "fa-ça-de", "fa-ça-de"}, WordCase{"über", "über", "über"},
        WordCase{"x", "x", "x"}),
    [](const ::testing::TestParamInfo<WordCase>& info) { return std::to_string(info.index); });

TEST(Sillabatore, EmptyWordAndPassageGiveEmptyLists) {
    EXPECT_THAT(SillabatoreComprensione::dividiParolaInSillabe(""), IsEmpty());
    EXPECT_THAT(SillabatoreReader::dividiParolaInSillabe(""), IsEmpty());
    EXPECT_THAT(SillabatoreComprensione::dividiBranoInSillabe(""), IsEmpty());
    EXPECT_THAT(SillabatoreReader::dividiBranoInSillabe(""), IsEmpty());
    EXPECT_EQ(SillabatoreReader::contaSillabeBrano(""), 0);
}

TEST(Sillabatore, IsVocaleKnowsThePlainAndAccentedVowelsInBothCases) {
    for (char32_t c :
         {U'a', U'E', U'i', U'O', U'u', U'á', U'É', U'í', U'Ó', U'ú', U'à', U'È', U'ì', U'Ò', U'ù'}) {
        EXPECT_TRUE(Sillabatore::isVocale(c)) << static_cast<int>(c);
    }
    for (char32_t c : {U'b', U'y', U'Y', U'â', U'ü', U'ö', U'\'', U'1', U' ', U'ñ'}) {
        EXPECT_FALSE(Sillabatore::isVocale(c)) << static_cast<int>(c);
    }
}

TEST(Passage, ReaderKeepsSeparatorsComprehensionDropsThem) {
    EXPECT_THAT(SillabatoreReader::dividiBranoInSillabe("Il gatto, miao!"),
                ElementsAre("Il", " ", "gat", "to", ", ", "mia", "o", "!"));
    EXPECT_THAT(SillabatoreComprensione::dividiBranoInSillabe("Il gatto, miao!"),
                ElementsAre("Il", "gat", "to", "mia", "o"));
    EXPECT_EQ(SillabatoreComprensione::contaSillabeBrano("Il gatto, miao!"), 5);
}

struct PassageCase {
    const char* name;
    const char* brano;
    V reader;
    V comprensione;
};

void PrintTo(const PassageCase& c, std::ostream* os) {
    *os << c.name;
}

class PassageCases : public ::testing::TestWithParam<PassageCase> {};

TEST_P(PassageCases, SplitsWordsAndSeparators) {
    const PassageCase& c = GetParam();
    const V reader = SillabatoreReader::dividiBranoInSillabe(c.brano);
    EXPECT_EQ(reader, c.reader);
    EXPECT_EQ(Join(reader), c.brano);
    EXPECT_EQ(SillabatoreComprensione::dividiBranoInSillabe(c.brano), c.comprensione);
    EXPECT_EQ(SillabatoreComprensione::contaSillabeBrano(c.brano), static_cast<int>(c.comprensione.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PassageCases,
    ::testing::Values(
        PassageCase{"ends_with_a_word", "casa", {"ca", "sa", ""}, {"ca", "sa"}},
        PassageCase{
            "leading_separator_is_the_first_item", "  «Ciao»", {"  «", "Cia", "o", "»"}, {"Cia", "o"}},
        PassageCase{"leading_digit", "3 gatti", {"3 ", "gat", "ti", ""}, {"gat", "ti"}},
        PassageCase{
            "final_line_break_belongs_to_the_last_separator", "Sole.\n", {"So", "le", ".\n"}, {"So", "le"}},
        PassageCase{"elided_word_joins_the_next", "l'albero", {"l'al", "be", "ro", ""}, {"l'al", "be", "ro"}},
        PassageCase{"elisions_in_a_sentence",
                    "C'era un'ape sull’erba.",
                    {"C'e", "ra", " ", "u", "n'a", "pe", " ", "sul", "l’er", "ba", "."},
                    {"C'e", "ra", "u", "n'a", "pe", "sul", "l’er", "ba"}},
        PassageCase{"apostrophe_before_a_space_ends_the_word",
                    "un po' di pane",
                    {"un", " ", "po", "' ", "di", " ", "pa", "ne", ""},
                    {"un", "po", "di", "pa", "ne"}},
        PassageCase{"apostrophe_at_the_ends", "'tra l'", {"'", "tra", " ", "l", "'"}, {"tra", "l"}},
        PassageCase{"marked_letters_end_a_word", "façade", {"fa", "ç", "a", "de", ""}, {"fa", "a", "de"}},
        PassageCase{"accented_letters_stay_inside",
                    "Perché è così?",
                    {"Per", "ché", " ", "è", " ", "co", "sì", "?"},
                    {"Per", "ché", "è", "co", "sì"}},
        PassageCase{"upper_case_passage", "IL SOLE", {"IL", " ", "SO", "LE", ""}, {"IL", "SO", "LE"}},
        PassageCase{"only_separators", " ,; ", {" ,; "}, {}}),
    [](const ::testing::TestParamInfo<PassageCase>& info) { return std::string(info.param.name); });

TEST(Passage, TextOutsideTheBasicPlaneIsNeverCutInTwo) {
    // An emoji between vowels is one consonant; its bytes stay together.
    const V s = SillabatoreReader::dividiParolaInSillabe("a\xF0\x9F\x98\x80\xF0\x9F\x98\x80o");
    EXPECT_THAT(s, ElementsAre("a\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80o"));
    // Bytes that are not UTF-8 are kept as they are.
    const std::string broken = "pa\xC3sta\xFF";
    EXPECT_EQ(Join(SillabatoreReader::dividiBranoInSillabe(broken)), broken);
    EXPECT_EQ(Join(SillabatoreComprensione::dividiParolaInSillabe(broken)), broken);
}

TEST(Passage, ReaderCountsASentenceAsTheSumOfItsWords) {
    EXPECT_EQ(SillabatoreReader::contaSillabeBrano("Il cane abbaia."), 1 + 2 + 3);
    EXPECT_EQ(SillabatoreReader::contaSillabeBrano("dogma"), 2);
    // Elided words add no syllable of their own; both variants count what a child reads aloud.
    const char* brano = "Rotolò nell'erba come una palla e si ritrovò a pancia all'aria. C'è un'ape.";
    EXPECT_EQ(SillabatoreReader::contaSillabeBrano(brano), 23 + 1 + 3); // ... c'è u-n'a-pe
    EXPECT_EQ(SillabatoreComprensione::contaSillabeBrano(brano), 23 + 1 + 3);
}

} // namespace
} // namespace nubio
