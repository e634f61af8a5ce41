// One headless frame (input, updates, sequences, animations, layout; no drawing) of a scene with
// 2,000 objects of which 500 are widgets, and the draw list a renderer would get for it.

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/render/null_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <benchmark/benchmark.h>

using namespace nubio;

namespace {
struct Spinner : Component {
    void update(double dt) override { object()->transform().rotation.z += static_cast<float>(dt) * 90; }
};

Task pulse(Object* o) {
    while (true) {
        o->set_active(!o->active_self());
        co_await wait_seconds(0.25);
    }
}

std::size_t count(const Object& o) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < o.child_count(); ++i)
        n += count(*o.child(i));
    return n;
}
struct Scene {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Scene() {
        Object* canvas = make_panel(engine.scene_root(), "Canvas", RectTransform::stretch());
        Object* grid = make_scroll_view(*canvas, "Griglia",
                                        RectTransform::at({0.5f, 0.5f}, {0, 0}, {1600, 900}), "grid");
        Object* content = scroll_content(*grid);
        // 250 buttons (each with a label: 500 objects) in a scrolling grid, and 250 more widgets around.
        for (int i = 0; i < 250; ++i)
            make_button(*content, "Cella " + std::to_string(i), RectTransform{}, std::to_string(i));
        for (int i = 0; i < 250; ++i)
            make_text(*canvas, "Etichetta " + std::to_string(i),
                      RectTransform::at({0, 0}, {float(i), float(i)}, {200, 40}),
                      "<b>Testo</b> " + std::to_string(i));
        // Plain objects up to 2,000: world objects, some spinning, some pulsed by sequences, a few animated.
        Object* world = engine.create_object("Mondo");
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Vai";
        clip->wrap = WrapMode::Loop;
        clip->add_track("", TrackProperty::PositionX, {{0, 0}, {1, 5}});
        int made = 0;
        std::size_t total = count(engine.scene_root()) - 1;
        while (total < 2000) {
            ++total;
            Object* o = world->create_child("Oggetto " + std::to_string(made));
            if (made % 10 == 0)
                o->add<Spinner>();
            if (made % 50 == 0) {
                auto* a = o->add<Animation>();
                a->add_clip(clip);
                a->play("Vai");
            }
            if (made % 100 == 0 && total < 2000) {
                o->add<Spinner>()->start_sequence(pulse(o->create_child("Lampeggia")));
                ++total;
            }
            ++made;
        }
        engine.step(1.0 / 60);
    }
};

} // namespace

static void BM_HeadlessFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        s.engine.step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(count(s.engine.scene_root()) - 1);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

static void BM_DrawList(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.engine.build_draw_list());
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
