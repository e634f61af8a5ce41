// The draggable piece on a bare engine: the press, drag and release machine with its flags, trail, arrow and
// drawing orders; the flight home that lands exactly; the height bounds; the primary pointer only; the
// interface taking its own presses; home taken again when the piece comes into view; the drop; the variants
// the games configure (snap with scale, continuous return, resting bob).
#include "shell/esercizio/pezzo_trascinabile.h"

#include "engine/engine.h"
#include "engine/render/null_backend.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nubio::testing {
namespace {

constexpr double kDt = 1.0 / 60;

// A piece that drops itself within 1.5 of a goal, as the games' pieces do, and counts its hooks.
class PezzoProva : public CopyableComponent<PezzoProva, PezzoTrascinabile> {
  public:
    Vec2 meta{100, 100};
    int premuto = 0, trascinato = 0, rilasciato = 0, mostrato = 0, posato = 0, arrivato = 0;

  protected:
    void Premuto() override { ++premuto; }
    void Trascinato() override {
        ++trascinato;
        if ((Posizione() - meta).length() < 1.5f) {
            Posa(true);
            ++posato;
        }
    }
    void Rilasciato() override { ++rilasciato; }
    void Mostrato() override { ++mostrato; }
    void Arrivato() override { ++arrivato; }
};

class Pezzo : public ::testing::Test {
  protected:
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Camera* camera = nullptr;

    void SetUp() override {
        engine.scenes().add("Prova", [this](Engine& e, Object& root) {
            camera = e.create_object("Main Camera", &root)->add<Camera>();
        });
        engine.load_scene("Prova");
        frames(1);
    }

    PezzoProva* Crea(std::string nome, Vec2 posizione, Object* genitore = nullptr) {
        Object* o = engine.create_object(std::move(nome), genitore);
        o->transform().position = {posizione.x, posizione.y, 0};
        o->add<Sprite>();
        o->add<Collider>();
        o->add<Trail>();
        auto* p = o->add<PezzoProva>();
        p->freccia = o->create_child("Freccia");
        p->freccia->set_active(false);
        frames(1);
        return p;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(kDt);
    }
    Vec2 Schermo(Vec2 mondo) { return camera->world_to_screen({mondo.x, mondo.y, 0}, engine.screen_size()); }
    void Evento(InputEvent::Type tipo, Vec2 mondo, int dito = 0) {
        engine.input().push(InputEvent::pointer_event(tipo, Schermo(mondo), dito));
        frames(1);
    }
    void Giù(Vec2 m, int dito = 0) { Evento(InputEvent::Type::PointerDown, m, dito); }
    void Muovi(Vec2 m, int dito = 0) { Evento(InputEvent::Type::PointerMove, m, dito); }
    void Su(Vec2 m, int dito = 0) { Evento(InputEvent::Type::PointerUp, m, dito); }
};

void VicinoA(Vec2 a, Vec2 b, float tolleranza = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolleranza);
    EXPECT_NEAR(a.y, b.y, tolleranza);
}

TEST_F(Pezzo, PressDragReleaseFliesHomeAndLandsExactly) {
    PezzoProva* p = Crea("A", {-2, 1});
    p->config.ordineCasa = 2;
    p->config.ordineTrailCasa = 1;
    p->config.ordineTrascinato = 6;
    p->config.ordineTrailTrascinato = 5;
    EXPECT_EQ(p->mostrato, 1) << "home is taken when the piece first comes into view";
    VicinoA(p->posizioneiniziale, {-2, 1});
    EXPECT_FALSE(p->scia->enabled) << "no trail at rest";

    Giù({-2, 1});
    EXPECT_TRUE(p->trascina);
    EXPECT_TRUE(p->scia->enabled);
    EXPECT_TRUE(p->freccia->active_self());
    EXPECT_EQ(p->premuto, 1);
    Muovi({1, -1});
    EXPECT_TRUE(p->attivo);
    EXPECT_TRUE(p->riposiziona);
    VicinoA(p->Posizione(), {1, -1});
    EXPECT_EQ(p->immagine->sorting_order, 6);
    EXPECT_EQ(p->scia->sorting_order, 5);
    Muovi({2, -1});
    VicinoA(p->Posizione(), {2, -1});

    Su({2, -1});
    EXPECT_EQ(p->rilasciato, 1);
    EXPECT_FALSE(p->attivo);
    EXPECT_FALSE(p->trascina);
    EXPECT_FALSE(p->scia->enabled);
    EXPECT_FALSE(p->freccia->active_self());
    EXPECT_TRUE(p->riposiziona);
    // Each frame covers min(1, 5 × dt) of the way left: after one more frame 5/60 of the 4.47 units.
    const float prima = p->DistanzaDaCasa();
    frames(1);
    EXPECT_NEAR(p->DistanzaDaCasa(), prima * (1 - 5.f / 60), 1e-3f);
    EXPECT_EQ(p->immagine->sorting_order, 6) << "the home order only near home";
    frames(120);
    EXPECT_FALSE(p->riposiziona);
    EXPECT_EQ(p->Posizione(), (Vec2{-2, 1})) << "the flight ends exactly on home";
    EXPECT_EQ(p->immagine->sorting_order, 2);
    EXPECT_EQ(p->scia->sorting_order, 1);

    // Taken again, it starts from home and its hooks count once per press.
    Giù({-2, 1});
    Su({-2, 1});
    EXPECT_EQ(p->premuto, 2);
    EXPECT_EQ(p->rilasciato, 2);
}

TEST_F(Pezzo, HeightHeldWithinBoundsWhileXFollows) {
    struct Caso {
        float yPuntatore;
        float yAtteso;
    };
    const Caso casi[] = {{4.9f, 4.2f}, {-4.9f, -4.3f}, {4.1f, 4.1f}, {-4.25f, -4.25f}};
    PezzoProva* p = Crea("A", {0, 0});
    p->config.yMinimo = -4.3f;
    p->config.yMassimo = 4.2f;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.yPuntatore);
        Giù({0, 0});
        Muovi({3, c.yPuntatore});
        VicinoA(p->Posizione(), {3, c.yAtteso});
        Muovi({-3, c.yPuntatore});
        VicinoA(p->Posizione(), {-3, c.yAtteso});
        Su({-3, c.yPuntatore});
        frames(200);
        VicinoA(p->Posizione(), {0, 0});
    }
}

TEST_F(Pezzo, OnlyThePrimaryPointerTakesAndMovesAPiece) {
    PezzoProva* a = Crea("A", {-3, 0});
    PezzoProva* b = Crea("B", {3, 0});
    Giù({-3, 0}, 1);
    // A second finger lands on the other piece and moves: neither takes nor moves anything.
    Giù({3, 0}, 2);
    EXPECT_EQ(b->premuto, 0);
    EXPECT_FALSE(b->trascina);
    Muovi({3, 2}, 2);
    VicinoA(a->Posizione(), {-3, 0});
    VicinoA(b->Posizione(), {3, 0});
    Muovi({-1, 1}, 1);
    VicinoA(a->Posizione(), {-1, 1});
    Su({3, 2}, 2);
    EXPECT_EQ(a->rilasciato, 0) << "the second finger's lift is no release";
    EXPECT_TRUE(a->trascina);
    Su({-1, 1}, 1);
    EXPECT_EQ(a->rilasciato, 1);
    EXPECT_EQ(b->rilasciato, 0);
}

TEST_F(Pezzo, InterfaceOverThePieceTakesThePress) {
    PezzoProva* p = Crea("A", {0, 0});
    Object* canvas = make_panel(engine.scene_root(), "Canvas", RectTransform::stretch());
    Object* pulsante =
        make_button(*canvas, "Suggerimento", RectTransform::at({0.5f, 0.5f}, {0, 0}, {80, 80}), "?");
    frames(1);
    Giù({0, 0});
    Muovi({2, 2});
    Su({2, 2});
    EXPECT_EQ(p->premuto, 0);
    EXPECT_EQ(p->rilasciato, 0);
    VicinoA(p->Posizione(), {0, 0});
    // Without the button the same press takes the piece.
    pulsante->set_active(false);
    frames(1);
    Giù({0, 0});
    EXPECT_EQ(p->premuto, 1);
}

TEST_F(Pezzo, HomeIsTakenAgainWhenThePieceComesIntoView) {
    Object* scaffale = engine.create_object("Scaffale");
    PezzoProva* p = Crea("A", {1, 1}, scaffale);
    p->posizionato = true;
    scaffale->set_active(false);
    p->object()->transform().position = {4, -2, 0};
    scaffale->set_active(true);
    EXPECT_EQ(p->mostrato, 2);
    VicinoA(p->posizioneiniziale, {4, -2});
    EXPECT_FALSE(p->posizionato) << "shown again, the piece can be placed anew";
}

TEST_F(Pezzo, ADropFreezesThePieceAndSwitchesOffItsCollider) {
    PezzoProva* p = Crea("A", {-4, 0});
    p->meta = {4, 0};
    Giù({-4, 0});
    Muovi({0, 0});
    EXPECT_EQ(p->posato, 0);
    Muovi({3, 0});
    ASSERT_EQ(p->posato, 1);
    EXPECT_TRUE(p->posizionato);
    EXPECT_FALSE(p->trascina);
    EXPECT_FALSE(p->attivo);
    EXPECT_FALSE(p->scia->enabled);
    EXPECT_FALSE(p->freccia->active_self());
    EXPECT_FALSE(p->collisore->enabled);
    // Further pointer moves no longer drag it; after the lift it does not fly home.
    Muovi({0, 3});
    EXPECT_EQ(p->trascinato, 2);
    Su({0, 3});
    frames(60);
    VicinoA(p->Posizione(), {3, 0});
    // Its collider off, a new press misses it.
    Giù({3, 0});
    EXPECT_EQ(p->premuto, 1);
}

TEST_F(Pezzo, ConfiguredVariants) {
    // Snapping with scale (a piece that grows while dragged lands on its home scale at 0.1).
    PezzoProva* a = Crea("A", {-3, 0});
    a->config.velocitàRitorno = 10;
    a->config.ritornoScala = true;
    a->config.aggancia = true;
    a->config.distanzaOrdineCasa = 0.1f;
    a->config.ordineCasa = 10;
    a->config.scalaTrascinato = {0.75f, 0.75f};
    Giù({-3, 0});
    Muovi({-3, 3});
    EXPECT_FLOAT_EQ(a->object()->transform().scale.x, 0.75f);
    Su({-3, 3});
    int n = 0;
    while (a->DistanzaDaCasa() >= 0.1f && n < 100) {
        EXPECT_NE(a->immagine->sorting_order, 10);
        frames(1);
        ++n;
    }
    EXPECT_EQ(a->Posizione(), (Vec2{-3, 0}));
    EXPECT_FLOAT_EQ(a->object()->transform().scale.x, 1);
    EXPECT_EQ(a->immagine->sorting_order, 10);

    // Continuous return: pulled home even when placed, always at the home order.
    PezzoProva* b = Crea("B", {3, 0});
    b->config.ritornoContinuo = true;
    b->config.ordineCasa = 3;
    b->posizionato = true;
    b->Sposta({3, 3});
    frames(1);
    EXPECT_NEAR(b->DistanzaDaCasa(), 3 * (1 - 5.f / 60), 1e-3f);
    EXPECT_EQ(b->immagine->sorting_order, 3);

    // Resting bob: home + (0, sin(phase) / 25), the phase growing 5 per second.
    PezzoProva* c = Crea("C", {0, -3});
    c->config.oscilla = true;
    c->valore = 1;
    frames(1);
    VicinoA(c->Posizione(), {0, -3 + std::sin(1.f) / 25}, 1e-5f);
    EXPECT_NEAR(c->valore, 1 + 5.0 / 60, 1e-5);
    // Far from home (flying), it does not bob.
    c->riposiziona = true;
    c->Sposta({0, 0});
    const float v = c->valore;
    frames(1);
    EXPECT_FLOAT_EQ(c->valore, v);
}

TEST_F(Pezzo, AStraightFlightAboveThePointerWithAReturnTrail) {
    // A pin: held above the finger, its trail only on the way home, home in a straight line at 50 units a
    // second while its scale comes back by the fraction.
    PezzoProva* p = Crea("Pin", {0, -2});
    p->config.velocitàLineare = 50;
    p->config.velocitàRitorno = 10;
    p->config.ritornoScala = true;
    p->config.distanzaArrivo = 0.1f;
    p->config.sciaAlRitorno = true;
    p->config.sopraIlPuntatore = 100;
    p->config.scalaTrascinato = {1.2f, 1.2f};
    Giù({0, -2});
    EXPECT_FALSE(p->scia->enabled) << "no trail while held";
    Muovi({3, 0});
    const Vec2 dito = camera->screen_to_world(Schermo({3, 0}), engine.screen_size()).xy();
    const Vec2 sopra = camera
                           ->screen_to_world(Schermo({3, 0}) + Vec2{0, 100 * engine.screen_size().y / 1080},
                                             engine.screen_size())
                           .xy();
    VicinoA(p->Posizione(), sopra);
    EXPECT_GT(p->Posizione().y, dito.y + 0.5f) << "the piece floats above the finger";
    Su({3, 0});
    p->Scia(true); // the game shows its return trail as it sends the piece home
    const Vec2 partenza = p->Posizione();
    const float scala = p->object()->transform().scale.x;
    frames(1);
    EXPECT_NEAR((partenza - p->Posizione()).length(), 50.f / 60, 1e-3f)
        << "50 units a second, not a fraction";
    EXPECT_NEAR(p->object()->transform().scale.x, 1 + (scala - 1) * (1 - 10.f / 60), 1e-4f)
        << "the scale by the fraction";
    EXPECT_TRUE(p->scia->enabled);
    frames(30);
    EXPECT_EQ(p->Posizione(), (Vec2{0, -2}));
    EXPECT_FLOAT_EQ(p->object()->transform().scale.x, 1);
    EXPECT_FALSE(p->scia->enabled) << "the return trail goes off on arrival";
    EXPECT_EQ(p->arrivato, 1) << "the arrival is told once";
}

} // namespace
} // namespace nubio::testing
