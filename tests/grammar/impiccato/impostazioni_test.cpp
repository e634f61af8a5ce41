// Hangman's settings panel on a small word table: the list built with its filters (and the shared rows left
// in their order), the steppers at their bounds and with typed values, the threshold clamped to the words
// setting, the letter range, the preview rows with their pre-fill counts, masking, change and delete, the
// information popups, Escape and the start with an empty list.
#include "impiccato_fixture.h"

#include <algorithm>
#include <set>

namespace nubio::testing {
namespace {

// Reduces rows to their words so that a list can be compared whatever order a shuffle left it in.
// A set also folds duplicates, so a word listed twice would not show up here; checks on counts use
// the title or the rows instead.
std::set<std::string> Insieme(const std::vector<Tabella::Riga>& righe) {
    std::set<std::string> s;
    for (const auto& r : righe)
        s.insert(r.parola);
    return s;
}

using Impostazioni = ImpiccatoTest;

// The screen opens with frequency "alta", four to eight letters and five words. Of the sample
// rows, "ape" falls out by length, "cane" and "gelato" as "media", "mela" and "farfalla" as
// "bassa", which leaves nine.
TEST_F(Impostazioni, OpeningBuildsTheListOfCommonWordsAndShowsTheFirstRows) {
    Apri();
    EXPECT_EQ(Insieme(G()->listaSupporto), (std::set<std::string>{"casa", "sole", "porta", "corre", "bello",
                                                                  "presto", "bambino", "tavolo", "dente"}));
    // The title reads rows shown over words asked for: nine words are available, but only five
    // rows are wanted, hence 5/5.
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (5/5)");
    EXPECT_EQ(G()->righe.Mostrate(), 5);
    // The list is shuffled, so no fixed word can be expected in a row. Row p is checked against
    // entry p of the list, which ties the display order to the list order.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(Riga(p), impiccato::Maiuscole(G()->listaSupporto[static_cast<std::size_t>(p)].parola)) << p;
    // Shuffling and changing both need words beyond the rows shown; nine words for five rows leave
    // four spare.
    EXPECT_TRUE(Premibile("shuffleButton"));
    EXPECT_TRUE(Premibile("contenitoreParole/4/Pulsanti/Cambia"));
    EXPECT_FALSE(h_->visible("contenitoreParole/0/Contatore/Più")) << "no pre-fill buttons without pre-fill";
    EXPECT_TRUE(h_->visible("scenaFiltri"));
    EXPECT_FALSE(G()->scenaImpiccato->active_self());

    // Every generation shuffles a list of its own: the table keeps its order.
    for (int i = 0; i < 3; ++i)
        h_->tap("shuffleButton");
    // Compared as vectors, not through Insieme: a shuffle applied to the shared table would keep
    // the same set of words and only the order would give it away.
    std::vector<std::string> tabella;
    for (const auto& r : GestoreInterfaccia::tabella.GetRowList())
        tabella.push_back(r.parola);
    std::vector<std::string> attesa;
    for (const auto& r : ParoleDiProva())
        attesa.push_back(r.parola);
    EXPECT_EQ(tabella, attesa);
}

TEST_F(Impostazioni, TheDropdownsFilterByTheirCaptionsInSmallLetters) {
    Apri();
    struct Caso {
        int classe, frequenza;
        std::set<std::string> attese;
    };
    // Indices follow the menu order, and 0 ("Tutte") lifts that filter. The four to eight letter
    // range stays in force, so each expected word also has to fit it: "mela" has 4 letters,
    // "farfalla" 8.
    const Caso casi[] = {
        {2, 1, {"corre"}},            // Verbo, Alta
        {3, 0, {"bello"}},            // Aggettivo, Tutte
        {1, 3, {"mela", "farfalla"}}, // Nome, Bassa
        {4, 2, {}},                   // Avverbio, Media
        {0, 2, {"cane", "gelato"}},   // Tutte, Media
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.classe) + "/" + std::to_string(c.frequenza));
        // Both menus are set in every case because the scene is opened once and the choices of the
        // previous case are still in place.
        Scegli("campoClasseGrammaticale", c.classe);
        Scegli("campoFrequenza", c.frequenza);
        EXPECT_EQ(Insieme(G()->listaSupporto), c.attese);
        // The rows are capped by the words setting of 5 and drop to none when no word matches, as
        // for class 4 with frequency 2.
        EXPECT_EQ(G()->righe.Mostrate(), static_cast<int>(std::min<std::size_t>(5, c.attese.size())));
    }
    // The last case is still selected: "cane" and "gelato" fill two of the five rows asked for.
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (2/5)");
}

TEST_F(Impostazioni, SteppersStopAtTheirBoundsAndTypedValuesAreClamped) {
    Apri();
    struct Caso {
        const char* nome;
        const char* campo;
        const char* iniziale;
        const char* premuto; // a button, or "" to type `digitato`
        const char* digitato;
        const char* atteso;
        const char* più;
        const char* meno;
        bool piùAttivo, menoAttivo;
    };
    // Each case starts from its own value, one step from a bound or to be typed over. Errors run
    // from 1 to 21, hints from 0 to 99, words from 1 to 99. The words setting may exceed the list:
    // 99 is accepted with nine words available.
    const Caso casi[] = {
        {"errori al massimo", "valoreNumeroDiErrori", "20", "NumeroDiErrori/Più", "", "21",
         "NumeroDiErrori/Più", "NumeroDiErrori/Meno", false, true},
        {"errori al minimo", "valoreNumeroDiErrori", "2", "NumeroDiErrori/Meno", "", "1",
         "NumeroDiErrori/Più", "NumeroDiErrori/Meno", true, false},
        {"errori scritti troppi", "valoreNumeroDiErrori", "5", "", "50", "21", "NumeroDiErrori/Più",
         "NumeroDiErrori/Meno", false, true},
        {"errori vuoti", "valoreNumeroDiErrori", "5", "", "", "1", "NumeroDiErrori/Più",
         "NumeroDiErrori/Meno", true, false},
        {"aiuti a zero", "valoreNumeroDiSuggerimenti", "1", "NumeroDiSuggerimenti/Meno", "", "0",
         "NumeroDiSuggerimenti/Più", "NumeroDiSuggerimenti/Meno", true, false},
        {"aiuti al massimo", "valoreNumeroDiSuggerimenti", "98", "NumeroDiSuggerimenti/Più", "", "99",
         "NumeroDiSuggerimenti/Più", "NumeroDiSuggerimenti/Meno", false, true},
        {"aiuti vuoti", "valoreNumeroDiSuggerimenti", "4", "", "", "0", "NumeroDiSuggerimenti/Più",
         "NumeroDiSuggerimenti/Meno", true, false},
        {"parole al massimo", "valoreNumeroDiParole", "98", "NumeroDiParole/Più", "", "99",
         "NumeroDiParole/Più", "NumeroDiParole/Meno", false, true},
        {"parole scritte zero", "valoreNumeroDiParole", "5", "", "0", "1", "NumeroDiParole/Più",
         "NumeroDiParole/Meno", true, false},
        {"parole in mezzo", "valoreNumeroDiParole", "5", "", "7", "7", "NumeroDiParole/Più",
         "NumeroDiParole/Meno", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        h_->set_field(c.campo, c.iniziale);
        // An empty `premuto` selects typing, so an empty `digitato` then means a cleared field,
        // which falls back to the minimum: 1 for errors, 0 for hints.
        if (*c.premuto)
            h_->tap(c.premuto);
        else
            Scrivi(c.campo, c.digitato);
        EXPECT_EQ(Campo(c.campo), c.atteso);
        // A stepper is disabled exactly at the bound it would cross, so the buttons have to be
        // refreshed after typing as well as after a tap.
        EXPECT_EQ(Premibile(c.più), c.piùAttivo);
        EXPECT_EQ(Premibile(c.meno), c.menoAttivo);
    }
    EXPECT_TRUE(h_->app().audio().has_played("Audio/Bottone")) << "every step clicks";
}

TEST_F(Impostazioni, TheThresholdStopsAtTheWordsTheRunWillPlay) {
    Apri();
    // Words 5, threshold 3: stepping the words down to 2 pulls the threshold down with them.
    for (int i = 0; i < 3; ++i)
        h_->tap("NumeroDiParole/Meno");
    // Three taps go 5, 4, 3, 2. The threshold of 3 still fits at 4 and at 3, so only the last tap
    // has to move it.
    EXPECT_EQ(Campo("valoreNumeroDiParole"), "2");
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "2");
    EXPECT_FALSE(Premibile("PiùCutoff"));
    EXPECT_TRUE(Premibile("MenoCutoff"));
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (2/2)");
    EXPECT_EQ(G()->righe.Mostrate(), 2);
    // Unlike the words setting, the threshold may reach 0: two taps take it 2, 1, 0 and then its
    // minus button goes off.
    h_->tap("MenoCutoff");
    h_->tap("MenoCutoff");
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "0");
    EXPECT_FALSE(Premibile("MenoCutoff"));

    // Twenty words asked of a list of nine: the header tells both, there is nothing to change with, and the
    // threshold goes no higher than the nine words the run will play (twenty could never be reached).
    Scrivi("valoreNumeroDiParole", "20");
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (9/20)");
    EXPECT_EQ(G()->righe.Mostrate(), 9);
    EXPECT_FALSE(Premibile("shuffleButton"));
    EXPECT_FALSE(Premibile("contenitoreParole/0/Pulsanti/Cambia"));
    // Typing 8 first leaves room for exactly one step, so the cap of 9 is reached by the button
    // here and by clamping an oversized value (35) below.
    Scrivi("valoreNumeroDiCutoff", "8");
    h_->tap("PiùCutoff");
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "9");
    EXPECT_FALSE(Premibile("PiùCutoff"));
    Scrivi("valoreNumeroDiCutoff", "35");
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "9");
    Scrivi("valoreNumeroDiCutoff", "");
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "0");

    // A filter that leaves fewer words pulls the threshold down to them; one that leaves none, to 0.
    Scrivi("valoreNumeroDiCutoff", "9");
    // The words setting is still 20, so the new cap comes from the filtered list alone: the lower
    // of 20 and 2.
    Scegli("campoFrequenza", 2); // Media: "cane", "gelato"
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "2");
    Scegli("campoClasseGrammaticale", 4); // Avverbio, Media: none
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "0");
    // With a cap of 0 the lower and upper bounds meet, so neither button has anywhere to go.
    EXPECT_FALSE(Premibile("PiùCutoff"));
    EXPECT_FALSE(Premibile("MenoCutoff"));
    Scegli("campoClasseGrammaticale", 0);
    Scegli("campoFrequenza", 1);

    // The words stepper shows and hides one row at a time.
    Scrivi("valoreNumeroDiParole", "3");
    h_->tap("NumeroDiParole/Più");
    EXPECT_EQ(G()->righe.Mostrate(), 4);
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (4/4)");
    h_->tap("NumeroDiParole/Meno");
    EXPECT_EQ(G()->righe.Mostrate(), 3);
}

TEST_F(Impostazioni, ALetterRangeOfThreeToThreeKeepsOnlyThreeLetterWords) {
    Apri();
    // The range opens at 4 to 8, so one tap brings the lower end to its floor of 3, and five taps
    // below bring the upper end from 8 down to 3.
    h_->tap("MenoDa");
    EXPECT_EQ(h_->text("valoreDa"), "3");
    EXPECT_FALSE(Premibile("MenoDa"));
    for (int i = 0; i < 5; ++i)
        h_->tap("MenoA");
    EXPECT_EQ(h_->text("valoreA"), "3");
    // The two ends may meet but not cross: at 3 to 3 the lower end cannot rise and the upper end
    // cannot fall, while the upper end is still free to grow.
    EXPECT_FALSE(Premibile("PiùDa"));
    EXPECT_FALSE(Premibile("MenoA"));
    EXPECT_TRUE(Premibile("PiùA"));
    EXPECT_EQ(Insieme(G()->listaSupporto), std::set<std::string>{"ape"});
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (1/5)");
    // The only word can be neither changed nor deleted, and there is nothing to shuffle.
    EXPECT_FALSE(Premibile("contenitoreParole/0/Pulsanti/Cambia"));
    EXPECT_FALSE(Premibile("contenitoreParole/0/Pulsanti/Elimina"));
    EXPECT_FALSE(Premibile("shuffleButton"));
    // Fifteen taps take the upper end from 3 to its limit of 18; the sixteenth has to leave it
    // there.
    for (int i = 0; i < 16; ++i)
        h_->tap("PiùA");
    EXPECT_EQ(h_->text("valoreA"), "18");
    EXPECT_FALSE(Premibile("PiùA"));
}

TEST_F(Impostazioni, PrefillCountsRunFromOneToOneLetterShortAndResetWithTheMode) {
    Apri();
    Lista({"casa", "ape", "sole", "porta", "bello", "dente"});
    Scegli("campoPrecompila", 1);
    EXPECT_FALSE(h_->visible("rigaSuggerimenti")) << "no hints with pre-filled letters";
    // The coloured part marks the letters given in advance, counted from the start of the word in
    // mode 1. Each count starts at 1, which is also its minimum.
    EXPECT_EQ(Riga(0), "<color=#FF9203>C</color>ASA");
    EXPECT_FALSE(Premibile("contenitoreParole/0/Contatore/Meno"));
    h_->tap("contenitoreParole/0/Contatore/Più");
    h_->tap("contenitoreParole/0/Contatore/Più");
    // Two taps raise the count from 1 to 3, the most for a four-letter word, since at least one
    // letter must remain to be guessed.
    EXPECT_EQ(Riga(0), "<color=#FF9203>CAS</color>A");
    EXPECT_EQ(G()->Riempimento(0), 3);
    EXPECT_FALSE(Premibile("contenitoreParole/0/Contatore/Più"));
    EXPECT_TRUE(Premibile("contenitoreParole/0/Contatore/Meno"));
    h_->tap("contenitoreParole/0/Contatore/Meno");
    EXPECT_EQ(G()->Riempimento(0), 2);
    // A three-letter word allows 1 or 2.
    h_->tap("contenitoreParole/1/Contatore/Più");
    EXPECT_EQ(G()->Riempimento(1), 2);
    EXPECT_FALSE(Premibile("contenitoreParole/1/Contatore/Più"));

    Scegli("campoPrecompila", 2);
    EXPECT_EQ(G()->Riempimento(0), 1) << "a new mode starts every count at 1";
    // Mode 2 fills from the end of the word, so a count of 1 colours the last letter. Row 1 had
    // been raised to 2, which shows that the reset covers more than the first row.
    EXPECT_EQ(Riga(1), "AP<color=#FF9203>E</color>");
    Scegli("campoPrecompila", 0);
    EXPECT_EQ(Riga(1), "APE");
    EXPECT_FALSE(h_->visible("contenitoreParole/1/Contatore/Più"));
    EXPECT_TRUE(h_->visible("rigaSuggerimenti"));
}

TEST_F(Impostazioni, MaskingHidesEveryLetterAndKeepsEachRowsCount) {
    Apri();
    Lista({"porta", "casa", "sole"});
    Scegli("campoPrecompila", 1);
    // Rows 0 and 1 are given different counts, 2 and 1, so that a count lost or shared while
    // masking would be noticed.
    h_->tap("contenitoreParole/0/Contatore/Più");
    h_->tap("nascondiButton");
    EXPECT_FALSE(h_->visible("mostraButton")) << "the switch waits 0.05 s";
    h_->advance(0.1);
    EXPECT_TRUE(h_->visible("mostraButton"));
    EXPECT_FALSE(G()->nascondiButton->active_self());
    // Masking swaps each letter for # but keeps the word length and the coloured span: "porta"
    // with 2 filled becomes two coloured signs and three plain ones.
    EXPECT_EQ(Riga(0), "<color=#FF9203>##</color>###");
    EXPECT_EQ(Riga(1), "<color=#FF9203>#</color>###");
    h_->tap("mostraButton");
    h_->advance(0.1);
    EXPECT_EQ(Riga(0), "<color=#FF9203>PO</color>RTA");
}

TEST_F(Impostazioni, AChangeTakesASpareWordAndStartsItsCountAgain) {
    Apri();
    // Five rows are shown, so the last two words, "dente" and "tavolo", are the spare ones a
    // change can draw from.
    Lista({"casa", "sole", "porta", "corre", "bello", "dente", "tavolo"});
    Scegli("campoPrecompila", 1);
    // The count is raised to 2 first; otherwise the return to 1 after the change could not be told
    // from a count left alone.
    h_->tap("contenitoreParole/1/Contatore/Più");
    h_->tap("contenitoreParole/1/Pulsanti/Cambia");
    const std::string nuova = G()->listaSupporto[1].parola;
    EXPECT_TRUE(nuova == "dente" || nuova == "tavolo") << nuova;
    EXPECT_EQ(G()->listaSupporto.size(), 7u);
    // Entries from index 5 on are the spare ones. The old word must be found there and the size
    // stay at 7, so a change swaps words and neither drops nor adds one.
    EXPECT_NE(std::find_if(G()->listaSupporto.begin() + 5, G()->listaSupporto.end(),
                           [](const Tabella::Riga& r) { return r.parola == "sole"; }),
              G()->listaSupporto.end())
        << "the word changed out waits among the spare ones";
    EXPECT_EQ(G()->Riempimento(1), 1);
    // Which spare word comes in is not fixed, so the expected text is built from the word actually
    // found in the row.
    EXPECT_EQ(Riga(1), impiccato::TestoRiga(nuova, 1, impiccato::Precompila::Iniziali, false));
}

TEST_F(Impostazioni, DeletingRowsDownToOneLeavesTheLastRowUndeletable) {
    Apri();
    Lista({"casa", "sole", "porta", "corre"});
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (4/5)");
    Scegli("campoPrecompila", 1);
    h_->tap("contenitoreParole/2/Contatore/Più");

    h_->tap("contenitoreParole/0/Pulsanti/Elimina");
    // The setting becomes the number of rows left, not the old setting less one: four rows were
    // shown out of 5 asked for, so one deletion gives 3.
    EXPECT_EQ(Campo("valoreNumeroDiParole"), "3");
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (3/3)");
    EXPECT_EQ(G()->listaSupporto.back().parola, "casa") << "the deleted word waits last";
    EXPECT_EQ(Riga(0), "<color=#FF9203>S</color>OLE");
    // "porta" was row 2 with a count of 2 and is now row 1. Counts have to be shifted together
    // with the words, or they would colour the wrong row.
    EXPECT_EQ(G()->Riempimento(1), 2) << "the count moved up with its row";
    EXPECT_EQ(Riga(1), "<color=#FF9203>PO</color>RTA");
    EXPECT_TRUE(Premibile("contenitoreParole/0/Pulsanti/Cambia")) << "the deleted word can come back";
    EXPECT_TRUE(Premibile("shuffleButton"));
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "3");

    // The rows are now "sole", "porta" and "corre"; this removes "corre", and the next deletion
    // removes "sole", leaving "porta" with its count of 2.
    h_->tap("contenitoreParole/2/Pulsanti/Elimina");
    EXPECT_EQ(Campo("valoreNumeroDiParole"), "2");
    EXPECT_EQ(Campo("valoreNumeroDiCutoff"), "2") << "the threshold follows the words setting";
    h_->tap("contenitoreParole/0/Pulsanti/Elimina");
    EXPECT_EQ(Campo("valoreNumeroDiParole"), "1");
    EXPECT_EQ(G()->righe.Mostrate(), 1);
    EXPECT_EQ(Riga(0), "<color=#FF9203>PO</color>RTA");
    // The last row cannot be deleted because the words setting stops at 1, yet it can be changed,
    // as the three deleted words are spare.
    EXPECT_FALSE(Premibile("contenitoreParole/0/Pulsanti/Elimina"));
    EXPECT_TRUE(Premibile("contenitoreParole/0/Pulsanti/Cambia"));
    EXPECT_FALSE(Premibile("NumeroDiParole/Meno"));
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (1/1)");
}

TEST_F(Impostazioni, InformationPopupsEscapeAndTheWayOut) {
    Apri();
    struct Caso {
        const char* pulsante;
        std::string_view testo;
    };
    for (const Caso& c : {Caso{"infoCutoffButton", GestoreImpiccato::kTestoInfoCutoff},
                          Caso{"infoPrecompilaButton", GestoreImpiccato::kTestoInfoPrecompila}}) {
        SCOPED_TRACE(c.pulsante);
        h_->tap(c.pulsante);
        EXPECT_FALSE(h_->visible("PopUp")) << "a popup opens 0.05 s after the tap";
        h_->advance(0.1);
        ASSERT_TRUE(h_->visible("PopUp"));
        EXPECT_EQ(h_->text("PopUp/Intestazione/Titolo"), "Informazioni");
        EXPECT_EQ(h_->text("PopUp/Messaggio"), c.testo);
        // Escape closes the popup and leaves the screen where it is.
        h_->press_escape();
        h_->advance(0.1);
        EXPECT_FALSE(h_->visible("PopUp"));
        EXPECT_EQ(h_->scene(), "Impiccato");
    }
    // With no popup open, the same key now leaves the scene. One frame is too short for the delay,
    // so the scene is checked both before and after it runs out.
    h_->press_escape();
    h_->frames(1);
    EXPECT_EQ(h_->scene(), "Impiccato") << "leaving waits 0.05 s";
    h_->advance(0.1);
    EXPECT_EQ(h_->scene(), "AbilitàStrumentali");
}

TEST_F(Impostazioni, TheBackButtonLeavesAndAnEmptyListOnlyShowsItsMessage) {
    // Both words are filtered out, for different reasons: "re" is too short, while "città" fits in
    // length and frequency and is dropped by its accent column. Its letter count is passed by hand
    // because size() counts bytes, and the accented letter takes two in UTF-8.
    Apri({Parola("re"), Parola("città", "nome", "alta", "sì", "5")});
    EXPECT_EQ(h_->text("listaDiParole/Titolo"), "Parole (0/5)");
    EXPECT_EQ(G()->righe.Mostrate(), 0);
    h_->tap("iniziaButton");
    h_->advance(0.2);
    ASSERT_TRUE(h_->visible("PopUp"));
    EXPECT_EQ(h_->text("PopUp/Intestazione/Titolo"), "Attenzione");
    EXPECT_EQ(h_->text("PopUp/Messaggio"), "La lista non ha elementi al suo interno.");
    // The start is refused: the settings panel stays up behind the message, and the popup is
    // closed before the back button is tried.
    EXPECT_TRUE(h_->visible("scenaFiltri"));
    h_->tap("PopUp/Intestazione/Chiudi");
    h_->advance(0.1);
    h_->tap("indietroButton");
    h_->advance(0.1);
    EXPECT_EQ(h_->scene(), "AbilitàStrumentali");
}

} // namespace
} // namespace nubio::testing
