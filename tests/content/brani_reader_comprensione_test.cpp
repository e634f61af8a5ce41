// Checks the shipped passage tables of the paced reader and of reading comprehension: they load through
// the real table classes with no row or question left out, their sizes fit what the screens need, every
// question has exactly one right answer, and every text uses only letters the reading split knows.
#include "shell/content/brani_comprensione.h"
#include "shell/content/brani_reader.h"
#include "shell/content/csv_parser2.h"
#include "shell/content/table_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {
namespace {

// One text of a table with where it comes from, for the failure messages.
struct Field {
    std::string where;
    std::string text;
};

// A table as read from the assets folder and loaded through its class.
struct Loaded {
    std::string file;
    std::vector<std::string> log;
    std::vector<Field> fields;
    int rows = 0;
};

std::string ReadTable(std::string_view name) {
    const TableAssets::Text t = TableAssets::Read(name, NUBIO_TABLES_DIR);
    EXPECT_TRUE(t.ok()) << t.error;
    return t.text;
}

std::vector<std::string_view> SplitLines(std::string_view s) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = s.find('\n', start)) != std::string_view::npos; start = nl + 1) {
        lines.push_back(s.substr(start, nl - start));
    }
    lines.push_back(s.substr(start));
    return lines;
}

int WordCount(std::string_view s) {
    int n = 0;
    bool inWord = false;
    for (char c : s) {
        const bool space = c == ' ';
        n += !space && !inWord;
        inWord = !space;
    }
    return n;
}

Loaded LoadReader() {
    Loaded l;
    l.file = ReadTable("BraniReader");
    BraniReader table("BraniReader", [&l](std::string line) { l.log.push_back(std::move(line)); });
    table.Load(l.file);
    l.rows = table.NumRows();
    for (int i = 0; i < table.NumRows(); ++i) {
        const BraniReader::Brano_reader& b = *table.GetAt(i);
        const std::string at = "passage " + std::to_string(i + 1) + " (" + b.titolo + ")";
        l.fields.push_back({at + " titolo", b.titolo});
        l.fields.push_back({at + " testo", b.testo});
        l.fields.push_back({at + " categoria", b.categoria});
    }
    return l;
}

Loaded LoadComprensione() {
    Loaded l;
    l.file = ReadTable("BraniComprensione");
    BraniComprensione table("BraniComprensione",
                            [&l](std::string line) { l.log.push_back(std::move(line)); });
    table.Load(l.file);
    l.rows = table.NumRows();
    for (int i = 0; i < table.NumRows(); ++i) {
        const BraniComprensione::Brano& b = *table.GetAt(i);
        const std::string at = "passage " + std::to_string(i + 1) + " (" + b.titolo + ")";
        l.fields.push_back({at + " titolo", b.titolo});
        l.fields.push_back({at + " testo", b.testo});
        for (std::size_t q = 0; q < b.listaDomande.size(); ++q) {
            const auto& d = b.listaDomande[q];
            const std::string qat = at + " question " + std::to_string(q + 1);
            for (const auto& [name, value] :
                 {std::pair{"testo", &d.testo}, std::pair{"a", &d.a}, std::pair{"b", &d.b},
                  std::pair{"c", &d.c}, std::pair{"d", &d.d}, std::pair{"corretta", &d.corretta}}) {
                l.fields.push_back({qat + " " + name, *value});
            }
        }
    }
    return l;
}

// Decodes UTF-8; false on a malformed sequence.
bool DecodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            return false;
        }
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) {
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return true;
}

// The accented vowels that the reading split counts as letters, both cases, precomposed.
constexpr std::u32string_view kAccented = U"àèéìòóùáíúÀÈÉÌÒÓÙÁÍÚ";

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           kAccented.find(c) != std::u32string_view::npos;
}

// A word of a text and the character right after it (0 at the end).
struct Word {
    std::u32string text;
    char32_t next;
};

std::vector<Word> Words(const std::vector<char32_t>& cps) {
    std::vector<Word> words;
    for (std::size_t i = 0; i < cps.size();) {
        if (!IsLetter(cps[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < cps.size() && IsLetter(cps[j])) {
            ++j;
        }
        words.push_back({std::u32string(cps.begin() + i, cps.begin() + j), j < cps.size() ? cps[j] : 0});
        i = j;
    }
    return words;
}

std::string ToUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct TableCase {
    const char* name;
    Loaded (*load)();
};

// Names the table in failure messages instead of dumping the parameter's bytes.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class PassageTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(PassageTables, FileHoldsOneRowPerLineWithNoBlankOrTrailingLine) {
    const Loaded t = GetParam().load();
    ASSERT_FALSE(t.file.empty());
    EXPECT_FALSE(t.file.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    EXPECT_EQ(t.file.find('\r'), std::string::npos) << "CR line ends";
    EXPECT_NE(t.file.back(), '\n') << "a trailing line break would be read as one more line";
    const std::vector<std::string_view> lines = SplitLines(t.file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty()) << "blank line " << i + 1;
    }
    // A stray double quote at a field's start would open a quoted field that swallows the next lines.
    EXPECT_EQ(CsvParser2::Parse(t.file).size(), lines.size());
}

TEST_P(PassageTables, LoadsEveryDataRowAndQuestionWithoutALogLine) {
    const Loaded t = GetParam().load();
    EXPECT_EQ(t.rows + 1, static_cast<int>(SplitLines(t.file).size()));
    EXPECT_TRUE(t.log.empty()) << t.log.front();
}

TEST_P(PassageTables, EveryTextIsTrimmedAndUsesOnlyLettersTheReadingSplitKnows) {
    const Loaded t = GetParam().load();
    ASSERT_FALSE(t.fields.empty());
    std::vector<char32_t> cps;
    for (const Field& f : t.fields) {
        SCOPED_TRACE(f.where);
        ASSERT_FALSE(f.text.empty());
        EXPECT_NE(f.text.front(), ' ');
        EXPECT_NE(f.text.back(), ' ');
        EXPECT_EQ(f.text.find("  "), std::string::npos) << "double space";
        EXPECT_EQ(f.text.find('"'), std::string::npos) << "dialogue takes « », not the ASCII double quote";
        ASSERT_TRUE(DecodeUtf8(f.text, cps)) << "malformed UTF-8";
        for (char32_t c : cps) {
            // Anything else (a decomposed accent, another accented letter, a no-break space, curly quotes)
            // would split a word in two for the syllable count or the highlighting.
            const bool ok = (c >= 0x20 && c < 0x7F) || kAccented.find(c) != std::u32string_view::npos ||
                            c == U'«' || c == U'»';
            EXPECT_TRUE(ok) << "character U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

TEST_P(PassageTables, NoCommonItalianMisspelling) {
    const Loaded t = GetParam().load();
    // Acute-accent words written with a grave one, and accents left out or typed as an apostrophe.
    const std::set<std::u32string> wrong = {U"perchè", U"poichè", U"affinchè", U"benchè", U"finchè",
                                            U"sicchè", U"nè",     U"pò",       U"perche", U"piu",
                                            U"gia",    U"citta",  U"cioe"};
    std::vector<char32_t> cps;
    for (const Field& f : t.fields) {
        ASSERT_TRUE(DecodeUtf8(f.text, cps)) << f.where;
        for (const Word& w : Words(cps)) {
            const std::string shown = ToUtf8(w.text);
            EXPECT_FALSE(wrong.contains(w.text)) << f.where << ": " << shown;
            EXPECT_FALSE((w.text == U"E" || w.text == U"e") && w.next == U'\'') << f.where << ": E' for È";
            EXPECT_FALSE(w.text == U"qual" && w.next == U'\'') << f.where << ": qual'è";
            EXPECT_FALSE(w.text == U"po" && w.next != U'\'') << f.where << ": po without apostrophe";
        }
    }
}

TEST_P(PassageTables, TitlesAreDifferent) {
    const Loaded t = GetParam().load();
    std::set<std::string> titles;
    for (const Field& f : t.fields) {
        if (f.where.ends_with(" titolo")) {
            EXPECT_TRUE(titles.insert(f.text).second) << f.where;
        }
    }
    EXPECT_EQ(static_cast<int>(titles.size()), t.rows);
}

INSTANTIATE_TEST_SUITE_P(Shipped, PassageTables,
                         ::testing::Values(TableCase{"BraniReader", &LoadReader},
                                           TableCase{"BraniComprensione", &LoadComprensione}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BraniReaderTable, TwelveOrMorePassagesOfReadableLengthInSeveralCategories) {
    BraniReader table;
    table.Load(ReadTable("BraniReader"));
    EXPECT_GE(table.NumRows(), 12);
    const std::set<std::string> known = {"Favole", "Racconti", "Natura", "Scienze", "Storia"};
    std::set<std::string> used;
    for (const auto& b : table.GetRowList()) {
        const int words = WordCount(b.testo);
        EXPECT_GE(words, 150) << b.titolo;
        EXPECT_LE(words, 400) << b.titolo;
        EXPECT_TRUE(known.contains(b.categoria)) << b.titolo << ": " << b.categoria;
        used.insert(b.categoria);
    }
    EXPECT_GE(used.size(), 4u);
}

TEST(BraniComprensioneTable, TwentyOrMorePassagesEachWithFiveToEightQuestions) {
    const std::string file = ReadTable("BraniComprensione");
    BraniComprensione table;
    table.Load(file);
    EXPECT_GE(table.NumRows(), 20);
    const std::vector<CsvParser2::Row> rows = CsvParser2::Parse(file);
    ASSERT_EQ(rows.size(), table.GetBranoList().size() + 1);
    for (std::size_t i = 0; i < table.GetBranoList().size(); ++i) {
        const auto& b = table.GetBranoList()[i];
        SCOPED_TRACE(b.titolo);
        const int words = WordCount(b.testo);
        EXPECT_GE(words, 150);
        EXPECT_LE(words, 350);
        // The run draws five different questions, so fewer than five would never finish.
        EXPECT_GE(b.listaDomande.size(), 5u);
        EXPECT_LE(b.listaDomande.size(), 8u);
        // Every column after the text belongs to a question: no empty trailing field, no partial group.
        EXPECT_EQ(rows[i + 1].size(), 2 + 6 * b.listaDomande.size());
    }
}

TEST(BraniComprensioneTable, EveryQuestionHasFourDifferentAnswersAndExactlyOneIsRight) {
    BraniComprensione table;
    table.Load(ReadTable("BraniComprensione"));
    for (const auto& b : table.GetBranoList()) {
        std::set<std::string> questions;
        for (const auto& d : b.listaDomande) {
            SCOPED_TRACE(b.titolo + ": " + d.testo);
            EXPECT_TRUE(questions.insert(d.testo).second) << "asked twice";
            const std::array<std::string, 4> answers = {d.a, d.b, d.c, d.d};
            EXPECT_EQ(std::set<std::string>(answers.begin(), answers.end()).size(), 4u);
            // The screen compares the chosen text with corretta character by character.
            EXPECT_EQ(std::count(answers.begin(), answers.end(), d.corretta), 1);
        }
    }
}

TEST(BraniComprensioneTable, TheRightAnswerIsSpreadOverTheFourColumns) {
    // The answer shuffle never moves a to the second button, so a table that always had the right answer
    // in the same column would show it in predictable places.
    BraniComprensione table;
    table.Load(ReadTable("BraniComprensione"));
    std::array<int, 4> where{};
    int total = 0;
    for (const auto& b : table.GetBranoList()) {
        for (const auto& d : b.listaDomande) {
            const std::array<const std::string*, 4> answers = {&d.a, &d.b, &d.c, &d.d};
            for (std::size_t k = 0; k < 4; ++k) {
                where[k] += *answers[k] == d.corretta;
            }
            ++total;
        }
    }
    ASSERT_GT(total, 0);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_GE(where[k] * 10, total) << "column "
                                        << "abcd"[k] << " holds the right answer too rarely";
    }
}

} // namespace
} // namespace nubio
