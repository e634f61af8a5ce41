// The drawing pieces the screen layouts share: where their rectangles land inside a parent, how buttons
// round, and which pieces let taps through.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/widgets/disegno.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

using namespace disegno;

// Builds shared drawing pieces inside a running engine and compares the world rectangles and
// component values they end up with. The tests start a ShellHarness on the scene Prova, take an
// offset parent from Genitore and hang the pieces on it. Expected positions are worked out from
// that parent, with y growing upwards from the bottom edge. The last test goes further and sends a
// tap through the stacked pieces to count what reaches the button beneath.
ShellOptions Opzioni() {
    ShellOptions o;
    o.scene_sostitutive = {"Prova"};
    o.prima_scena = "Prova";
    return o;
}

// A parent away from the canvas corner, so a rectangle placed against the canvas instead of its parent
// shows.
Object* Genitore(ShellHarness& h) {
    Object* canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    return make_panel(*canvas, "Genitore", Riquadro(100, 50, 800, 600));
}

// Allows a thousandth of a unit for float rounding. The checks are EXPECTs, so a wrong rectangle
// reports all its wrong sides at once.
void AttesoRettangolo(const Rect& r, float x, float y, float w, float hh) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.w, w, 1e-3);
    EXPECT_NEAR(r.h, hh, 1e-3);
}

TEST(Disegno, RiquadroEMarginiCadonoDoveDiconoNelGenitore) {
    ShellHarness h(Opzioni());
    Object* g = Genitore(h);
    const Rect base = g->world_rect();
    // The parent is pinned to fixed numbers first, because the checks below are relative to base
    // and would still agree if the parent itself had landed elsewhere.
    AttesoRettangolo(base, 100, 50, 800, 600);

    struct Caso {
        float x, y, w, hh;
    };
    // The last case touches the parent's far corner: 790 + 10 = 800 and 590 + 10 = 600, so in
    // world units it starts at (890, 640).
    for (const Caso& c : {Caso{0, 0, 10, 10}, Caso{30, 420, 200, 90}, Caso{790, 590, 10, 10}}) {
        SCOPED_TRACE(::testing::Message() << "Riquadro(" << c.x << ", " << c.y << ")");
        Object* o = make_panel(*g, "R", Riquadro(c.x, c.y, c.w, c.hh));
        AttesoRettangolo(o->world_rect(), base.x + c.x, base.y + c.y, c.w, c.hh);
    }

    struct Margine {
        float left, right, top, bottom;
    };
    // Unequal margins on every side: a swapped pair moves the rectangle.
    for (const Margine& m :
         {Margine{0, 0, 0, 0}, Margine{10, 30, 50, 70}, Margine{70, 50, 30, 10}, Margine{4, -4, 6, -6}}) {
        SCOPED_TRACE(::testing::Message()
                     << "Margini(" << m.left << ", " << m.right << ", " << m.top << ", " << m.bottom << ")");
        Object* o = make_panel(*g, "M", Margini(m.left, m.right, m.top, m.bottom));
        // The bottom margin, not the top one, moves y. Margins 10, 30, 50, 70 give x 110, y 120,
        // width 760 and height 480. The negative case 4, -4, 6, -6 keeps the size at 800 x 600 and
        // only shifts the rectangle to (104, 44).
        AttesoRettangolo(o->world_rect(), base.x + m.left, base.y + m.bottom, base.w - m.left - m.right,
                         base.h - m.top - m.bottom);
    }
}

TEST(Disegno, IlPulsanteÈUnaPillolaFinoAUnAngoloDi40) {
    ShellHarness h(Opzioni());
    Object* g = Genitore(h);
    struct Caso {
        float altezza, raggio;
    };
    // The radius is half the height, capped at 40: 79 gives 39.5, 80 reaches the cap exactly, and
    // 150 stays at 40 instead of 75.
    for (const Caso& c : {Caso{40, 20}, Caso{79, 39.5f}, Caso{80, 40}, Caso{150, 40}}) {
        SCOPED_TRACE(::testing::Message() << "altezza " << c.altezza);
        Object* b = Pulsante(*g, "B", Riquadro(0, 0, 300, c.altezza), "Vai", kOrange, kBianco, 36);
        EXPECT_FLOAT_EQ(b->get<Image>()->corner_radius, c.raggio);
        Object* t = b->find_child("Text");
        ASSERT_NE(t, nullptr);
        EXPECT_FLOAT_EQ(t->get<Text>()->font_size, 36);
        EXPECT_TRUE(t->get<Text>()->bold);
        EXPECT_EQ(t->get<Text>()->text, "Vai");
    }
}

TEST(Disegno, LOmbraStaSpostataSottoLaCartaENonPrendeITocchi) {
    ShellHarness h(Opzioni());
    Object* g = Genitore(h);
    const RectTransform r = Riquadro(200, 200, 300, 200);
    for (const Vec2 scarto : {kScartoOmbra, Vec2{5, -8}}) {
        SCOPED_TRACE(::testing::Message() << "scarto " << scarto.x << ", " << scarto.y);
        Object* carta = Carta(*g, "Carta", r, kBianco, 32);
        Ombra(*g, r, 32, scarto);
        // The shadow is looked up as the parent's newest child, so this must directly follow the
        // Ombra call. The second round adds another pair to the same parent, and the last child is
        // then the second shadow.
        Object* ombra = g->child(g->child_count() - 1);
        ASSERT_EQ(ombra->name(), "Ombra");
        const Rect rc = carta->world_rect();
        AttesoRettangolo(ombra->world_rect(), rc.x + scarto.x, rc.y + scarto.y, rc.w, rc.h);
        auto* img = ombra->get<Image>();
        EXPECT_FLOAT_EQ(img->corner_radius, 32);
        EXPECT_EQ(img->style, ImageStyle::Rounded);
        EXPECT_FALSE(img->raycast_target);
        EXPECT_LT(img->color.a, 0.5f) << "a shadow is faint";
    }
}

TEST(Disegno, OmbraETestoSopraUnPulsanteLascianoPassareIlTocco) {
    ShellHarness h(Opzioni());
    Object* g = Genitore(h);
    Object* b = Pulsante(*g, "Sotto", Riquadro(100, 100, 400, 200), "", kOrange, kBianco, 32);
    int tocchi = 0;
    b->get<Button>()->on_click.add([&] { ++tocchi; });
    Ombra(*g, Riquadro(100, 100, 400, 200), 28);
    Testo(*g, "Sopra", Riquadro(100, 100, 400, 200), "Etichetta", 30);
    h.frames(1);
    // The tap is aimed at the label by name, and label, shadow and button share one area. A count
    // of 1 shows that neither piece created after the button kept the tap for itself.
    h.tap("Sopra");
    EXPECT_EQ(tocchi, 1);
}

} // namespace
} // namespace nubio::testing
