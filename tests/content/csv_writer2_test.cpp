// The '|' writer reads back through the table reader to the same fields, and the passage tables write
// themselves out in their own format.
#include "shell/content/brani_comprensione.h"
#include "shell/content/brani_reader.h"
#include "shell/content/csv_parser2.h"
#include "shell/content/csv_writer2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio {
namespace {

// The reader gives every line break inside a quoted field back as CR LF, whatever was written.
std::string ConCrLf(const std::string& s) {
    // Puts a CR before each LF that lacks one: "a\nb\r\n" becomes "a\r\nb\r\n". A CR without LF
    // stays as it is, so expected values built here must not contain one.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The test for i == 0 comes first because a leading LF has no character before it to look
        // at.
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r'))
            out += '\r';
        out += s[i];
    }
    return out;
}

TEST(CsvWriter2, QuotesOnlyWhatTheReaderWouldMisreadAndReadsBackTheSame) {
    struct Case {
        std::string field;
        std::string written;
    };
    // A quote forces quoting only at the start of a field, since the reader takes a later one as
    // data. Breaks are written unchanged; they turn into CR LF only on reading.
    const Case cases[] = {
        {"semplice", "semplice"},
        {"", ""},
        {"dice \"ciao\" a tutti", "dice \"ciao\" a tutti"},
        {"\"inizia con le virgolette\"", "\"\"\"inizia con le virgolette\"\"\""},
        {"a|b", "\"a|b\""},
        {"riga uno\nriga due", "\"riga uno\nriga due\""},
        {"a capo\r\n", "\"a capo\r\n\""},
        {"\"", "\"\"\"\""},
    };
    std::vector<std::string> all;
    for (const auto& c : cases) {
        EXPECT_EQ(CsvWriter2::Field(c.field), c.written) << c.field;
        // The second field shows that the first one closed where it should: a wrongly quoted field
        // would swallow the bar and "dopo".
        auto rows = CsvParser2::Parse(CsvWriter2::Row({c.field, "dopo"}));
        ASSERT_EQ(rows.size(), 1u) << c.field;
        EXPECT_EQ(rows[0], (CsvParser2::Row{ConCrLf(c.field), "dopo"})) << c.field;
        all.push_back(c.field);
    }
    // With all the fields in one row, a quoting mistake in one would shift its neighbours, and the
    // extra row shows that the line still ends properly.
    auto rows = CsvParser2::Parse(CsvWriter2::Row(all) + CsvWriter2::Row({"x"}));
    ASSERT_EQ(rows.size(), 2u);
    // Converted only now, because the row above has to be written from the original breaks.
    for (auto& f : all)
        f = ConCrLf(f);
    EXPECT_EQ(rows[0], all);
}

// Fills the answers with text that needs care in the format: a bar in b, a leading quote in c, a
// line break in d.
BraniComprensione::Brano::Domanda Domanda(const std::string& testo, const std::string& giusta) {
    BraniComprensione::Brano::Domanda d;
    d.testo = testo;
    d.a = giusta;
    d.b = "b|bis";
    d.c = "\"c\"";
    d.d = "d\ncapo";
    d.corretta = giusta;
    return d;
}

TEST(PassageTablesText, ComprehensionPassagesOfDifferentLengthsReadBack) {
    BraniComprensione tabella;
    BraniComprensione::Brano breve{"Breve", "Uno | due\n\"tre\"", {Domanda("Chi?", "Io")}};
    BraniComprensione::Brano lungo{"Lungo", "Testo", {}};
    // The passages have 1, 15 and 0 questions, so the shorter ones must read back without gaining
    // blank questions from the longest one's columns.
    for (int i = 0; i < 15; ++i)
        lungo.listaDomande.push_back(
            Domanda("Domanda " + std::to_string(i), "Risposta " + std::to_string(i)));
    BraniComprensione::Brano vuoto{"Senza domande", "Solo testo", {}};
    tabella.GetBranoList() = {breve, lungo, vuoto};

    std::vector<std::string> log;
    // The callback holds a reference to log, which is therefore declared before the table that
    // uses it.
    BraniComprensione riletta("riletta", [&log](std::string l) { log.push_back(std::move(l)); });
    riletta.Load(tabella.Testo());
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(riletta.NumRows(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& a = tabella.GetBranoList()[i];
        const auto& b = riletta.GetBranoList()[i];
        EXPECT_EQ(b.titolo, a.titolo);
        EXPECT_EQ(b.testo, ConCrLf(a.testo));
        // Stops the test on a mismatch, since the loop below indexes both lists with the same q.
        ASSERT_EQ(b.listaDomande.size(), a.listaDomande.size());
        for (std::size_t q = 0; q < a.listaDomande.size(); ++q) {
            const auto& x = a.listaDomande[q];
            const auto& y = b.listaDomande[q];
            EXPECT_EQ(std::vector<std::string>({y.testo, y.a, y.b, y.c, y.d, y.corretta}),
                      std::vector<std::string>({x.testo, x.a, x.b, x.c, ConCrLf(x.d), x.corretta}));
        }
    }
    // The header names one question group per question of the longest passage.
    auto header = CsvParser2::Parse(tabella.Testo())[0];
    // Two columns for the passage's title and text, then six per question (text, four answers,
    // correct answer): 2 + 15 * 6 = 92.
    EXPECT_EQ(header.size(), 2u + 15u * 6u);
}

TEST(PassageTablesText, ReaderPassagesReadBack) {
    BraniReader tabella;
    tabella.GetRowList() = {{"Titolo | uno", "Testo\ncon \"righe\"", "Favole"}, {"\"Due\"", "", ""}};
    BraniReader riletta;
    riletta.Load(tabella.Testo());
    ASSERT_EQ(riletta.NumRows(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(riletta.GetAt(i)->titolo, tabella.GetAt(i)->titolo);
        EXPECT_EQ(riletta.GetAt(i)->testo, ConCrLf(tabella.GetAt(i)->testo));
        EXPECT_EQ(riletta.GetAt(i)->categoria, tabella.GetAt(i)->categoria);
    }
    BraniReader vuota;
    // riletta still holds two rows here, so this also checks that a new Load replaces the earlier
    // rows instead of adding to them.
    riletta.Load(vuota.Testo());
    EXPECT_EQ(riletta.NumRows(), 0);
}

} // namespace
} // namespace nubio
