// The word forms the sentence corrector knows: look-ups as a table, a text out of order, the shipped file.
#include "engine/utf8.h"
#include "grammar/lessico_forme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace nubio {
namespace {

// Builds lexicons from newline-separated text, first in memory and then from the shipped file, and
// queries them with words decoded from UTF-8 to UTF-32. Small texts pin down how a query is
// matched and how untidy input is read. The last test checks the real data and compares the shared
// instance with a lexicon loaded separately from the same file.
TEST(LessicoForme, KnowsTheFormsWhateverTheCaseAndTheMarksAround) {
    const LessicoForme lessico("casa\ngioca\npomeriggi\nperché\n");
    struct Caso {
        const char* parola;
        bool nota;
    };
    // Marks are dropped only at the edges, and a leading digit counts as one, so "2casa" finds
    // "casa" while the space inside "ca sa" makes it fail. Accents are significant, and "cas"
    // shows that a prefix is no match.
    const Caso casi[] = {
        {"pomeriggi", true}, {"Gioca", true},  {"CASA", true},    {"casa.", true},       {"«Casa»", true},
        {"perché;", true},   {"PERCHÉ", true}, {"perche", false}, {"pomeriggio", false}, {"cas", false},
        {"", false},         {"...", false},   {"ca sa", false},  {"2casa", true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lessico.Contiene(utf8_decode(c.parola)), c.nota) << c.parola;
    EXPECT_EQ(lessico.Dimensione(), 4u);
}

TEST(LessicoForme, AnyTextGivesASoundLexicon) {
    // Out of order, with carriage returns and empty lines: still found.
    const LessicoForme lessico("zucca\r\n\nape\r\nmela\n");
    EXPECT_EQ(lessico.Dimensione(), 3u);
    for (const char* p : {"zucca", "ape", "mela"})
        EXPECT_TRUE(lessico.Contiene(utf8_decode(p))) << p;
    EXPECT_FALSE(LessicoForme().Contiene(U"casa")) << "an empty lexicon knows no word";
}

TEST(LessicoForme, TheShippedFormsHoldEveryFormOfAWord) {
    std::ifstream in(std::filesystem::path(NUBIO_TABLES_DIR) / ".." / "lessico" / "FormeParole.txt",
                     std::ios::binary);
    ASSERT_TRUE(in);
    std::ostringstream buf;
    buf << in.rdbuf();
    const LessicoForme lessico(std::move(buf).str());
    EXPECT_GT(lessico.Dimensione(), 100000u);
    // Compares sizes only, so it catches a shared lexicon that is empty or truncated, not one with
    // different words of equal number.
    EXPECT_EQ(LessicoForme::Condiviso().Dimensione(), lessico.Dimensione())
        << "the screen reads the same file from " << LessicoForme::Percorso();
    for (const char* p : {"pomeriggi", "pomeriggio", "gioca", "giocavano", "hanno", "anno", "città", "sete"})
        EXPECT_TRUE(lessico.Contiene(utf8_decode(p))) << p;
    for (const char* p : {"caiave", "acquila", "esate", "quore", "bambna"})
        EXPECT_FALSE(lessico.Contiene(utf8_decode(p))) << p;
}

} // namespace
} // namespace nubio
