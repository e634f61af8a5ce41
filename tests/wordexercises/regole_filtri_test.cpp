// The word tests, the title formula, the filter rows per content type and the keyboard rule, as tables.
#include "righe_prova.h"
#include "wordexercises/regole_filtri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio {
namespace {

using testing::Parola;
using testing::Riga;

// Checks the word filter rules without a screen, as tables of inputs and expected results that a
// loop runs through the function under test. In the largest table a Parola is turned into a table
// row by Riga and tried with one set of filters against the variants of both word screens, so a
// case where the two expectations differ pins down a rule that belongs to one screen. The other
// tables cover the on-screen keyboard, the list titles and which filter rows are shown. The cases
// are independent of one another, so their order carries no meaning.
struct CasoTest {
    const char* nome;
    Parola parola;
    FiltriParole filtri;
    bool tachistoscopio; // expected pass on the tachistoscope
    bool dorurir;        // expected pass on the writing exercise
};

// Sets only the syllable range, both ends included, and leaves the other filters at their
// defaults. Most cases use 1 to 8, wide enough that the range does not decide the result and the
// filter under test does.
FiltriParole Intervallo(int da, int a) {
    FiltriParole f;
    f.da = da;
    f.a = a;
    return f;
}

// Takes the filters by value, changes that copy and returns it, so a case can be written as one
// expression inside the table. The parameter is a plain function pointer, so the lambdas passed
// here cannot capture anything.
FiltriParole Con(FiltriParole f, void (*cambia)(FiltriParole&)) {
    cambia(f);
    return f;
}

// Each test alone, then together. A filter the screen lacks is ignored there (frequency on the writing
// exercise, written accent on the tachistoscope).
const CasoTest kCasi[] = {
    {"range inside", {"casa", 2}, Intervallo(1, 3), true, true},
    {"range lower end included", {"casa", 2}, Intervallo(2, 3), true, true},
    {"range upper end included", {"casa", 2}, Intervallo(1, 2), true, true},
    {"range below", {"casa", 2}, Intervallo(3, 4), false, false},
    {"range above", {"cane", 2}, Intervallo(1, 1), false, false},
    {"syllables not a number", {.parola = "casa", .testoSillabe = "2a"}, Intervallo(1, 8), false, false},
    {"article", {.parola = "la", .sillabe = 1, .classe = "articolo"}, Intervallo(1, 8), true, false},
    {"conjunction", {.parola = "e", .sillabe = 1, .classe = "congiunzione"}, Intervallo(1, 8), true, false},
    {"interjection",
     {.parola = "ahi", .sillabe = 1, .classe = "interiezione"},
     Intervallo(1, 8),
     true,
     false},
    {"ten letters", {.parola = "cantavamoo", .sillabe = 4}, Intervallo(1, 8), true, true},
    {"eleven letters", {.parola = "cantavamooo", .sillabe = 4}, Intervallo(1, 8), true, false},
    {"letters column counts, not bytes", {.parola = "casa", .lettere = 11}, Intervallo(1, 8), true, false},
    {"class equal", {"casa"}, Con(Intervallo(1, 8), [](FiltriParole& f) { f.classe = "nome"; }), true, true},
    {"class differs",
     {"casa"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.classe = "verbo"; }),
     false,
     false},
    {"class compared as written",
     {.parola = "casa", .classe = "Nome"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.classe = "nome"; }),
     false,
     false},
    {"frequency differs",
     {"casa"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.frequenza = "bassa"; }),
     false,
     true},
    {"frequency equal",
     {"casa"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.frequenza = "alta"; }),
     true,
     true},
    {"stress differs",
     {"casa"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.accentoTonico = "tronca"; }),
     false,
     true},
    {"accent 1 wants sì",
     {"casa"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.accento = 1; }),
     true,
     false},
    {"accent 1 with sì",
     {.parola = "caffè", .accento = "sì"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.accento = 1; }),
     true,
     true},
    {"accent 2 wants no",
     {.parola = "caffè", .accento = "sì"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.accento = 2; }),
     true,
     false},
    {"initial matches",
     {"casa"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.iniziale = "ca"; }),
     true,
     true},
    {"initial elsewhere in the word",
     {"casa"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.iniziale = "sa"; }),
     false,
     false},
    {"initial of spaces",
     {"casa"},
     Con(Intervallo(1, 8), [](FiltriParole& f) { f.iniziale = "  "; }),
     false,
     false},
    {"structure 1 equal",
     {.parola = "casa", .strutture = {"CV", "CV"}},
     Con(Intervallo(2, 2),
         [](FiltriParole& f) {
             // Entries go by syllable position. The first must equal the word's "CV", while
             // "Tutte" accepts whatever the second syllable has.
             f.strutture = {"CV", "Tutte"};
         }),
     true,
     true},
    {"structure 2 differs",
     {.parola = "casa", .strutture = {"CV", "CV"}},
     Con(Intervallo(2, 2),
         [](FiltriParole& f) {
             // The first syllable matches, but the second is "CV" in the word and "CVC" here. One
             // differing position is enough to refuse the word.
             f.strutture = {"CV", "CVC"};
         }),
     false,
     false},
    {"structure Tutte filters nothing",
     {.parola = "casa", .strutture = {"CV", "CV"}},
     Con(Intervallo(2, 2),
         [](FiltriParole& f) {
             f.strutture = {"Tutte", "Tutte"};
         }),
     true,
     true},
    {"keyboard lacks k", {.parola = "koala", .sillabe = 3}, Intervallo(1, 8), true, false},
    {"keyboard lacks capitals", {.parola = "Roma"}, Intervallo(1, 8), true, false},
    {"keyboard lacks apostrophe", {.parola = "po'", .sillabe = 1}, Intervallo(1, 8), true, false},
    {"keyboard has à and é", {.parola = "perché", .accento = "sì"}, Intervallo(1, 8), true, true},
    {"all together pass",
     {.parola = "cane", .classe = "nome", .frequenza = "media", .tonico = "piana", .strutture = {"CV", "CV"}},
     Con(Intervallo(2, 2),
         [](FiltriParole& f) {
             // Every filter is set and agrees with the word. The writing exercise ignores
             // frequency and stress and the tachistoscope ignores the written accent, so the two
             // expected passes rest on different sets of filters.
             f.classe = "nome";
             f.frequenza = "media";
             f.accentoTonico = "piana";
             f.accento = 2;
             f.iniziale = "ca";
             f.strutture = {"CV", "CV"};
         }),
     true,
     true},
    {"all together, one test fails",
     {.parola = "cane", .classe = "nome", .frequenza = "media", .tonico = "piana", .strutture = {"CV", "CV"}},
     Con(Intervallo(2, 2),
         [](FiltriParole& f) {
             f.classe = "nome";
             f.frequenza = "media";
             // Class and frequency still match; only the initial is wrong, since "cane" does not
             // begin with "co". The tests are joined by and, so this alone refuses the word on
             // both screens.
             f.iniziale = "co";
         }),
     false,
     false},
};

TEST(TestParola, OgniTestDaSoloEPoiInsieme) {
    for (const CasoTest& c : kCasi) {
        // The same row and filters go to both calls, so differing results can come only from the
        // variants. For example, "casa" with its letters column set to 11 passes on the
        // tachistoscope and fails on the writing exercise, which allows at most ten letters.
        const Tabella::Riga r = Riga(c.parola);
        EXPECT_EQ(PassaTestParola(r, c.filtri, kVariantiTachistoscopio), c.tachistoscopio) << c.nome;
        EXPECT_EQ(PassaTestParola(r, c.filtri, kVariantiDorurir), c.dorurir) << c.nome;
    }
}

TEST(TestParola, LeStruttureSiIgnoranoQuandoRichiesto) {
    FiltriParole f = Intervallo(2, 2);
    // Only the first syllable is constrained, and "CCV" differs from the word's "CV", so the word
    // is refused by default. Passing false as the last argument skips the structure test, and the
    // word then passes because its two syllables lie in the range 2 to 2.
    f.strutture = {"CCV"};
    const Tabella::Riga r = Riga({.parola = "casa", .strutture = {"CV", "CV"}});
    EXPECT_FALSE(PassaTestParola(r, f, kVariantiTachistoscopio));
    EXPECT_TRUE(PassaTestParola(r, f, kVariantiTachistoscopio, false));
}

TEST(Tastiera, SoloITastiDelTrenoEDieciLettere) {
    struct Caso {
        const char* parola;
        bool scrivibile;
    } casi[] = {{"casa", true},       {"città", true},        {"perché", true}, {"ùàèéìò", true},
                {"cantavamoo", true}, {"cantavamooo", false}, {"jeans", false}, {"wafer", false},
                {"xilofono", false},  {"yogurt", false},      {"kiwi", false},  {"l'albero", false},
                {"Casa", false},      {"CITTÀ", false},       {"perchè", true}, {"più", true},
                {"á", false},         {"ü", false},           {"", false},      {"due parole", false},
                {"\xe0", false}}; // a lone Latin-1 byte is not a key
    // The limit counts letters, not bytes: "ùàèéìò" is six letters but twelve bytes in UTF-8 and
    // passes with a limit of ten. The empty string is refused even though it contains no character
    // that lacks a key.
    for (const Caso& c : casi)
        EXPECT_EQ(ScrivibileSullaTastiera(c.parola, 10), c.scrivibile) << c.parola;
    // A limit of 0 means no limit, so this word of 26 letters passes as long as each letter has a
    // key.
    EXPECT_TRUE(ScrivibileSullaTastiera("precipitevolissimevolmente", 0));
}

TEST(TitoloLista, FormulaPerTipo) {
    struct Caso {
        TipoContenuto tipo;
        // May be larger than the wanted number. The title caps it: 500 candidates for 20 wanted
        // words read "(20/20)", while 12 candidates read "(12/20)".
        std::size_t candidati;
        int voluti;
        const char* lista;
        // Differs from the list title only for non-words that fall short of the wanted number: 2
        // candidates of 5 give "(2/5)" in the list title and "(5/5)" here.
        const char* cambio;
    } casi[] = {
        {TipoContenuto::Parole, 0, 10, "Parole (0/10)", "Parole (0/10)"},
        {TipoContenuto::Parole, 12, 20, "Parole (12/20)", "Parole (12/20)"},
        {TipoContenuto::Parole, 500, 20, "Parole (20/20)", "Parole (20/20)"},
        {TipoContenuto::CoppieMinime, 3, 5, "Coppie minime (3/5)", "Coppie minime (3/5)"},
        {TipoContenuto::Sillabe, 1, 1, "Sillabe (1/1)", "Sillabe (1/1)"},
        {TipoContenuto::NonParole, 0, 5, "Non parole (0/5)", "Non parole (5/5)"},
        // A non-word list that came out short says so; the switch shows the wanted count until it is made.
        {TipoContenuto::NonParole, 2, 5, "Non parole (2/5)", "Non parole (5/5)"},
        {TipoContenuto::NonParole, 98, 99, "Non parole (98/99)", "Non parole (99/99)"},
        {TipoContenuto::NonParole, 30, 20, "Non parole (20/20)", "Non parole (20/20)"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(TitoloLista(c.tipo, c.candidati, c.voluti), c.lista);
        EXPECT_EQ(TitoloCambioContenuto(c.tipo, c.candidati, c.voluti), c.cambio);
    }
}

// Visibility depends on both the content type and the screen. The table covers the fourteen rows
// the tachistoscope has, each against all four content types; the accent row, which only the
// writing exercise has, is checked separately below.
TEST(RigheFiltro, MostratePerTipoEPerSchermo) {
    using R = RigaFiltro;
    using T = TipoContenuto;
    // Rows shown for words, pairs, syllables, non-words, on the tachistoscope.
    struct Caso {
        RigaFiltro riga;
        bool parole, coppie, sillabe, nonParole;
    } tabella[] = {
        {R::Contenuto, true, true, true, true},
        {R::NumeroParole, true, false, false, false},
        {R::NumeroCoppie, false, true, false, false},
        {R::NumeroSillabe, false, false, true, false},
        {R::NumeroNonParole, false, false, false, true},
        {R::Intervallo, true, false, false, true},
        {R::Classe, true, false, false, false},
        {R::Frequenza, true, false, false, false},
        {R::AccentoTonico, true, false, false, false},
        {R::StrutturaSillaba, false, false, true, false},
        {R::StruttureNonParole, false, false, false, true},
        {R::StruttureParole, true, false, false, false},
        {R::Iniziale, true, false, false, true},
        {R::TipoCoppia, false, true, false, false},
    };
    for (const Caso& c : tabella) {
        EXPECT_EQ(RigaVisibile(c.riga, T::Parole, kVariantiTachistoscopio), c.parole);
        EXPECT_EQ(RigaVisibile(c.riga, T::CoppieMinime, kVariantiTachistoscopio), c.coppie);
        EXPECT_EQ(RigaVisibile(c.riga, T::Sillabe, kVariantiTachistoscopio), c.sillabe);
        EXPECT_EQ(RigaVisibile(c.riga, T::NonParole, kVariantiTachistoscopio), c.nonParole);
    }
    // The writing exercise swaps frequency and stress for the accent row.
    EXPECT_TRUE(RigaVisibile(R::Accento, T::Parole, kVariantiDorurir));
    // The swap is checked from both sides, so a row shown on both screens by mistake would fail
    // too. Words are the type to use here because frequency and stress are hidden for the other
    // three types even on the tachistoscope.
    EXPECT_FALSE(RigaVisibile(R::Accento, T::Parole, kVariantiTachistoscopio));
    EXPECT_FALSE(RigaVisibile(R::Frequenza, T::Parole, kVariantiDorurir));
    EXPECT_FALSE(RigaVisibile(R::AccentoTonico, T::Parole, kVariantiDorurir));
    int tachistoscopio = 0, dorurir = 0;
    // RigaPresente asks only whether a screen has the row at all, whatever the content type. Each
    // true adds 1, so the totals also catch a row added to kRigheFiltro without an update to this
    // test.
    for (RigaFiltro r : kRigheFiltro) {
        tachistoscopio += RigaPresente(r, kVariantiTachistoscopio);
        dorurir += RigaPresente(r, kVariantiDorurir);
    }
    EXPECT_EQ(tachistoscopio, 14);
    // Starting from the tachistoscope's 14, the writing exercise loses frequency and stress and
    // gains the accent row: 14 - 2 + 1 = 13.
    EXPECT_EQ(dorurir, 13);
}

} // namespace
} // namespace nubio
