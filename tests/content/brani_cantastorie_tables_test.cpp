// Checks the eleven shipped passage tables of the storyteller, epic and literature quizzes: each loads
// through the real table class with no row or question left out, has the passages and questions the quiz
// needs (it draws five different questions per passage), gives every question exactly one right answer
// among three different ones, and keeps titles usable as narration clip file names.
#include "shell/content/brani_cantastorie.h"
#include "shell/content/csv_parser2.h"
#include "shell/content/table_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {
namespace {

// One table and the length its passages must keep (words between single spaces).
struct TableCase {
    const char* name;
    int minWords;
    int maxWords;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

// Year I of primary school reads much shorter passages than the later years.
const TableCase kTables[] = {
    {"BraniCantastorieIElementare", 150, 230},
    {"BraniCantastorieIIElementare", 150, 400},
    {"BraniCantastorieIIIElementare", 150, 400},
    {"BraniCantastorieIVElementare", 150, 400},
    {"BraniCantastorieVElementare", 150, 400},
    {"BraniEpicaIMedia", 150, 400},
    {"BraniEpicaIIMedia", 150, 400},
    {"BraniEpicaIIIMedia", 150, 400},
    {"BraniLetteraturaI", 150, 400},
    {"BraniLetteraturaII", 150, 400},
    {"BraniLetteraturaIII", 150, 400},
};

constexpr std::size_t kMinPassages = 4;
constexpr std::size_t kQuestionsDrawn = 5;
constexpr std::size_t kMaxQuestions = 8;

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

// Decodes UTF-8; false on a malformed or overlong sequence.
bool DecodeUtf8(std::string_view s, std::u32string& out) {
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
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) {
            return false;
        }
        out.push_back(cp);
        i += len;
    }
    return true;
}

// The table's file text and what its class made of it, with the diagnostic lines of the load.
class PassageTable : public ::testing::TestWithParam<TableCase> {
  protected:
    void SetUp() override {
        const TableAssets::Text t = TableAssets::Read(GetParam().name, NUBIO_TABLES_DIR);
        ASSERT_TRUE(t.ok()) << t.error;
        file = t.text;
        table.SetLog([this](std::string line) { log.push_back(std::move(line)); });
        table.Load(file);
    }

    std::string file;
    std::vector<std::string> log;
    BraniCantastorie table{GetParam().name};
};

TEST_P(PassageTable, LoadsEveryRowAndEveryQuestionGroup) {
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_TRUE(log.empty()) << log.front();

    // One passage per line after the header: a blank or broken line would drop or add a passage.
    const std::vector<std::string_view> lines = SplitLines(file);
    EXPECT_EQ(static_cast<std::size_t>(table.NumRows()) + 1, lines.size());

    // Every field of a row became part of the passage: a group cut short or a stray bar would not.
    const std::vector<CsvParser2::Row> rows = CsvParser2::Parse(file);
    ASSERT_EQ(rows.size(), lines.size());
    for (int i = 0; i < table.NumRows(); ++i) {
        const BraniCantastorie::Brano& b = *table.GetAt(i);
        EXPECT_EQ(rows[static_cast<std::size_t>(i) + 1].size(),
                  BraniCantastorie::kColumns + BraniCantastorie::kGroupWidth * b.listaDomande.size())
            << b.titolo;
    }

    // The header names the columns, one question group for the longest row.
    std::vector<std::string> header = {"titolo", "testo"};
    std::size_t most = 0;
    for (const auto& b : table.GetBranoList()) {
        most = std::max(most, b.listaDomande.size());
    }
    for (std::size_t q = 0; q < most; ++q) {
        header.insert(header.end(), {"testo", "a", "b", "c", "corretta"});
    }
    EXPECT_EQ(rows.front(), header);
}

TEST_P(PassageTable, FileIsPlainUtf8LinesWithoutQuotedFields) {
    EXPECT_NE(file.rfind("\xEF\xBB\xBF", 0), 0u) << "byte-order mark";
    EXPECT_EQ(file.find('\r'), std::string::npos) << "CR line end";
    ASSERT_FALSE(file.empty());
    EXPECT_NE(file.back(), '\n') << "line break after the last row";
    EXPECT_EQ(file.find("\n\n"), std::string::npos) << "blank line";
    // With no double quote anywhere no field is quoted, so what an editor shows is what the quiz shows.
    EXPECT_EQ(file.find('"'), std::string::npos);
    std::u32string cps;
    EXPECT_TRUE(DecodeUtf8(file, cps)) << "malformed UTF-8";
}

TEST_P(PassageTable, HasThePassagesAndQuestionsTheQuizDraws) {
    EXPECT_GE(static_cast<std::size_t>(table.NumRows()), kMinPassages);
    for (const auto& b : table.GetBranoList()) {
        EXPECT_GE(b.listaDomande.size(), kQuestionsDrawn) << b.titolo;
        EXPECT_LE(b.listaDomande.size(), kMaxQuestions) << b.titolo;
        const int words = WordCount(b.testo);
        EXPECT_GE(words, GetParam().minWords) << b.titolo;
        EXPECT_LE(words, GetParam().maxWords) << b.titolo;
        // Five questions are drawn as different rows; two equal rows could still ask the same thing twice.
        std::set<std::string> asked;
        for (const auto& d : b.listaDomande) {
            EXPECT_TRUE(asked.insert(d.testo).second) << b.titolo << ": repeated question " << d.testo;
        }
    }
}

TEST_P(PassageTable, EveryQuestionHasExactlyOneRightAnswerAmongThreeDifferentOnes) {
    for (const auto& b : table.GetBranoList()) {
        for (const auto& d : b.listaDomande) {
            const std::string at = b.titolo + ": " + d.testo;
            EXPECT_FALSE(d.testo.empty()) << at;
            EXPECT_EQ(d.testo.back(), '?') << at;
            for (const std::string* answer : {&d.a, &d.b, &d.c}) {
                EXPECT_FALSE(answer->empty()) << at;
            }
            EXPECT_TRUE(d.a != d.b && d.b != d.c && d.a != d.c) << at;
            // The quiz compares the pressed answer's text with corretta character by character.
            const int matches = (d.a == d.corretta) + (d.b == d.corretta) + (d.c == d.corretta);
            EXPECT_EQ(matches, 1) << at << " -> " << d.corretta;
        }
    }
}

TEST_P(PassageTable, TitlesAreUniqueFileNamesForTheNarrationClips) {
    std::set<std::string> seen;
    for (const auto& b : table.GetBranoList()) {
        EXPECT_FALSE(b.titolo.empty());
        EXPECT_EQ(b.titolo.find_first_of("/\\:*?\"<>|"), std::string::npos) << b.titolo;
        EXPECT_NE(b.titolo.front(), ' ') << b.titolo;
        EXPECT_NE(b.titolo.back(), ' ') << b.titolo;
        EXPECT_NE(b.titolo.back(), '.') << b.titolo;
        EXPECT_TRUE(seen.insert(b.titolo).second) << "two passages share the clip " << b.titolo;
    }
}

TEST_P(PassageTable, TextsKeepTheWritingConventions) {
    for (const auto& b : table.GetBranoList()) {
        std::vector<const std::string*> texts = {&b.titolo, &b.testo};
        for (const auto& d : b.listaDomande) {
            texts.insert(texts.end(), {&d.testo, &d.a, &d.b, &d.c});
        }
        for (const std::string* t : texts) {
            const std::string at = b.titolo + ": " + t->substr(0, 60);
            EXPECT_EQ(t->find("  "), std::string::npos) << at;
            EXPECT_TRUE(!t->empty() && t->front() != ' ' && t->back() != ' ') << at;
            std::u32string cps;
            ASSERT_TRUE(DecodeUtf8(*t, cps)) << at;
            // Plain apostrophes only, so an answer and corretta cannot differ by an invisible character.
            EXPECT_EQ(cps.find(U'\u2019'), std::u32string::npos) << at;
            // Accented letters precomposed: a combining accent would break the comparison the same way.
            EXPECT_TRUE(std::none_of(cps.begin(), cps.end(), [](char32_t c) {
                return c >= 0x300 && c <= 0x36F;
            })) << at;
            EXPECT_EQ(std::count(cps.begin(), cps.end(), U'«'), std::count(cps.begin(), cps.end(), U'»'))
                << at;
        }
        const std::string_view testo = b.testo;
        EXPECT_TRUE(testo.ends_with('.') || testo.ends_with('!') || testo.ends_with("»"))
            << b.titolo << ": the passage stops mid-sentence";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedTables, PassageTable, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// The eleven names are the ones the main screen loads its passage holders from.
TEST(PassageTables, AreAmongTheShippedTableNames) {
    for (const TableCase& c : kTables) {
        EXPECT_TRUE(TableAssets::IsKnown(c.name)) << c.name;
    }
}

} // namespace
} // namespace nubio
