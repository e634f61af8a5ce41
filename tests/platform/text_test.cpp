/*
 * Pins the exact results of the text and random helpers, mostly with tables that pair an input
 * with its expected output. The random tests rest on equal seeds giving equal sequences, so two
 * sources with one seed can be compared call by call. One test swaps the random source in the
 * shared services and puts the old one back at its end, because the replacement is a local object
 * that later tests must not reach.
 */
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace nubio {
namespace {

TEST(PercentEncoding, KeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"maria.rossi@scuola.it", "maria.rossi%40scuola.it"},
        {"a+b'c@x.it", "a%2Bb%27c%40x.it"},
        {"due parole", "due%20parole"},
        {"a/b?c#d&e=f", "a%2Fb%3Fc%23d%26e%3Df"},
        {"Az09-._~", "Az09-._~"},
        {"città", "citt%C3%A0"},
        {"100%", "100%25"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Both encoders must agree here: in a query too a space becomes %20 and not a plus sign.
        // Encoding goes byte by byte, so à, which is C3 A0 in UTF-8, becomes %C3%A0.
        EXPECT_EQ(percent_encode_segment(c.text), c.encoded) << c.text;
        EXPECT_EQ(percent_encode_query(c.text), c.encoded) << c.text;
        EXPECT_EQ(percent_decode(c.encoded), c.text) << c.encoded;
    }
    // Neither %zz nor the cut-off %4 is a valid escape, so both stay as they are.
    EXPECT_EQ(percent_decode("bad%zz%4"), "bad%zz%4");
}

TEST(Split, KeepsEveryPieceBetweenSeparatorsEmptyOnesToo) {
    using V = std::vector<std::string_view>;
    struct Case {
        const char* text;
        const char* separator;
        V pieces;
    };
    // A text with n separators gives n + 1 pieces, so ;; gives three empty ones and the empty text
    // gives one. The separator is matched whole: a comma without its blank does not split when the
    // separator is a comma and a blank.
    const Case cases[] = {
        {"", ";", {""}},
        {"a", ";", {"a"}},
        {"a;b;c", ";", {"a", "b", "c"}},
        {"a;", ";", {"a", ""}},
        {";;", ";", {"", "", ""}},
        {"Cerchio, Esagono,Pentagono", ", ", {"Cerchio", "Esagono,Pentagono"}},
        {"a, , b", ", ", {"a", "", "b"}},
        {"x,", ", ", {"x,"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(c.text, c.separator), c.pieces) << c.text;
    }
}

TEST(TrimBlanks, DropsAsciiBlanksAtBothEndsOnly) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    // The last row is a no-break space, which is not ASCII and must stay. Its literal is split
    // because a is a hex digit and would otherwise be read as part of the escape before it.
    const Case cases[] = {
        {"", ""},           {" \t\r\n\v\f", ""}, {"  parola \t", "parola"},
        {"a b", "a b"},     {"\na\n", "a"},       {"\xc2\xa0" "a", "\xc2\xa0" "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim_blanks(c.text), c.trimmed) << c.text;
    }
}

TEST(Base64, StandardAlphabetPaddedOnOneLine) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    // The zero bytes need an explicit length, or the string would end at the first one. FB FF BF
    // regrouped in sixes is 62, 63, 62, 63, which covers both signs of the alphabet: +/+/.
    const Case cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
        {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\xbf", 3), "+/+/"}, {std::string("\0\0", 2), "AAA="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base64_encode(c.bytes), c.text) << c.text;
    // 100 bytes make 136 characters, longer than the 76 at which MIME encoders break the line.
    EXPECT_EQ(base64_encode(std::string(100, 'x')).find('\n'), std::string::npos);
}

TEST(Uuid, IsVersionFourLowerCaseAndReproducibleWithASeed) {
    // The fixed 4 is the version digit, and the 8, 9, a or b opening the fourth group carries the
    // variant bits.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = uuid_v4();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
    RandomGenerator a(7), b(7);
    EXPECT_EQ(uuid_v4(a), uuid_v4(b));
}

TEST(RandomSource, SeededSourceGivesDistinctButReproducibleGenerators) {
    SeededRandomSource one(99), two(99);
    auto first = one.new_generator();
    auto second = one.new_generator();
    auto again = two.new_generator();
    const auto x = first->bits();
    // The seed fixes the whole series of generators: the first from each source agree, while the
    // second from the same source differs from the first.
    EXPECT_EQ(x, again->bits());
    EXPECT_NE(x, second->bits());
    for (int i = 0; i < 1000; ++i) {
        const auto v = first->uniform_int(0, 2);
        ASSERT_TRUE(v >= 0 && v <= 2);
    }
    EXPECT_EQ(first->uniform_int(5, 5), 5);
    // A range given backwards yields its first bound instead of failing.
    EXPECT_EQ(first->uniform_int(5, 1), 5);
}

TEST(RandomSource, ScreensTakeTheInstalledSourceAndElseTheSystemsEntropy) {
    RandomSource* before = services().random;
    SeededRandomSource installed(41), expected(41);
    services().random = &installed;
    // Each call takes a new generator from the installed source, so two calls must match the first
    // two of an equal source.
    EXPECT_EQ(new_random_generator()->bits(), expected.new_generator()->bits());
    EXPECT_EQ(new_random_generator()->bits(), expected.new_generator()->bits());
    services().random = nullptr;
    auto a = new_random_generator();
    auto b = new_random_generator();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->bits(), b->bits());
    services().random = before;
}

TEST(ItalianText, UpperAndLowerCaseHandleAccentedLetters) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    // The accented letters take two bytes in UTF-8, so a conversion of ASCII bytes alone would
    // leave them unchanged.
    const Case cases[] = {{"perché", "PERCHÉ"}, {"città", "CITTÀ"},
                          {"più", "PIÙ"},       {"così è", "COSÌ È"},
                          {"però", "PERÒ"},     {"niccolò dell'arco", "NICCOLÒ DELL'ARCO"}};
    for (const auto& c : cases) {
        EXPECT_EQ(italian_upper(c.lower), c.upper);
        EXPECT_EQ(italian_lower(c.upper), c.lower);
    }
}

TEST(ItalianText, CollationSortsAccentsWithTheirLetter) {
    std::vector<std::string> names = {"Zanetti", "Èrcole", "Ercolani", "Bruno", "Àlvaro",
                                      "andrea",  "Amato",  "Ùrsula",   "Ugo"};
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return italian_less(a, b); });
    // Letters decide before accents and case: Ercolani precedes Èrcole because after the shared
    // ercol an a comes before an e, and andrea follows Amato because n comes after m.
    EXPECT_EQ(names, (std::vector<std::string>{"Àlvaro", "Amato", "andrea", "Bruno", "Ercolani", "Èrcole",
                                               "Ugo", "Ùrsula", "Zanetti"}));
    EXPECT_EQ(italian_compare("Rossi", "Rossi"), 0);
    EXPECT_LT(italian_compare("e", "è"), 0) << "an accent only breaks the tie";
}

TEST(Utf8, ValidationRejectsMalformedSequences) {
    EXPECT_TRUE(is_valid_utf8("perché 😀"));
    // In order: a byte that UTF-8 never uses, a lead byte without its second, an overlong form of
    // the slash, an encoded surrogate, and a three-byte sequence cut after two.
    for (const char* bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "a\xe2\x82"}) {
        EXPECT_FALSE(is_valid_utf8(bad)) << bad;
    }
}

} // namespace
} // namespace nubio
