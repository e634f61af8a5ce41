// The writing exercise's run without a screen, as tables: the train and its slots, the focus keys, the
// keyboard rows, the produced word and its check, the model word, the items the train holds, and the exact
// bodies of both posts for built and saved lists (a run's items are shuffled by the tachistoscope's rules,
// tested with them).
#include "righe_prova.h"
#include "wordexercises/scrittura/corpi_scrittura.h"
#include "wordexercises/scrittura/regole_scrittura.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nubio {
namespace {

using namespace scrittura;

// A word sits flush with the right end of a ten-slot train, so its first slot is 10 minus its
// length: "casa" starts at 10 - 4 = 6. The train's x is -20 for ten letters and drops by 0.5 for
// each one missing, which gives -20 - 6 * 0.5 = -23 for "casa".
TEST(ScritturaTreno, TheItemTakesTheLastSlotsAndTheTrainMovesHalfAUnitPerMissingLetter) {
    struct Caso {
        const char* elemento;
        int lettere;
        float x;
        int primo;
    };
    // "abbracciato" has eleven letters, one more than the train has slots. The two functions don't
    // clamp: the first slot comes out as -1 and x as -19.5. Keeping such words away is the job of
    // StaSulTreno, checked below.
    const Caso casi[] = {
        {"temperino", 9, -20.5f, 1}, {"abbracciato", 11, -19.5f, -1}, {"automobile", 10, -20, 0},
        {"casa", 4, -23, 6},         {"città", 5, -22.5f, 5},         {"è", 1, -24.5f, 9},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Lunghezza(c.elemento), c.lettere) << c.elemento;
        EXPECT_FLOAT_EQ(PosizioneTreno(Lunghezza(c.elemento)), c.x) << c.elemento;
        EXPECT_EQ(PrimoSlot(c.lettere), c.primo) << c.elemento;
        // Every slot is tried, so both sides of the boundary are covered: for "casa" slots 0 to 5
        // must be hidden and 6 to 9 shown.
        for (int s = 0; s < kSlot; ++s)
            EXPECT_EQ(SlotMostrato(s, c.lettere), s >= c.primo) << c.elemento << " slot " << s;
    }
    // One to ten letters fit; an accented letter is one letter, not two bytes.
    for (const char* sì : {"è", "casa", "città", "automobile", "perchééééé"})
        EXPECT_TRUE(StaSulTreno(sì)) << sì;
    // The empty string is refused as well, so the lower bound is one letter, not zero.
    for (const char* no : {"", "abbracciato", "temperamatite"})
        EXPECT_FALSE(StaSulTreno(no)) << no;
}

TEST(ScritturaTreno, FocusKeysStayWithinTheItem) {
    struct Caso {
        int focus;
        const char* tasto;
        int lettere;
        int atteso;
    };
    // The arrows move the focus by one inside the range from 10 - L to 9. With four letters, "<"
    // on slot 6 stays on 6 and ">" on slot 8 reaches 9. Other keys return the focus untouched,
    // even when it lies outside the item, as slot 5 does for a four-letter word.
    const Caso casi[] = {
        {6, "<", 4, 6},                 // on the item's first slot
        {7, "<", 4, 6}, {9, ">", 4, 9}, // on slot 9
        {8, ">", 4, 9}, {0, "<", 10, 0}, {0, ">", 10, 1}, {5, "a", 4, 5}, {5, "Fine", 4, 5},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FocusSpostato(c.focus, c.tasto, c.lettere), c.atteso)
            << c.focus << " " << c.tasto << " L=" << c.lettere;
    // Typing a letter moves the focus one slot right whatever the item's length, since the right
    // end is slot 9 for all items.
    EXPECT_EQ(FocusDopoLettera(6), 7);
    EXPECT_EQ(FocusDopoLettera(8), 9);
    EXPECT_EQ(FocusDopoLettera(9), 9) << "the last letter leaves the focus on slot 9";
}

TEST(ScritturaTastiera, RowsHoldTheLettersInTheirOrder) {
    // Each letter is followed by a space, the last one too, so the expected strings show where one
    // letter ends and the next begins. A row that held "ab" as a single key would not match.
    auto riga = [](int r) {
        std::string s;
        for (std::string_view l : LettereRiga(r))
            s += std::string(l) + " ";
        return s;
    };
    EXPECT_EQ(riga(0), "a b c d e f g h i l ");
    EXPECT_EQ(riga(1), "m n o p q r s t u v ");
    EXPECT_EQ(riga(2), "z à è é ì ò ù ");
    EXPECT_TRUE(LettereRiga(3).empty());
}

TEST(ScritturaParola, TheProducedWordJoinsTheSlotsAndIsCheckedInSmallLetters) {
    // Hidden slots are empty; a slot skipped with ">" adds nothing.
    EXPECT_EQ(ParolaProdotta({"", "", "", "", "", "", "c", "a", "", "a"}), "caa");
    // Ten untouched slots give an empty word rather than blanks or placeholders.
    EXPECT_EQ(ParolaProdotta(std::vector<std::string>(10)), "");
    struct Caso {
        const char* prodotta;
        const char* elemento;
        bool giusta;
    };
    // Only the produced word is turned into small letters; the item is compared as held. "CITTÀ"
    // becomes "città" and matches, so the conversion must cover accented capitals. The accent
    // itself counts: "citta" is wrong for "città".
    const Caso casi[] = {
        {"casa", "casa", true},     {"CASA", "casa", true},
        {"CaSa", "casa", true},     {"CITTÀ", "città", true},
        {"PERCHÉ", "perché", true}, {"Casa", "Casa", false}, // an item with a capital is never right
        {"", "casa", false},        {"cas", "casa", false},
        {"caa", "casa", false},     {"citta", "città", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Giusta(c.prodotta, c.elemento), c.giusta) << c.prodotta << " / " << c.elemento;
}

TEST(ScritturaParola, TheModelWordFollowsLetteringAndSize) {
    EXPECT_EQ(TestoModello("città", false), "città");
    EXPECT_EQ(TestoModello("città", true), "CITTÀ");
    EXPECT_EQ(TestoModello("Roma", false), "Roma") << "shown as held";
    // Index 3 gives 50 again, the same size as index 0, so the sizes don't simply grow or shrink
    // with the index.
    const float dimensioni[] = {50, 35, 70, 50};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(DimensioneModello(i), dimensioni[i]) << i;
}

TEST(ScritturaElementi, ItemsLongerThanTheTrainAreLeftOutAndCounted) {
    // The filter keeps the remaining words in their original order. The two words dropped here
    // have eleven and thirteen letters.
    const ElementiTreno t = SoloSulTreno({"casa", "abbracciato", "sole", "temperamatite"});
    EXPECT_EQ(t.elementi, (std::vector<std::string>{"casa", "sole"}));
    EXPECT_EQ(t.esclusi, 2);
    // With nothing left out the note is empty; otherwise it has to agree in number, "1 parola" but
    // "2 parole".
    EXPECT_EQ(NotaEsclusi(0), "");
    EXPECT_NE(NotaEsclusi(1).find("1 parola"), std::string::npos);
    EXPECT_NE(NotaEsclusi(2).find("2 parole"), std::string::npos);
}

// All the filters are filled at once, although no kind of list sends them all. A body that picks
// up a filter belonging to another kind then shows an extra member and fails the comparison.
ValoriFiltriLista Filtri() {
    ValoriFiltriLista f;
    f.classeGrammaticale = "Nome";
    f.accento = "Senza accento";
    f.iniziale = "ca";
    f.minSillabe = "2";
    f.maxSillabe = "3";
    f.primoFonema = "p";
    f.secondoFonema = "b";
    f.letteraDoppie = "Tutte";
    return f;
}

TEST(ScritturaCorpi, TheRecordKeepsItsKeyOrderForEveryKindOfList) {
    struct Caso {
        const char* nome;
        std::optional<TipoContenuto> contenuto;
        bool perFonemi;
        const char* atteso;
    };
    // The members that close each body, including the final brace. They follow the content part
    // directly, which is why the expected strings below end with a comma.
    const char* coda = R"("grafia":"Stampato maiuscolo","compito":"Dettato"})";
    // The kind of content picks the filters that are sent: words send five, non-words only the
    // syllable range, syllables none. A saved list has no content value, so the "contenuto" member
    // is missing along with every filter.
    const Caso casi[] = {
        {"built words", TipoContenuto::Parole, false,
         R"({"userId":"7","quantita":"3","contenuto":"Parole","classeGrammaticale":"Nome",)"
         R"("sillabaAccentata":"Senza accento","inizialeParola":"ca","minSillabe":"2","maxSillabe":"3",)"},
        {"phoneme pairs", TipoContenuto::CoppieMinime, true,
         R"({"userId":"7","quantita":"3","contenuto":"Coppie minime","tipoStruttura":"Fonemi",)"
         R"("stringaStruttura":"p/b",)"},
        {"double-consonant pairs", TipoContenuto::CoppieMinime, false,
         R"({"userId":"7","quantita":"3","contenuto":"Coppie minime","tipoStruttura":"Doppie",)"
         R"("stringaStruttura":"Tutte",)"},
        {"syllables", TipoContenuto::Sillabe, false,
         R"({"userId":"7","quantita":"3","contenuto":"Sillabe",)"},
        {"non-words", TipoContenuto::NonParole, false,
         R"({"userId":"7","quantita":"3","contenuto":"Non parole","minSillabe":"2","maxSillabe":"3",)"},
        {"saved list", std::nullopt, false, R"({"userId":"7","quantita":"3",)"},
    };
    for (const Caso& c : casi) {
        DatiRecord d;
        d.idStudente = "7";
        d.quantita = 3;
        d.contenuto = c.contenuto;
        d.filtri = Filtri();
        // For pairs this flag chooses the structure: true joins the two phonemes as "p/b", false
        // sends the doubled letter's filter, here "Tutte".
        d.filtri.perFonemi = c.perFonemi;
        d.grafia = "Stampato maiuscolo";
        d.compito = "Dettato";
        // The whole text is compared, so member order and quoting matter too: the quantity 3 must
        // appear as the string "3".
        EXPECT_EQ(Record(d), std::string(c.atteso) + coda) << c.nome;
    }
}

TEST(ScritturaCorpi, DetailsCarryTheProducedWordAndLeaveOutAnUnknownSyllableCount) {
    const std::string atteso =
        R"([{"parola":"casa","numSillabe":"2","onset":"1000","tr":"2500","parolaProdotta":"CASA","accuratezza":"True"},)"
        R"({"parola":"plaf","onset":"3000","tr":"3000","parolaProdotta":"","accuratezza":"False"}])";
    // A missing count drops the "numSillabe" member altogether, while an empty produced word is
    // still sent as "". Times are written as strings and the outcome as "True" or "False".
    EXPECT_EQ(
        Dettagli({{"casa", "2", 1000, 2500, "CASA", true}, {"plaf", std::nullopt, 3000, 3000, "", false}}),
        atteso);
    EXPECT_EQ(Dettagli({}), "[]");
}

TEST(ScritturaCorpi, TheSyllableCountDependsOnTheListsKind) {
    const auto righe = testing::Righe({{"casa", 2}, {"palla", 2}, {"gelato", 3}});
    struct Caso {
        const char* nome;
        bool salvata;
        TipoContenuto tipo;
        const char* contenuto;
        const char* elemento;
        std::optional<std::string> atteso;
    };
    // For a built list the type decides and the content text is empty. For a saved list the
    // content text decides and the type is ignored, so the saved rows pass a type that disagrees
    // with it: "casa" counts "1" as a saved syllable although its row says 2.
    const Caso casi[] = {
        {"built word", false, TipoContenuto::Parole, "", "gelato", "3"},
        {"built word not in the table", false, TipoContenuto::Parole, "", "zzz", std::nullopt},
        {"built pair, second word", false, TipoContenuto::CoppieMinime, "", "palla", "2"},
        {"built pair, first word not a word", false, TipoContenuto::CoppieMinime, "", "pala", std::nullopt},
        {"built syllable", false, TipoContenuto::Sillabe, "", "ca", "1"},
        {"built non-word, even one spelt like a word", false, TipoContenuto::NonParole, "", "casa",
         std::nullopt},
        {"saved syllables", true, TipoContenuto::Parole, "Sillabe", "casa", "1"},
        {"saved words", true, TipoContenuto::Sillabe, "Parole", "casa", "2"},
        {"saved non-words", true, TipoContenuto::Parole, "Non parole", "plaf", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NumSillabe(c.salvata, c.tipo, c.contenuto, c.elemento, righe), c.atteso) << c.nome;
}

} // namespace
} // namespace nubio
