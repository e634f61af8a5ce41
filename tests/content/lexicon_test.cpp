// Checks over the shipped word lexicon and syllable table.
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"
#include "shell/content/table_assets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubio {
namespace {

// Loads the word table and the syllable table once, on the first call to Tables(), then lets the
// tests walk the same read-only rows. Derived columns are recomputed from the word or syllable
// text with Letters and Code and compared with what the row stores. Other tests count rows per
// length, class or double letter, so the exercises have enough words to draw on. Load messages
// from both tables collect in one log, which the first test expects to be empty. The loading
// callbacks hold the object's address, so it stays in one place and is handed out by reference.
struct Shipped {
    Tabella tabella{"Tabella", [this](std::string s) { log.push_back(std::move(s)); }};
    Sillabe sillabe{"Sillabe", [this](std::string s) { log.push_back(std::move(s)); }};
    std::vector<std::string> log;
    Shipped() {
        const auto t = TableAssets::Read("Tabella", NUBIO_TABLES_DIR);
        const auto s = TableAssets::Read("Sillabe", NUBIO_TABLES_DIR);
        EXPECT_TRUE(t.ok()) << t.error;
        EXPECT_TRUE(s.ok()) << s.error;
        tabella.Load(t.text);
        sillabe.Load(s.text);
    }
};

const Shipped& Tables() {
    static const Shipped shipped;
    return shipped;
}

// The pointers refer to fields inside the row, so the row must outlive the returned vector. Index
// 0 is the first syllable.
std::vector<const std::string*> Syllables(const Tabella::Riga& r) {
    return {&r.I_sillaba, &r.II_sillaba, &r.III_sillaba, &r.IV_sillaba,
            &r.V_sillaba, &r.VI_sillaba, &r.VII_sillaba, &r.VIII_sillaba};
}
std::vector<const std::string*> Codes(const Tabella::Riga& r) {
    return {&r.ortografia_I_sillaba,   &r.ortografia_II_sillaba,  &r.ortografia_III_sillaba,
            &r.ortografia_IV_sillaba,  &r.ortografia_V_sillaba,   &r.ortografia_VI_sillaba,
            &r.ortografia_VII_sillaba, &r.ortografia_VIII_sillaba};
}

// Number of characters (code points) of a UTF-8 text.
int Letters(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "città" is 6 bytes
        // but counts as 5.
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

bool IsVowelStart(const std::string& s, size_t i) {
    static const std::vector<std::string> vowels = {"a", "e", "i", "o", "u", "à", "è",
                                                    "é", "ì", "í", "ò", "ó", "ù", "ú"};
    for (const auto& v : vowels) {
        // Compares whole byte sequences, so a two-byte "à" matches only from its lead byte. The
        // list is lower case: a capital vowel would be coded as C.
        if (s.compare(i, v.size(), v) == 0) {
            return true;
        }
    }
    return false;
}

// The structure code of a syllable: V for each vowel letter, C for each other letter.
std::string Code(const std::string& syl) {
    std::string code;
    for (size_t i = 0; i < syl.size(); ++i) {
        // Skipping continuation bytes keeps one code per letter: "già" gives C, V, V, hence "CVV"
        // and not four codes.
        if ((static_cast<unsigned char>(syl[i]) & 0xC0) == 0x80) {
            continue;
        }
        code += IsVowelStart(syl, i) ? 'V' : 'C';
    }
    return code;
}

// Guards the std::stoi calls, which throw on text with no leading digits and would silently accept
// "3x" as 3.
bool IsDecimal(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

TEST(ShippedLexicon, EveryRowLoadsWithItsFullColumnCount) {
    const Shipped& t = Tables();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty log.
    EXPECT_TRUE(t.log.empty()) << t.log.front();
    EXPECT_GE(t.tabella.NumRows(), 5000);
    EXPECT_LE(t.tabella.NumRows(), 15000);
    EXPECT_GT(t.sillabe.NumRows(), 0);
}

TEST(ShippedLexicon, CountsSyllablesAndStructuresAgree) {
    std::set<std::string> words;
    for (const Tabella::Riga& r : Tables().tabella.GetRowList()) {
        SCOPED_TRACE(r.parola);
        EXPECT_TRUE(words.insert(r.parola).second) << "repeated word";
        // ASSERT, not EXPECT: it ends the test here, before std::stoi can meet a bad count.
        ASSERT_TRUE(IsDecimal(r.numero_lettere) && IsDecimal(r.numero_sillabe));
        EXPECT_EQ(std::stoi(r.numero_lettere), Letters(r.parola));
        const int n = std::stoi(r.numero_sillabe);
        ASSERT_GE(n, 1);
        // Keeps n within the eight syllable columns that the loop below compares against.
        ASSERT_LE(n, 8);
        std::string joined, dashed, codes;
        const auto syl = Syllables(r);
        const auto cod = Codes(r);
        // For "casa" with n = 2, "ca" and "sa" give joined "casa", dashed "ca-sa" and codes
        // "CV-CV", and columns three to eight must be empty. A gap before the count or a leftover
        // after it both fail.
        for (int i = 0; i < 8; ++i) {
            if (i < n) {
                EXPECT_FALSE(syl[i]->empty()) << "syllable " << i + 1;
                EXPECT_EQ(*cod[i], Code(*syl[i])) << "syllable " << i + 1;
                joined += *syl[i];
                dashed += (i ? "-" : "") + *syl[i];
                codes += (i ? "-" : "") + *cod[i];
            } else {
                EXPECT_TRUE(syl[i]->empty() && cod[i]->empty()) << "column past the syllable count";
            }
        }
        EXPECT_EQ(joined, r.parola);
        EXPECT_EQ(dashed, r.struttura_sillabe);
        EXPECT_EQ(codes, r.struttura_ortografica);
        EXPECT_EQ(r.lemma.empty(), false);
        EXPECT_FALSE(r.fonologia.empty());
    }
}

TEST(ShippedLexicon, ValuesComeFromTheFixedVocabularies) {
    const std::set<std::string> freq = {"alta", "media", "bassa"};
    const std::set<std::string> classes = {"articolo", "congiunzione", "interiezione",
                                           "nome",     "verbo",        "aggettivo",
                                           "avverbio", "pronome",      "preposizione"};
    const std::set<std::string> stress = {"tronca", "piana", "sdrucciola", "bisdrucciola"};
    std::set<std::string> seenClasses, seenFreq;
    for (const Tabella::Riga& r : Tables().tabella.GetRowList()) {
        SCOPED_TRACE(r.parola);
        EXPECT_TRUE(freq.count(r.frequenza));
        EXPECT_TRUE(classes.count(r.classe_grammaticale));
        EXPECT_TRUE(stress.count(r.accento_tonico));
        // 0xC3 is the UTF-8 lead byte of the accented vowels listed above, so finding that single
        // byte is enough to detect a written accent.
        const bool written = r.parola.find_first_of("\xC3") != std::string::npos;
        EXPECT_EQ(r.accento, written ? "sì" : "no");
        // Holds in one direction only: a word without a written accent may have any of the four
        // stress values, "tronca" included.
        if (written) {
            EXPECT_EQ(r.accento_tonico, "tronca");
        }
        seenClasses.insert(r.classe_grammaticale);
        seenFreq.insert(r.frequenza);
    }
    // Membership was checked row by row, so equality here adds the reverse: each class and
    // frequency is used by at least one row.
    EXPECT_EQ(seenClasses, classes);
    EXPECT_EQ(seenFreq, freq);
}

TEST(ShippedLexicon, SenzaDoppiaLosesTheDoubleThePairBuilderFinds) {
    std::map<std::string, int> partners;
    for (const Tabella::Riga& r : Tables().tabella.GetRowList()) {
        const char* found = nullptr;
        // The first match in kDoppie order wins, not the first in the word. A word with two listed
        // doubles is counted under one only, and only that one has to be gone from senza_doppia.
        for (const char* d : Tabella::kDoppie) {
            if (r.parola.find(d) != std::string::npos) {
                found = d;
                break;
            }
        }
        SCOPED_TRACE(r.parola);
        if (found == nullptr) {
            EXPECT_TRUE(r.senza_doppia.empty());
            continue;
        }
        ASSERT_FALSE(r.senza_doppia.empty());
        EXPECT_EQ(r.senza_doppia.find(found), std::string::npos) << r.senza_doppia;
        EXPECT_NE(r.senza_doppia, r.parola);
        partners[found]++;
    }
    for (const char* d : Tabella::kDoppie) {
        // operator[] yields 0 for a double that no word contains, so a missing group fails the
        // minimum instead of being passed over.
        EXPECT_GE(partners[d], 36) << d;
    }
    // The builder then finds a pair in every one of the 14 groups.
    Tabella::CoppieMinimeDoppieTutte(Tables().tabella.GetRowList());
    // The builder ran without an object, so t serves only to reach the lists it filled. The call
    // must therefore come before these reads.
    Tabella t;
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_GE(t.listaCoppieMinimeDoppie[i]->size(), 36u) << Tabella::kDoppie[i];
    }
}

TEST(ShippedLexicon, CoversWhatTheWordExercisesFilterOn) {
    std::map<int, int> bySyllables, byLength;
    int writing = 0;
    for (const Tabella::Riga& r : Tables().tabella.GetRowList()) {
        bySyllables[std::stoi(r.numero_sillabe)]++;
        const int letters = std::stoi(r.numero_lettere);
        const bool excluded = r.classe_grammaticale == "articolo" ||
                              r.classe_grammaticale == "congiunzione" ||
                              r.classe_grammaticale == "interiezione";
        writing += (!excluded && letters <= 10) ? 1 : 0;
        const bool content = r.classe_grammaticale == "nome" || r.classe_grammaticale == "verbo" ||
                             r.classe_grammaticale == "aggettivo" || r.classe_grammaticale == "avverbio";
        // Pronouns and prepositions count towards writing but not here. "città" counts as a
        // writing word too, yet is left out of byLength[5] because its accento is "sì".
        if (content && r.accento == "no") {
            byLength[letters]++;
        }
    }
    for (int n = 1; n <= 8; ++n) {
        EXPECT_GT(bySyllables[n], 0) << n << " syllables";
    }
    EXPECT_GE(writing, 99);
    for (int len = 3; len <= 18; ++len) {
        EXPECT_GE(byLength[len], 10) << len << " letters";
    }
}

TEST(ShippedSyllables, EverySyllableOfTheLexiconIsListedWithItsCode) {
    std::map<std::string, std::string> table;
    for (const Sillabe::Riga& s : Tables().sillabe.GetRowList()) {
        EXPECT_EQ(s.struttura_ortografica, Code(s.sillaba)) << s.sillaba;
        // emplace keeps the first entry and reports false for a repeat, so duplicates are noticed
        // without overwriting the code.
        EXPECT_TRUE(table.emplace(s.sillaba, s.struttura_ortografica).second) << "repeated " << s.sillaba;
    }
    std::set<std::string> wordCodes;
    for (const Tabella::Riga& r : Tables().tabella.GetRowList()) {
        const auto syl = Syllables(r);
        for (int i = 0; i < std::stoi(r.numero_sillabe); ++i) {
            EXPECT_EQ(table.count(*syl[static_cast<size_t>(i)]), 1u) << *syl[static_cast<size_t>(i)];
            // Codes returns a temporary vector, but its pointers lead into the row, so the string
            // copied here is still valid.
            wordCodes.insert(*Codes(r)[static_cast<size_t>(i)]);
        }
    }
    // Every structure a word syllable shows can be offered for non-words too.
    std::set<std::string> syllableCodes;
    for (const auto& [s, code] : table) {
        syllableCodes.insert(code);
    }
    // Equality also rejects the opposite case: a structure in the syllable table that no word
    // syllable shows.
    EXPECT_EQ(syllableCodes, wordCodes);
}

} // namespace
} // namespace nubio
