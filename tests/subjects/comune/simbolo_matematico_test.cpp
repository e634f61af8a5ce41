// The balance's comparison symbol on a bare engine: taken at the cup before the release (nearer than 1.5,
// not at 1.6), its height held within -4.3..4.2 while dragged, the exercise told of every press and of the
// take, the glide home and the bob after a release elsewhere, and home taken again when its container is
// shown again after the exercise moved it.
#include "subjects/comune/simbolo_matematico.h"

#include "engine/engine.h"
#include "engine/render/null_backend.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"
#include "subjects/comune/esercizio_simboli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace nubio::testing {
namespace {

constexpr double kDt = 1.0 / 60;

// An exercise that keeps its onset as the balance does: the first press of a trial stores it.
class EsercizioProva : public Controller, public EsercizioSimboli {
  public:
    bool onsetattivo = true;
    double onset = 0;
    std::vector<int> listaOnset;
    int pressioni = 0;
    std::vector<Object*> presi;

    void PressioneSimbolo() override {
        ++pressioni;
        if (!onsetattivo)
            return;
        onsetattivo = false;
        listaOnset.push_back(static_cast<int>(onset * 1000));
    }
    void SimboloPreso(Object& oggetto) override { presi.push_back(&oggetto); }
};

class Simbolo : public ::testing::Test {
  protected:
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Camera* camera = nullptr;
    EsercizioProva* esercizio = nullptr;
    Object* contenitore = nullptr;

    void SetUp() override {
        engine.scenes().add("Prova", [this](Engine& e, Object& root) {
            camera = e.create_object("Main Camera", &root)->add<Camera>();
            esercizio = e.create_object("Gestore", &root)->add<EsercizioProva>();
            contenitore = e.create_object("simboliMatematici", &root);
        });
        engine.load_scene("Prova");
        frames(1);
    }

    SimboloMatematico* Crea(std::string nome, Vec2 posizione) {
        Object* o = engine.create_object(std::move(nome), contenitore);
        o->transform().position = {posizione.x, posizione.y, 0};
        o->add<Sprite>();
        auto* c = o->add<Collider>();
        c->shape = Collider::Shape::Circle;
        c->radius = 0.6f;
        o->add<Trail>();
        o->add<SortingGroup>();
        auto* s = o->add<SimboloMatematico>();
        s->gestore = esercizio->object();
        frames(1);
        return s;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(kDt);
    }
    Vec2 Schermo(Vec2 mondo) { return camera->world_to_screen({mondo.x, mondo.y, 0}, engine.screen_size()); }
    void Evento(InputEvent::Type tipo, Vec2 mondo) {
        engine.input().push(InputEvent::pointer_event(tipo, Schermo(mondo), 0));
        frames(1);
    }
    void Giù(Vec2 m) { Evento(InputEvent::Type::PointerDown, m); }
    void Muovi(Vec2 m) { Evento(InputEvent::Type::PointerMove, m); }
    void Su(Vec2 m) { Evento(InputEvent::Type::PointerUp, m); }
};

void VicinoA(Vec2 a, Vec2 b, float tolleranza = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolleranza);
    EXPECT_NEAR(a.y, b.y, tolleranza);
}

TEST_F(Simbolo, TakenAtTheCupBeforeTheReleaseOnlyNearerThanTheRadius) {
    const Vec2 cup = SimboloMatematico::kCentroCerchio;
    struct Caso {
        float distanza;
        bool preso;
    };
    // Along a diagonal, so both axes count in the distance.
    const Caso casi[] = {{1.4f, true}, {1.6f, false}, {0.2f, true}, {2.5f, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.distanza);
        engine.load_scene("Prova");
        frames(1);
        SimboloMatematico* s = Crea("<", {4, -2});
        const Vec2 direzione{-0.6f, 0.8f};
        const Vec2 punto = cup + direzione * c.distanza;
        Giù({4, -2});
        Muovi({1, 0});
        EXPECT_TRUE(esercizio->presi.empty()) << "far from the cup nothing is taken";
        Muovi(punto);
        if (!c.preso) {
            EXPECT_TRUE(esercizio->presi.empty());
            EXPECT_FALSE(s->posizionato);
            EXPECT_TRUE(s->trascina) << "still held: it keeps following the pointer";
            const Vec2 lontano = punto + direzione * 0.3f;
            Muovi(lontano);
            VicinoA(s->Posizione(), lontano);
            Su(lontano);
            frames(240);
            VicinoA(s->posizioneiniziale, {4, -2});
            EXPECT_LT(s->DistanzaDaCasa(), 1.f / 25 + 1e-3f) << "back home, bobbing";
            continue;
        }
        ASSERT_EQ(esercizio->presi.size(), 1u) << "taken on the drag, before any release";
        EXPECT_EQ(esercizio->presi[0], s->object());
        EXPECT_TRUE(s->posizionato);
        EXPECT_FALSE(s->trascina);
        EXPECT_FALSE(s->attivo);
        EXPECT_FALSE(s->scia->enabled) << "the trail goes off with the take";
        // From now on the exercise moves it: the pointer no longer does, and the release sends it nowhere.
        Muovi({0, 3});
        VicinoA(s->Posizione(), punto);
        Su({0, 3});
        frames(60);
        VicinoA(s->Posizione(), punto);
        EXPECT_EQ(esercizio->presi.size(), 1u) << "taken once";
    }
}

TEST_F(Simbolo, HeightHeldWithinTheBoundsWhileDragged) {
    struct Caso {
        float yPuntatore;
        float yAtteso;
    };
    const Caso casi[] = {{6, 4.2f}, {4.25f, 4.2f}, {-6, -4.3f}, {-4.2f, -4.2f}, {4.1f, 4.1f}};
    SimboloMatematico* s = Crea("=", {5, 0});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.yPuntatore);
        Giù({5, 0});
        Muovi({6, c.yPuntatore});
        VicinoA(s->Posizione(), {6, c.yAtteso});
        Su({6, c.yPuntatore});
        frames(240);
    }
    EXPECT_TRUE(esercizio->presi.empty());
}

TEST_F(Simbolo, OnsetAtTheFirstPressAndAPressWithoutMovingStaysHome) {
    SimboloMatematico* a = Crea(">", {5, 2});
    SimboloMatematico* b = Crea("<", {5, 0});
    esercizio->onset = 1.0009; // whole milliseconds, the fraction dropped
    Giù({5, 2});
    Su({5, 2});
    ASSERT_EQ(esercizio->listaOnset.size(), 1u);
    EXPECT_EQ(esercizio->listaOnset[0], 1000);
    frames(30);
    VicinoA(a->posizioneiniziale, {5, 2});
    EXPECT_LT(a->DistanzaDaCasa(), 1.f / 25 + 1e-3f) << "a press and release leave it at home";
    EXPECT_TRUE(esercizio->presi.empty());
    // Later presses in the trial, on any symbol, reach the exercise but the onset stands.
    Giù({5, 0});
    Muovi({3, 0});
    Su({3, 0});
    EXPECT_EQ(esercizio->pressioni, 2);
    EXPECT_EQ(esercizio->listaOnset, std::vector<int>{1000});
    (void)b;
}

TEST_F(Simbolo, GlidesHomeThenBobs) {
    SimboloMatematico* s = Crea(">", {5, 1});
    s->Ordina(SimboloMatematico::kOrdineCasa, SimboloMatematico::kOrdineCasa - 1);
    Giù({5, 1});
    Muovi({2, -1});
    EXPECT_EQ(s->gruppo->sorting_order, SimboloMatematico::kOrdineTrascinato) << "drawn above the rest";
    Su({2, -1});
    EXPECT_TRUE(s->riposiziona);
    // Each frame covers min(1, 5 × dt) of what is left.
    const float prima = s->DistanzaDaCasa();
    frames(1);
    EXPECT_NEAR(s->DistanzaDaCasa(), prima * (1 - 5.f / 60), 1e-3f);
    frames(300);
    EXPECT_FALSE(s->riposiziona);
    EXPECT_EQ(s->gruppo->sorting_order, SimboloMatematico::kOrdineCasa);
    // At rest: x at home, y = home + sin(phase) / 25, the phase growing by 5 a second.
    const float fase = s->valore;
    frames(1);
    EXPECT_NEAR(s->Posizione().x, 5, 1e-5f);
    EXPECT_NEAR(s->Posizione().y, 1 + std::sin(fase) / 25, 1e-5f);
    EXPECT_NEAR(s->valore, fase + 5.f / 60, 1e-5f);
}

TEST_F(Simbolo, HomeTakenAgainWhenItsContainerIsShownAgain) {
    SimboloMatematico* s = Crea("=", {5, -1});
    Giù({5, -1});
    Muovi(SimboloMatematico::kCentroCerchio);
    ASSERT_TRUE(s->posizionato);
    Su(SimboloMatematico::kCentroCerchio);
    // The exercise hides the container, puts the symbol in its column and shows the container again.
    contenitore->set_active(false);
    frames(1);
    s->object()->set_world_position({7, -1, 0});
    contenitore->set_active(true);
    frames(1);
    VicinoA(s->posizioneiniziale, {7, -1});
    EXPECT_FALSE(s->posizionato);
    frames(60);
    EXPECT_LT(s->DistanzaDaCasa(), 1.f / 25 + 1e-3f) << "it rests in its new place";
    // And it can be taken again.
    Giù(s->Posizione());
    Muovi(SimboloMatematico::kCentroCerchio + Vec2{1.4f, 0});
    EXPECT_EQ(esercizio->presi.size(), 2u);
}

} // namespace
} // namespace nubio::testing
