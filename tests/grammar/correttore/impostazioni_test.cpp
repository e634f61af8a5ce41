// The sentence corrector's set-up headless: the preview rows and their buttons by eligible sentences and
// count, a change and a delete, the count stepper at its bounds, the content and error-type switches with the
// letter rows and the letter chooser, the refused replacing letters, the panel flow with Escape and the
// gesture gate, the empty list refused, the settings panel for the apostrophe type.
#include "correttore_fixture.h"

#include "grammar/correttore/regole_correttore.h"
#include "grammar/tipo_errore.h"

namespace nubio::testing {
namespace {

// Checks the filter and settings panels before a run. The generated list holds every eligible
// sentence with its error: the rows shown are its first entries, up to the count, and those after
// them are the spares for a change.
class Impostazioni : public CorrettoreTest {
  protected:
    // The screen on the filter panel with m eligible sentences and the count n.
    void FiltriCon(int m, int n) {
        Frasi(FrasiSemplici(m));
        Apri();
        AFiltri();
        // The count is typed after the sentences are in place and the filter panel is open, so the
        // preview is judged with both m and n known.
        Scrivi("numeroDiFrasi/Controlli/Numero", std::to_string(n));
    }
    std::vector<std::string> Sbagliate() {
        std::vector<std::string> v;
        for (const FraseGenerata& f : G()->listaModificata)
            v.push_back(f.fraseSbagliata);
        return v;
    }
};

TEST_F(Impostazioni, TheRowsAndButtonsFollowTheEligibleSentencesAndTheCount) {
    struct Caso {
        int m, n;
        std::size_t righe;
        const char* intestazione;
        bool cambia, elimina;
    };
    // The rows are the smaller of m and n. A change needs a spare, so m must exceed n: 10 against
    // 5 leaves five, 3 against 5 none. A delete needs a second row to remain, so it is refused
    // both with one eligible sentence and with a count of one.
    for (const Caso& c : {Caso{10, 5, 5, "Errori fonologici (5/5)", true, true},
                          Caso{3, 5, 3, "Errori fonologici (3/5)", false, true},
                          Caso{1, 5, 1, "Errori fonologici (1/5)", false, false},
                          Caso{10, 1, 1, "Errori fonologici (1/1)", true, false}}) {
        SCOPED_TRACE(std::to_string(c.m) + " eligible, count " + std::to_string(c.n));
        FiltriCon(c.m, c.n);
        EXPECT_EQ(Anteprima().size(), c.righe);
        EXPECT_EQ(Intestazione(), c.intestazione);
        EXPECT_EQ(Premibile("rigeneraButton"), c.cambia);
        EXPECT_EQ(Premibile("contenitoreParole/0/Pulsanti/Cambia"), c.cambia);
        EXPECT_EQ(Premibile("contenitoreParole/0/Pulsanti/Elimina"), c.elimina);
        // Every row shows its sentence with its error, in list order.
        const auto sbagliate = Sbagliate();
        EXPECT_EQ(Anteprima(), std::vector<std::string>(sbagliate.begin(), sbagliate.begin() + c.righe));
    }
}

TEST_F(Impostazioni, AChangeTakesASpareAndTheReplacedSentenceBecomesOne) {
    FiltriCon(10, 5);
    const auto prima = Sbagliate();
    Tocca("contenitoreParole/2/Pulsanti/Cambia");
    const auto dopo = Sbagliate();
    EXPECT_EQ(Anteprima()[2], dopo[2]);
    EXPECT_NE(dopo[2], prima[2]);
    // With a count of 5 the spares begin at index 5. The new text must have been among them
    // before, and the old one must be there afterwards, which makes the change a swap. The simple
    // sentences all differ, so comparing texts is enough.
    EXPECT_NE(std::find(prima.begin() + 5, prima.end(), dopo[2]), prima.end()) << "the new one was a spare";
    EXPECT_NE(std::find(dopo.begin() + 5, dopo.end(), prima[2]), dopo.end()) << "the old one is a spare now";
    // Each wrong sentence travels with its own right one.
    for (std::size_t i = 0; i < dopo.size(); ++i)
        EXPECT_EQ(G()->listaModificata[i].fraseGiusta, G()->listaFiltrata[i].frase);
    EXPECT_EQ(Intestazione(), "Errori fonologici (5/5)");
}

TEST_F(Impostazioni, ADeletedSentenceIsTheLastSpareAndCanComeBack) {
    FiltriCon(10, 5);
    const auto prima = Sbagliate();
    Tocca("contenitoreParole/1/Pulsanti/Elimina");
    EXPECT_EQ(Campo("numeroDiFrasi/Controlli/Numero"), "4");
    // A delete lowers the count along with the row. Without that, the first spare would move up to
    // fill the fifth place. The remaining rows keep their order.
    EXPECT_EQ(Anteprima(), (std::vector<std::string>{prima[0], prima[2], prima[3], prima[4]}));
    EXPECT_EQ(Sbagliate().back(), prima[1]);
    EXPECT_EQ(Intestazione(), "Errori fonologici (4/4)");
    // A change draws from every spare, the deleted one included.
    bool tornata = false;
    // Four rows out of ten sentences leave six spares, and each change returns the replaced
    // sentence to them. If each spare is equally likely, forty draws miss a given one less than
    // once in a thousand runs.
    for (int i = 0; i < 40 && !tornata; ++i) {
        Tocca("contenitoreParole/0/Pulsanti/Cambia");
        tornata = Anteprima()[0] == prima[1];
    }
    EXPECT_TRUE(tornata);
}

TEST_F(Impostazioni, TheCountStepsBetweenOneAndNinetyNine) {
    FiltriCon(10, 98);
    Tocca("numeroDiFrasi/Controlli/Più");
    EXPECT_EQ(Campo("numeroDiFrasi/Controlli/Numero"), "99");
    EXPECT_FALSE(Premibile("numeroDiFrasi/Controlli/Più"));
    // The count may exceed the eligible sentences: the heading shows the ten rows there are
    // against the 99 asked for.
    EXPECT_EQ(Intestazione(), "Errori fonologici (10/99)");
    Scrivi("numeroDiFrasi/Controlli/Numero", "2");
    Tocca("numeroDiFrasi/Controlli/Meno");
    EXPECT_EQ(Campo("numeroDiFrasi/Controlli/Numero"), "1");
    EXPECT_FALSE(Premibile("numeroDiFrasi/Controlli/Meno"));
    EXPECT_TRUE(Premibile("numeroDiFrasi/Controlli/Più"));
    EXPECT_EQ(Anteprima().size(), 1u);
    // Typed values are brought into the range when the edit ends: an empty field and 0 become 1,
    // and 150 becomes 99.
    for (const char* scritto : {"", "0", "150"}) {
        Scrivi("numeroDiFrasi/Controlli/Numero", scritto);
        EXPECT_EQ(Campo("numeroDiFrasi/Controlli/Numero"), std::string(scritto) == "150" ? "99" : "1")
            << scritto;
    }
}

TEST_F(Impostazioni, TheContentSwitchOffersItsTypesAndTheDoubleLetterRowItsChooser) {
    // Four of these have a doubled t: "gatto" with "letto", "otto", "notte" and "tetto". The first
    // has two such words, yet only one of them is changed.
    Frasi({"Il gatto dorme sul letto", "La mamma prepara la pappa", "Il treno parte alle otto",
           "Nella notte cade la neve", "Il tetto della casa è rosso", "Non so perché piove"});
    Apri();
    AFiltri();
    Scegli("DropdownContenuto", 2);
    EXPECT_EQ(h_->app().get<Dropdown>("DropdownTipoErrore")->options(),
              (std::vector<std::string>{"Accento", "Doppie"}));
    EXPECT_EQ(h_->app().get<Dropdown>("DropdownTipoErrore")->value(), 0);
    EXPECT_FALSE(Attivo("campoCoppie"));
    EXPECT_FALSE(Attivo("campoLettera"));
    EXPECT_EQ(Intestazione(), "Errori fonetici (1/5)") << "only 'perché' is long enough and accented";

    Scegli("DropdownTipoErrore", 1);
    EXPECT_TRUE(Attivo("campoLettera"));
    Tocca("campoLettera/letteraDoppia");
    ASSERT_TRUE(Attivo("PopUpStrutturaSillabicaDoppie"));
    Tocca("PopUpStrutturaSillabicaDoppie/Lettere/T");
    EXPECT_FALSE(Attivo("PopUpStrutturaSillabicaDoppie"));
    EXPECT_EQ(h_->text("campoLettera/letteraDoppia/Text"), "T");
    // Every sentence with a doubled t, each with one of its doubled t's undone.
    ASSERT_EQ(G()->listaModificata.size(), 4u);
    for (const FraseGenerata& f : G()->listaModificata) {
        ASSERT_EQ(f.parole.size(), 1u) << f.fraseSbagliata;
        EXPECT_NE(f.parole[0].giusta.find("tt"), std::string::npos);
        // Undoing the doubled letter leaves a single one, as "gatto" becomes "gato", so no "tt"
        // may remain in the changed word.
        EXPECT_EQ(f.parole[0].sbagliata.find("tt"), std::string::npos);
    }

    Scegli("DropdownContenuto", 0);
    Scegli("DropdownTipoErrore", 1);
    EXPECT_TRUE(Attivo("campoCoppie"));
    EXPECT_FALSE(Attivo("campoLettera"));
}

TEST_F(Impostazioni, TheSubstitutionLettersAreCapitalsAndTheReplacingOnesOneWord) {
    Frasi(FrasiSemplici(10));
    Apri();
    AFiltri();
    Scegli("DropdownTipoErrore", 1);
    Scrivi("campoCoppie/lettereDa", "ca");
    EXPECT_EQ(Campo("campoCoppie/lettereDa"), "CA");
    Scrivi("campoCoppie/lettereA", "g a");
    // The expected message comes from the rule itself, called with the same choices as the panel.
    // Dereferencing the result relies on the rule refusing "G A", whose space makes it two words.
    // The refused letters also leave the list empty, hence 0/5.
    EXPECT_EQ(h_->last_toast(), std::string(*VerificaImpostazioni({0, 1, 0, "CA", "G A"})));
    EXPECT_EQ(Intestazione(), "Errori fonologici (0/5)");
    Tocca("ButtonAvanti");
    h_->advance(0.1);
    EXPECT_TRUE(Attivo("PopUp"));
    EXPECT_EQ(h_->text("PopUp/Messaggio"), "La lista non ha elementi al suo interno.");
    EXPECT_TRUE(Attivo("ScenaFiltri")) << "the panel stays";

    Tocca("PopUp/Intestazione/Chiudi");
    Scrivi("campoCoppie/lettereA", "GA");
    // The letters are typed as capitals but replaced in the sentence's own lettering: with CA to
    // GA, "casa" becomes "gasa".
    for (const FraseGenerata& f : G()->listaModificata)
        EXPECT_NE(f.fraseSbagliata.find("ga"), std::string::npos) << f.fraseSbagliata;
    Tocca("campoCoppie/infoButton");
    EXPECT_EQ(h_->text("PopUp/Intestazione/Titolo"), "Informazioni");
    EXPECT_EQ(h_->text("PopUp/Messaggio"), std::string(correttore::kTestoInfo));
    EXPECT_EQ(h_->app().get<Text>("PopUp/Messaggio")->alignment, TextAlign::Center);
}

TEST_F(Impostazioni, ForwardBackAndEscapeWalkThePanels) {
    Frasi(FrasiSemplici(10));
    Apri();
    EXPECT_TRUE(Attivo("ScenaListePaziente"));
    EXPECT_FALSE(Attivo("ButtonAvanti"));
    AFiltri();
    EXPECT_TRUE(Attivo("ScenaFiltri"));
    EXPECT_EQ(h_->text("ButtonAvanti/Text"), "Avanti");
    AImpostazioni();
    EXPECT_TRUE(Attivo("ScenaImpostazioni"));
    // One button serves both steps and only its label changes, so tests have to know which panel
    // is up before they tap it.
    EXPECT_EQ(h_->text("ButtonAvanti/Text"), "Inizia");
    EXPECT_TRUE(Attivo("rigaCompito"));
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_TRUE(Attivo("ScenaFiltri")) << "Escape on the settings in \"Crea\" goes back to the filters";
}

TEST_F(Impostazioni, EscapeClosesAPopupElseLeavesForTheMenu) {
    Frasi(FrasiSemplici(10));
    Apri();
    AFiltri();
    Tocca("buttonInfoGesture");
    EXPECT_TRUE(Attivo("popUpGesture"));
    // Escape is ignored here altogether: it neither closes the help nor leaves the screen behind
    // it.
    h_->press_escape();
    h_->advance(0.2);
    EXPECT_TRUE(Attivo("popUpGesture")) << "the gesture help closes by its own button";
    EXPECT_EQ(h_->scene(), "SentenceCorrector");
    Tocca("popUpGesture/Contenuto/Chiudi");
    Scegli("DropdownTipoErrore", 1);
    Tocca("campoCoppie/infoButton");
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_FALSE(Attivo("PopUp"));
    EXPECT_EQ(h_->scene(), "SentenceCorrector");
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_TRUE(h_->wait_for_scene("AbilitàStrumentali"));
}

TEST_F(Impostazioni, EscapeWithAListOpenClosesTheListAndKeepsTheSetUp) {
    Frasi(FrasiSemplici(10));
    Apri();
    AFiltri();
    AImpostazioni();
    for (const char* menu : {"DropdownCompito", "DropdownGrafia"}) {
        Tocca(menu);
        ASSERT_NE(h_->engine().find("Dropdown List"), nullptr) << menu;
        // The open list takes the Escape for itself. If the key also reached the panel, the set-up
        // would go back to the filters and the second dropdown could not be tapped.
        h_->press_escape();
        h_->advance(0.2);
        EXPECT_EQ(h_->engine().find("Dropdown List"), nullptr) << menu;
        EXPECT_TRUE(Attivo("ScenaImpostazioni")) << menu << ": the set-up stays on screen";
        EXPECT_EQ(h_->scene(), "SentenceCorrector");
    }
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_TRUE(Attivo("ScenaFiltri")) << "with no list open, Escape goes back as before";
}

TEST_F(Impostazioni, TheFirstStartShowsTheGestureHelpInstead) {
    Frasi(FrasiSemplici(10));
    Apertura a;
    a.istruzioniViste = false;
    Apri(a);
    AFiltri();
    AImpostazioni();
    Inizia();
    EXPECT_TRUE(Attivo("popUpGesture"));
    EXPECT_FALSE(Attivo("ScenaGioco"));
    // The setting is stored as soon as the help appears, not when it is closed, so the next press
    // of the start button begins the run.
    EXPECT_EQ(h_->setting_int("istruzioni"), 1);
    Tocca("popUpGesture/Contenuto/Chiudi");
    Inizia();
    EXPECT_TRUE(Attivo("ScenaGioco"));
}

TEST_F(Impostazioni, TheApostropheTypeHasNoTaskToChoose) {
    Frasi({"Nell’ astuccio ci sono le matite", "L’ albero è alto", "C’ è il sole"});
    Apri();
    AFiltri();
    Scegli("DropdownContenuto", 1);
    Scegli("DropdownTipoErrore", 1);
    EXPECT_EQ(Intestazione(), "Errori non fonologici (3/5)");
    AImpostazioni();
    EXPECT_TRUE(Attivo("ScenaImpostazioni"));
    // Apostrophe errors are put right by a tap, without the keyboard, whichever task is set, so
    // the settings panel hides that row for this type.
    EXPECT_FALSE(Attivo("rigaCompito"));
}

} // namespace
} // namespace nubio::testing
