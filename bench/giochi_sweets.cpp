// A frame of Sweets at its largest level (70 sweets bobbing, every sweet's trail recording as if flying, the
// detector held and swept over the matrix with its looping sound re-pitched every frame): one headless step,
// and the same state drawn at 1920 x 1080 by the software renderer (the draw list built and rendered off
// screen). Goals: headless under 0.2 ms, software frame under 8 ms.

#include "bench_sdl.h"

#include "engine/engine.h"
#include "engine/render/null_backend.h"
#include "engine/world/camera.h"
#include "engine/world/line.h"
#include "games/funzione_esecutiva/sweets/gestore_sweets.h"
#include "shell/esercizio/json_parametri.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace nubio {
namespace {

constexpr double kDt = 1.0 / 60;

// Opens Sweets at level 3 and waits for its first trial; every sweet's trail on, the detector held.
GestoreSweets* Prepara(Engine& engine) {
    engine.scenes().add("Sweets", [](Engine& e, Object& root) { GestoreSweets::Costruisci(e, root); });
    engine.scenes().add("FunzioneEsecutiva", [](Engine&, Object&) {});
    JsonParametri::Crea(
        engine,
        {{"difficoltà", "3"}, {"prompt", "1"}, {"quantità", "99"}, {"valueDropDownGiocoScelto", "1"}});
    engine.load_scene("Sweets");
    auto* g = engine.find("GestoreSweets")->get<GestoreSweets>();
    for (int i = 0; i < 200 && !(g->ProvaAperta() && g->treazioneattivo); ++i)
        engine.step(kDt);
    Object* m = g->step[3];
    for (std::size_t i = 0; i < m->child_count(); ++i)
        if (auto* t = m->child(i)->get<Trail>())
            t->enabled = true;
    Object* sat = engine.find("SatelliteDetector");
    const Vec2 p = Camera::main(engine)->world_to_screen(sat->world_position(), engine.screen_size());
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p));
    engine.step(kDt);
    return g;
}

// Sweeps the held detector on a circle over the matrix.
void Muovi(Engine& engine, int frame) {
    const double a = frame * 0.05;
    const Vec3 w{static_cast<float>(-2.5 + 4 * std::cos(a)), static_cast<float>(3 * std::sin(a)), 0};
    engine.input().push(InputEvent::pointer_event(
        InputEvent::Type::PointerMove, Camera::main(engine)->world_to_screen(w, engine.screen_size())));
}

void BM_SweetsFrameHeadless(benchmark::State& state) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    GestoreSweets* g = Prepara(engine);
    int frame = 0;
    for (auto _ : state) {
        Muovi(engine, ++frame);
        engine.step(kDt);
    }
    state.counters["cells"] = double(g->step[3]->child_count());
}
BENCHMARK(BM_SweetsFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_SweetsFrameSoftware(benchmark::State& state) {
    std::unique_ptr<SdlBackend> backend = open_headless_backend(state, 1920, 1080);
    if (!backend)
        return;
    NullAudioDevice audio;
    Engine engine(*backend, audio);
    Prepara(engine);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Muovi(engine, ++frame);
        engine.step(kDt);
        state.ResumeTiming();
        auto img = backend->render_offscreen(engine.build_draw_list());
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_SweetsFrameSoftware)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
