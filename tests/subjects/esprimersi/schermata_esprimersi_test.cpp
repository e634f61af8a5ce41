// The parameter screen of lines and colours on the app's harness: the category list per class and its reset,
// the restores of a returning run, the results popup once, the hand-over bytes, the trial counter's typed
// values, the texts, the preview and the way back.
#include "esprimersi_fixture.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "shell/widgets/ui.h"
#include "subjects/esprimersi/regole_esprimersi.h"

namespace nubio::testing {
namespace {

using SchermataEsprimersi = EsprimersiTest;

// Gives an empty string when there is no hand-over object, so a test fails on the comparison
// instead of on a null pointer.
std::string Consegna(ShellHarness& h) {
    Object* o = JsonParametri::Trova(h.engine());
    return o ? o->get<Text>()->text : std::string();
}

// Returns a copy of the labels in list order, which stays valid when a change of class rebuilds
// the dropdown. The named object must exist and carry a Dropdown.
std::vector<std::string> Opzioni(ShellHarness& h, const std::string& nome) {
    return h.find(nome)->get<Dropdown>()->options();
}

// From the menu the list is the class I one; each change of class rebuilds it (the colours only for class
// II) and brings it back to "Tutte".
TEST_F(SchermataEsprimersi, TheCategoryListFollowsTheClass) {
    // With no keys the fixture creates no hand-over object, which is how the screen looks when it
    // is reached from the menu.
    Avvia("EsprimersiEComunicareParametri", {});
    h().advance(0.2);
    EXPECT_FALSE(h().visible("PopUp")) << "from the menu no popup opens";
    EXPECT_EQ(Opzioni(h(), "dropDownCategoria"), esprimersi::Categorie(0));
    EXPECT_EQ(Opzioni(h(), "dropDownClasse"), (std::vector<std::string>{"I", "II", "III", "IV", "V"}));
    // The screen starts on class 0, so each step here is a real change. The colours are added,
    // removed, added again and removed again, which would show an entry left over or doubled by
    // the rebuild.
    for (int classe : {1, 2, 1, 4, 0}) {
        SCOPED_TRACE(classe);
        // Index 3 exists in both the five-entry and the six-entry list. Moving away from 0 first
        // makes the later check for 0 prove a reset and not just the starting value.
        ui::ScegliIndice(h().find("dropDownCategoria"), 3);
        ui::ScegliIndice(h().find("dropDownClasse"), classe);
        EXPECT_EQ(Opzioni(h(), "dropDownCategoria"), esprimersi::Categorie(classe));
        EXPECT_EQ(ui::IndiceScelta(h().find("dropDownCategoria")), 0) << "back to \"Tutte\"";
        EXPECT_EQ(ui::TestoScelta(h().find("dropDownCategoria")), "Tutte");
    }
}

// A returning run restores the hints, the class, the category in the class's list and the count (with the
// counter's buttons set from it), then shows the results once.
TEST_F(SchermataEsprimersi, TheRestoreOfAReturningRun) {
    struct Caso {
        const char* classe;
        const char* categoria;
        const char* quantità;
        std::size_t opzioni;
        // Whether each counter button can be pressed after the restore: at 7 both can, at 1 there
        // is nothing below, at 99 nothing above.
        bool più, meno;
    };
    // The first row depends on the order of the restore. Index 5 exists only in the list of class
    // 1, and a change of class puts the category back to 0, so the class has to be set before the
    // category.
    for (const Caso& c : {Caso{"1", "5", "7", 6, true, true}, Caso{"0", "3", "1", 5, true, false},
                          Caso{"4", "2", "99", 5, false, true}}) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.categoria);
        // Set before the scene opens, because the screen reads it while opening, and set again in
        // each round because the screen empties it once shown. Avvia itself leaves it alone.
        GestoreEsprimersiEComunicareParametri::risultati =
            "Esercizi corretti: 1/2\nOnset medio: 1500ms\nTempo di reazione medio: 9100ms";
        Avvia("EsprimersiEComunicareParametri", Chiavi("1", c.quantità, c.classe, c.categoria));
        h().advance(0.2);
        GestoreEsprimersiEComunicareParametri* s = Schermata();
        EXPECT_EQ(ui::IndiceScelta(s->dropDownSuggerimento), 1);
        EXPECT_EQ(ui::IndiceScelta(h().find("dropDownClasse")), std::stoi(c.classe));
        EXPECT_EQ(Opzioni(h(), "dropDownCategoria").size(), c.opzioni);
        EXPECT_EQ(ui::IndiceScelta(h().find("dropDownCategoria")), std::stoi(c.categoria));
        EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), c.quantità);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziPiù), c.più);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziMeno), c.meno);
        EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr) << "the hand-over is destroyed";
        EXPECT_TRUE(h().visible("PopUp"));
        EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
        EXPECT_EQ(h().text("PopUp/Messaggio"),
                  "Esercizi corretti: 1/2\nOnset medio: 1500ms\nTempo di reazione medio: 9100ms");
        // An empty value here is what keeps the same results from popping up at the next opening.
        EXPECT_FALSE(GestoreEsprimersiEComunicareParametri::risultati);
    }
}

// Hints, 12 trials, class II, the colour category: four JSON strings in the screen's order, and the
// exercise opens.
TEST_F(SchermataEsprimersi, TheHandOverBytes) {
    Avvia("EsprimersiEComunicareParametri", {});
    ui::ScegliIndice(Schermata()->dropDownSuggerimento, 1);
    h().set_field("valoreNumeroDiEsercizi", "12");
    // The class goes first: choosing it resets the category to 0, so the other order would hand
    // over "0", and index 5 is not in the list of class 0 at all.
    ui::ScegliIndice(h().find("dropDownClasse"), 1);
    ui::ScegliIndice(h().find("dropDownCategoria"), 5);
    h().tap("iniziaButton");
    // The values are dropdown positions and the field's text, all written as quoted strings,
    // numbers included. The key order matters too, since the whole text is compared.
    EXPECT_EQ(Consegna(h()), "{\"prompt\":\"1\",\"quantità\":\"12\",\"classe\":\"1\",\"categoria\":\"5\"}");
    EXPECT_EQ(h().scene(), "EsprimersiEComunicare");
}

TEST_F(SchermataEsprimersi, TheTrialCounterClampsTypedValues) {
    struct Caso {
        // The typed value, the button to tap and the value expected in the field. An empty azione
        // means that no button is tapped.
        std::string partenza, azione, atteso;
        bool più, meno;
    };
    // The count stays between 1 and 99. One step from 98 reaches 99 and turns Più off, one step
    // down from 2 reaches 1 and turns Meno off, 150 is cut to 99, and both 0 and an empty field
    // become 1.
    const std::vector<Caso> casi{
        {"98", "Più", "99", false, true}, {"2", "Meno", "1", true, false}, {"150", "", "99", false, true},
        {"0", "", "1", true, false},      {"", "", "1", true, false},      {"42", "", "42", true, true},
    };
    Avvia("EsprimersiEComunicareParametri", {});
    GestoreEsprimersiEComunicareParametri* s = Schermata();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.partenza + " " + c.azione);
        h().set_field("valoreNumeroDiEsercizi", c.partenza);
        // Without a button the method is called directly. The row with 42 keeps its value, so this
        // call with true only brings the typed number into range and refreshes the buttons,
        // without taking a step.
        if (c.azione == "Più")
            h().tap("numeroDiEsercizi/Più");
        else if (c.azione == "Meno")
            h().tap("numeroDiEsercizi/Meno");
        else
            s->CambiaNumeroDiEsercizi(true);
        EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), c.atteso);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziPiù), c.più);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziMeno), c.meno);
        // The screen stays open for all the rows, so both buttons are switched on again here.
        // Otherwise a button left off by one row could make the next row's check pass, or block
        // its tap.
        ui::Interagibile(s->numeroDiEserciziPiù, true);
        ui::Interagibile(s->numeroDiEserciziMeno, true);
    }
}

TEST_F(SchermataEsprimersi, TheInformationTextsThePreviewAndTheWayBack) {
    Avvia("EsprimersiEComunicareParametri", {});
    struct Caso {
        const char* bottone;
        const char* titolo;
        const char* testo;
    };
    for (const Caso& c :
         {Caso{"infoSuggerimentiButton", "Informazioni",
               "Richiedendo il suggerimento, durante ogni prova si presenterà il nome delle linee."},
          Caso{"istruzioniButton", "Istruzioni",
               "In questo compito si presenteranno due diverse tipologie di linee. Il bambino dovrà indicare "
               "qual è la linea corretta rispetto alla richiesta presentata nella stringa superiore."}}) {
        SCOPED_TRACE(c.bottone);
        h().tap(c.bottone);
        h().advance(0.1);
        EXPECT_TRUE(h().visible("PopUp"));
        EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), c.titolo);
        EXPECT_EQ(h().text("PopUp/Messaggio"), c.testo);
        // Closing the popup in each round makes the next round's visibility check prove that its
        // own button opened it.
        h().tap("PopUp/Intestazione/Chiudi");
        h().advance(0.25);
        EXPECT_FALSE(h().visible("PopUp"));
    }
    // The fixture marks this video as missing in the fake service, so the test looks for the
    // request to prepare the file, wherever it stands in the event log, and not for playback.
    bool video = false;
    for (const std::string& e : video_.events())
        video = video || e.find("EsprimersiEComunicare.mp4: prepare") != std::string::npos;
    EXPECT_TRUE(video) << "the preview plays EsprimersiEComunicare.mp4";
    h().tap("indietroButton");
    h().advance(0.1);
    EXPECT_EQ(h().scene(), "DisciplineScolastiche");
}

} // namespace
} // namespace nubio::testing
