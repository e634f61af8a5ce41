// The concept-map editor's canvas on the app: the camera set-up per orientation, the view dragged within
// its limits, pinch and wheel zoom, the tap that places a node and the selection.
#include "mappe_test_support.h"

#include "engine/input.h"
#include "engine/world/camera.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;

using mappe_prova::Opzioni;

struct Dita {
    ShellHarness& h;
    void Giù(int id, Vec2 p) {
        h.engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p, id));
    }
    void Muovi(int id, Vec2 p) {
        h.engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerMove, p, id));
    }
    void Su(int id, Vec2 p) {
        h.engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, p, id));
    }
    void Fotogramma() { h.frames(1); }
};

Camera& Telecamera(mappe_prova::Mappa& m) {
    return *m.Gestore().MainCamera->get<Camera>();
}

TEST(MappeCanvas, TheViewStartsAtItsNearestZoomAndHighestPlaceForEachOrientation) {
    struct Caso {
        int orientamento;
        Vec2 schermo;
        Vec3 posizione;
        float dimensione;
    };
    // The window letterboxes the canvas to 16:9, so a 4:3 window gets the 16:9 view.
    for (const Caso& c :
         {Caso{0, {1920, 1080}, {-510, 720, -10}, 697}, Caso{1, {1920, 1080}, {0, 1230, -10}, 697},
          Caso{0, {1024, 768}, {-510, 720, -10}, 697}}) {
        ShellHarness h(Opzioni(c.schermo));
        mappe_prova::ApriEditor(h, c.orientamento);
        mappe_prova::Mappa m(h);
        EXPECT_EQ(m.Gestore().MainCamera->transform().position, c.posizione);
        EXPECT_EQ(Telecamera(m).orthographic_size, c.dimensione);
        EXPECT_EQ(m.Gestore().minSize, c.dimensione);
        EXPECT_TRUE(m.Gestore().panCameraAttivo);
        EXPECT_EQ(m.Gestore().FoglioA4->transform().rotation.z, c.orientamento == 0 ? 90 : 0);
        EXPECT_EQ(m.Gestore().limiteSuperiore, c.orientamento == 0 ? 1000 : 1515);
    }
}

TEST(MappeCanvas, DraggingTheSheetMovesTheViewUntilALimitHoldsIt) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h, 0);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    // Dragging up by 100 pixels moves the view down by 100 pixels' worth of sheet.
    const float u = Telecamera(m).units_per_pixel(h.engine().screen_size());
    ASSERT_TRUE(h.driver().drag({{900, 500}, {900, 550}, {900, 600}}).ok());
    EXPECT_NEAR(g.MainCamera->transform().position.y, 720 - 100 * u, 0.01);
    EXPECT_FALSE(g.LimitiFoglio->active_self()) << "the sheet's limits show only while dragging";
    // Far to the left and up: held at x = 510 (the view goes right) and y = -540.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(h.driver().drag({{1500, 200}, {900, 700}, {100, 1000}, {50, 1050}}).ok());
    EXPECT_EQ(g.MainCamera->transform().position, Vec3(510, -540, -10));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(h.driver().drag({{100, 900}, {900, 500}, {1800, 150}, {1850, 60}}).ok());
    EXPECT_EQ(g.MainCamera->transform().position, Vec3(-510, 720, -10));

    ShellHarness v(Opzioni());
    mappe_prova::ApriEditor(v, 1);
    mappe_prova::Mappa mv(v);
    ASSERT_TRUE(v.driver().drag({{300, 900}, {900, 600}, {1500, 300}}).ok());
    EXPECT_EQ(mv.Gestore().MainCamera->transform().position, Vec3(0, 1230, -10))
        << "an upright sheet never moves sideways, and not above its top";
    ASSERT_TRUE(v.driver().drag({{300, 300}, {900, 600}, {1500, 900}}).ok());
    EXPECT_EQ(mv.Gestore().MainCamera->transform().position.x, 0);
    EXPECT_LT(mv.Gestore().MainCamera->transform().position.y, 1230);
}

TEST(MappeCanvas, PinchAndWheelZoomBetweenTheStartingViewAndTheFarthest) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h, 0);
    mappe_prova::Mappa m(h);
    Camera& c = Telecamera(m);
    Dita d{h};
    // Spreading at the starting view changes nothing.
    d.Giù(1, {800, 500});
    d.Giù(2, {1000, 500});
    d.Fotogramma();
    d.Muovi(1, {750, 500});
    d.Muovi(2, {1050, 500});
    d.Fotogramma();
    EXPECT_EQ(c.orthographic_size, 697);
    // Bringing the fingers 100 pixels closer zooms out by 100, and far closer stops at 2200.
    d.Muovi(1, {800, 500});
    d.Muovi(2, {900, 500});
    d.Fotogramma();
    EXPECT_EQ(c.orthographic_size, 897);
    c.orthographic_size = 2100;
    d.Muovi(1, {850, 500});
    d.Muovi(2, {850, 500});
    d.Fotogramma();
    EXPECT_EQ(c.orthographic_size, 2200);
    d.Muovi(1, {899, 500});
    d.Muovi(2, {901, 500});
    d.Fotogramma();
    EXPECT_EQ(c.orthographic_size, 2198);
    // Lift one finger and drag on with the other: the view follows it without a jump.
    d.Su(1, {899, 500});
    d.Fotogramma();
    const Vec3 prima = m.Gestore().MainCamera->transform().position;
    const Vec2 sotto = m.Gestore().PuntoFoglio({901, 500});
    d.Muovi(2, {901, 540});
    d.Fotogramma();
    const Vec3 dopo = m.Gestore().MainCamera->transform().position;
    EXPECT_NEAR(dopo.x, prima.x, 0.01);
    EXPECT_LT(dopo.y, prima.y);
    EXPECT_NEAR(m.Gestore().PuntoFoglio({901, 540}).y, sotto.y, 0.5)
        << "the sheet point stays under the finger";
    d.Su(2, {901, 540});
    d.Fotogramma();

    // The wheel: one step in zooms in by 100 units, held at the bounds.
    c.orthographic_size = 1000;
    h.engine().input().push(InputEvent::wheel_steps({0, 1}));
    h.frames(1);
    EXPECT_EQ(c.orthographic_size, 900);
    h.engine().input().push(InputEvent::wheel_steps({0, -20}));
    h.frames(1);
    EXPECT_EQ(c.orthographic_size, 2200);
    h.engine().input().push(InputEvent::wheel_steps({0, 30}));
    h.frames(1);
    EXPECT_EQ(c.orthographic_size, 697);
}

TEST(MappeCanvas, ATapInTheAddModePlacesANodeButADragOrATapOnABarDoesNot) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h, 0);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* n = m.NodoA({-600, 300});
    EXPECT_EQ(n->transform().position, Vec3(-800, 450, 0)) << "centred on the tap: 400 x 300";
    // A tap above the highest centre places the node's centre there (its top edge at 1150).
    g.MainCamera->transform().position = {-510, 795, -10};
    Object* alto = m.NodoA({-600, 1230});
    EXPECT_EQ(alto->transform().position.y, 1150);
    EXPECT_EQ(h.text("Suggerimenti"), "Tocca lo schermo per creare un nodo");
    const std::size_t nodi = g.ListaNodiTransform->child_count();
    // A press that drags the view 60 pixels creates nothing, and the mode stays on.
    ASSERT_TRUE(h.driver().drag({{700, 400}, {730, 400}, {760, 400}}).ok());
    EXPECT_EQ(g.ListaNodiTransform->child_count(), nodi);
    EXPECT_TRUE(g.modalitàCreaNodo());
    // A tap on the top bar creates nothing.
    h.tap("TitoloMappa");
    h.frames(2);
    EXPECT_EQ(g.ListaNodiTransform->child_count(), nodi);
    // The menu button ends the mode.
    h.tap("MenuElementi");
    h.advance(0.4);
    EXPECT_EQ(g.statoMenu, mappe::StatoMenu::Chiuso);
    m.Tocca({700, 400});
    EXPECT_EQ(g.ListaNodiTransform->child_count(), nodi);
}

TEST(MappeCanvas, ATapOnTheEmptySheetEndsTheSelectionUnlessAFieldHoldsIt) {
    ShellHarness h(Opzioni());
    mappe_prova::ApriEditor(h, 0);
    mappe_prova::Mappa m(h);
    GestoreMappeConcettuali& g = m.Gestore();
    Object* a = m.NodoA({-600, 300});
    m.ChiudiMenu();
    Dita d{h};
    const Vec2 centro = m.Schermo(m.Centro(a));
    d.Giù(0, centro);
    d.Fotogramma();
    EXPECT_EQ(g.ElementoSelezionato, a);
    EXPECT_TRUE(a->get<Nodo>()->Illuminato());
    EXPECT_FALSE(g.panCameraAttivo) << "a press on a node holds the view";
    d.Su(0, centro);
    d.Fotogramma();
    h.advance(0.3);
    EXPECT_TRUE(g.panCameraAttivo) << "its release frees it";
    EXPECT_TRUE(a->get<Nodo>()->animazioneToolsAttivo);
    m.Tocca(m.Schermo({200, 100}));
    EXPECT_EQ(g.ElementoSelezionato, nullptr);
    EXPECT_FALSE(a->get<Nodo>()->Illuminato());

    // While the node's text field holds the selection, a tap on the sheet keeps the node.
    m.Premi(a);
    h.advance(0.3);
    m.ToccaMondo(a->find("Strumenti/ModificaTestoNodoButton"));
    h.advance(0.4);
    ASSERT_TRUE(h.visible("campoTestoNodo"));
    m.Tocca(m.Schermo({200, 100}));
    EXPECT_EQ(g.ElementoSelezionato, a);
}

} // namespace
} // namespace nubio
