// A concept-map node on the editor: selection and its order, the panels, text editing, colour, resize and
// the drag limit, and the delete-node mode's taps.
#include "mappe_test_support.h"

#include "engine/ui/input_field.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;

using mappe_prova::Opzioni;

// Reads the text the node draws, which can differ from the one it stores: an empty node has
// Testo() "" but shows a placeholder here. It relies on the node's child order, with the WorldText
// on child 2, so adding a child before it breaks this helper.
std::string TestoMostrato(Object* nodo) {
    return nodo->child(2)->get<WorldText>()->text;
}

// Each press lowers posizioneZ by one and the pressed node takes the new value as its depth. With
// two nodes the counter stands at 2, the press on a brings it to 1 and the press on b to 0, so the
// latest pressed node has the lowest z.
TEST(MappeNodo, APressSelectsAndBringsToTheFrontAndTheReleaseShowsTheRing) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* a = m.NodoA({-1000, 300});
    Object* b = m.NodoA({-400, 300});
    // Without a text NodoA leaves the add-node mode on, so the mode has to end here before a press
    // can be tested as a selection.
    m.ChiudiMenu();
    m.Premi(a);
    h.advance(0.3);
    EXPECT_EQ(g.ElementoSelezionato, a);
    EXPECT_EQ(a->sibling_index(), 1) << "a pressed node becomes the last child";
    EXPECT_TRUE(a->get<Nodo>()->animazioneToolsAttivo);
    EXPECT_TRUE(a->find("Strumenti")->active_self());
    EXPECT_EQ(a->transform().position.z, 1) << "the depth counter went from 2 to 1";
    m.Premi(b);
    h.advance(0.3);
    EXPECT_EQ(g.ElementoSelezionato, b);
    EXPECT_FALSE(a->get<Nodo>()->Illuminato());
    EXPECT_FALSE(a->get<Nodo>()->animazioneToolsAttivo) << "the other node's panel closed";
    EXPECT_EQ(b->sibling_index(), 1);
    EXPECT_EQ(g.posizioneZ, 0);
}

// Text goes through three steps: typing drops characters and joins runs of blanks, confirm trims
// the ends, and cancel puts back the text from before the panel opened. So "  il   sole " is
// stored as "il sole", and four blanks end as an empty text with the placeholder back.
TEST(MappeNodo, TextEditingCollapsesBlanksTrimsAndCancelRestores) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    Object* a = m.NodoA({-700, 300});
    EXPECT_EQ(TestoMostrato(a), "Scrivi qui") << "the placeholder of an empty node";
    m.Scrivi(a, "  il   sole ");
    Nodo* n = a->get<Nodo>();
    EXPECT_EQ(n->Testo(), "il sole");
    EXPECT_TRUE(n->animazioneToolsAttivo) << "confirm goes back to the ring";
    EXPECT_FALSE(h.visible("PannelloTestoNodo"));
    m.Scrivi(a, "a;b|c");
    EXPECT_EQ(n->Testo(), "abc") << "what the stored map cannot carry is dropped as typed";
    m.Scrivi(a, "    ");
    EXPECT_EQ(n->Testo(), "");
    EXPECT_EQ(TestoMostrato(a), "Scrivi qui");

    m.Scrivi(a, "nuvola");
    // The confirm inside Scrivi left the ring open, so its edit button can be tapped directly,
    // with no new press on the node.
    m.ToccaMondo(a->find("Strumenti/ModificaTestoNodoButton"));
    h.advance(0.4);
    ASSERT_TRUE(h.visible("PannelloTestoNodo"));
    h.type("campoTestoNodo", "pioggia");
    // The node already follows the field before any confirm, which is why cancel has to restore
    // "nuvola" rather than just close the panel.
    EXPECT_EQ(n->Testo(), "pioggia");
    h.tap("AnnullaModificaTesto");
    h.advance(0.3);
    EXPECT_EQ(n->Testo(), "nuvola");
    EXPECT_TRUE(n->animazioneToolsAttivo);
}

TEST(MappeNodo, ThePaletteRecoloursAndALongDragClosesTheOpenPanel) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    Object* a = m.NodoA({-700, 300});
    m.ColoraNodo(a, 3);
    Nodo* n = a->get<Nodo>();
    EXPECT_EQ(n->Colore(), mappe::ColorePalette(3));
    EXPECT_TRUE(n->animazioneToolsAttivo);
    EXPECT_FALSE(n->animazionePaletteColoriAttivo);

    m.ToccaMondo(a->find("Strumenti/CambiaColoreSfondoButton"));
    h.advance(0.4);
    ASSERT_TRUE(n->animazionePaletteColoriAttivo);
    // Drag the node for half a second: the palette closes after 0.3 s, the release opens the ring.
    const Vec2 c = m.Schermo(m.Centro(a));
    std::vector<Vec2> punti;
    // The 31 points lie 5 pixels apart, 150 pixels to the right in all. With a view half height
    // near 697 units on 1080 pixels, a pixel is about 1.3 units, so the node moves roughly 190
    // units, well over the 100 asked for below.
    for (int i = 0; i <= 30; ++i)
        punti.push_back(c + Vec2{static_cast<float>(i) * 5, 0});
    const Vec3 prima = a->transform().position;
    ASSERT_TRUE(h.driver().drag(punti).ok());
    EXPECT_FALSE(n->animazionePaletteColoriAttivo);
    h.advance(0.3);
    EXPECT_TRUE(n->animazioneToolsAttivo);
    EXPECT_GT(a->transform().position.x, prima.x + 100);
    EXPECT_EQ(a->transform().position.y, prima.y);
}

// The node is 300 high, so a centre at 600 puts its top edge at 750. The drag of 400 pixels
// upwards would carry it past 1150, the landscape limit, where it is held with depth 0.
TEST(MappeNodo, ADraggedNodeStopsBelowTheTopOfTheSheet) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    Object* a = m.NodoA({-700, 600});
    m.ChiudiMenu();
    const Vec2 c = m.Schermo(m.Centro(a));
    ASSERT_TRUE(h.driver().drag({c, c + Vec2{0, 200}, c + Vec2{0, 400}}).ok());
    EXPECT_EQ(a->transform().position.y, 1150);
    EXPECT_EQ(a->transform().position.z, 0);
}

// The position is the top-left corner, so moving the handle right widens the node and moving it up
// makes it lower. From 400 x 300 the first case would give 300 x 150 and is held at 400 x 200; the
// second gives 600 x 400.
TEST(MappeNodo, TheHandleResizesFromTheTopLeftCornerDownToTheLeastSize) {
    struct Caso {
        Vec2 spostamento; // in sheet units, y upwards
        Vec2 attesa;
    };
    for (const Caso& caso : {Caso{{-100, 150}, {400, 200}}, Caso{{200, -100}, {600, 400}}}) {
        // A new editor for each case, so that both start from the node's first size.
        ShellHarness h(Opzioni());
        mappe_prova::ApriEditor(h);
        mappe_prova::Mappa m(h);
        Object* a = m.NodoA({-700, 300});
        m.ChiudiMenu();
        m.Premi(a);
        h.advance(0.3);
        const Vec3 angolo = a->transform().position;
        Object* maniglia = a->child(6);
        const Vec2 da = m.Schermo(maniglia->world_position().xy());
        // The shift is added in sheet units and only then turned into pixels, so the expected
        // sizes do not depend on the zoom. The way to the screen and back explains the tolerance
        // of 1 below.
        const Vec2 a2 = m.Schermo(maniglia->world_position().xy() + caso.spostamento);
        ASSERT_TRUE(h.driver().drag({da, (da + a2) / 2, a2}).ok());
        const Vec2 d = a->get<Nodo>()->Dimensione();
        EXPECT_NEAR(d.x, caso.attesa.x, 1);
        EXPECT_NEAR(d.y, caso.attesa.y, 1);
        EXPECT_EQ(a->transform().position, angolo) << "the top-left corner stays";
        EXPECT_TRUE(m.Gestore().InputAttivo()) << "the release gives input back";
        EXPECT_TRUE(a->find("Strumenti/ModificaTestoNodoButton")->active_self());
    }
}

TEST(MappeNodo, TheDeleteModeDeletesOnlyOnATapThatStaysPut) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* a = m.NodoA({-1000, 300});
    Object* b = m.NodoA({-400, 300});
    // A third node, so that the mode still has one left after a and b are deleted.
    m.NodoA({300, 200});
    m.Collega(a, b);
    // The first button opens the node tools and the second, in that level, picks deletion, which
    // needs at least one node.
    m.Modalità({"ButtonToolsNodo", "ButtonToolsCollegamento"});
    ASSERT_TRUE(g.modalitàEliminaNodo());
    const Vec2 c = m.Schermo(m.Centro(a));
    ASSERT_TRUE(h.driver().drag({c, c + Vec2{30, 0}, c + Vec2{60, 0}}).ok());
    EXPECT_EQ(g.ListaNodiTransform->child_count(), 3u) << "a release 60 pixels away deletes nothing";
    m.Premi(a);
    h.frames(2);
    EXPECT_EQ(g.ListaNodiTransform->child_count(), 2u);
    EXPECT_TRUE(g.ListaCollegamenti.empty()) << "its link went with it";
    EXPECT_EQ(g.ListaCollegamentiTransform->child_count(), 0u);
    EXPECT_TRUE(g.modalitàEliminaNodo()) << "with nodes left the mode goes on";
    m.Premi(b);
    h.frames(2);
    m.Premi(g.ListaNodiTransform->child(0));
    h.advance(0.3);
    EXPECT_EQ(g.ListaNodiTransform->child_count(), 0u);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::Chiuso) << "deleting the last node closes the menu";
    EXPECT_FALSE(h.visible("Bottombar"));
    EXPECT_FALSE(g.MenuAperto());
}

} // namespace
} // namespace nubio
