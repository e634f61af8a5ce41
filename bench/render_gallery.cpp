// Cost of one software-rendered 1920 x 1080 frame of the gallery screen, the draw list built once
// (steady state: pictures and text runs are already in the painter's caches, as in a running app).

#include "bench_sdl.h"

#include "app/galleria/gestore_galleria.h"
#include "engine/engine.h"

#include <benchmark/benchmark.h>

namespace nubio {
namespace {

struct GalleryScene {
    explicit GalleryScene(benchmark::State& state) {
        backend = open_headless_backend(state, 1920, 1080);
        if (!backend)
            return;
        engine = std::make_unique<Engine>(*backend, audio);
        register_galleria(engine->scenes());
        engine->load_scene("Galleria");
        for (int i = 0; i < 30; ++i)
            engine->step(1.0 / 60);
        engine->rebuild_layout();
        list = engine->build_draw_list();
    }
    NullAudioDevice audio;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
    DrawList list;
};

void BM_GalleryFrameSoftware(benchmark::State& state) {
    GalleryScene scene(state);
    if (!scene.backend)
        return;
    for (auto _ : state) {
        auto img = scene.backend->render_offscreen(scene.list);
        benchmark::DoNotOptimize(img);
    }
    state.counters["commands"] = double(scene.list.commands.size());
}
BENCHMARK(BM_GalleryFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_GalleryFrameWithDrawList(benchmark::State& state) {
    GalleryScene scene(state);
    if (!scene.backend)
        return;
    for (auto _ : state) {
        DrawList list = scene.engine->build_draw_list();
        auto img = scene.backend->render_offscreen(list);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_GalleryFrameWithDrawList)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
