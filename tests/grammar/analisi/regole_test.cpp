// The linguistic analysis's rules as tables: reading a structure string into chunks, the element tables, the
// sentence filter with the sentences it leaves out, the target of a sentence and the marking.
#include "grammar/analisi/codici_analisi.h"
#include "grammar/analisi/regole_analisi.h"
#include "grammar/analisi/struttura_analisi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace nubio::analisi {

// GoogleTest finds PrintTo by argument-dependent lookup, so this overload stands in the namespace
// of Pezzo itself; inside the unnamed namespace below it would not be found and failed comparisons
// would lose this form. The "+" marks a chunk joined to the next one: the elided article of
// "L’ape", read with "ar1no1", prints as "L’"/ar+.
void PrintTo(const Pezzo& p, std::ostream* os) {
    *os << "\"" << p.testo << "\"/" << p.codice << (p.unitoAlSeguente ? "+" : "");
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- reading a structure string ----

struct CasoLettura {
    const char* nome;
    const char* frase;
    const char* struttura;
    // Chunks in reading order. A third member set to true expects the chunk to be joined to the
    // next one, which happens when an elision is cut between two groups. With "ar1no1" the "L’" of
    // "L’ape" is joined to "ape"; with "so2" both words fall in one chunk and no flag is expected.
    std::vector<Pezzo> pezzi;
};

// The case type lives in the unnamed namespace, so its printer does too. Printing the name alone
// lets a failure report say which reading rule broke.
void PrintTo(const CasoLettura& c, std::ostream* os) {
    *os << c.nome;
}

class Lettura : public ::testing::TestWithParam<CasoLettura> {};

TEST_P(Lettura, GivesTheChunksTheReadingRulesLayOut) {
    // The whole vectors are compared, so a missing, extra or reordered chunk fails as well as a
    // wrong text or code.
    EXPECT_EQ(Pezzi(GetParam().frase, GetParam().struttura), GetParam().pezzi);
}

INSTANTIATE_TEST_SUITE_P(
    Strutture, Lettura,
    ::testing::Values(
        CasoLettura{
            "one word each", "Il gatto dorme", "ar1no1ve1", {{"Il", "ar"}, {"gatto", "no"}, {"dorme", "ve"}}},
        CasoLettura{
            "two words in one chunk", "Il gatto dorme", "ar1no2", {{"Il", "ar"}, {"gatto dorme", "no"}}},
        CasoLettura{"a 0 gives an empty chunk with its code",
                    "Il gatto dorme",
                    "ar1pp0no1ve1",
                    {{"Il", "ar"}, {"", "pp"}, {"gatto", "no"}, {"dorme", "ve"}}},
        CasoLettura{"a short sum leaves the last words out",
                    "Il gatto dorme sul divano",
                    "ar1no1",
                    {{"Il", "ar"}, {"gatto", "no"}}},
        // "no3" needs three words where two remain: it and "ve1" give nothing, though one word would fit
        // "ve1".
        CasoLettura{
            "an overrun drops that group and every later one", "Il gatto dorme", "ar1no3ve1", {{"Il", "ar"}}},
        CasoLettura{"a trailing piece of one character is ignored",
                    "Il gatto",
                    "ar1no1v",
                    {{"Il", "ar"}, {"gatto", "no"}}},
        CasoLettura{"a trailing piece of two characters is ignored",
                    "Il gatto",
                    "ar1no1ve",
                    {{"Il", "ar"}, {"gatto", "no"}}},
        CasoLettura{"two spaces give an empty word that counts",
                    "Il  gatto",
                    "ar1no1ve1",
                    {{"Il", "ar"}, {"", "no"}, {"gatto", "ve"}}},
        CasoLettura{"words keep their punctuation",
                    "Luca, vieni qui!",
                    "no1ve1av1",
                    {{"Luca,", "no"}, {"vieni", "ve"}, {"qui!", "av"}}},
        CasoLettura{
            "a count that is no digit stops the reading", "Il gatto dorme", "ar1noXve1", {{"Il", "ar"}}},
        CasoLettura{"an empty structure gives no chunk", "Il gatto", "", {}},
        CasoLettura{"an elided article is a chunk of its own",
                    "L\u2019ape vola all\u2019alba.",
                    "ar1no1ve1pp1no1",
                    {{"L\u2019", "ar", true},
                     {"ape", "no"},
                     {"vola", "ve"},
                     {"all\u2019", "pp", true},
                     {"alba.", "no"}}},
        CasoLettura{"inside a chunk an elided word is joined without a blank",
                    "L\u2019ape vola all\u2019alba.",
                    "so2pe1cq2",
                    {{"L\u2019ape", "so"}, {"vola", "pe"}, {"all\u2019alba.", "cq"}}},
        CasoLettura{"two elisions in a row, and a chunk that ends on one",
                    "Dov\u2019\u00e8 l\u2019uva?",
                    "av1ve1ar2",
                    {{"Dov\u2019", "av", true}, {"\u00e8", "ve"}, {"l\u2019uva?", "ar"}}},
        CasoLettura{"an apostrophe that ends its word joins nothing",
                    "Un po\u2019 di pane",
                    "ar1av1pp1no1",
                    {{"Un", "ar"}, {"po\u2019", "av"}, {"di", "pp"}, {"pane", "no"}}},
        CasoLettura{"codes are kept as written", "Il gatto", "AR1No1", {{"Il", "AR"}, {"gatto", "No"}}}));

// Each space ends a word, so n spaces give n + 1 words: " a  b " has four spaces and gives five
// words, three of them empty. An empty text gives one empty word, not an empty list. The digits of
// a structure count these empty words too, so merging or trimming spaces would move later codes
// onto other words.
TEST(Parole, SplitAtEverySingleSpaceWithNothingTrimmed) {
    EXPECT_THAT(Parole("Il gatto"), ElementsAre("Il", "gatto"));
    EXPECT_THAT(Parole(" a  b "), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Parole(""), ElementsAre(""));
}

// The cut falls after the apostrophe, which stays with the left word. Both halves count as words
// for the digits of a structure, so "dell’albero alto" needs counts that add up to three. In "l’
// erba" the blank already parts the two, and no empty word appears between them.
TEST(Parole, AnElidedWordIsCutFromTheWordItIsJoinedTo) {
    EXPECT_THAT(Parole("L\u2019ape"), ElementsAre("L\u2019", "ape"));
    EXPECT_THAT(Parole("dell\u2019albero alto"), ElementsAre("dell\u2019", "albero", "alto"));
    EXPECT_THAT(Parole("un po\u2019 di pane"), ElementsAre("un", "po\u2019", "di", "pane"))
        << "an apostrophe that ends its word cuts nothing";
    EXPECT_THAT(Parole("l\u2019 erba"), ElementsAre("l\u2019", "erba"))
        << "the old spaced form reads the same";
    EXPECT_THAT(Parole("l'erba"), ElementsAre("l'erba")) << "only the typographic apostrophe elides";
}

// The seven characters of "ar1no1v" hold two groups of three, with one left over. An index before
// the first group or past the last complete one gives an empty code instead of failing. The two
// digit checks differ by position: in "ar1no0x" the x is a seventh character and is ignored, in
// "ar1nox" it is the sixth, where the second group's count must stand.
TEST(Gruppi, CountCodesAndDigitsOfCompleteGroupsOnly) {
    EXPECT_EQ(NumeroGruppi("ar1no1v"), 2);
    EXPECT_EQ(NumeroGruppi("ar"), 0);
    EXPECT_EQ(CodiceGruppo("ar1no1v", 1), "no");
    EXPECT_EQ(CodiceGruppo("ar1no1v", 2), "") << "a trailing piece is no group";
    EXPECT_EQ(CodiceGruppo("ar1", -1), "");
    EXPECT_TRUE(CifreValide("ar1no0x")) << "the trailing piece is not checked";
    EXPECT_FALSE(CifreValide("ar1nox"));
}

// ---- the element tables ----

struct CasoElemento {
    int tipo;
    // Index into the entries of this analysis. 0 is "Tutti", which stands for no single element
    // and therefore has an empty code.
    int elemento;
    const char* voce;
    const char* codice;
    // For "Tutti" the expected text is just the common stem "Seleziona tutt", since no element
    // gives it an ending.
    const char* consegna;
};

class Elementi : public ::testing::TestWithParam<CasoElemento> {};

// One index must serve the dropdown entry, the code and the instruction alike, so moving a row in
// one of them without the others fails here. An index past the entries makes at() throw, which
// GoogleTest reports as a failure.
TEST_P(Elementi, GiveTheEntryTheCodeAndTheInstruction) {
    const CasoElemento& c = GetParam();
    EXPECT_EQ(VociElementi(c.tipo).at(static_cast<std::size_t>(c.elemento)), c.voce);
    EXPECT_EQ(Codice(c.tipo, c.elemento), c.codice);
    EXPECT_EQ(Consegna(c.tipo, c.elemento), c.consegna);
    // The lookup from code back to index must undo the lookup from index to code. "Tutti" is
    // skipped because its empty code has no position.
    if (c.elemento > 0)
        EXPECT_EQ(PosizioneCodice(c.tipo, c.codice), c.elemento);
}

// The instruction can't be built from the entry's label by one rule: the article and ending follow
// the gender and first letters of the noun ("tutti gli aggettivi", "tutte le congiunzioni", "tutti
// i verbi"), and "Compl." becomes "complementi". Codes need their analysis beside them: "so" is
// entry 12 in the logical analysis and entry 5 in the analysis of the period.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Elementi,
    ::testing::Values(
        CasoElemento{kGrammaticale, 0, "Tutti", "", "Seleziona tutt"},
        CasoElemento{kGrammaticale, 1, "Aggettivi", "ag", "Seleziona tutti gli aggettivi"},
        CasoElemento{kGrammaticale, 4, "Congiunzioni", "cg", "Seleziona tutte le congiunzioni"},
        CasoElemento{kGrammaticale, 6, "Preposizioni", "pp", "Seleziona tutte le preposizioni"},
        CasoElemento{kGrammaticale, 8, "Verbi", "ve", "Seleziona tutti i verbi"},
        CasoElemento{kLogica, 0, "Tutti", "", "Seleziona tutt"},
        CasoElemento{kLogica, 2, "Compl. di compagnia/unione", "cu",
                     "Seleziona tutti i complementi di compagnia/unione"},
        CasoElemento{kLogica, 8, "Compl. di tempo", "cq", "Seleziona tutti i complementi di tempo"},
        CasoElemento{kLogica, 9, "Compl. di termine", "ct", "Seleziona tutti i complementi di termine"},
        CasoElemento{kLogica, 10, "Compl. oggetto", "co", "Seleziona tutti i complementi oggetto"},
        CasoElemento{kLogica, 12, "Soggetto", "so", "Seleziona tutti i soggetti"},
        CasoElemento{kPeriodo, 1, "Proposizione principale", "pp",
                     "Seleziona tutte le proposizioni principali"},
        CasoElemento{kPeriodo, 5, "Subordinata oggettiva", "so", "Seleziona tutte le subordinate oggettive"},
        CasoElemento{kPeriodo, 8, "Subordinata temporale", "st",
                     "Seleziona tutte le subordinate temporali"}));

// The sizes include "Tutti": 9 entries are 8 elements and that one, 13 are 12 and that one.
TEST(Elementi, EachAnalysisHasItsEntriesWithDistinctTwoLetterCodes) {
    EXPECT_EQ(VociElementi(kGrammaticale).size(), 9u);
    EXPECT_EQ(VociElementi(kLogica).size(), 13u);
    EXPECT_EQ(VociElementi(kPeriodo).size(), 9u);
    for (int tipo : {kGrammaticale, kLogica, kPeriodo}) {
        // A fresh set for each analysis, because a code has to be unique within its own table but
        // may return in another.
        std::set<std::string_view> codici;
        // Starts at 1 to pass over "Tutti", whose empty code would fail the length check.
        for (std::size_t i = 1; i < Codifica(tipo).size(); ++i) {
            const std::string_view c = Codifica(tipo)[i].codice;
            // A structure group keeps exactly two characters for its code, so a code of another
            // length could not equal a group's code.
            EXPECT_EQ(c.size(), 2u) << tipo << " " << i;
            // insert() reports false in second when the code is already there. With a duplicate, a
            // code could no longer be turned back into one position.
            EXPECT_TRUE(codici.insert(c).second) << "code " << c << " twice in analysis " << tipo;
        }
    }
    // The same code means different elements in different analyses.
    EXPECT_EQ(PosizioneCodice(kGrammaticale, "pp"), 6);
    EXPECT_EQ(PosizioneCodice(kPeriodo, "pp"), 1);
    EXPECT_EQ(PosizioneCodice(kLogica, "pp"), std::nullopt);
    EXPECT_EQ(PosizioneCodice(kGrammaticale, ""), std::nullopt) << "the empty code of Tutti is no element";
}

// The grammatical analysis has entries 0 to 8, so 9 is the first index outside. Unknown analyses
// and indexes get empty or stem values rather than an exception.
TEST(Elementi, AnUnknownAnalysisHasNoEntriesAndAnIndexOutsideAsksForNothing) {
    EXPECT_THAT(VociElementi(3), IsEmpty());
    EXPECT_THAT(VociElementi(-1), IsEmpty());
    EXPECT_EQ(Codice(kGrammaticale, 9), "");
    EXPECT_EQ(Consegna(kGrammaticale, 9), "Seleziona tutt");
    EXPECT_EQ(Consegna(7, 1), "Seleziona tutt");
}

// Class index n offers the first n + 1 analyses, so an analysis keeps the same index in each class
// that offers it. Indexes below 0 and above 2 offer none.
TEST(Classi, OfferTheAnalysesUpToTheirIndex) {
    EXPECT_THAT(VociTipoAnalisi(0), ElementsAre("Analisi grammaticale"));
    EXPECT_THAT(VociTipoAnalisi(1), ElementsAre("Analisi grammaticale", "Analisi logica"));
    EXPECT_THAT(VociTipoAnalisi(2),
                ElementsAre("Analisi grammaticale", "Analisi logica", "Analisi del periodo"));
    EXPECT_THAT(VociTipoAnalisi(3), IsEmpty());
    EXPECT_THAT(VociTipoAnalisi(-1), IsEmpty());
}

// ---- the sentence filter ----

// Rows of a logical analysis, in the list's order.
const std::vector<RigaAnalisi> kLogiche = {
    {"Il cane dorme di notte.", "so2pe1cq2"},               // time
    {"Luca regala un libro alla sorella.", "so1pe1co2ct2"}, // term
    {"Anna parte.", "so1pe1"},
    {"Il cane dorme di notte.", "so2pe1cl2"}, // the same text again: read with the first row's structure
};

// Entry 8 looks for "cq" and entry 9 for "ct". Rows are not merged by text: the first and the
// fourth row hold the same sentence and both appear in the result.
TEST(Filtro, TimeAndTermAreTwoElements) {
    EXPECT_THAT(Filtra(kLogiche, kLogica, 8).frasi,
                ElementsAre("Il cane dorme di notte.", "Il cane dorme di notte."));
    EXPECT_THAT(Filtra(kLogiche, kLogica, 9).frasi, ElementsAre("Luca regala un libro alla sorella."));
}

TEST(Filtro, ARepeatedSentenceIsTestedOnItsFirstRowsStructure) {
    // The fourth row has "cl", but its text is read with the first row's "so2pe1cq2".
    EXPECT_THAT(Filtra(kLogiche, kLogica, 4).frasi, IsEmpty());
    // The structure is looked up by the sentence's text and the first matching row wins, so the
    // "cl2" of the fourth row is not reached this way. A text that no row has gives an empty
    // structure.
    EXPECT_EQ(StrutturaDi(kLogiche, "Il cane dorme di notte."), "so2pe1cq2");
    EXPECT_EQ(StrutturaDi(kLogiche, "Non c'è."), "");
}

TEST(Filtro, TuttiKeepsEveryRowAndAMissingElementNone) {
    EXPECT_EQ(Filtra(kLogiche, kLogica, 0).frasi.size(), kLogiche.size());
    EXPECT_THAT(Filtra(kLogiche, kLogica, 1).frasi, IsEmpty()) << "no complement of cause";
    // Entry 11 is "pe", which all four rows hold; the repeated row counts as well.
    EXPECT_THAT(Filtra(kLogiche, kLogica, 11).frasi.size(), 4u) << "every sentence has a predicate";
}

// The logical analysis has entries 0 to 12, so 13 is just past the end. An unknown analysis
// rejects even entry 0, although "Tutti" asks for no code.
TEST(Filtro, NoRowPassesForAnUnknownAnalysisOrElement) {
    EXPECT_THAT(Filtra(kLogiche, 3, 0).frasi, IsEmpty());
    EXPECT_THAT(Filtra(kLogiche, kLogica, 13).frasi, IsEmpty());
    EXPECT_THAT(Filtra(kLogiche, kLogica, -1).frasi, IsEmpty());
}

// Entry 12 is "so", so "SO1pe1" does not match. The reading keeps codes as written too; folding
// case in just one of the two places would make the filter and the chunks disagree.
TEST(Filtro, TheCodeIsComparedAsWrittenCharacterByCharacter) {
    const std::vector<RigaAnalisi> righe = {{"A b.", "SO1pe1"}, {"C d.", "so1pe1"}};
    EXPECT_THAT(Filtra(righe, kLogica, 12).frasi, ElementsAre("C d."));
}

// With "Tutti" a group is drawn later, so each complete group must be usable: one unknown code, as
// in "ar1xx1ve1", drops the whole sentence and not just that group. "ar1no1v" stays, because its
// seventh character belongs to no group.
TEST(Filtro, SentencesARunCouldNotReadAreLeftOutWithOneLogLineEach) {
    const std::vector<RigaAnalisi> righe = {
        {"Il gatto dorme.", "ar1no1ve1"},
        {"Corre.", "ve"},                  // shorter than one group: Tutti has nothing to draw
        {"Il sole splende.", "ar1xx1ve1"}, // "xx" is no code of the grammatical analysis
        {"La luna.", "ar1noX"},            // a count that is no digit
        {"Il mare.", "ar1no1v"},           // a trailing piece is fine
    };
    const ListaFiltrata tutti = Filtra(righe, kGrammaticale, 0);
    EXPECT_THAT(tutti.frasi, ElementsAre("Il gatto dorme.", "Il mare."));
    // Reasons come in row order with the sentence and its structure. The screen test on the
    // shipped tables searches the log for the words "sentence left out", so a new wording here has
    // to be carried over there, or that search would find nothing whatever the tables hold.
    EXPECT_THAT(
        tutti.escluse,
        ElementsAre("linguistic analysis: sentence left out, no complete group to ask for: \"Corre.\" [ve]",
                    "linguistic analysis: sentence left out, the code 'xx' is not one of this analysis: \"Il "
                    "sole splende.\" [ar1xx1ve1]",
                    "linguistic analysis: sentence left out, a group's count is not a digit: \"La luna.\" "
                    "[ar1noX]"));
    // With a chosen element only the unreadable count leaves a sentence out: an unknown code is merely
    // another element, and a structure without a complete group that holds the code gives no chunk to find.
    const ListaFiltrata verbi = Filtra(righe, kGrammaticale, 8);
    // The code "ve" is found in "ar1no1ve1", in the bare "ve" and in "ar1xx1ve1". "ar1no1v" holds
    // just its first letter and does not match.
    EXPECT_THAT(verbi.frasi, ElementsAre("Il gatto dorme.", "Corre.", "Il sole splende."));
    EXPECT_THAT(verbi.escluse, IsEmpty()) << "\"La luna.\" has no verb, so it is not even tested";
    // The code is looked for first and the digits are checked after it. "ar1noX" holds "no", so it
    // reaches the digit check and is logged; for verbs it had already dropped out without a line.
    EXPECT_THAT(Filtra(righe, kGrammaticale, 5).escluse.size(), 1u) << "\"La luna.\" has a noun but no digit";
}

// ---- the target of a sentence ----

TEST(Bersaglio, AChosenElementIsTheTargetWhateverTheDraw) {
    // PickIndex takes the number of choices and returns the chosen index. ADD_FAILURE records the
    // failure without leaving the function, so a value still has to be returned.
    const PickIndex nonChiamare = [](int) -> int {
        ADD_FAILURE() << "no draw for a chosen element";
        return 0;
    };
    const auto b = ScegliBersaglio("ar1no1ve1", kGrammaticale, 8, nonChiamare);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->elemento, 8);
    EXPECT_EQ(b->codice, "ve");
    // Entry 9 lies past the table and gives no target, again without a draw.
    EXPECT_EQ(ScegliBersaglio("ar1no1ve1", kGrammaticale, 9, nonChiamare), std::nullopt);
}

TEST(Bersaglio, TuttiDrawsAGroupAmongTheCompleteOnes) {
    // "so2pe1co2ct2" plus a trailing piece: four groups, whatever the sentence's words.
    std::vector<int> chiesti;
    std::vector<std::pair<int, std::string>> dati;
    for (int g = 0; g < 4; ++g) {
        // The draw receives the number of groups and answers with g, so the four passes ask for
        // each group in turn. Recording n shows what range the caller offers.
        const auto b = ScegliBersaglio("so2pe1co2ct2x", kLogica, 0, [&](int n) {
            chiesti.push_back(n);
            return g;
        });
        ASSERT_TRUE(b);
        dati.emplace_back(b->elemento, b->codice);
    }
    // Thirteen characters make four groups and one leftover. The range is 4 each time: not 5 for
    // the leftover, and not 7 for the words the digits add up to.
    EXPECT_THAT(chiesti, ElementsAre(4, 4, 4, 4));
    EXPECT_THAT(dati,
                ElementsAre(std::pair<int, std::string>{12, "so"}, std::pair<int, std::string>{11, "pe"},
                            std::pair<int, std::string>{10, "co"}, std::pair<int, std::string>{9, "ct"}));
    // Ties the drawn element to what is asked: the index returned with the code is the one the
    // instruction table uses.
    EXPECT_EQ(Consegna(kLogica, dati[3].first), "Seleziona tutti i complementi di termine");
}

// "ar" has no complete group to draw, and "xx1" has one whose code the table lacks. A draw of 5
// where there is a single group also gives no target instead of reading past the string.
TEST(Bersaglio, TuttiGivesNothingWithoutAGroupOrForACodeTheTableLacks) {
    const PickIndex primo = [](int) { return 0; };
    EXPECT_EQ(ScegliBersaglio("ar", kGrammaticale, 0, primo), std::nullopt);
    EXPECT_EQ(ScegliBersaglio("xx1", kGrammaticale, 0, primo), std::nullopt);
    EXPECT_EQ(ScegliBersaglio("ar1", kGrammaticale, 0, [](int) { return 5; }), std::nullopt)
        << "draw outside";
}

// ---- marking ----

struct CasoMarca {
    bool selezionato;
    bool delBersaglio;
    Marca marca;
    // Whether the mark makes the sentence wrong. A missed chunk counts as much as a wrongly
    // selected one.
    bool errore;
};

class Marcature : public ::testing::TestWithParam<CasoMarca> {};

// Errore is given the expected mark, not the result of Marcatura, so a fault in one of them does
// not hide the other.
TEST_P(Marcature, FollowSelectionAndCode) {
    EXPECT_EQ(Marcatura(GetParam().selezionato, GetParam().delBersaglio), GetParam().marca);
    EXPECT_EQ(Errore(GetParam().marca), GetParam().errore);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Marcature,
                         ::testing::Values(CasoMarca{true, true, Marca::Giusta, false},
                                           CasoMarca{true, false, Marca::Sbagliata, true},
                                           CasoMarca{false, true, Marca::Mancata, true},
                                           CasoMarca{false, false, Marca::Nessuna, false}));

// A sentence is right exactly when the selected chunks are the chunks of the target code.
struct CasoFrase {
    const char* nome;
    const char* struttura;
    const char* bersaglio;
    // One flag per chunk, in chunk order, with a chunk of no words counted as well.
    std::vector<bool> selezionati;
    bool giusta;
};

void PrintTo(const CasoFrase& c, std::ostream* os) {
    *os << c.nome;
}

class Frasi : public ::testing::TestWithParam<CasoFrase> {};

TEST_P(Frasi, AreRightExactlyWhenTheSelectionIsTheTargetsChunks) {
    const CasoFrase& c = GetParam();
    const auto pezzi = Pezzi("Il gatto e il cane dormono", c.struttura);
    // The loop below indexes the flags by chunk, so unequal sizes must stop the test before it
    // reads past their end.
    ASSERT_EQ(pezzi.size(), c.selezionati.size());
    int errori = 0;
    // One error is enough to make the sentence wrong. In "a verb too" both nouns are Giusta, but
    // the selected "ve" chunk is Sbagliata, which gives one error.
    for (std::size_t i = 0; i < pezzi.size(); ++i)
        errori += Errore(Marcatura(c.selezionati[i], pezzi[i].codice == c.bersaglio)) ? 1 : 0;
    EXPECT_EQ(errori == 0, c.giusta);
}

// The sentence has six words. "ar1no1pp0cg1ar1no1ve1" makes seven chunks of them, since "pp0"
// takes no word yet gives a chunk at index 2, hence seven flags. In the last case the six words
// are used up before "av1", so there are six chunks, none with the target code, and selecting
// nothing leaves zero errors.
INSTANTIATE_TEST_SUITE_P(
    Selezioni, Frasi,
    ::testing::Values(
        CasoFrase{"both nouns", "ar1no1cg1ar1no1ve1", "no", {false, true, false, false, true, false}, true},
        CasoFrase{
            "one noun missed", "ar1no1cg1ar1no1ve1", "no", {false, true, false, false, false, false}, false},
        CasoFrase{"a verb too", "ar1no1cg1ar1no1ve1", "no", {false, true, false, false, true, true}, false},
        CasoFrase{"nothing selected",
                  "ar1no1cg1ar1no1ve1",
                  "no",
                  {false, false, false, false, false, false},
                  false},
        CasoFrase{"the empty chunk of the target must be selected",
                  "ar1no1pp0cg1ar1no1ve1",
                  "pp",
                  {false, false, true, false, false, false, false},
                  true},
        CasoFrase{"an empty chunk of the target left out",
                  "ar1no1pp0cg1ar1no1ve1",
                  "pp",
                  {false, false, false, false, false, false, false},
                  false},
        // The adverb's group needs more words than remain: no chunk has the target, so nothing is right.
        CasoFrase{"no chunk of the target",
                  "ar1no1cg1ar1no1ve1av1",
                  "av",
                  {false, false, false, false, false, false},
                  true}));

} // namespace
} // namespace nubio::analisi
