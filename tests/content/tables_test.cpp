/*
 * Feeds small texts to the content tables and checks the rows, questions and log lines that come
 * out. Load splits a text into lines and "|" fields, leaves out rows that are too short and
 * reports them through the log function given to the constructor. The passage tables also group
 * trailing fields into questions with random ids, and the two sentence analysis tables compare
 * word counts with the sums of their analysis codes. Log texts count lines from 1 with the header
 * included, so the first data row is "riga 2".
 */
#include "shell/content/brani_cantastorie.h"
#include "shell/content/brani_comprensione.h"
#include "shell/content/brani_reader.h"
#include "shell/content/eventi_la_linea_del_tempo.h"
#include "shell/content/frasi.h"
#include "shell/content/frasi_analisi_grammaticale_logica.h"
#include "shell/content/frasi_analisi_periodo.h"
#include "shell/content/quesiti.h"
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace nubio {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Collects the log lines of a table instead of writing them to stderr.
struct LogLines {
    std::vector<std::string> lines;
    // The returned function points back to this object, so the collector must be declared before
    // the table that logs to it and must outlive its use.
    TableLog sink() {
        return [this](std::string s) { lines.push_back(std::move(s)); };
    }
};

// A 28-field word row whose fields are "<prefix><column>".
std::string WordRow(const std::string& prefix) {
    std::string row;
    for (int i = 0; i < 28; ++i) {
        // The bar goes before all fields but the first, so 28 fields get 27 bars and no empty
        // field appears at the end.
        row += (i ? "|" : "") + prefix + std::to_string(i);
    }
    return row + "\n";
}

TEST(Tabella, ReadsEveryColumnIntoItsField) {
    Tabella t("Tabella", [](std::string) {});
    t.Load(WordRow("h") + WordRow("c"));
    ASSERT_EQ(t.NumRows(), 1);
    const Tabella::Riga& r = *t.GetAt(0);
    // The members are listed in column order, so position i must hold "c" followed by i. Two
    // fields exchanged in the loader would show up here as two wrong columns.
    const std::vector<std::string> got = {r.frequenza,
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
                                          r.ortografia_VIII_sillaba};
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(got[static_cast<size_t>(i)], "c" + std::to_string(i)) << "column " << i;
    }
}

// Callers may keep the reference from GetRowList across loads: a reload replaces the contents but
// not the list object. GetAt answers null for -1 and for the row count itself.
TEST(Tabella, ReloadRefillsTheSameListAndGetAtStopsAtTheEnd) {
    Tabella t("Tabella", [](std::string) {});
    EXPECT_FALSE(t.IsLoaded());
    std::vector<Tabella::Riga>& list = t.GetRowList();
    t.Load(WordRow("h") + WordRow("a") + WordRow("b"));
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_EQ(&list, &t.GetRowList());
    EXPECT_EQ(list.size(), 2u);
    EXPECT_NE(t.GetAt(1), nullptr);
    EXPECT_EQ(t.GetAt(t.NumRows()), nullptr);
    EXPECT_EQ(t.GetAt(-1), nullptr);
    t.Load(WordRow("h") + WordRow("z"));
    EXPECT_EQ(&list, &t.GetRowList());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].parola, "z3");
}

// IsLoaded tells that Load has run, not that there are rows, so an empty text still counts as
// loaded.
TEST(Tabella, EmptyTextIsLoadedAndEmpty) {
    Tabella t;
    t.Load("");
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_EQ(t.NumRows(), 0);
    EXPECT_EQ(t.GetAt(0), nullptr);
}

// Rows that would be read past their end are left out with one log line naming table and line.
TEST(ShortRows, AreSkippedWithOneLogLineAndTheRestLoads) {
    LogLines log;
    Tabella t("Tabella", log.sink());
    t.Load(WordRow("h") + WordRow("a") + "solo|tre|campi\n" + "\n" + WordRow("b"));
    ASSERT_EQ(t.NumRows(), 2);
    EXPECT_EQ(t.GetAt(0)->parola, "a3");
    EXPECT_EQ(t.GetAt(1)->parola, "b3");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], HasSubstr("Tabella"));
    EXPECT_THAT(log.lines[0], HasSubstr("riga 3"));
    EXPECT_THAT(log.lines[1], HasSubstr("riga 4"));
}

// Each table gets a row one field too short and then one of exactly the needed width: 18, 6, 3, 2,
// 3 and 4 fields in the order of the blocks. One row loads per table and six log lines result.
TEST(ShortRows, EveryTableChecksItsOwnWidth) {
    LogLines log;
    Quesiti q("QuesitiSchedeDidattichePrimaria", log.sink());
    q.Load("h\n1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17\n1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18\n");
    EXPECT_EQ(q.NumRows(), 1);
    EXPECT_EQ(q.GetAt(0)->corretta, "18");
    EventiLaLineaDelTempo e("LineaDelTempo", log.sink());
    e.Load("h\n1|2|3|4|5\n1|2|3|4|5|6\n");
    EXPECT_EQ(e.GetRowList().size(), 1u);
    BraniReader br("BraniReader", log.sink());
    br.Load("h\nt|x\nt|x|c\n");
    EXPECT_EQ(br.NumRows(), 1);
    Sillabe s("Sillabe", log.sink());
    s.Load("h\nca\nca|CV\n");
    EXPECT_EQ(s.NumRows(), 1);
    FrasiAnalisiPeriodo p("FrasiAnalisiDelPeriodo", log.sink());
    // The count of 1 matches the one-word sentence "a", so the sentence check stays silent and the
    // short row remains the sole log line of this table.
    p.Load("h\n1|a\n1|a|PP1\n");
    EXPECT_EQ(p.NumRows(), 1);
    FrasiAnalisiGrammaticaleLogica g("FrasiAnalisiGrammaticaleLogica", log.sink());
    g.Load("h\n1|a|NC1\n1|a|NC1|SO1\n");
    EXPECT_EQ(g.NumRows(), 1);
    EXPECT_EQ(log.lines.size(), 6u);
    EXPECT_THAT(log.lines[0], HasSubstr("QuesitiSchedeDidattichePrimaria"));
}

TEST(ByteOrderMark, IsRemovedSoTheFirstFieldIsClean) {
    Frasi f("Frasi", [](std::string) {});
    // Frasi has no header to skip, so a byte order mark left in place would end up in the first
    // sentence itself.
    f.Load("\xEF\xBB\xBFIl gatto dorme.\nLa luna splende.\n");
    ASSERT_EQ(f.NumRows(), 2);
    EXPECT_EQ(f.GetAt(0)->frase, "Il gatto dorme.");
    Sillabe s;
    s.Load("\xEF\xBB\xBFsillaba|struttura_ortografica\nca|CV\n");
    ASSERT_EQ(s.NumRows(), 1);
    EXPECT_EQ(s.GetAt(0)->sillaba, "ca");
}

TEST(Headers, FrasiKeepsItsFirstLineEveryOtherTableSkipsIt) {
    Frasi f;
    // A sentence row takes the first field and ignores the rest. The last line has no line end and
    // must still be read.
    f.Load("prima|ignorata\nseconda");
    ASSERT_EQ(f.NumRows(), 2);
    EXPECT_EQ(f.GetAt(0)->frase, "prima");
    BraniReader r;
    r.Load("titolo|testo|categoria\nT|X|C\n");
    ASSERT_EQ(r.NumRows(), 1);
    EXPECT_EQ(r.GetAt(0)->categoria, "C");
}

// The event comes before the year in the columns. The year stays text, so a negative one such as
// "-500000" is kept as written.
TEST(EventiLaLineaDelTempo, ReadsEventBeforeYear) {
    EventiLaLineaDelTempo e;
    e.Load("id|classe|epoca|evento|anno|descrizione\n7|III|Preistoria|Scoperta del fuoco|-500000|Gli "
           "uomini...\n");
    const EventiLaLineaDelTempo::Evento& ev = *e.GetAt(0);
    EXPECT_EQ(ev.id, "7");
    EXPECT_EQ(ev.classe, "III");
    EXPECT_EQ(ev.epoca, "Preistoria");
    EXPECT_EQ(ev.evento, "Scoperta del fuoco");
    EXPECT_EQ(ev.anno, "-500000");
    EXPECT_EQ(ev.descrizione, "Gli uomini...");
    EXPECT_EQ(e.GetAt(1), nullptr);
}

// Accepts lowercase hex groups of 8, 4, 4, 4 and 12 digits. The pattern must cover the whole text,
// and being static it is compiled once for the many calls.
bool IsRandomId(const std::string& id) {
    static const std::regex re("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(id, re);
}

// Builds title and text, then six fields per question: its text, four answers and the correct
// answer. The extra fields form an incomplete group when there are one to five of them; one
// question and four extras give 2 + 6 + 4 = 12 fields.
std::string ComprehensionRow(int questions, int extraFields) {
    std::string row = "Titolo|Testo";
    for (int q = 0; q < questions; ++q) {
        row += "|D" + std::to_string(q) + "|a|b|c|d|b";
    }
    for (int i = 0; i < extraFields; ++i) {
        row += "|x" + std::to_string(i);
    }
    return row + "\n";
}

TEST(BraniComprensione, GroupsOfSixBecomeQuestionsWithNewIds) {
    LogLines log;
    BraniComprensione b("BraniComprensione", log.sink());
    // A passage without questions is a complete row of two fields, so it loads with an empty list
    // and logs nothing.
    b.Load("h\n" + ComprehensionRow(0, 0) + ComprehensionRow(2, 0));
    ASSERT_EQ(b.NumRows(), 2);
    EXPECT_THAT(b.GetAt(0)->listaDomande, IsEmpty());
    const auto& qs = b.GetAt(1)->listaDomande;
    ASSERT_EQ(qs.size(), 2u);
    EXPECT_EQ(qs[1].testo, "D1");
    EXPECT_EQ(qs[1].d, "d");
    EXPECT_EQ(qs[1].corretta, "b");
    EXPECT_TRUE(IsRandomId(qs[0].id)) << qs[0].id;
    EXPECT_NE(qs[0].id, qs[1].id);
    // The id is copied because qs refers to data inside the table, which the next Load replaces.
    // Ids are drawn anew on each load, so they can't be used to recognise a question after a
    // reload.
    const std::string firstId = qs[0].id;
    b.Load("h\n" + ComprehensionRow(2, 0));
    EXPECT_NE(b.GetAt(0)->listaDomande[0].id, firstId);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(BraniComprensione, IncompleteGroupIsDroppedAndLoggedThePassageStays) {
    LogLines log;
    BraniComprensione b("BraniComprensione", log.sink());
    // Both passages keep their one full question. The four fields left over in the first are
    // dropped with a single log line, and the second, with nothing left over, adds none.
    b.Load("h\n" + ComprehensionRow(1, 4) + ComprehensionRow(1, 0));
    ASSERT_EQ(b.NumRows(), 2);
    EXPECT_EQ(b.GetAt(0)->listaDomande.size(), 1u);
    EXPECT_EQ(b.GetAt(1)->listaDomande.size(), 1u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("riga 2"));
}

TEST(BraniCantastorie, GroupsOfFiveAndAnIncompleteTail) {
    LogLines log;
    BraniCantastorie b("BraniEpicaIMedia", log.sink());
    b.Load(
        "titolo|testo|domanda|a|b|c|corretta\n"
        "Ulisse|Il viaggio|Chi è Ulisse?|un re|un dio|un cane|un re|Dove va?|a casa|al mare|in città|a casa\n"
        "Enea|Fuga da Troia|Chi è Enea?|un troiano|un greco\n");
    ASSERT_EQ(b.NumRows(), 2);
    const auto& qs = b.GetAt(0)->listaDomande;
    ASSERT_EQ(qs.size(), 2u);
    EXPECT_EQ(qs[1].testo, "Dove va?");
    EXPECT_EQ(qs[1].c, "in città");
    EXPECT_EQ(qs[1].corretta, "a casa");
    EXPECT_TRUE(IsRandomId(qs[1].id));
    EXPECT_THAT(b.GetAt(1)->listaDomande, IsEmpty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("BraniEpicaIMedia"));
    EXPECT_THAT(log.lines[0], HasSubstr("riga 3"));
}

// The id is set when a question is constructed, before any table fills it. A repeated id would be
// lost in the set and leave it with fewer than 1000 entries.
TEST(Domanda, EveryNewQuestionGetsAnIdOfItsOwn) {
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        BraniComprensione::Brano::Domanda d;
        ASSERT_TRUE(IsRandomId(d.id)) << d.id;
        ids.insert(d.id);
    }
    EXPECT_EQ(ids.size(), 1000u);
}

struct SumCase {
    const char* analisi;
    int sum;
};

class CalculateSumCases : public ::testing::TestWithParam<SumCase> {};

// Both analysis tables offer this sum and must agree on the same inputs, so a change to the code
// rules has to be made for both.
TEST_P(CalculateSumCases, AddsTheDigitsAfterTwoLetters) {
    EXPECT_EQ(FrasiAnalisiPeriodo::CalculateSum(GetParam().analisi), GetParam().sum);
    EXPECT_EQ(FrasiAnalisiGrammaticaleLogica::CalculateSum(GetParam().analisi), GetParam().sum);
}

// A code is two ASCII letters directly followed by digits, and the whole run of digits is its
// count: "AR1NC12VB3" gives 1 + 12 + 3 = 16. The largest 32-bit value still counts; one more is
// skipped without stopping the scan, so the 5 after it is added.
INSTANTIATE_TEST_SUITE_P(Strings, CalculateSumCases,
                         ::testing::Values(SumCase{"", 0}, SumCase{"PP2SU1", 3}, SumCase{"AR1NC12VB3", 16},
                                           SumCase{"abc12", 12}, // the match is "bc12"
                                           SumCase{"A1B2", 0},   // one letter is not a code
                                           SumCase{"ab1cd", 1},  // a code without a count adds nothing
                                           SumCase{"xx2147483647", 2147483647},
                                           SumCase{"xx2147483648yy5", 5}, // beyond 32 bits: skipped
                                           SumCase{"àè3ab4", 4}));        // only ASCII letters make a code

TEST(SentenceCheck, ClauseAnalysisLogsIdCountsAndWords) {
    LogLines log;
    FrasiAnalisiPeriodo p("FrasiAnalisiDelPeriodo", log.sink());
    // Rows 1 and 4 match, with 3 words and a sum of 3, and log nothing. Row 2 has 3 words against
    // 2 + 2 = 4, and row 3 has 3 against 2. A mismatch logs the id, word count and sum on one
    // line, then one line per word, and the row is kept.
    p.Load("id|frase|struttura\n1|Il cane abbaia|PP2SU1\n2|Il cane abbaia|PP2SU2\n3|a  b|PP2\n4|a  b|PP3\n");
    EXPECT_EQ(p.NumRows(), 4);
    // Two spaces in a row make an empty word that counts.
    EXPECT_THAT(log.lines, ElementsAre("2 3 4", "Il", "cane", "abbaia", "3 3 2", "a", "", "b"));
}

TEST(SentenceCheck, GrammarAnalysisLogsOneMessageWhenEitherSumDiffers) {
    LogLines log;
    FrasiAnalisiGrammaticaleLogica g("FrasiAnalisiGrammaticaleLogica", log.sink());
    // Row 1 sums to 3 on both sides and is silent. Row 2 differs in the logic sum, 2 + 2 = 4, and
    // row 3 in the grammar sum, 1 + 1 = 2. The message gives both sums either way, as one log call
    // with line breaks inside, and the rows stay in the table.
    g.Load("id|frase|grammaticale|logica\n"
           "1|Il cane abbaia|AR1NC1VB1|SO2PV1\n"
           "2|Il cane abbaia|AR1NC1VB1|SO2PV2\n"
           "3|Il cane abbaia|AR1NC1|SO2PV1\n");
    EXPECT_EQ(g.NumRows(), 3);
    EXPECT_THAT(log.lines, ElementsAre("2 Il cane abbaia\nNumero parole: 3\nNumero analisi grammaticale: 3\n"
                                       "Numero analisi logica: 4",
                                       "3 Il cane abbaia\nNumero parole: 3\nNumero analisi grammaticale: 2\n"
                                       "Numero analisi logica: 3"));
}

TEST(SentenceCheck, RowsWithACountOfMoreThanOneDigitAreLeftOutWithALogLine) {
    // The exercise reads a two-letter code and one digit per group: "no12" would be read as "no1" and then
    // the code "2v", so such rows never reach it. The other rows load, the sums still checked.
    LogLines log;
    FrasiAnalisiGrammaticaleLogica g("FrasiAnalisiGrammaticaleLogica", log.sink());
    // The test is on the number of digits, not on the value: "so02" is left out although it means
    // 2. Row 4 has single digits and stays, but 2 + 0 = 2 differs from its 3 words, so it logs the
    // sums. The skipped rows log their skip alone.
    g.Load("id|frase|grammaticale|logica\n"
           "1|Il cane abbaia|ar1no1ve1|so2pe1\n"
           "2|Il cane abbaia|ar1no12|so2pe1\n"
           "3|Il cane abbaia|ar1no1ve1|so02pe1\n"
           "4|Il cane abbaia|ar1no1ve1|so2pe0\n");
    ASSERT_EQ(g.NumRows(), 2);
    EXPECT_EQ(g.GetAt(0)->id, "1");
    EXPECT_EQ(g.GetAt(1)->id, "4");
    EXPECT_THAT(log.lines,
                ElementsAre("FrasiAnalisiGrammaticaleLogica: riga 3 saltata, conteggio di più cifre "
                            "in 'ar1no12'",
                            "FrasiAnalisiGrammaticaleLogica: riga 4 saltata, conteggio di più cifre "
                            "in 'so02pe1'",
                            "4 Il cane abbaia\nNumero parole: 3\nNumero analisi grammaticale: 3\n"
                            "Numero analisi logica: 2"));

    // The collector is shared with the table above, so its lines are cleared before the second
    // table is checked against an exact list.
    log.lines.clear();
    FrasiAnalisiPeriodo p("FrasiAnalisiDelPeriodo", log.sink());
    // Rows 1 and 3 both sum to 1 + 1 = 2 for two words and log nothing. In row 3 the "x" follows a
    // digit, so "22" belongs to no code and neither adds to the sum nor causes a skip.
    p.Load("id|frase|struttura\n1|a b|pp1sc1\n2|a b|pp10\n3|a b|pp1sc1x22\n");
    ASSERT_EQ(p.NumRows(), 2);
    EXPECT_EQ(p.GetAt(1)->id, "3"); // "x22": one letter is no code, so no count
    EXPECT_THAT(log.lines,
                ElementsAre("FrasiAnalisiDelPeriodo: riga 3 saltata, conteggio di più cifre in 'pp10'"));
}

} // namespace
} // namespace nubio
