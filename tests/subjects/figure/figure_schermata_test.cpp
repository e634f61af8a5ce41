// The figures screen on the app's harness: the popup's limits (a fourth and the only one refused, without
// a sound), the label in panel order, the class change selecting the new panel's first three, the
// hand-over bytes, the return with its marks and "Risultati" once, and the texts.
#include "figure_fixture.h"

#include "engine/ui/text.h"
#include "shell/esercizio/scelta_multipla.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

using SchermataFigure = FigureTest;

// The hand-over is the text of an object found in the engine, so it can still be read after the
// start button has changed scene. Without such an object the result is an empty string.
std::string Consegna(ShellHarness& h) {
    Object* o = JsonParametri::Trova(h.engine());
    return o ? o->get<Text>()->text : std::string();
}

std::string Campo(ShellHarness& h) {
    return h.text("buttonFigure/Text");
}

TEST_F(SchermataFigure, ThePopupKeepsOneToThreeAndTheLabelInPanelOrder) {
    Avvia("RiconosciLeFigureParametri", {});
    // With no keys handed over, the screen starts on class 0 with the first three figures of its
    // panel marked.
    EXPECT_EQ(Campo(h()), "Cerchio, Esagono, Pentagono");
    h().tap("buttonFigure");
    h().advance(0.1);
    ASSERT_TRUE(h().visible("popupFigure"));
    // A fourth refuses.
    h().tap("popupFigure/Pannello0/Gruppo0/Quadrato");
    // Cerchio, Esagono and Pentagono already fill the limit of three, so the tap must leave
    // Quadrato unmarked.
    EXPECT_FALSE(SceltaMultipla::Selezionata(h().find("popupFigure/Pannello0/Gruppo0/Quadrato")));
    // Down to one, which then refuses to go.
    h().tap("popupFigure/Pannello0/Gruppo0/Pentagono");
    h().tap("popupFigure/Pannello0/Gruppo0/Cerchio");
    // Esagono is the last mark left after the two taps above. Because it stays, the two figures
    // tapped next bring the count back to exactly three.
    h().tap("popupFigure/Pannello0/Gruppo0/Esagono");
    EXPECT_TRUE(SceltaMultipla::Selezionata(h().find("popupFigure/Pannello0/Gruppo0/Esagono")));
    // Taps in any order; the label follows the panel's order.
    h().tap("popupFigure/Pannello0/Gruppo0/Rettangolo");
    h().tap("popupFigure/Pannello0/Gruppo0/Cerchio");
    h().tap("popupFigure/Intestazione/Chiudi");
    // The popup needs time to close before its visibility is read.
    h().advance(0.3);
    EXPECT_FALSE(h().visible("popupFigure"));
    EXPECT_EQ(Campo(h()), "Cerchio, Esagono, Rettangolo");
}

TEST_F(SchermataFigure, AClassChangeSelectsItsFirstThreeAndTheStartHandsItOver) {
    Avvia("RiconosciLeFigureParametri", {});
    h().app().choose("dropDownClasse", 1);
    EXPECT_EQ(Campo(h()), "Cilindro, Cono, Cubo");
    // Going back to class 0 marks its first three afresh, so nothing of the solids chosen in
    // between remains.
    h().app().choose("dropDownClasse", 0);
    EXPECT_EQ(Campo(h()), "Cerchio, Esagono, Pentagono");
    // Class 2 begins with the same three plane figures as class 0, so the label alone cannot tell
    // them apart; the classe value in the hand-over does.
    h().app().choose("dropDownClasse", 2);
    h().app().choose("dropDownSuggerimento", 1);
    h().app().choose("dropDownNumeroDiItem", 2);
    h().type("valoreNumeroDiEsercizi", "4");
    h().tap("iniziaButton");
    // Compared byte for byte, key order included. The hint index 1 becomes prompt, class index 2
    // becomes classe, item index 2 becomes item, and quantità carries the typed 4 itself rather
    // than an index.
    EXPECT_EQ(Consegna(h()), "{\"prompt\":\"1\",\"figure\":\"Cerchio, Esagono, Pentagono\",\"classe\":\"2\","
                             "\"item\":\"2\",\"quantità\":\"4\"}");
    EXPECT_EQ(h().scene(), "RiconosciLeFigure");
}

TEST_F(SchermataFigure, TheReturnRestoresTheMarksAndShowsTheResultsOnce) {
    // Set before the scene opens, because the screen takes the results up as it comes in and shows
    // them in its popup.
    GestoreRiconosciLeFigureParametri::risultati = "Esercizi corretti: 1/2";
    Avvia("RiconosciLeFigureParametri", Chiavi("1", "Cono, Prisma", "1", "1", "2"));
    h().advance(0.2);
    GestoreRiconosciLeFigureParametri* s = Schermata();
    EXPECT_EQ(ui::IndiceScelta(s->Controllo("dropDownClasse")), 1);
    EXPECT_EQ(ui::IndiceScelta(s->Controllo("dropDownNumeroDiItem")), 1);
    EXPECT_EQ(ui::IndiceScelta(s->Controllo("dropDownSuggerimento")), 1);
    // Two names are handed over, and they replace the class's default of three marks instead of
    // being topped up.
    EXPECT_EQ(Campo(h()), "Cono, Prisma");
    // The quantity handed over is 2, at which the minus button still takes presses.
    EXPECT_TRUE(h().interactable("numeroDiEsercizi/Meno"));
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 1/2");
    // Showing the results empties them, and this is what keeps the popup away on the later
    // opening.
    EXPECT_FALSE(GestoreRiconosciLeFigureParametri::risultati);
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    // The second class's panel shows, marked exactly as handed over.
    h().tap("buttonFigure");
    h().advance(0.1);
    // All five solids are checked, so a stray mark fails as surely as a missing one: only Cono and
    // Prisma may be on.
    for (const char* n : {"Cilindro", "Cono", "Cubo", "Piramide", "Prisma"})
        EXPECT_EQ(SceltaMultipla::Selezionata(h().find(std::string("popupFigure/Pannello1/Gruppo0/") + n)),
                  std::string(n) == "Cono" || std::string(n) == "Prisma")
            << n;
    h().tap("popupFigure/Intestazione/Chiudi");
    h().advance(0.3);
    EXPECT_EQ(Campo(h()), "Cono, Prisma");
    // Nothing is cleared by hand before this second opening, so the popup stays away only if the
    // first one used the results up.
    Avvia("RiconosciLeFigureParametri", {});
    h().advance(0.2);
    EXPECT_FALSE(h().visible("PopUp"));
}

TEST_F(SchermataFigure, TheTexts) {
    Avvia("RiconosciLeFigureParametri", {});
    h().tap("infoSuggerimentiButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Informazioni");
    // The message holds a no-break space before its last word; an ordinary space there would fail
    // the comparison.
    EXPECT_EQ(
        h().text("PopUp/Messaggio"),
        "Richiedendo il suggerimento durante ogni prova, le figure della stessa tipologia si coloreranno di "
        "un colore\u00a0specifico.");
    // Information and instructions share the one PopUp object, so the first is closed before the
    // second is opened and read.
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("istruzioniButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "In questo compito verrà richiesto di colpire il bersaglio corretto "
              "rispettando la richiesta della stringa in basso.");
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("indietroButton");
    h().advance(0.1);
    EXPECT_EQ(h().scene(), "DisciplineScolastiche");
}

} // namespace
} // namespace nubio::testing
