/*
 * Pins down the behaviour of the '|' reader, CsvParser2::Parse, by comparing its rows with literal
 * expected ones. A table of small texts covers one quoting, separator or line-break rule per entry
 * and runs through a single parameterized test. Separate tests cover what needs a loop or a second
 * output: the kinds of break inside quotes, the limit on fields per row, and the line number on
 * which each row starts.
 */
#include "shell/content/csv_parser2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using ::testing::ElementsAre;

struct ParseCase {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    Rows rows;
};

// GoogleTest finds this overload through the argument's namespace, so a failure shows the case
// name instead of the object's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCases, GivesTheRowsOfTheStateTable) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(CsvParser2::Parse(c.text), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    StateTable, ParseCases,
    ::testing::Values(ParseCase{"empty_text", "", {}},
                      ParseCase{"plain_fields", "a|b|c\n", {{"a", "b", "c"}}},
                      ParseCase{"quoted_bar_doubled_quote_and_trailing_bar",
                                "abc|\"d|e\"|\"f\"\"g\"|\n",
                                {{"abc", "d|e", "f\"g", ""}}},
                      ParseCase{"quote_inside_unquoted_field_is_data", "a\"b|c\n", {{"a\"b", "c"}}},
                      ParseCase{"char_after_closing_quote_continues_the_quoted_field",
                                "\"ab\"c|d\ne\"\n",
                                {{"abc|d\r\ne"}}},
                      ParseCase{"spaces_are_kept", "   \n", {{"   "}}},
                      ParseCase{"blank_line_is_a_row_without_fields", "a\n\nb\n", {{"a"}, {}, {"b"}}},
                      ParseCase{"one_final_break_gives_no_empty_row", "a\n", {{"a"}}},
                      ParseCase{"two_final_breaks_give_one_empty_row", "a\n\n", {{"a"}, {}}},
                      ParseCase{"last_line_without_break", "a|b\nc", {{"a", "b"}, {"c"}}},
                      ParseCase{"line_starting_with_bar", "|a\n", {{"", "a"}}},
                      ParseCase{"two_bars_enclose_an_empty_field", "a||b\n", {{"a", "", "b"}}},
                      ParseCase{"lone_bar_gives_two_empty_fields", "|\n", {{"", ""}}},
                      ParseCase{"empty_quoted_field", "\"\"|x\n", {{"", "x"}}},
                      ParseCase{"quoted_field_open_at_end_keeps_its_crlf", "\"ab\n", {{"ab\r\n"}}},
                      ParseCase{"open_quote_on_a_last_line_without_break", "\"ab", {{"ab\r\n"}}},
                      ParseCase{"cr_alone_is_a_break", "a\rb\r", {{"a"}, {"b"}}},
                      ParseCase{"crlf_is_one_break", "a\r\nb\r\n", {{"a"}, {"b"}}},
                      ParseCase{"lf_cr_is_two_breaks", "a\n\rb", {{"a"}, {}, {"b"}}},
                      ParseCase{"utf8_is_kept_byte_for_byte", "città|perché\n", {{"città", "perché"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// A line break inside quotes becomes CR LF whatever break the file used, and the row goes on after it.
TEST(CsvParser2, LineBreakInsideQuotesBecomesCrLfForEveryBreakKind) {
    for (const std::string brk : {"\n", "\r\n", "\r"}) {
        // PrintToString escapes the control characters, which would otherwise be invisible in the
        // failure message.
        SCOPED_TRACE(::testing::PrintToString(brk));
        // The same break stands inside the quotes, between the rows and at the end, so only the
        // quoted one may end up in a field.
        const Rows rows = CsvParser2::Parse("h|\"x" + brk + "y\"|z" + brk + "next" + brk);
        EXPECT_EQ(rows, (Rows{{"h", "x\r\ny", "z"}, {"next"}}));
    }
}

TEST(CsvParser2, FieldsPastTheThousandthAreDropped) {
    std::string line;
    // Writes 1005 fields, "0" to "1004": the first thousand end at "999", and the last five must
    // vanish without starting a row of their own.
    for (int i = 0; i < 1005; ++i) {
        line += (i ? "|" : "") + std::to_string(i);
    }
    const Rows rows = CsvParser2::Parse(line + "\nnext\n");
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 1000u);
    EXPECT_EQ(rows[0].front(), "0");
    EXPECT_EQ(rows[0].back(), "999");
    EXPECT_THAT(rows[1], ElementsAre("next"));
}

TEST(CsvParser2, StateCarriesOverLinesSoAQuotedFieldSpansThem) {
    // Three physical lines make one row; the next row starts on the fourth line.
    std::vector<int> lines;
    const Rows rows = CsvParser2::Parse("a|\"1\n2\n3\"|b\nc\n", &lines);
    EXPECT_EQ(rows, (Rows{{"a", "1\r\n2\r\n3", "b"}, {"c"}}));
    EXPECT_THAT(lines, ElementsAre(1, 4));
}

TEST(CsvParser2, RowStartLinesCountBlankLinesAndCrLf) {
    std::vector<int> lines;
    // Each CR LF must advance the count by one, and the blank second line gets its own entry
    // beside its empty row.
    const Rows rows = CsvParser2::Parse("h\r\n\r\nx|y\r\nz", &lines);
    EXPECT_EQ(rows, (Rows{{"h"}, {}, {"x", "y"}, {"z"}}));
    EXPECT_THAT(lines, ElementsAre(1, 2, 3, 4));
}

} // namespace
} // namespace nubio
