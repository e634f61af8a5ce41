// The territories' parameter screen on the app's harness: the field's label and the popup's marks as the
// screen starts, subsets in panel order, the last item refusing, the class change, the hand-over bytes, the
// restore with case-sensitive marks ("Bielorussia" never marks "Russia") and "Tutte" leaving the marks, the
// results popup once, the texts and the way back.
#include "territori_fixture.h"

#include "engine/ui/text.h"
#include "shell/esercizio/scelta_multipla.h"
#include "shell/widgets/ui.h"
#include "subjects/territori/regole_territori.h"

namespace nubio::testing {
namespace {

using SchermataTerritori = TerritoriTest;
namespace t = territori;

// A missing hand-over comes back as an empty string, so a test comparing the bytes fails with a
// readable difference instead of stopping on a null object.
std::string Consegna(ShellHarness& h) {
    Object* o = JsonParametri::Trova(h.engine());
    return o ? o->get<Text>()->text : std::string();
}

// The item of a class's panel named `nome`.
Object* Pannello(ShellHarness& h, int classe) {
    // The search starts at the scene root, so it also finds the popup while it is closed; a
    // missing popup gives null, which Voce passes on.
    Object* popup = h.engine().scene_root().find_descendant("popupTerritori");
    return popup ? popup->find_child("Pannello" + std::to_string(classe)) : nullptr;
}

// The items do not hang directly from the panel but from a group inside it, so this needs
// find_descendant where the panel itself needed only find_child.
Object* Voce(ShellHarness& h, int classe, const std::string& nome) {
    Object* p = Pannello(h, classe);
    return p ? p->find_descendant(nome) : nullptr;
}

// Walks the class's own list and keeps the marked names, so the result is in panel order whatever
// the order of the taps and can be compared with a plain list.
std::vector<std::string> Marcati(ShellHarness& h, int classe) {
    std::vector<std::string> v;
    for (const std::string& n : t::ListaDellaClasse(t::kClassi[classe]))
        if (SceltaMultipla::Selezionata(Voce(h, classe, n)))
            v.push_back(n);
    return v;
}

// An ASSERT in a helper ends only the helper: after a failure here the calling test still runs on.
void Apri(ShellHarness& h) {
    h.tap("buttonTerritori");
    h.advance(0.1);
    ASSERT_TRUE(h.visible("popupTerritori"));
}

// Closing is also what brings the field's label up to date with the marks, so the tests close the
// popup before they read the label or start the exercise.
void Chiudi(ShellHarness& h) {
    h.tap("popupTerritori/Intestazione/Chiudi");
    h.advance(0.25);
    ASSERT_FALSE(h.visible("popupTerritori"));
}

// Builds the tap path through the item's group, which callers need not know: Albania in class 1
// becomes "popupTerritori/Pannello1/Gruppo0/Albania". The item must exist, because its parent is
// read directly.
void Tocca(ShellHarness& h, int classe, const std::string& nome) {
    h.tap("popupTerritori/Pannello" + std::to_string(classe) + "/" + Voce(h, classe, nome)->parent()->name() +
          "/" + nome);
}

TEST_F(SchermataTerritori, FromTheMenuEveryItemIsMarkedAndTheLabelSaysTutte) {
    // An empty key list stands for the arrival from the menu, with nothing to restore.
    Avvia("RiconosciITerritoriParametri", {});
    EXPECT_EQ(h().text("buttonTerritori/Text"), "Tutte");
    EXPECT_EQ(h().text("titoloCampoTerritori"), "Regioni italiane");
    // Reads all three panels although only one class is chosen: the marks of the classes not shown
    // must start complete too.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Marcati(h(), k), t::ListaDellaClasse(t::kClassi[k])) << k;
    Apri(h());
    EXPECT_EQ(h().text("popupTerritori/Intestazione/Titolo"), "Regioni italiane");
    Chiudi(h());
    EXPECT_EQ(h().text("buttonTerritori/Text"), "Tutte") << "closed unchanged";
    h().tap("iniziaButton");
    // A full selection travels as the word "Tutte" and not as a list of names, and the two indices
    // travel as strings.
    EXPECT_EQ(Consegna(h()), "{\"prompt\":\"0\",\"territori\":\"Tutte\",\"classe\":\"0\"}");
    EXPECT_EQ(h().scene(), "RiconosciITerritori");
}

TEST_F(SchermataTerritori, ASubsetInPanelOrderAndTheLastItemRefuses) {
    Avvia("RiconosciITerritoriParametri", {});
    // The class is chosen before the popup opens, since it decides which panel and title the popup
    // shows.
    ui::ScegliIndice(h().find("dropDownClasse"), 2);
    EXPECT_EQ(h().text("titoloCampoTerritori"), "Continenti");
    Apri(h());
    EXPECT_EQ(h().text("popupTerritori/Intestazione/Titolo"), "Continenti");
    // Every item starts marked, so this first tap takes Asia out.
    Tocca(h(), 2, "Asia");
    Chiudi(h());
    // The controller keeps the whole label while the button shows a short one: of six names the
    // first two are written and the other 6 - 2 = 4 are counted.
    EXPECT_EQ(Schermata()->EtichettaCampo("buttonTerritori"),
              "Africa, America del nord, America del sud, Antartide, Europa, Oceania");
    EXPECT_EQ(h().text("buttonTerritori/Text"), "Africa, America del nord e altri 4")
        << "the field shows a long label short";
    // Down to Oceania alone; then its tap changes nothing and plays no click.
    Apri(h());
    for (const char* n : {"Africa", "America del nord", "America del sud", "Antartide", "Europa"})
        Tocca(h(), 2, n);
    EXPECT_EQ(Marcati(h(), 2), std::vector<std::string>{"Oceania"});
    // The number of sounds so far is the baseline: the refused tap must leave it equal, the
    // accepted one after it must raise it.
    const auto suoni = h().app().audio().played().size();
    Tocca(h(), 2, "Oceania");
    EXPECT_EQ(Marcati(h(), 2), std::vector<std::string>{"Oceania"});
    EXPECT_EQ(h().app().audio().played().size(), suoni) << "no click for a refused tap";
    Tocca(h(), 2, "Asia");
    EXPECT_GT(h().app().audio().played().size(), suoni);
    Chiudi(h());
    // Asia was tapped back in after Oceania yet comes first, because the label follows the panel's
    // order and not the order of the taps.
    EXPECT_EQ(h().text("buttonTerritori/Text"), "Asia, Oceania");
    ui::ScegliIndice(Schermata()->dropDownSuggerimento, 1);
    h().tap("iniziaButton");
    EXPECT_EQ(Consegna(h()), "{\"prompt\":\"1\",\"territori\":\"Asia, Oceania\",\"classe\":\"2\"}");
}

TEST_F(SchermataTerritori, ALongSelectionIsHandedOverWholeAndRestoredWhole) {
    Avvia("RiconosciITerritoriParametri", {});
    ui::ScegliIndice(h().find("dropDownClasse"), 1);
    Apri(h());
    for (const char* n : {"Albania", "Bielorussia", "Danimarca"})
        Tocca(h(), 1, n);
    Chiudi(h());
    h().frames(1);
    // The expected text is rebuilt from the nations' list with the three names left out, so it
    // follows the list's order and its ", " separator.
    std::string attesa;
    for (const std::string& n : t::NazioniEuropee())
        if (n != "Albania" && n != "Bielorussia" && n != "Danimarca")
            attesa += (attesa.empty() ? "" : ", ") + n;
    EXPECT_EQ(h().text("buttonTerritori/Text"), t::EtichettaBreve(attesa));
    h().tap("iniziaButton");
    EXPECT_EQ(Consegna(h()), "{\"prompt\":\"0\",\"territori\":\"" + attesa + "\",\"classe\":\"1\"}");
    // Feeds the text just handed over back into a new start of the screen, which closes the round
    // trip.
    Avvia("RiconosciITerritoriParametri", Chiavi("0", attesa, "1"));
    h().frames(1);
    EXPECT_EQ(Schermata()->EtichettaCampo("buttonTerritori"), attesa);
    // 42 nations less the three taken out.
    EXPECT_EQ(Marcati(h(), 1).size(), 39u);
    EXPECT_FALSE(SceltaMultipla::Selezionata(Voce(h(), 1, "Bielorussia")));
    EXPECT_TRUE(SceltaMultipla::Selezionata(Voce(h(), 1, "Russia")));
}

TEST_F(SchermataTerritori, AClassChangePutsTutteAndTheTitleBackAndKeepsTheMarks) {
    Avvia("RiconosciITerritoriParametri", {});
    Apri(h());
    Tocca(h(), 0, "Lazio");
    Chiudi(h());
    // Only the difference from "Tutte" matters here; the exact names are checked in the subset
    // tests.
    EXPECT_NE(h().text("buttonTerritori/Text"), "Tutte");
    ui::ScegliIndice(h().find("dropDownClasse"), 1);
    EXPECT_EQ(h().text("buttonTerritori/Text"), "Tutte");
    EXPECT_EQ(h().text("titoloCampoTerritori"), "Nazioni europee");
    // The panels switch as soon as the class changes, while the popup is still closed, so the test
    // reads each panel's own active flag and not its visibility.
    EXPECT_TRUE(Pannello(h(), 1)->active_self());
    EXPECT_FALSE(Pannello(h(), 0)->active_self());
    Apri(h());
    EXPECT_EQ(h().text("popupTerritori/Intestazione/Titolo"), "Nazioni europee");
    Chiudi(h());
    // Back to the regions: the earlier subset is still marked and comes back into the label on closing.
    ui::ScegliIndice(h().find("dropDownClasse"), 0);
    EXPECT_EQ(h().text("buttonTerritori/Text"), "Tutte");
    EXPECT_FALSE(SceltaMultipla::Selezionata(Voce(h(), 0, "Lazio")));
    h().tap("iniziaButton");
    // The hand-over follows the label and not the marks: Lazio is still unmarked, but the popup
    // has not been closed again since the class change, so "Tutte" is what travels.
    EXPECT_EQ(Consegna(h()), "{\"prompt\":\"0\",\"territori\":\"Tutte\",\"classe\":\"0\"}");
}

TEST_F(SchermataTerritori, TheRestoreMarksExactlyTheHandedOverNamesAndShowsTheResultsOnce) {
    // The summary is a static that the screen takes as it starts, so it has to be set before
    // Avvia; the fixture clears it around each test.
    GestoreRiconosciITerritoriParametri::risultati = "Esercizi corretti: 1/1";
    Avvia("RiconosciITerritoriParametri", Chiavi("1", "Bielorussia", "1"));
    h().advance(0.1);
    EXPECT_EQ(ui::IndiceScelta(Schermata()->dropDownSuggerimento), 1);
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownClasse")), 1);
    EXPECT_EQ(h().text("buttonTerritori/Text"), "Bielorussia");
    EXPECT_EQ(h().text("titoloCampoTerritori"), "Nazioni europee");
    // The sharp case for matching: "Bielorussia" contains "russia" in small letters, so a search
    // that ignored case would mark Russia as well.
    EXPECT_EQ(Marcati(h(), 1), std::vector<std::string>{"Bielorussia"}) << "Russia stays unmarked";
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 1/1");
    EXPECT_FALSE(GestoreRiconosciITerritoriParametri::risultati);
    EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr) << "the hand-over is destroyed";

    // Three names in panel order; then "Tutte" leaves every mark as the scene starts it.
    Avvia("RiconosciITerritoriParametri", Chiavi("0", "Corsica, Francia, Italia", "1"));
    EXPECT_EQ(Marcati(h(), 1), (std::vector<std::string>{"Corsica", "Francia", "Italia"}));
    EXPECT_FALSE(h().visible("PopUp")) << "no summary left";
    Avvia("RiconosciITerritoriParametri", Chiavi("0", "Tutte", "2"));
    EXPECT_EQ(h().text("buttonTerritori/Text"), "Tutte");
    EXPECT_EQ(Marcati(h(), 2), t::Continenti());
}

TEST_F(SchermataTerritori, TheInformationTextsAndTheWayBack) {
    Avvia("RiconosciITerritoriParametri", {});
    struct Caso {
        const char* bottone;
        const char* titolo;
        const char* testo;
    };
    // Both buttons use the same "PopUp" object, so each round closes it and checks that it is gone
    // before the next button is tapped.
    for (const Caso& c :
         {Caso{"infoSuggerimentiButton", "Informazioni",
               "Richiedendo il suggerimento, verranno resi non selezionabili alcuni distrattori."},
          Caso{"istruzioniButton", "Istruzioni",
               "In questo compito verrà richiesto di collocare il pin in una specifica area geografica "
               "rispettando la richiesta fornita."}}) {
        SCOPED_TRACE(c.bottone);
        h().tap(c.bottone);
        h().advance(0.1);
        EXPECT_TRUE(h().visible("PopUp"));
        EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), c.titolo);
        EXPECT_EQ(h().text("PopUp/Messaggio"), c.testo);
        h().tap("PopUp/Intestazione/Chiudi");
        h().advance(0.25);
        EXPECT_FALSE(h().visible("PopUp"));
    }
    h().tap("indietroButton");
    h().advance(0.1);
    EXPECT_EQ(h().scene(), "DisciplineScolastiche");
}

} // namespace
} // namespace nubio::testing
