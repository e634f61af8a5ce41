// The linguistic analysis screen on fake services: the cascade and the sentence list, the start with its
// gate, the run's taps, marks, feedback and results, the hidden exit and Escape.
#include "analisi_fixture.h"

#include "grammar/analisi/codici_analisi.h"
#include "grammar/analisi/struttura_analisi.h"

namespace nubio::testing {
namespace {

// Background colours expected for marked chunks: green for a target chunk, selected or missed, and
// red for a selected chunk of another element. What tells a missed one apart is its outline and
// its normal text colour.
const Color kVerde{0, 1, 0, 1};
const Color kRosso{1, 0, 0, 1};

// Returns the sentences on screen in row order by asking for the rows by name, 0 to 98, which
// covers the 99 sentences the count field allows at most. A row that is absent or inactive is
// passed over. The first child of a row must hold the Text component.
std::vector<std::string> Testi(ShellHarness& h) {
    std::vector<std::string> t;
    for (int p = 0; p < 99; ++p) {
        Object* riga = h.try_find("contenitoreParole/" + std::to_string(p));
        if (riga && riga->active_self())
            t.push_back(riga->child(0)->get<Text>()->plain_text());
    }
    return t;
}

// The label reads shown sentences / requested count. The two differ as soon as the request exceeds
// what the filter leaves, as in "5/7". A spare is an eligible sentence that is not shown; the
// change and regenerate buttons need at least one.
TEST_F(AnalisiTest, OpensOnTuttiWithEveryRowAndTheCountFollowsTheButtons) {
    Apri();
    EXPECT_EQ(Voci("DropdownTipoAnalisi"), (std::vector<std::string>{"Analisi grammaticale"}));
    EXPECT_EQ(Voci("DropdownElementoTestuale").size(), 9u);
    EXPECT_EQ(Etichetta(), "Frasi (5/5)");
    EXPECT_EQ(Testi(h()).size(), 5u);
    EXPECT_FALSE(h().interactable("rigeneraButton")) << "no spare sentence";

    h().tap("numeroDiFrasi/Controlli/Meno");
    h().tap("numeroDiFrasi/Controlli/Meno");
    EXPECT_EQ(Etichetta(), "Frasi (3/3)");
    const auto tre = Testi(h());
    ASSERT_EQ(tre.size(), 3u);
    EXPECT_TRUE(h().interactable("rigeneraButton"));
    EXPECT_TRUE(h().interactable("contenitoreParole/0/Pulsanti/Cambia"));

    // A change swaps in a spare sentence; the others stay.
    h().tap("contenitoreParole/1/Pulsanti/Cambia");
    const auto dopo = Testi(h());
    EXPECT_EQ(dopo[0], tre[0]);
    EXPECT_NE(dopo[1], tre[1]);
    EXPECT_EQ(dopo[2], tre[2]);

    // A count above the list: every sentence, nothing to change.
    h().type("numeroDiFrasi/Controlli/Numero", "7");
    h().frames(1);
    EXPECT_EQ(Etichetta(), "Frasi (5/7)");
    EXPECT_FALSE(h().interactable("rigeneraButton"));
    EXPECT_FALSE(h().interactable("contenitoreParole/0/Pulsanti/Cambia"));
    // The count is kept from 1 to 99: an emptied field becomes 1 and 250 becomes 99, and the
    // button that would go past a limit is off. The frame after typing lets the screen take the
    // new value before it is read.
    h().type("numeroDiFrasi/Controlli/Numero", "");
    h().frames(1);
    EXPECT_EQ(h().text("numeroDiFrasi/Controlli/Numero"), "1");
    EXPECT_FALSE(h().interactable("numeroDiFrasi/Controlli/Meno"));
    h().type("numeroDiFrasi/Controlli/Numero", "250");
    h().frames(1);
    EXPECT_EQ(h().text("numeroDiFrasi/Controlli/Numero"), "99");
    EXPECT_FALSE(h().interactable("numeroDiFrasi/Controlli/Più"));
}

// Choices flow one way: the class sets the analyses, the analysis sets the elements, and the
// element filters the list. A change higher up resets what lies below it, as the lower index may
// mean something else or no longer exist.
TEST_F(AnalisiTest, TheCascadeRefillsTheDropdownsAndBuildsTheList) {
    Apri();
    Scegli("DropdownClasse", 2);
    EXPECT_EQ(Voci("DropdownTipoAnalisi"),
              (std::vector<std::string>{"Analisi grammaticale", "Analisi logica", "Analisi del periodo"}));
    Scegli("DropdownTipoAnalisi", 1);
    EXPECT_EQ(Voci("DropdownElementoTestuale").size(), 13u);
    EXPECT_EQ(Scelta("DropdownElementoTestuale"), 0);

    // Time and term are two elements: "cq" and "ct".
    Scegli("DropdownElementoTestuale", 8);
    // The filter leaves one sentence but the requested count stays 5, so a wider filter later
    // shows more again without retyping.
    EXPECT_EQ(Etichetta(), "Frasi (1/5)");
    EXPECT_EQ(Testi(h()), (std::vector<std::string>{"Luca gioca di notte"}));
    Scegli("DropdownElementoTestuale", 9);
    EXPECT_EQ(Testi(h()), (std::vector<std::string>{"Marco scrive a Lucia"}));
    // One eligible sentence: nothing to change, regenerate or delete.
    EXPECT_FALSE(h().interactable("rigeneraButton"));
    EXPECT_FALSE(h().interactable("contenitoreParole/0/Pulsanti/Cambia"));
    EXPECT_FALSE(h().interactable("contenitoreParole/0/Pulsanti/Elimina"));

    // An analysis change puts the element back on "Tutti".
    Scegli("DropdownTipoAnalisi", 2);
    EXPECT_EQ(Scelta("DropdownElementoTestuale"), 0);
    EXPECT_EQ(Voci("DropdownElementoTestuale")[1], "Proposizione principale");
    // The analysis of the period reads a table of its own, while the grammatical and the logical
    // one share theirs; hence two sentences here and five in the others.
    EXPECT_EQ(Etichetta(), "Frasi (2/5)");
    // A class change puts the analysis back on the grammatical one and the element on "Tutti".
    Scegli("DropdownClasse", 1);
    // Class 1 has no third analysis, so keeping the old index 2 would point outside the new
    // entries.
    EXPECT_EQ(Voci("DropdownTipoAnalisi"),
              (std::vector<std::string>{"Analisi grammaticale", "Analisi logica"}));
    EXPECT_EQ(Scelta("DropdownTipoAnalisi"), 0);
    EXPECT_EQ(Scelta("DropdownElementoTestuale"), 0);
    EXPECT_EQ(Etichetta(), "Frasi (5/5)");
}

// An empty list is stopped at Avanti: the message opens and the game scene stays hidden. While
// that message is open, Escape closes it and goes no further, so the scene is unchanged.
TEST_F(AnalisiTest, AnElementNoSentenceHasGivesAnEmptyListAndAvantiWarns) {
    Apri();
    Scegli("DropdownElementoTestuale", 4); // "Congiunzioni"
    EXPECT_EQ(Etichetta(), "Frasi (0/5)");
    Avvia();
    EXPECT_EQ(TitoloPopup(), "Attenzione");
    EXPECT_EQ(Messaggio(), "La lista non ha elementi al suo interno.");
    EXPECT_FALSE(h().visible("ScenaGioco"));
    h().press_escape();
    h().advance(0.1);
    EXPECT_EQ(Messaggio(), "") << "Escape closes the message";
    EXPECT_EQ(h().scene(), "Analisi linguistica");
}

// Three sentences are shown and two are spare. Deleting the first lowers the count to 2 and puts
// it behind the spares, so asking for five gives the two kept, the two older spares and then the
// deleted one at index 4.
TEST_F(AnalisiTest, ADeletedSentenceBecomesTheLastSpare) {
    Apri();
    h().type("numeroDiFrasi/Controlli/Numero", "3");
    h().frames(1);
    const auto prima = Testi(h());
    h().tap("contenitoreParole/0/Pulsanti/Elimina");
    EXPECT_EQ(h().text("numeroDiFrasi/Controlli/Numero"), "2");
    EXPECT_EQ(Testi(h()), (std::vector<std::string>{prima[1], prima[2]}));
    h().type("numeroDiFrasi/Controlli/Numero", "5");
    h().frames(1);
    const auto tutte = Testi(h());
    ASSERT_EQ(tutte.size(), 5u);
    EXPECT_EQ(tutte[4], prima[0]) << "the deleted sentence comes back last";
}

// The first Avanti opens the gesture help in place of the run and stores "istruzioni" as 1. After
// the help is closed, the second Avanti starts the run, where the back button is hidden.
TEST_F(AnalisiTest, TheFirstAvantiOnlyShowsTheGestureHelp) {
    Apri(false);
    Avvia();
    EXPECT_TRUE(h().visible("popUpGesture"));
    EXPECT_FALSE(h().visible("ScenaGioco"));
    EXPECT_EQ(h().setting_int("istruzioni"), 1);
    h().tap("popUpGesture/Contenuto/Chiudi");
    h().advance(0.1);
    Avvia();
    EXPECT_TRUE(h().visible("ScenaGioco"));
    EXPECT_FALSE(h().visible("Indietro"));
}

// Follows three sentences through the fixed order of a run: taps, confirm, marks, feedback, next
// sentence. The first is answered right, the second with the wrong chunks and the third with
// nothing selected, which is why the results read 1/3.
TEST_F(AnalisiTest, ARunMarksTheChunksAndEndsWithTheResults) {
    Apri();
    Scegli("DropdownElementoTestuale", 5); // "Nomi"
    h().type("numeroDiFrasi/Controlli/Numero", "3");
    h().frames(1);
    Avvia();
    EXPECT_EQ(Consegna(), "Seleziona tutti i nomi");
    EXPECT_EQ(G()->CodiceBersaglio(), "no");
    EXPECT_EQ(h().spoken().back(), "Seleziona tutti i nomi");
    EXPECT_TRUE(h().visible("ConfermaFrase"));

    // Right: every noun and nothing else, green with white text.
    ToccaBersaglio();
    for (Object* p : Pezzi())
        if (G()->CodiceDi(p) == "no")
            EXPECT_EQ(Sfondo(p), righe_parole::kSfondoEvidenziato);
    h().tap("buttonAscoltaConsegna");
    // The first entry was spoken when the sentence appeared, the second by the button.
    EXPECT_EQ(h().spoken().size(), 2u) << "the listen button says the instruction again";
    Conferma();
    for (Object* p : Pezzi()) {
        const bool nome = G()->CodiceDi(p) == "no";
        EXPECT_EQ(Sfondo(p), nome ? kVerde : righe_parole::kSfondoNormale) << Percorso(p);
        EXPECT_EQ(ColoreTesto(p), nome ? righe_parole::kTestoEvidenziato : righe_parole::kTestoNormale);
    }
    // The marks stay about two seconds, then the feedback takes their place and the confirm button
    // goes. Another 2.2 seconds closes the feedback and brings the next sentence.
    h().advance(2.1);
    EXPECT_TRUE(h().visible("FeedbackCorretto"));
    EXPECT_FALSE(h().visible("ConfermaFrase"));
    for (Object* p : Pezzi())
        EXPECT_EQ(Sfondo(p), righe_parole::kSfondoNormale) << "the marks are gone with the feedback";
    h().advance(2.2);
    EXPECT_FALSE(h().visible("FeedbackCorretto"));

    // Wrong: every other chunk selected, no noun. Red on them, green outlines on the nouns.
    ToccaBersaglio(true);
    // Selected chunks of other elements turn red with highlighted text; the missed nouns get the
    // green background and the outline, but keep the normal text colour.
    Conferma();
    for (Object* p : Pezzi()) {
        const bool nome = G()->CodiceDi(p) == "no";
        EXPECT_EQ(Sfondo(p), nome ? kVerde : kRosso);
        EXPECT_EQ(Contorno(p), nome);
        EXPECT_EQ(ColoreTesto(p), nome ? righe_parole::kTestoNormale : righe_parole::kTestoEvidenziato);
    }
    h().advance(2.1);
    EXPECT_TRUE(h().visible("FeedbackErrato"));
    for (Object* p : Pezzi())
        EXPECT_FALSE(Contorno(p));
    h().advance(2.2);

    // Selected and deselected again is not selected: the nouns are missed.
    Object* primo = Pezzi().front();
    h().tap(Percorso(primo));
    h().tap(Percorso(primo));
    EXPECT_EQ(Sfondo(primo), righe_parole::kSfondoNormale);
    Conferma();
    Prosegui();
    // The third sentence had two taps but adds a single onset, so the second tap must not record
    // another.
    EXPECT_EQ(G()->listaOnset.size(), 3u) << "one onset per sentence, the first tap ending it";
    EXPECT_EQ(G()->listaTreazione.size(), 3u);

    h().advance(0.5);
    EXPECT_TRUE(h().visible("ScenaFiltri"));
    EXPECT_FALSE(h().visible("ScenaGioco"));
    EXPECT_EQ(TitoloPopup(), "Risultati");
    // Works out the expected average with integer division, so fractions are cut: 1000 and 1501
    // give 2501 / 2 = 1250. The sum is a long long to keep it from overflowing, and an empty list
    // gives 0 instead of a division by zero.
    const auto media = [](const std::vector<int>& v) {
        long long s = 0;
        for (int x : v)
            s += x;
        return std::to_string(v.empty() ? 0 : s / static_cast<long long>(v.size()));
    };
    EXPECT_EQ(Messaggio(), "Frasi corrette: 1/3\nOnset medio: " + media(G()->listaOnset) +
                               "ms\nTempo di reazione medio: " + media(G()->listaTreazione) + "ms");
    // The list survives the run.
    EXPECT_EQ(Etichetta(), "Frasi (3/3)");
}

// Without a tap there is no earlier moment to record, so onset and reaction time are both taken at
// the confirm and must be equal. One second passes first, hence at least 1000 ms.
TEST_F(AnalisiTest, AConfirmWithoutTapsTakesTheOnsetAtTheConfirm) {
    Apri();
    h().type("numeroDiFrasi/Controlli/Numero", "1");
    h().frames(1);
    Avvia();
    h().advance(1.0);
    Conferma();
    ASSERT_EQ(G()->listaOnset.size(), 1u);
    EXPECT_GE(G()->listaOnset[0], 1000);
    EXPECT_EQ(G()->listaOnset[0], G()->listaTreazione[0]);
}

// With "Tutti" the target changes from sentence to sentence. The code is turned back into its
// table entry, and the instruction shown, the one spoken and the chunks on screen must all agree
// with it.
TEST_F(AnalisiTest, TuttiAsksEachSentenceForOneOfItsOwnElements) {
    Apri();
    Scegli("DropdownClasse", 1);
    Scegli("DropdownTipoAnalisi", 1);
    Avvia();
    for (int i = 0; i < 5; ++i) {
        const std::string codice = G()->CodiceBersaglio();
        const auto e = analisi::PosizioneCodice(analisi::kLogica, codice);
        ASSERT_TRUE(e) << codice;
        EXPECT_EQ(Consegna(), analisi::Consegna(analisi::kLogica, *e));
        EXPECT_EQ(h().spoken().back(), Consegna());
        bool presente = false;
        for (Object* p : Pezzi())
            presente = presente || G()->CodiceDi(p) == codice;
        EXPECT_TRUE(presente) << "the asked element is one of the sentence's";
        ToccaBersaglio();
        Conferma();
        Prosegui();
    }
    h().advance(0.5);
    // "Frasi corrette: 5/5" and its line break are 20 characters. The average times after them
    // vary, so they are cut off; the length holds while both counts have one digit.
    EXPECT_EQ(Messaggio().substr(0, 20), "Frasi corrette: 5/5\n");
}

// In "so0pe1cm1" the subject takes no word, "Corre" is "pe" and "veloce" is "cm": three chunks
// from two words. The table is replaced before Apri, so the screen opens on this row.
TEST_F(AnalisiTest, AChunkOfNoWordsIsShownAndMustBeSelected) {
    GestoreInterfaccia::frasiAnalisiGrammaticaleLogica.GetRowList() = {
        {"1", "Corre veloce", "ve1av1", "so0pe1cm1"}};
    Apri();
    Scegli("DropdownClasse", 1);
    Scegli("DropdownTipoAnalisi", 1);
    Scegli("DropdownElementoTestuale", 12); // "Soggetto"
    // The same sentence is run twice with the filters left as they are: without a tap the empty
    // chunk is missed and the score is 0/1, with a tap it is 1/1. Closing the results brings back
    // the filter screen for the second pass.
    for (bool tocca : {false, true}) {
        Avvia();
        const auto pezzi = Pezzi();
        ASSERT_EQ(pezzi.size(), 3u);
        EXPECT_EQ(G()->CodiceDi(pezzi[0]), "so");
        EXPECT_TRUE(pezzi[0]->active_self());
        if (tocca)
            h().tap(Percorso(pezzi[0]));
        Conferma();
        Prosegui();
        h().advance(0.5);
        EXPECT_EQ(Messaggio().substr(0, 20), tocca ? "Frasi corrette: 1/1\n" : "Frasi corrette: 0/1\n");
        h().tap("PopUp/Intestazione/Chiudi");
        h().advance(0.1);
    }
}

TEST_F(AnalisiTest, TheArmedExitLeavesTheMarksWithoutResultsAndTheNextRunStartsAfresh) {
    Apri();
    h().type("numeroDiFrasi/Controlli/Numero", "3");
    h().frames(1);
    Avvia();
    ToccaBersaglio();
    // Not armed: the exit does nothing.
    EXPECT_FALSE(h().interactable("GestoreAnalisiLinguistica"));
    Conferma(); // the marks: input is off
    // The drag from left to right along the bottom arms the exit, and a tap at its end then
    // leaves. Both happen while the marks are shown, so the exit has to work even when the chunks
    // take no input.
    ASSERT_TRUE(h().driver().drag({{150, 1000}, {600, 1000}, {1760, 1000}}).ok());
    h().frames(1);
    EXPECT_TRUE(G()->uscita->gesto.attiva);
    ASSERT_TRUE(h().driver().tap_at({1760, 975}).ok());
    h().advance(0.2);
    EXPECT_TRUE(h().visible("ScenaFiltri"));
    EXPECT_FALSE(h().visible("ScenaGioco"));
    EXPECT_EQ(Messaggio(), "");
    // Five seconds outlast the marks and the feedback, about 4.3 together, so a step of the
    // abandoned run that was still pending would have shown itself by now.
    h().advance(5);
    EXPECT_EQ(Messaggio(), "") << "no results after an exit";
    EXPECT_FALSE(G()->uscita->gesto.attiva);

    // A new run must start from the first sentence with counters, onsets and marks cleared,
    // although the last one was left halfway.
    Avvia();
    EXPECT_EQ(G()->indiceFraseMostrata, 0);
    EXPECT_EQ(G()->corretti + G()->errati, 0);
    EXPECT_TRUE(G()->listaOnset.empty());
    for (Object* p : Pezzi())
        EXPECT_EQ(Sfondo(p), righe_parole::kSfondoNormale) << "no mark left from the last run";
}

TEST_F(AnalisiTest, EscapeLeavesFromTheFilterScreenOnlyAndDoesNothingInARun) {
    Apri();
    Avvia();
    h().press_escape();
    h().advance(0.2);
    EXPECT_TRUE(h().visible("ScenaGioco"));
    EXPECT_EQ(h().scene(), "Analisi linguistica");

    // Opens the screen again, which leaves the run behind. Unlike the warning message, the gesture
    // help lets Escape through, so the key leaves for the previous scene at once.
    Apri();
    h().tap("buttonInfoGesture");
    h().advance(0.1);
    ASSERT_TRUE(h().visible("popUpGesture"));
    h().press_escape();
    EXPECT_TRUE(h().wait_for_scene("DisciplineScolastiche")) << "the gesture help does not hold Escape";
}

TEST_F(AnalisiTest, TheShippedTablesRunEveryAnalysisWithNoSentenceLeftOut) {
    TabelleVere();
    Apri();
    Scegli("DropdownClasse", 2);
    for (int tipo : {analisi::kGrammaticale, analisi::kLogica, analisi::kPeriodo}) {
        Scegli("DropdownTipoAnalisi", tipo);
        EXPECT_EQ(Etichetta(), "Frasi (5/5)") << tipo;
        // Checked after each analysis, so the failure shows which filter first left a sentence
        // out. The words must match those the filter writes.
        EXPECT_EQ(h().log_text().find("sentence left out"), std::string::npos) << h().log_text();
    }
    // The sentence area holds every sentence of the tables in each of its analyses.
    Object* area = h().engine().find_any("ScenaMostraFrase");
    // Reads a sentence into chunks as a run would and lays their texts out in the real area. A
    // null slot stands for a chunk that found no room; the message names the sentence and the
    // structure to shorten.
    auto entra = [&](const std::string& frase, const std::string& struttura) {
        std::vector<std::string> testi;
        for (const analisi::Pezzo& p : analisi::Pezzi(frase, struttura))
            testi.push_back(p.testo);
        for (Object* posto : righe_parole::Disponi(h().engine(), area, testi))
            EXPECT_NE(posto, nullptr) << frase << " [" << struttura << "]";
    };
    // No run is started here, so the branch two levels above the area is switched on by hand
    // before the layout.
    area->parent()->parent()->set_active(true);
    for (const auto& r : GestoreInterfaccia::frasiAnalisiGrammaticaleLogica.GetRowList()) {
        entra(r.frase, r.strutturaAnalisiGrammaticale);
        entra(r.frase, r.strutturaAnalisiLogica);
    }
    for (const auto& r : GestoreInterfaccia::frasiAnalisiPeriodo.GetRowList())
        entra(r.frase, r.struttura);
}

} // namespace
} // namespace nubio::testing
