// The overlay, the hidden top-edge button, the hidden exits and the gesture popup inside a running engine.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/scurisci.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

constexpr double kDt = 1.0 / 60;

// A scene with a button behind an overlay whose first child is a hidden top-edge button named "Uscita".
struct Scena {
    Object* dietro = nullptr;
    Scurisci* scurisci = nullptr;
    Object* nascosto = nullptr;
    int tocchiDietro = 0;
};

ShellOptions Opzioni() {
    ShellOptions o;
    o.schermo = {1080, 2400};
    o.scene_sostitutive = {"Prova", "Uscita"};
    o.prima_scena = "Prova";
    return o;
}

Scena Costruisci(ShellHarness& h, bool conComando = true) {
    Scena s;
    Object& root = h.engine().scene_root();
    s.dietro = make_button(root, "Dietro", RectTransform::at({0.5f, 0.5f}, {0, 0}, {400, 200}), "Dietro");
    Object* velo = make_image(root, "ScurisciSfondo", RectTransform::stretch(), {}, {0, 0, 0, 0});
    s.scurisci = velo->add<Scurisci>();
    if (conComando) {
        // A picture with a button and no label, as the hidden button is laid out.
        s.nascosto = make_image(*velo, "Uscita", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 150}), {},
                                {1, 1, 1, 0});
        s.nascosto->add<Button>();
        s.nascosto->add<ComandoNascosto>();
    }
    s.scurisci->Attiva(false);
    h.frames(1);
    return s;
}

void Premi(ShellHarness& h, InputEvent::Type tipo, float x, float y) {
    InputEvent e(tipo);
    e.position = {x, y};
    h.engine().input().push(e);
}

// The adult's swipe: press at the left of the top band, two moves right, release in the arming zone. The
// release frame is the arming frame.
void Swipe(ShellHarness& h, float y_fine = 2000) {
    Premi(h, InputEvent::Type::PointerDown, 150, 2000);
    h.frames(1);
    Premi(h, InputEvent::Type::PointerMove, 500, 2000);
    h.frames(1);
    Premi(h, InputEvent::Type::PointerUp, 930, y_fine);
    h.frames(1);
}

TEST(Scurisci, FadesTowardsItsTargetWithoutClampingAndCatchesTapsOnlyWhileOn) {
    ShellHarness h(Opzioni());
    // A plain first child: a hidden top-edge button would switch an unarmed overlay off every frame.
    Scena s = Costruisci(h, false);
    s.nascosto =
        make_image(*s.scurisci->object(), "Figlio", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 150}));
    s.scurisci->Attiva(false);
    Graphic* g = s.scurisci->object()->get<Graphic>();
    s.dietro->get<Button>()->on_click.add([&] { ++s.tocchiDietro; });

    h.tap("Dietro");
    EXPECT_EQ(s.tocchiDietro, 1) << "an overlay that is off lets taps through";

    s.scurisci->Attiva(true);
    EXPECT_TRUE(g->raycast_target);
    EXPECT_TRUE(s.nascosto->get<Graphic>()->raycast_target);
    int frame = 0;
    while (g->color.a < 0.4f && frame < 100) {
        h.frames(1);
        ++frame;
    }
    EXPECT_NEAR(frame * kDt, 0.2, 2 * kDt) << "from transparent it reaches 0.4 in about 0.2 s";
    EXPECT_LT(g->color.a, 0.4f + 2 * kDt + 1e-4f);
    const float fermo = g->color.a;
    h.frames(30);
    EXPECT_EQ(g->color.a, fermo) << "at or above 0.4 it stops";
    EXPECT_EQ(g->color.r, 0.f);

    h.tap_covered("Dietro");
    EXPECT_EQ(s.tocchiDietro, 1) << "an overlay that is on catches the tap";

    s.scurisci->Attiva(false);
    EXPECT_FALSE(g->raycast_target);
    EXPECT_FALSE(s.nascosto->get<Graphic>()->raycast_target);
    h.frames(40);
    EXPECT_LE(g->color.a, 0.f);
    EXPECT_GT(g->color.a, -2 * kDt - 1e-4f);
}

TEST(ComandoNascosto, ArmedTheOverlayComesOnTenFramesLaterAndATapOpensTheSceneNamedLikeTheButton) {
    ShellHarness h(Opzioni());
    Scena s = Costruisci(h);
    auto* comando = s.nascosto->get<ComandoNascosto>();
    Swipe(h);
    ASSERT_TRUE(comando->gesto.attiva);
    int frame = 0;
    while (!s.scurisci->attiva && frame < 60) {
        h.frames(1);
        ++frame;
    }
    // Ticks of 0.02 s take two frames each at 60 fps; the arming frame already counted one frame of the
    // first tick, so the overlay comes on in the tenth frame after it.
    EXPECT_EQ(frame, 10);
    EXPECT_GT(s.nascosto->get<Image>()->color.a, 0.3f);
    h.frames(30);
    EXPECT_GE(s.nascosto->get<Image>()->color.a, 1.f);
    // The button lies outside the arming zone: its tap's release disarms in the same frame, and the tap must
    // be judged first.
    h.tap("Uscita");
    EXPECT_EQ(h.scene(), "Uscita");
}

TEST(ComandoNascosto, NotArmedATapDoesNothing) {
    ShellHarness h(Opzioni());
    Scena s = Costruisci(h);
    // The tap handler itself (an unarmed button is not even tappable behind an overlay that is off).
    s.nascosto->get<ComandoNascosto>()->Tocco();
    h.frames(1);
    EXPECT_EQ(h.scene(), "Prova");
}

TEST(ComandoNascosto, DisarmedItFadesOutAndTheOverlayGoesOffTheFrameAfterItIsTransparent) {
    ShellHarness h(Opzioni());
    Scena s = Costruisci(h);
    auto* comando = s.nascosto->get<ComandoNascosto>();
    Swipe(h);
    h.frames(60);
    ASSERT_TRUE(s.scurisci->attiva);
    // A tap in the arming zone keeps it armed.
    h.driver().tap_at({1000, 2100});
    EXPECT_TRUE(comando->gesto.attiva);
    // A tap low on the screen, clear of the button, disarms.
    Premi(h, InputEvent::Type::PointerDown, 540, 100);
    h.frames(1);
    Premi(h, InputEvent::Type::PointerUp, 540, 100);
    h.frames(1);
    EXPECT_FALSE(comando->gesto.attiva);
    EXPECT_EQ(comando->i, 0);
    Image* img = s.nascosto->get<Image>();
    int frame = 0;
    while (img->color.a > 0 && frame < 100) {
        EXPECT_TRUE(s.scurisci->attiva) << "the overlay stays on while the button is still visible";
        h.frames(1);
        ++frame;
    }
    EXPECT_NEAR(frame * kDt, 0.5, 2 * kDt) << "2 per second from alpha 1";
    EXPECT_TRUE(s.scurisci->attiva) << "the frame that made it transparent leaves the overlay alone";
    h.frames(1);
    EXPECT_FALSE(s.scurisci->attiva);
}

TEST(ComandoNascostoEsercizio, ArmingAndEsciSwitchTheOverlayAndTheButtonInTheSameFrame) {
    ShellHarness h(Opzioni());
    Scena s = Costruisci(h, false);
    Object* esci =
        make_image(h.engine().scene_root(), "Esci", RectTransform::at({1, 1}, {-100, -100}, {150, 150}));
    esci->add<Button>();
    ComandoNascosto& uscita = *esci->add<ComandoNascosto>(ModoComandoNascosto::Esercizio());
    uscita.ScurisciSfondo = s.scurisci;
    uscita.immagine = esci->get<Image>();
    uscita.pulsante = esci->get<Button>();
    uscita.pulsante->interactable = false;
    uscita.immagine->color.a = 0;
    // Its label follows the picture, whoever changes it.
    Text* etichetta = make_text(*esci, "Testo", RectTransform::stretch(), "Esci")->get<Text>();
    etichetta->color.a = 1;
    h.frames(1);
    EXPECT_EQ(etichetta->color.a, 0.f) << "the label of a transparent button is transparent";

    EXPECT_FALSE(uscita.Esci()) << "not armed: nothing happens";
    EXPECT_FALSE(s.scurisci->attiva);

    const Input& in = h.engine().input();
    auto passo = [&](InputEvent::Type tipo, float x, float y) {
        Premi(h, tipo, x, y);
        h.frames(1);
        uscita.Aggiorna(in, kDt);
    };
    passo(InputEvent::Type::PointerDown, 170, 2000); // inside a sixth, outside a seventh
    passo(InputEvent::Type::PointerMove, 600, 2000);
    passo(InputEvent::Type::PointerUp, 905, 2000);
    EXPECT_TRUE(uscita.gesto.attiva);
    EXPECT_TRUE(s.scurisci->attiva) << "the inline exit dims at once";
    EXPECT_TRUE(uscita.pulsante->interactable);
    EXPECT_GT(uscita.immagine->color.a, 0.f);

    EXPECT_GT(etichetta->color.a, 0.f) << "the label fades in with its button";
    EXPECT_TRUE(uscita.Esci());
    EXPECT_EQ(etichetta->color.a, 0.f) << "and goes with it at once";
    EXPECT_FALSE(uscita.gesto.attiva);
    EXPECT_FALSE(s.scurisci->attiva);
    EXPECT_FALSE(uscita.pulsante->interactable);
    EXPECT_EQ(uscita.immagine->color.a, 0.f);

    // The end of a run disarms an armed exit (and drops a swipe under way) but leaves the overlay to the
    // run: it is about to dim the screen for the results.
    passo(InputEvent::Type::PointerDown, 170, 2000);
    passo(InputEvent::Type::PointerMove, 600, 2000);
    passo(InputEvent::Type::PointerUp, 905, 2000);
    ASSERT_TRUE(uscita.gesto.attiva);
    passo(InputEvent::Type::PointerDown, 170, 2000);
    uscita.Disarma();
    EXPECT_FALSE(uscita.gesto.attiva);
    EXPECT_FALSE(uscita.gesto.swipe);
    EXPECT_TRUE(s.scurisci->attiva);
    EXPECT_FALSE(uscita.pulsante->interactable);
    EXPECT_EQ(uscita.immagine->color, (Color{1, 1, 1, 0}));
    passo(InputEvent::Type::PointerMove, 600, 2000);
    passo(InputEvent::Type::PointerUp, 905, 2000);
    EXPECT_FALSE(uscita.gesto.attiva) << "the swipe that was under way arms nothing";
}

TEST(ComandoNascostoEsercizio, TheArmedButtonTakesATapWhileTheScreensInputIsOff) {
    // A landscape screen, so pixels and canvas units agree and the arming zone lies on the canvas.
    ShellOptions o = Opzioni();
    o.schermo = {1920, 1080};
    ShellHarness h(std::move(o));
    Scena s = Costruisci(h, false);
    // The exit button at the top-right corner (x 1770..1920, y 930..1080).
    Object* esci =
        make_image(h.engine().scene_root(), "Esci", RectTransform::at({1, 1}, {-75, -75}, {150, 150}));
    esci->add<Button>();
    ComandoNascosto& uscita = *esci->add<ComandoNascosto>(ModoComandoNascosto::Esercizio());
    uscita.ScurisciSfondo = s.scurisci;
    uscita.immagine = esci->get<Image>();
    uscita.pulsante = esci->get<Button>();
    uscita.pulsante->interactable = false;
    const Input& in = h.engine().input();
    // One frame of the screen's update: the gesture, then the tap that input off would swallow.
    int tocchi = 0;
    auto passo = [&](InputEvent::Type tipo, float x, float y) {
        Premi(h, tipo, x, y);
        h.frames(1);
        uscita.Aggiorna(in, kDt);
        tocchi += uscita.ToccoConInputSpento(h.engine()) ? 1 : 0;
    };
    auto tocca = [&](float x0, float y0, float x1, float y1) {
        passo(InputEvent::Type::PointerDown, x0, y0);
        passo(InputEvent::Type::PointerUp, x1, y1);
    };
    auto arma = [&] {
        passo(InputEvent::Type::PointerDown, 150, 1000);
        passo(InputEvent::Type::PointerMove, 600, 1000);
        passo(InputEvent::Type::PointerUp, 1850, 1000); // arms, on the button's place
    };
    h.engine().events().set_input_blocked(true);
    tocca(1850, 1000, 1850, 1000);
    EXPECT_EQ(tocchi, 0) << "not armed";

    arma();
    ASSERT_TRUE(uscita.gesto.attiva);
    EXPECT_EQ(tocchi, 0) << "the release that arms is no tap on the button";

    tocca(1850, 1000, 1850, 800); // pressed on it, released below the band (also disarms)
    EXPECT_EQ(tocchi, 0);
    EXPECT_FALSE(uscita.gesto.attiva);
    arma();
    tocca(1850, 1000, 1860, 1010);
    EXPECT_EQ(tocchi, 1);

    // With input on, the button's own click is the way: no second report of the same tap.
    arma();
    h.engine().events().set_input_blocked(false);
    tocca(1850, 1000, 1850, 1000);
    EXPECT_EQ(tocchi, 1);
}

TEST(ComandoNascostoImpiccato, EsciResetsTheGameAndPutsEverythingBackToInvisible) {
    ShellHarness h(Opzioni());
    Scena s = Costruisci(h, false);
    Object* esci = make_image(*s.scurisci->object(), "EsciImpiccato",
                              RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 150}), {}, {1, 1, 1, 0});
    esci->add<Button>();
    s.scurisci->Attiva(false);
    int reset = 0;
    auto* comando = esci->add<ComandoNascosto>(ModoComandoNascosto::Impiccato([&] { ++reset; }));
    h.frames(1);
    comando->esci();
    EXPECT_EQ(reset, 0) << "not armed: nothing";

    Swipe(h);
    h.frames(20);
    ASSERT_TRUE(s.scurisci->attiva);
    EXPECT_TRUE(esci->get<Button>()->interactable);
    h.tap("EsciImpiccato");
    EXPECT_EQ(reset, 1);
    EXPECT_FALSE(comando->gesto.attiva);
    EXPECT_FALSE(s.scurisci->attiva);
    EXPECT_FALSE(esci->get<Button>()->interactable);
    EXPECT_EQ(esci->get<Image>()->color.a, 0.f);
    EXPECT_EQ(s.scurisci->object()->get<Image>()->color.a, 0.f);
    EXPECT_EQ(comando->gesto.vecchiaposizione, -1);
}

// A component that owns the sequences a test starts.
struct Ospite : Controller {};

TEST(ApriPopUpGesture, StoresTheFlagOnceAndOpensOverTheOverlayAfterAShortWait) {
    ShellHarness h(Opzioni());
    Scena s = Costruisci(h, false);
    Object* popup = make_panel(h.engine().scene_root(), "popUpGesture", RectTransform::stretch());
    popup->set_active(false);
    auto* ospite = h.engine().create_object("Ospite")->add<Ospite>();
    h.frames(1);
    EXPECT_TRUE(PopUpGestureDaMostrare());
    ospite->start_sequence(ApriPopUpGesture(s.scurisci, popup));
    EXPECT_EQ(h.setting_int(kChiaveIstruzioni), 1);
    EXPECT_FALSE(PopUpGestureDaMostrare());
    h.frames(2);
    EXPECT_FALSE(popup->active_self());
    h.advance(0.05);
    EXPECT_TRUE(popup->active_self());
    EXPECT_TRUE(s.scurisci->attiva);
}

} // namespace
} // namespace nubio::testing
