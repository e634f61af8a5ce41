// A game-sized world scene: 200 pictures with colliders in a matrix (the cells of a sweets game), 20 pieces
// on the move (one dragged by the pointer as a finger would, the others gliding home by critically damped
// smoothing or circling), each with its trail, two particle emitters, numbers drawn in the world, one trigger
// (the bag) that the moving pieces cross, and a little interface on top. Measured: one headless frame (the
// loop without drawing: input, pointer reactions, updates, sequences, animations, triggers, layout) and one
// software-rendered frame at 1920 x 1080 (the same step, then the draw list painted by SDL's software
// renderer; also with the read-back a screenshot adds).

#include "bench_sdl.h"

#include "engine/engine.h"
#include "engine/motion.h"
#include "engine/render/null_backend.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/particles.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

namespace nubio {
namespace {

const char* const kPictures[] = {"Immagini/Esercizio/Giochi/Sweets", "Immagini/Esercizio/Giochi/Ninja",
                                 "Immagini/Esercizio/Giochi/Plane", "Immagini/Esercizio/Giochi/Snowman",
                                 "Immagini/ImmaginiProfiloPaziente/1"};

// A piece that glides home when let go and follows the pointer while held.
struct Piece : Component {
    Vec2 home;
    Vec2 velocity;
    bool held = false;
    void on_pointer_press() override { held = true; }
    void on_pointer_release() override { held = false; }
    void on_pointer_drag() override {
        Vec2 p = engine().input().pointer_position();
        Vec3 w = Camera::main(engine())->screen_to_world(p, engine().screen_size());
        object()->transform().position = {w.x, w.y, 0};
    }
    void update(double dt) override {
        if (held)
            return;
        Vec3& p = object()->transform().position;
        Vec2 next = smooth_damp(p.xy(), home, velocity, 0.5f, dt);
        p = {next.x, std::clamp(next.y, -4.6f, 4.6f), 0};
    }
};

// A piece that flies in circles (a balloon; a plane also turns toward where it goes).
struct Orbit : Component {
    Vec2 centre;
    float radius = 1;
    float phase = 0;
    bool turns = false;
    void update(double dt) override {
        phase += float(dt) * 1.5f;
        Transform& t = object()->transform();
        t.position = {centre.x + radius * std::cos(phase), centre.y + radius * std::sin(phase), 0};
        if (turns)
            t.rotation.z =
                rotate_towards(t.rotation.z, phase * 180 / std::numbers::pi_v<float> + 90, 200 * float(dt));
    }
};

// Counts the bag's contacts, as a game's drop detector would.
struct Bag : Component {
    int entered = 0;
    void on_trigger_enter(Collider&) override { ++entered; }
};

Object* sprite_piece(Engine& e, Object* parent, const std::string& name, Vec2 at, const char* picture,
                     int order) {
    Object* o = e.create_object(name, parent);
    o->transform().position = {at.x, at.y, 0};
    o->transform().scale = {0.8f, 0.8f, 1};
    auto* s = o->add<Sprite>();
    s->sprite = picture;
    s->size = {1.1f, 1.1f};
    s->sorting_order = order;
    o->add<Collider>()->size = {1.1f, 1.1f};
    return o;
}

void build_world(Engine& e) {
    auto* cam = e.create_object("Main Camera")->add<Camera>();
    cam->orthographic_size = 6;
    cam->object()->transform().position = {0, 0, -10};
    Object* backdrop = e.create_object("Sfondo");
    auto* back = backdrop->add<Sprite>();
    back->color = Color::rgb255(230, 240, 250);
    back->size = {22, 12};
    back->sorting_order = -10;

    // 200 cells in a 20 x 10 matrix.
    Object* matrix = e.create_object("Matrice");
    for (int i = 0; i < 200; ++i) {
        Vec2 at{-9.5f + float(i % 20) * 0.95f, 4.2f - float(i / 20) * 0.95f};
        Object* cell = sprite_piece(e, matrix, "Cella " + std::to_string(i), at, kPictures[i % 5], 2);
        if (i % 25 == 0) {
            auto* number = cell->add<WorldText>();
            number->text = std::to_string(i / 25 + 1);
            number->font_size = 0.5f;
            number->sorting_order = 3;
        }
    }

    // 20 moving pieces with trails: 10 gliding home from far away, 9 circling (3 of them turning as they go,
    // like planes), 1 left for the pointer.
    Object* moving = e.create_object("Pezzi");
    for (int i = 0; i < 20; ++i) {
        Object* o =
            sprite_piece(e, moving, "Pezzo " + std::to_string(i), {float(i) - 10, -5}, kPictures[i % 5], 5);
        auto* trail = o->add<Trail>();
        trail->time = 0.4f;
        trail->start_width = 0.3f;
        trail->start_color = Color::rgb255(255, 146, 3, 200);
        trail->sorting_order = 4;
        if (i < 10) {
            auto* p = o->add<Piece>();
            p->home = {float(i) - 5, -4.5f};
        } else if (i < 19) {
            auto* orbit = o->add<Orbit>();
            orbit->centre = {float(i - 10) * 2 - 8, 0};
            orbit->radius = 1.5f;
            orbit->phase = float(i);
            orbit->turns = i % 3 == 0;
        } else {
            o->add<Piece>()->home = {0, 0};
        }
    }

    // The bag the pieces cross, and two particle emitters (smoke and sparkles).
    Object* bag = e.create_object("Busta");
    bag->transform().position = {6, -3, 0};
    auto* trigger = bag->add<Collider>();
    trigger->size = {3, 3};
    trigger->is_trigger = true;
    bag->add<Bag>();
    for (int i = 0; i < 2; ++i) {
        Object* o = e.create_object("Particelle " + std::to_string(i));
        o->transform().position = {i == 0 ? -6.f : 6.f, -2, 0};
        auto* p = o->add<ParticleEmitter>();
        p->rate = 60;
        p->lifetime = 1.5f;
        p->start_speed = 2;
        p->spread = 90;
        p->start_size = 0.4f;
        p->end_size = 0.1f;
        p->start_color = Color::rgb255(255, 255, 255, 200);
        p->sorting_order = 6;
    }

    // The interface over the game: a hint button and a counter.
    Object* canvas = make_panel(e.scene_root(), "Canvas", RectTransform::stretch());
    make_button(*canvas, "Suggerimento", RectTransform::at({1, 1}, {-120, -80}, {180, 100}), "Aiuto");
    make_text(*canvas, "Contatore", RectTransform::at({0, 1}, {200, -60}, {360, 80}), "<b>Prova</b> 1 di 10",
              40);
}

// Drives the pointer like a finger dragging the last piece back and forth across the bag.
struct Finger {
    Engine& engine;
    int frame = 0;
    bool down = false;
    void step() {
        Camera* cam = Camera::main(engine);
        const Vec2 screen = engine.screen_size();
        auto at = [&](float x, float y) { return cam->world_to_screen({x, y, 0}, screen); };
        if (!down) {
            Vec3 p = engine.find("Pezzo 19")->world_position();
            engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, at(p.x, p.y)));
            down = true;
        } else if (frame % 120 == 119) {
            engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, at(0, 0)));
            down = false;
        } else {
            float t = float(frame % 120) / 120.f;
            engine.input().push(
                InputEvent::pointer_event(InputEvent::Type::PointerMove, at(-2 + 10 * t, -3)));
        }
        ++frame;
        engine.step(1.0 / 60);
    }
};

void BM_WorldFrameHeadless(benchmark::State& state) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    build_world(engine);
    Finger finger{engine};
    for (int i = 0; i < 120; ++i)
        finger.step();
    for (auto _ : state)
        finger.step();
    state.counters["contacts"] = double(engine.find("Busta")->get<Bag>()->entered);
}
BENCHMARK(BM_WorldFrameHeadless)->Unit(benchmark::kMicrosecond);

// Arguments: 0 = the frame painted by the software renderer (what a software-rendered window shows), 1 = and
// read back as an RGBA picture (what a screenshot or a recorded frame costs).
void BM_WorldFrameSoftware(benchmark::State& state) {
    std::unique_ptr<SdlBackend> backend = open_headless_backend(state, 1920, 1080);
    if (!backend)
        return;
    NullAudioDevice audio;
    Engine engine(*backend, audio);
    build_world(engine);
    Finger finger{engine};
    for (int i = 0; i < 120; ++i)
        finger.step();
    // A game that has been running: pictures, glyphs and the copies at drawn sizes are in place.
    for (int i = 0; i < 60; ++i) {
        finger.step();
        backend->render_offscreen(engine.build_draw_list());
    }
    const bool read_back = state.range(0) != 0;
    std::size_t commands = 0;
    for (auto _ : state) {
        finger.step();
        DrawList list = engine.build_draw_list();
        commands = list.commands.size();
        if (read_back) {
            auto img = backend->render_offscreen(list);
            benchmark::DoNotOptimize(img);
        } else {
            benchmark::DoNotOptimize(backend->paint_offscreen(list));
        }
    }
    state.counters["commands"] = double(commands);
}
BENCHMARK(BM_WorldFrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
