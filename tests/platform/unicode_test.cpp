/*
 * Checks the functions for case, character class and decomposition on single code points and on
 * short UTF-32 texts. The character tables list all expected answers for a code point in one row,
 * so a change that fixes one answer and upsets another shows up. Removing accents takes two steps
 * in a fixed order: nfd splits a letter from its marks, then without_nonspacing_marks drops the
 * marks.
 */
#include "shell/platform/unicode.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace nubio {
namespace {

TEST(UnicodeCase, MapsOneCharacterToOneAndTellsLettersApart) {
    struct Case {
        char32_t c;
        char32_t upper;
        char32_t lower;
        bool isUpper;
        bool isLower;
    };
    // A character without case, such as a digit or an apostrophe, maps to itself and counts as
    // neither upper nor lower.
    const Case cases[] =
        {
            {U'a', U'A', U'a', false, true},  {U'Q', U'Q', U'q', true, false},
            {U'è', U'È', U'è', false, true},  {U'É', U'É', U'é', true, false},
            {U'ß', U'ß', U'ß', false, true}, // no one-character capital: stays, so a word keeps its length
            {U'3', U'3', U'3', false, false}, {U'’', U'’', U'’', false, false},
            {U'Ω', U'Ω', U'ω', true, false},
        };
    for (const Case& c : cases) {
        // The cast prints the code point as a number, which tells the failing row.
        EXPECT_EQ(upper_char(c.c), c.upper) << static_cast<unsigned>(c.c);
        EXPECT_EQ(lower_char(c.c), c.lower) << static_cast<unsigned>(c.c);
        EXPECT_EQ(is_upper_char(c.c), c.isUpper) << static_cast<unsigned>(c.c);
        EXPECT_EQ(is_lower_char(c.c), c.isLower) << static_cast<unsigned>(c.c);
    }
    EXPECT_EQ(upper_text(U"Perché, città!"), U"PERCHÉ, CITTÀ!");
    EXPECT_EQ(lower_text(U"PERCHÉ Già"), U"perché già");
}

TEST(UnicodeClasses, WordCharactersMarksAndSpaces) {
    struct Case {
        char32_t c;
        bool word;
        bool mark;
        bool space;
    };
    // The combining accent U+0300 is both a mark and a word character, so a word with split
    // accents stays in one piece, while both apostrophes end a word. 0xD800 is a surrogate, not a
    // character, and belongs to none of the classes; it is cast from a number because a character
    // literal cannot name it.
    const Case cases[] = {
        {U'a', true, false, false},      {U'È', true, false, false},
        {U'ж', true, false, false},      {U'7', true, false, false},
        {U'_', true, false, false},      {U'\u0300', true, true, false},
        {U'.', false, false, false},     {U'’', false, false, false},
        {U'\'', false, false, false},    {U'-', false, false, false},
        {U' ', false, false, true},      {U'\t', false, false, true},
        {U'\u00a0', false, false, true}, {U'\u2009', false, false, true},
        {U'\n', false, false, true},     {char32_t(0xD800), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_word_char(c.c), c.word) << static_cast<unsigned>(c.c);
        EXPECT_EQ(is_nonspacing_mark(c.c), c.mark) << static_cast<unsigned>(c.c);
        EXPECT_EQ(is_space_char(c.c), c.space) << static_cast<unsigned>(c.c);
    }
}

TEST(UnicodeDecomposition, SplitsAccentsOffAndNeverRecomposes) {
    // The é becomes e followed by U+0301, so six characters turn into seven.
    EXPECT_EQ(nfd(U"perché"), U"perche\u0301");
    EXPECT_EQ(nfd(U"È"), U"E\u0300");
    // Already decomposed text stays decomposed.
    EXPECT_EQ(nfd(U"e\u0301"), U"e\u0301");
    EXPECT_EQ(nfd(U"casa"), U"casa");
    struct Case {
        std::u32string text;
        std::u32string bare;
    };
    const Case cases[] = {
        {U"città", U"citta"}, {U"Perché", U"Perche"}, {U"perçò", U"perco"}, // every diacritic goes
        {U"naïve", U"naive"}, {U"casa", U"casa"},     {U"l’è", U"l’e"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The message gives the row's index, as UTF-32 text cannot be written to it directly.
        EXPECT_EQ(without_nonspacing_marks(nfd(cases[i].text)), cases[i].bare) << "case " << i;
    }
    // Without the decomposition a precomposed letter keeps its accent: only separate marks are dropped.
    EXPECT_EQ(without_nonspacing_marks(U"città"), U"città");
}

} // namespace
} // namespace nubio
