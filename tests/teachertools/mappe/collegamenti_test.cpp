// The concept-map links and the element menu on the editor: picking pairs, no duplicate, labels, deletion,
// lines that follow their nodes; the menu's levels, looks, error bubbles and closing from outside.
#include "mappe_test_support.h"

#include "engine/animation.h"
#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/widgets/scurisci.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;

using mappe_prova::Opzioni;

// A link's object carries its label plate as first child, and the plate in turn carries the text
// as its own first child. The tests reach both by position, so another child inserted in front of
// either would make them read the wrong object.
Object* Etichetta(const Collegamento& c) {
    return c.oggettoCollegamento->child(0);
}

TEST(MappeCollegamenti, APairIsLinkedOnceInEitherDirection) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* a = m.NodoA({-1200, 300});
    Object* b = m.NodoA({-300, 300});
    // The same buttons change meaning with the menu level: the first press opens the link tools,
    // and there the node button stands for adding a link. The order of the names therefore
    // matters.
    m.Modalità({"ButtonToolsCollegamento", "ButtonToolsNodo"});
    ASSERT_TRUE(g.modalitàCreaCollegamento());
    m.Premi(a);
    EXPECT_TRUE(a->get<Nodo>()->Illuminato());
    EXPECT_EQ(h.text("Suggerimenti"), "Seleziona un altro nodo per creare il collegamento");
    // The second press on A neither links it to itself nor drops it as the first choice, since the
    // following press on B completes the pair A, B.
    m.Premi(a);
    EXPECT_TRUE(g.ListaCollegamenti.empty()) << "a node is never linked to itself";
    m.Premi(b);
    ASSERT_EQ(g.ListaCollegamenti.size(), 1u);
    // The link keeps the order of the presses, which decides the end of the line each node gets:
    // points[0] belongs to Nodo1 and points[1] to Nodo2.
    EXPECT_EQ(g.ListaCollegamenti[0].Nodo1, a);
    EXPECT_EQ(g.ListaCollegamenti[0].Nodo2, b);
    EXPECT_FALSE(a->get<Nodo>()->Illuminato());
    EXPECT_EQ(h.text("Suggerimenti"), "Seleziona due nodi per creare un collegamento");
    const Line* linea = g.ListaCollegamenti[0].oggettoCollegamento->get<Line>();
    // Anchors lie 20 units inside the node's edge. A is 400 wide and centred at x = -1200, so its
    // right anchor is at -1200 + 200 - 20 = -1020; B's left one is at -300 - 200 + 20 = -480.
    EXPECT_EQ(linea->points[0], Vec3(-1020, 300, 0)) << "from A's right anchor";
    EXPECT_EQ(linea->points[1], Vec3(-480, 300, 0)) << "to B's left anchor";
    EXPECT_EQ(linea->start_color, g.coloreCollegamenti);
    EXPECT_FALSE(Etichetta(g.ListaCollegamenti[0])->active_self()) << "a new link has no label";
    m.Premi(b);
    m.Premi(a);
    EXPECT_EQ(g.ListaCollegamenti.size(), 1u) << "B then A is the same pair";
    EXPECT_TRUE(g.modalitàCreaCollegamento());
}

TEST(MappeCollegamenti, ALineFollowsItsNodesAndFlipsItsEnds) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* a = m.NodoA({-700, 300});
    Object* b = m.NodoA({-700, 900});
    m.Collega(a, b);
    const Line* linea = g.ListaCollegamenti[0].oggettoCollegamento->get<Line>();
    // With one node straight above the other, the line uses the top and bottom anchors. The height
    // of 300 gives 300 + 150 - 20 = 430 for A and 900 - 150 + 20 = 770 for B.
    EXPECT_EQ(linea->points[0], Vec3(-700, 430, 0)) << "A's top";
    EXPECT_EQ(linea->points[1], Vec3(-700, 770, 0)) << "B's bottom";
    // Drag B below A: the ends flip to A's bottom and B's top while it moves.
    const Vec2 c = m.Schermo(m.Centro(b));
    // The press lands on B's centre, so the finger's target is also where the centre goes: B ends
    // at y = -300.
    const Vec2 giù = m.Schermo({-700, -300});
    auto ev = [&](InputEvent::Type t, Vec2 p) {
        h.engine().input().push(InputEvent::pointer_event(t, p, 0));
    };
    ev(InputEvent::Type::PointerDown, c);
    h.frames(1);
    ev(InputEvent::Type::PointerMove, giù);
    h.frames(1);
    // Read before the release, so the line has to follow during the drag. A's bottom anchor is 300
    // - 130 = 170 and B's top is -300 + 130 = -170; the tolerance covers the trip through screen
    // coordinates.
    EXPECT_NEAR(linea->points[0].y, 170, 0.5);
    EXPECT_NEAR(linea->points[1].y, -170, 0.5);
    ev(InputEvent::Type::PointerUp, giù);
    h.frames(2);
}

TEST(MappeCollegamenti, LabelsAreTypedOnTheirPlateAndABlankOneHides) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* a = m.NodoA({-1200, 300});
    Object* b = m.NodoA({-300, 300});
    m.Collega(a, b, "porta  a");
    Object* e = Etichetta(g.ListaCollegamenti[0]);
    ASSERT_TRUE(e->active_self());
    // The double space typed above comes out as a single one, and the plate is sized from this
    // cleaned text.
    EXPECT_EQ(e->child(0)->get<WorldText>()->text, "porta a");
    // The plate grows by 20 units a character over a base of 100: "porta a" has 7 characters,
    // hence 240.
    EXPECT_EQ(e->get<Sprite>()->size, Vec2(7 * 20 + 100, 100));
    EXPECT_EQ(e->transform().position, Vec3(-750, 300, 0)) << "at the line's middle";
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::Chiuso) << "the label mode ends with its pair";
    // Opening it again and typing only blanks hides the plate.
    m.Modalità({"ButtonToolsCollegamento", "ButtonModificaTestoCollegamenti"});
    m.Premi(a);
    m.Premi(b);
    h.advance(0.1);
    h.type("campoEtichetta", "   ");
    h.frames(2);
    EXPECT_FALSE(e->active_self());
    EXPECT_EQ(e->child(0)->get<WorldText>()->text, "");

    // A link as stored: its label shown at once.
    Object* c = m.NodoA({-700, 900});
    // Called directly, without the link mode or the label field, as a caller holding both nodes
    // and the label would do.
    Object* memorizzato = g.CreaCollegamento(a, c, "causa");
    EXPECT_TRUE(memorizzato->child(0)->active_self());
    // "causa" has 5 characters: 5 x 20 + 100 = 200.
    EXPECT_EQ(memorizzato->child(0)->get<Sprite>()->size, Vec2(200, 100));
}

TEST(MappeCollegamenti, DeletingTheLastLinkEndsTheModeAndLeavesTheTabHidden) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* a = m.NodoA({-1200, 300});
    Object* b = m.NodoA({-300, 300});
    Object* c = m.NodoA({-700, 900});
    // The links form a chain A-B-C, which leaves A and C as a pair of existing nodes with no link
    // between them.
    m.Collega(a, b);
    m.Collega(b, c);
    // The first press opens the link tools and the second, on the same button, picks deletion at
    // that level.
    m.Modalità({"ButtonToolsCollegamento", "ButtonToolsCollegamento"});
    ASSERT_TRUE(g.modalitàEliminaCollegamento());
    m.Premi(a);
    m.Premi(c);
    h.frames(2);
    EXPECT_EQ(g.ListaCollegamenti.size(), 2u) << "a pair without a link deletes nothing";
    EXPECT_TRUE(g.modalitàEliminaCollegamento());
    // Pressed in the opposite order to the one used for linking: deletion, like creation, ignores
    // direction.
    m.Premi(b);
    m.Premi(a);
    h.frames(2);
    EXPECT_EQ(g.ListaCollegamenti.size(), 1u);
    // Both the record and the line's object must go; a record removed alone would leave a line
    // drawn on the sheet.
    EXPECT_EQ(g.ListaCollegamentiTransform->child_count(), 1u);
    EXPECT_EQ(h.text("Suggerimenti"), "Seleziona due nodi per eliminare il loro collegamento");
    m.Premi(c);
    m.Premi(b);
    // No button is tapped from here on: the mode closes by itself because no link remains to be
    // deleted.
    h.advance(0.3);
    EXPECT_TRUE(g.ListaCollegamenti.empty());
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::Chiuso);
    EXPECT_FALSE(h.visible("Bottombar"));
    Animation* tab = g.AnimazionePannelloAI->get<Animation>();
    // A clip time past zero means the hiding animation has been applied; the menu test expects
    // exactly 0 once the tab is back.
    EXPECT_GT(tab->time("NascondiBottoneAI"), 0) << "the suggestions tab stays hidden";
}

TEST(MappeMenu, LevelsLooksAndErrorBubbles) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    auto icona = [&](const char* pulsante) { return h.find(std::string(pulsante) + "/Icona")->get<Image>(); };
    h.tap("MenuElementi");
    h.advance(0.4);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::PrimoLivello);
    EXPECT_TRUE(g.MenuAperto());
    EXPECT_TRUE(g.ScurisciSfondoModificaMappa->attiva);
    EXPECT_EQ(icona("ButtonToolsNodo")->sprite, "Immagini/Tools/Mappe concettuali/ButtonNodi");
    h.tap("ButtonToolsNodo");
    h.advance(0.4);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::StrumentiNodo);
    EXPECT_EQ(icona("ButtonToolsCollegamento")->color, mappe::kColoreDisabilitato) << "no node to delete";
    // A greyed button still takes the tap: it answers with a bubble telling what is needed first,
    // and the menu stays where it was.
    h.tap("ButtonToolsCollegamento");
    h.advance(0.3);
    EXPECT_EQ(h.text("MessaggioErrore/Testo"), "Crea almeno un nodo");
    EXPECT_TRUE(h.visible("MessaggioErrore"));
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::StrumentiNodo) << "the level stays";
    // From a tools level the menu button goes back one level, whereas from a running mode, further
    // down, it closes the menu altogether.
    h.tap("MenuElementi");
    h.advance(0.4);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::PrimoLivello);
    h.tap("ButtonToolsCollegamento");
    h.advance(0.4);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::StrumentiCollegamento);
    EXPECT_TRUE(h.visible("ButtonModificaTestoCollegamenti"));
    for (const char* p : {"ButtonToolsNodo", "ButtonToolsCollegamento", "ButtonModificaTestoCollegamenti"})
        EXPECT_EQ(icona(p)->color, mappe::kColoreDisabilitato) << p;
    h.tap("ButtonToolsNodo");
    h.advance(0.3);
    EXPECT_EQ(h.text("MessaggioErrore/Testo"), "Crea almeno un due nodi");
    // This tool needs an existing link, so on an empty sheet it gives a different message from the
    // tools that need nodes.
    h.tap("ButtonModificaTestoCollegamenti");
    h.advance(0.3);
    EXPECT_EQ(h.text("MessaggioErrore/Testo"), "Crea almeno un collegamento");
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::StrumentiCollegamento);
    // A tap on the sheet outside the fan closes the menu and clears every mode.
    m.Tocca({600, 600});
    h.advance(0.3);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::Chiuso);
    EXPECT_FALSE(g.MenuAperto());
    EXPECT_FALSE(g.ScurisciSfondoModificaMappa->attiva);
    EXPECT_FALSE(h.visible("ButtonModificaTestoCollegamenti"));

    // Menu, first, first: the add-node mode and its hint; the menu button closes it and brings the tab back.
    m.Modalità({"ButtonToolsNodo", "ButtonToolsNodo"});
    EXPECT_TRUE(g.modalitàCreaNodo());
    EXPECT_EQ(h.text("Suggerimenti"), "Tocca lo schermo per creare un nodo");
    EXPECT_FALSE(g.ScurisciSfondoModificaMappa->attiva);
    h.tap("MenuElementi");
    h.advance(0.4);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::Chiuso);
    EXPECT_FALSE(h.visible("Bottombar"));
    EXPECT_EQ(g.AnimazionePannelloAI->get<Animation>()->time("NascondiBottoneAI"), 0);
}

TEST(MappeMenu, TheBackKeyEndsAToolModeAndLeavesTheEditor) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* a = m.NodoA({-1200, 300});
    m.NodoA({-300, 300});
    // The second node is fetched by its place in the list, which works because new nodes are
    // appended in order of creation.
    m.Collega(a, g.ListaNodiTransform->child(1));
    m.Modalità({"ButtonToolsCollegamento", "ButtonToolsNodo"});
    // One press does two things: it ends the link mode and asks about leaving the unsaved map.
    h.press_escape();
    h.advance(0.5);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::Chiuso);
    // A map never saved asks before it is left.
    ASSERT_TRUE(h.visible("PopUpModificaMappaIndietro"));
    h.tap("PopUpModificaMappaIndietro/NonSalvare");
    h.advance(0.2);
    EXPECT_TRUE(h.visible("ScenaMenu"));
    h.frames(2);
    EXPECT_EQ(g.ListaNodiTransform->child_count(), 0u) << "leaving the editor clears the sheet";
    EXPECT_TRUE(g.ListaCollegamenti.empty());
    EXPECT_EQ(g.ListaCollegamentiTransform->child_count(), 0u);
    // With the editor already left, the same key now leads from the menu scene back to the
    // "Interfaccia" scene.
    h.press_escape();
    h.advance(0.2);
    EXPECT_EQ(h.scene(), "Interfaccia");
}

} // namespace
} // namespace nubio
