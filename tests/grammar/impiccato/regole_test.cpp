// Hangman's rules as tables: the word-list filters, the word panel's widths, a preview row's text with
// masking and pre-fill, the pre-filled slots and the searched part, the words setting after a delete, the
// victory, and the exact bodies of a three-word run.
#include "grammar/impiccato/regole_impiccato.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio::testing {
namespace {

using impiccato::Precompila;

// Feeds the hangman rule functions hand-written inputs and compares what they return with literals
// spelled out in full, so a change of order or spacing alone is enough to fail. The table-driven
// tests declare a local Caso, loop over its rows and name the current one with SCOPED_TRACE, and
// EXPECT lets later rows run after a failure. The tests share no state and can run in any order. R
// and Parole serve the filter test: one builds the input rows, the other reduces the result to
// words.
Tabella::Riga R(const std::string& parola, const std::string& classe = "nome",
                const std::string& frequenza = "alta", const std::string& accento = "no",
                std::string lettere = {}) {
    Tabella::Riga r;
    r.parola = parola;
    r.classe_grammaticale = classe;
    r.frequenza = frequenza;
    r.accento = accento;
    // The fallback counts bytes, which equals letters only for unaccented words. A word such as
    // "città" takes 6 bytes in UTF-8, so its row must pass "5" itself.
    r.numero_lettere = lettere.empty() ? std::to_string(parola.size()) : std::move(lettere);
    return r;
}

// Keeps the order of the rows, so comparing the returned vectors also checks that filtering
// preserves the table's order.
std::vector<std::string> Parole(const std::vector<Tabella::Riga>& righe) {
    std::vector<std::string> v;
    for (const auto& r : righe)
        v.push_back(r.parola);
    return v;
}

TEST(ImpiccatoFiltri, KeepOnlyContentWordsWithoutAccentInRangeAndMatchingTheDropdowns) {
    // Apart from the deliberately odd rows, each word is rejected for a single reason: "città" has
    // an accepted class and length and falls on its accent alone, "della" on its class alone.
    const std::vector<Tabella::Riga> tabella = {
        R("sole"),
        R("re"),                                    // two letters
        R("corre", "verbo", "media"),               //
        R("bello", "aggettivo", "bassa"),           //
        R("presto", "avverbio"),                    //
        R("della", "preposizione"),                 // not a content word
        R("città", "nome", "alta", "sì", "5"),      // written accent
        R("farfalla", "nome", "bassa"),             //
        R("quattordicesimo", "aggettivo", "media"), // fifteen letters
        R("mare", "nome", "alta", "no", "quattro"), // a broken letter count never passes
        R("Nome", "Nome"),                          // comparisons are exact: "Nome" is no class
    };
    struct Caso {
        const char* nome;
        impiccato::FiltriParole f;
        std::vector<std::string> attese;
    };
    // Both ends of the range are inclusive: from 4 to 5 keeps "sole" with 4 letters and "corre"
    // and "bello" with 5, but not "presto" with 6. Class and frequency narrow the result together,
    // so nouns of low frequency leave only "farfalla" and not "bello", which is an adjective.
    const Caso casi[] = {
        {"tutte", {3, 18, "", ""}, {"sole", "corre", "bello", "presto", "farfalla", "quattordicesimo"}},
        {"solo tre lettere", {3, 3, "", ""}, {}},
        {"da 4 a 5", {4, 5, "", ""}, {"sole", "corre", "bello"}},
        {"fino a 8", {3, 8, "", ""}, {"sole", "corre", "bello", "presto", "farfalla"}},
        {"verbi", {3, 18, "verbo", ""}, {"corre"}},
        {"frequenza media", {3, 18, "", "media"}, {"corre", "quattordicesimo"}},
        {"nomi a bassa frequenza", {3, 18, "nome", "bassa"}, {"farfalla"}},
        {"classe senza parole", {3, 18, "pronome", ""}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Parole(impiccato::FiltraParole(tabella, c.f)), c.attese);
    }
    EXPECT_EQ(tabella.front().parola, "sole") << "the table's rows are left as they were";
}

TEST(ImpiccatoLarghezze, EachLengthHasItsWidthAndOtherLengthsNone) {
    // Entry 0 belongs to length 3 and entry 15 to length 18, hence the n - 3 below. The steps are
    // uneven (9 and 10 letters share 570, 16 and 17 differ by 10), so the widths can't be replaced
    // by a formula on the length.
    const float attese[] = {200, 270, 310, 380, 450, 500, 570, 570, 650, 690, 770, 830, 880, 950, 960, 1030};
    for (int n = 3; n <= 18; ++n) {
        // ASSERT rather than EXPECT, because the next line dereferences the result and must not be
        // reached when there is no width.
        ASSERT_TRUE(impiccato::LarghezzaParola(n)) << n;
        EXPECT_EQ(*impiccato::LarghezzaParola(n), attese[n - 3]) << n;
    }
    for (int n : {0, 1, 2, 19, 40})
        EXPECT_FALSE(impiccato::LarghezzaParola(n)) << n;
}

TEST(ImpiccatoRiga, CapitalsMaskingAndPrefilledLettersInOrange) {
    struct Caso {
        const char* parola;
        int conteggio;
        Precompila modo;
        bool mascherata;
        const char* atteso;
    };
    // The count matters only when a pre-fill mode is set: "casa" with Nessuna comes out untagged.
    // Letters are counted as characters, so one final letter of "città" colours the whole two-byte
    // "À", and masking writes one "#" per letter. Only "<" is escaped, which is enough to stop a
    // tag from opening, and ">" stays as it is.
    const Caso casi[] = {
        {"casa", 1, Precompila::Nessuna, false, "CASA"},
        {"casa", 2, Precompila::Iniziali, false, "<color=#FF9203>CA</color>SA"},
        {"casa", 2, Precompila::Finali, false, "CA<color=#FF9203>SA</color>"},
        {"casa", 3, Precompila::Finali, false, "C<color=#FF9203>ASA</color>"},
        {"bello", 1, Precompila::Nessuna, true, "#####"},
        // Masked with pre-fill: two orange "#" and three plain ones.
        {"porta", 2, Precompila::Iniziali, true, "<color=#FF9203>##</color>###"},
        {"città", 1, Precompila::Finali, false, "CITT<color=#FF9203>À</color>"},
        // A character of the markup in a word is shown, never read as a tag.
        {"a<b>", 1, Precompila::Nessuna, false, "A&lt;B>"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.parola) + " " + std::to_string(c.conteggio));
        EXPECT_EQ(impiccato::TestoRiga(c.parola, c.conteggio, c.modo, c.mascherata), c.atteso);
    }
    EXPECT_EQ(impiccato::ConteggioMassimo("sole"), 3) << "a count runs up to one letter short of the word";
    EXPECT_EQ(impiccato::ConteggioMassimo("tre"), 2);
    EXPECT_EQ(impiccato::ConteggioMassimo("città"), 4) << "letters, not bytes";
}

TEST(ImpiccatoPrecompilazione, FilledSlotsInFillOrderAndThePartSearched) {
    struct Caso {
        const char* nome;
        int lunghezza, conteggio;
        Precompila modo;
        std::vector<int> posti;
        // A half-open range of slots: 2 to 4 means slots 2 and 3, and equal ends mean that nothing
        // is left to search.
        int inizio, fine;
    };
    // With Finali the slots come last first, so {3, 2} is the expected order and not {2, 3}. A
    // count beyond the word is cut to its length: 9 on three letters fills slots 0 to 2 and leaves
    // the empty range 3 to 3.
    const Caso casi[] = {
        {"nessuna", 4, 2, Precompila::Nessuna, {}, 0, 4},
        {"iniziali su casa", 4, 2, Precompila::Iniziali, {0, 1}, 2, 4},
        {"finali su casa: dall'ultima indietro", 4, 2, Precompila::Finali, {3, 2}, 0, 2},
        {"conteggio oltre la parola", 3, 9, Precompila::Iniziali, {0, 1, 2}, 3, 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(impiccato::PostiPrecompilati(c.lunghezza, c.conteggio, c.modo), c.posti);
        const impiccato::ParteCercata p = impiccato::Cercata(c.lunghezza, c.conteggio, c.modo);
        EXPECT_EQ(p.inizio, c.inizio);
        EXPECT_EQ(p.fine, c.fine);
    }
}

TEST(ImpiccatoEliminazione, TheWordsSettingFollowsTheRowsShown) {
    struct Caso {
        int mostrate, n, s, atteso;
    };
    // In each of these rows the result is mostrate less one, whatever the other two numbers are:
    // 4, 6, 4 gives 3 and not 5. Caso is written out on every row because the loop has to deduce
    // the type of the braced list.
    for (const Caso& c : {
             Caso{5, 5, 10, 4}, // spare words: one fewer
             Caso{4, 6, 4, 3},  // the setting above the list: the rows shown less one
             Caso{3, 3, 3, 2},
             Caso{2, 2, 10, 1}, // two rows: back to one
             Caso{2, 7, 2, 1},
         }) {
        SCOPED_TRACE(std::to_string(c.mostrate) + " " + std::to_string(c.n) + " " + std::to_string(c.s));
        EXPECT_EQ(impiccato::NumeroDopoEliminazione(c.mostrate, c.n, c.s), c.atteso);
    }
}

TEST(ImpiccatoVittoria, AThresholdOfZeroAlwaysWinsAndOneAboveTheWordsPlayedAsksForThemAll) {
    struct Caso {
        int indovinate, soglia, giocate;
        bool vittoria;
    };
    // The results match a threshold capped at the words played: for 3, 4, 3 the cap gives 3 and
    // three guesses reach it, while for 2, 9, 3 it also gives 3 and two guesses fall short.
    for (const Caso& c : {
             Caso{0, 0, 3, true}, Caso{2, 2, 3, true}, Caso{1, 2, 3, false},
             Caso{3, 4, 3, true},  // every word guessed: a threshold above the words played asks no more
             Caso{2, 9, 3, false}, // one lost: still short of them all
         }) {
        SCOPED_TRACE(std::to_string(c.indovinate) + "/" + std::to_string(c.soglia) + "/" +
                     std::to_string(c.giocate));
        EXPECT_EQ(impiccato::Vittoria(c.indovinate, c.soglia, c.giocate), c.vittoria);
    }
}

// A run of three words with errors allowed 2: the first guessed with a miss, the second lost after two
// wrong letters, the third completed by hints alone.
TEST(ImpiccatoCorpi, RecordAndDetailsOfAThreeWordRun) {
    impiccato::Record r;
    r.userId = "17";
    r.quantita = 3;
    r.erroriConcessi = "2";
    r.riempimento = "Nessuna";
    r.suggerimentiConcessi = "4";
    r.classeGrammaticale = "Tutte";
    r.frequenza = "Alta";
    r.minLettere = "3";
    r.maxLettere = "8";
    // Numbers travel as quoted strings, so quantita 3 becomes "3". The comparison is on raw text,
    // which makes key order and the absence of spaces part of the contract. The R before each
    // quote opens a raw string literal and is not a call to the row helper.
    EXPECT_EQ(
        impiccato::CorpoRecord(r),
        R"({"userId":"17","quantita":"3","erroriConcessi":"2","riempimento":"Nessuna",)"
        R"("suggerimentiConcessi":"4","classeGrammaticale":"Tutte","frequenza":"Alta","minLettere":"3",)"
        R"("maxLettere":"8"})");

    // The initialisers are positional: word, guessed or not, keys pressed, wrong letters, hinted
    // letters, pre-filled letters, time. Four neighbours are strings, so swapping two of them
    // still compiles and only the expected JSON would reveal it.
    std::vector<impiccato::ParolaGiocata> parole(3);
    parole[0] = {"sole", true, "zsole", "z", "", "", 4321};
    parole[1] = {"mela", false, "qz", "qz", "", "", 3600};
    parole[2] = {"re\"a", true, "", "", "re\"", "", 2000};
    // Empty wrong letters, hints and pre-fill drop their key altogether, while tastiScelti is
    // written even as []. Keys keep the order of pressing, misses included, and a quote inside a
    // word or a hint is escaped.
    EXPECT_EQ(impiccato::CorpoDettagli(parole),
              R"([{"parola":"sole","accuratezza":"True","lettereErrate":["z"],)"
              R"("tastiScelti":["z","s","o","l","e"],"tempoReazione":"4321"},)"
              R"({"parola":"mela","accuratezza":"False","lettereErrate":["q","z"],"tastiScelti":["q","z"],)"
              R"("tempoReazione":"3600"},)"
              R"({"parola":"re\"a","accuratezza":"True","lettereSuggerite":["r","e","\""],"tastiScelti":[],)"
              R"("tempoReazione":"2000"}])");

    // The pre-fill goes out as one string, not as an array of letters. "AS" is slots 3 and 2 of
    // "casa", the order in which PostiPrecompilati lists them for Finali.
    impiccato::ParolaGiocata finali{"casa", true, "c", "", "", "AS", 900};
    EXPECT_EQ(impiccato::CorpoDettagli({finali}),
              R"([{"parola":"casa","accuratezza":"True","riempimento":"AS","tastiScelti":["c"],)"
              R"("tempoReazione":"900"}])");
    EXPECT_EQ(impiccato::CorpoDettagli({}), "[]");
}

TEST(ImpiccatoRisultati, GuessedWordsAndHintsAfterTheNoteOfARunNotSaved) {
    // Without a note the text starts directly at the totals, with no blank line in front; a note
    // adds its own line break.
    EXPECT_EQ(impiccato::TestoRisultati(2, 3, 1), "Totale parole indovinate: 2/3\nAiuti utilizzati: 1");
    EXPECT_EQ(impiccato::TestoRisultati(0, 1, 0, "Risultati non salvati."),
              "Risultati non salvati.\nTotale parole indovinate: 0/1\nAiuti utilizzati: 0");
}

} // namespace
} // namespace nubio::testing
