// The field-at-a-time reader (Parse, Read) and the direct table loads built on it, checked against the
// plain reader that feeds every byte to the state objects: on every short text, on random texts, at every
// offset of the 16-byte scan, at the field cap, and on the 21 shipped tables.
#include "shell/content/csv_parser2.h"
#include "shell/content/frasi.h"
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"
#include "shell/content/table_assets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {
namespace {

using Rows = std::vector<CsvParser2::Row>;

// Both readers give the same rows and the same row start lines for text.
void ExpectSameAsStepByStep(const std::string& text) {
    std::vector<int> fastLines, plainLines;
    const Rows fast = CsvParser2::Parse(text, &fastLines);
    const Rows plain = CsvParser2::ParseStepByStep(text, &plainLines);
    ASSERT_EQ(fast, plain) << ::testing::PrintToString(text);
    ASSERT_EQ(fastLines, plainLines) << ::testing::PrintToString(text);
}

// Every text of up to six bytes over the bytes the reader tells apart.
TEST(FastReader, MatchesThePlainReaderOnEveryShortText) {
    const std::string_view alphabet = "a|\"\r\n";
    int checked = 0;
    for (std::size_t length = 0; length <= 6; ++length) {
        std::vector<std::size_t> digits(length, 0);
        for (;;) {
            std::string text;
            for (const std::size_t d : digits) {
                text += alphabet[d];
            }
            ExpectSameAsStepByStep(text);
            ++checked;
            std::size_t i = 0;
            while (i < length && ++digits[i] == alphabet.size()) {
                digits[i++] = 0;
            }
            if (i == length) {
                break;
            }
        }
    }
    EXPECT_EQ(checked, 1 + 5 + 25 + 125 + 625 + 3125 + 15625);
}

// Longer texts with runs that cross the 16-byte scan, multi-byte letters and every kind of break.
TEST(FastReader, MatchesThePlainReaderOnRandomTexts) {
    std::mt19937 rng(20240611u); // fixed: the same texts on every run
    const std::vector<std::string> pieces = {"a",
                                             "bc",
                                             "città",
                                             "|",
                                             "\"",
                                             "\"\"",
                                             "\r",
                                             "\n",
                                             "\r\n",
                                             " ",
                                             "||",
                                             "\"x|y\"",
                                             "abcdefghijklmnopqrstuvwxyz0123456789"};
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        const std::uint32_t count = rng() % 40;
        for (std::uint32_t i = 0; i < count; ++i) {
            text += pieces[rng() % pieces.size()];
        }
        ExpectSameAsStepByStep(text);
    }
}

// A run of every length ends at every kind of stop, inside and outside quotes, so the wide scan's hit and
// its byte-by-byte tail are both taken at every position.
TEST(FastReader, EndsARunAtEveryOffsetOfTheWideScan) {
    const std::vector<std::string> stops = {"|", "\r", "\n", "\r\n", "\"", "\"|", "\"\"", ""};
    for (const std::string prefix : {"", "\"", "k|", "k|\""}) {
        for (std::size_t n = 0; n <= 48; ++n) {
            for (const std::string& stop : stops) {
                for (const std::string tail : {"", "y|z\n", "\"q\"\n"}) {
                    ExpectSameAsStepByStep(prefix + std::string(n, 'x') + stop + tail);
                }
            }
        }
    }
    // Not only the same as the plain reader: the run itself comes out whole.
    for (std::size_t n = 0; n <= 48; ++n) {
        const Rows rows = CsvParser2::Parse(std::string(n, 'x') + "|" + "\"" + std::string(n, 'y') + "\"\n");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], (CsvParser2::Row{std::string(n, 'x'), std::string(n, 'y')})) << n;
    }
}

TEST(FastReader, DropsTheSameFieldsPastTheCap) {
    for (int fields = 998; fields <= 1002; ++fields) {
        std::string row;
        for (int i = 0; i < fields; ++i) {
            row += (i ? "|" : "") + std::to_string(i);
        }
        for (const std::string end : {"\n", "|\n", "|\"q|r\"\n", "|\"open", "|\"open\n", "|", ""}) {
            SCOPED_TRACE(fields);
            const std::string text = row + end + "next\n";
            ExpectSameAsStepByStep(row + end);
            ExpectSameAsStepByStep(text);
            for (const auto& r : CsvParser2::Parse(text)) {
                EXPECT_LE(r.size(), 1000u);
            }
        }
    }
}

TEST(FastReader, MatchesThePlainReaderOnEveryShippedTable) {
    for (const std::string_view name : TableAssets::kNames) {
        SCOPED_TRACE(std::string(name));
        const TableAssets::Text t = TableAssets::Read(name, NUBIO_TABLES_DIR);
        ASSERT_TRUE(t.ok()) << t.error;
        ASSERT_FALSE(CsvParser2::Parse(t.text).empty());
        ExpectSameAsStepByStep(t.text);
    }
}

// What a table with minFields columns should load from text according to the plain reader: the kept rows
// and the log line of each row left out.
struct Expected {
    Rows rows;
    std::vector<std::string> log;
};

Expected ExpectedLoad(std::string_view name, std::string_view text, bool skipHeader, std::size_t minFields) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<int> lines;
    const Rows all = CsvParser2::ParseStepByStep(text, &lines);
    Expected e;
    for (std::size_t i = skipHeader ? 1 : 0; i < all.size(); ++i) {
        if (all[i].size() < minFields) {
            e.log.push_back(std::string(name) + ": riga " + std::to_string(lines[i]) + " saltata, " +
                            std::to_string(all[i].size()) + " campi su " + std::to_string(minFields));
        } else {
            e.rows.push_back(CsvParser2::Row(all[i].begin(), all[i].begin() + static_cast<long>(minFields)));
        }
    }
    return e;
}

Rows Fields(const std::vector<Tabella::Riga>& list) {
    Rows out;
    for (const Tabella::Riga& r : list) {
        out.push_back({r.frequenza,
                       r.classe_grammaticale,
                       r.lemma,
                       r.parola,
                       r.accento,
                       r.fonologia,
                       r.struttura_sillabe,
                       r.senza_doppia,
                       r.numero_lettere,
                       r.numero_sillabe,
                       r.accento_tonico,
                       r.struttura_ortografica,
                       r.I_sillaba,
                       r.II_sillaba,
                       r.III_sillaba,
                       r.IV_sillaba,
                       r.V_sillaba,
                       r.VI_sillaba,
                       r.VII_sillaba,
                       r.VIII_sillaba,
                       r.ortografia_I_sillaba,
                       r.ortografia_II_sillaba,
                       r.ortografia_III_sillaba,
                       r.ortografia_IV_sillaba,
                       r.ortografia_V_sillaba,
                       r.ortografia_VI_sillaba,
                       r.ortografia_VII_sillaba,
                       r.ortografia_VIII_sillaba});
    }
    return out;
}
Rows Fields(const std::vector<Sillabe::Riga>& list) {
    Rows out;
    for (const Sillabe::Riga& r : list) {
        out.push_back({r.sillaba, r.struttura_ortografica});
    }
    return out;
}
Rows Fields(const std::vector<Frasi::Riga>& list) {
    Rows out;
    for (const Frasi::Riga& r : list) {
        out.push_back({r.frase});
    }
    return out;
}

// Loads text into a fresh table and compares rows and log lines with what the plain reader implies.
template <class Table>
void ExpectLoadAsPlainReader(std::string_view name, const std::string& text, bool skipHeader,
                             std::size_t minFields) {
    std::vector<std::string> log;
    Table table(std::string(name), [&log](std::string line) { log.push_back(std::move(line)); });
    table.Load(text);
    const Expected e = ExpectedLoad(name, text, skipHeader, minFields);
    ASSERT_EQ(Fields(table.GetRowList()), e.rows) << ::testing::PrintToString(text);
    ASSERT_EQ(log, e.log) << ::testing::PrintToString(text);
}

// A table-like text: rows of varied width (some short, some wide), tricky fields, mixed breaks, sometimes
// a byte-order mark, sometimes no final break or an open quote at the end.
std::string RandomTable(std::mt19937& rng, std::size_t width) {
    const std::vector<std::string> fields = {"",
                                             "a",
                                             "città",
                                             "\"a|b\"",
                                             "\"x\"\"y\"",
                                             "\"ri\nga\"",
                                             "\"due\r\nrighe\"",
                                             "a\"b",
                                             "\"\"",
                                             "\"q\"coda",
                                             "una parola lunga oltre sedici"};
    const std::vector<std::string> breaks = {"\n", "\r\n", "\r"};
    const std::vector<std::size_t> widths = {0, 1, width - 1, width, width, width, width + 1};
    std::string text = rng() % 4 == 0 ? "\xEF\xBB\xBF" : "";
    const std::uint32_t rows = 1 + rng() % 12;
    for (std::uint32_t r = 0; r < rows; ++r) {
        const std::size_t n = widths[rng() % widths.size()];
        for (std::size_t i = 0; i < n; ++i) {
            text += (i ? "|" : "") + fields[rng() % fields.size()];
        }
        text += breaks[rng() % breaks.size()];
    }
    switch (rng() % 4) {
    case 0:
        text += "ultima|senza|a capo";
        break;
    case 1:
        text += "\"aperta";
        break;
    default:
        break;
    }
    return text;
}

TEST(FastLoad, FillsTheRowsThePlainReaderGivesOnRandomTables) {
    std::mt19937 rng(7u);
    for (int n = 0; n < 400; ++n) {
        ExpectLoadAsPlainReader<Tabella>("Tabella", RandomTable(rng, Tabella::kColumns), true,
                                         Tabella::kColumns);
        ExpectLoadAsPlainReader<Sillabe>("Sillabe", RandomTable(rng, Sillabe::kColumns), true,
                                         Sillabe::kColumns);
        ExpectLoadAsPlainReader<Frasi>("Frasi", RandomTable(rng, 2), false, Frasi::kColumns);
    }
}

TEST(FastLoad, FillsTheRowsThePlainReaderGivesOnTheShippedTables) {
    for (const std::string_view name : {"Tabella", "Sillabe", "Frasi"}) {
        SCOPED_TRACE(std::string(name));
        const TableAssets::Text t = TableAssets::Read(name, NUBIO_TABLES_DIR);
        ASSERT_TRUE(t.ok()) << t.error;
        if (name == "Tabella") {
            ExpectLoadAsPlainReader<Tabella>(name, t.text, true, Tabella::kColumns);
            ExpectLoadAsPlainReader<Tabella>(name, "\xEF\xBB\xBF" + t.text, true, Tabella::kColumns);
        } else if (name == "Sillabe") {
            ExpectLoadAsPlainReader<Sillabe>(name, t.text, true, Sillabe::kColumns);
        } else {
            ExpectLoadAsPlainReader<Frasi>(name, t.text, false, Frasi::kColumns);
        }
    }
}

// Loading again replaces the rows, also when the new text is shorter or has a row left out.
TEST(FastLoad, ReloadKeepsNoRowOfThePreviousText) {
    std::vector<std::string> log;
    Sillabe s("Sillabe", [&log](std::string line) { log.push_back(std::move(line)); });
    s.Load("h|h\nca|CV\nsbri|CCCV\ntra|CCV\n");
    ASSERT_EQ(s.NumRows(), 3);
    s.Load("h|h\nsolo\nve|CV\n");
    ASSERT_EQ(s.NumRows(), 1);
    EXPECT_EQ(s.GetAt(0)->sillaba, "ve");
    EXPECT_EQ(s.GetAt(0)->struttura_ortografica, "CV");
    EXPECT_EQ(log, (std::vector<std::string>{"Sillabe: riga 2 saltata, 1 campi su 2"}));
}

} // namespace
} // namespace nubio
