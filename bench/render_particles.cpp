// Cost of particles: the simulation of a frame on the headless engine, and a 1920 x 1080 software frame of a
// steady fountain, drawn as the engine's one batch of round dots per emitter and, for comparison, as one flat
// square sprite per particle (cheaper on the software renderer, which fills untextured squares, but square).

#include "bench_sdl.h"

#include "engine/engine.h"
#include "engine/render/null_backend.h"
#include "engine/world/camera.h"
#include "engine/world/particles.h"

#include <benchmark/benchmark.h>

namespace nubio {
namespace {

// A fountain at steady state with about `count` live particles.
ParticleEmitter* fountain(Engine& engine, int count) {
    engine.create_object("Camera")->add<Camera>();
    Object* o = engine.create_object("Fontana");
    o->transform().position = {0, -3, 0};
    auto* e = o->add<ParticleEmitter>();
    e->lifetime = 2;
    e->rate = float(count) / e->lifetime;
    e->max_particles = count * 2;
    e->start_speed = 6;
    e->spread = 60;
    e->gravity = {0, -3};
    e->start_size = 0.3f;
    e->end_size = 0.1f;
    e->start_color = Color::rgb255(255, 146, 3);
    e->end_color = Color::rgb255(18, 53, 91, 0);
    for (int i = 0; i < 150; ++i)
        engine.step(1.0 / 60);
    return e;
}

void BM_ParticlesStepHeadless(benchmark::State& state) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    ParticleEmitter* e = fountain(engine, int(state.range(0)));
    for (auto _ : state)
        engine.step(1.0 / 60);
    state.counters["live"] = double(e->particles().size());
}
BENCHMARK(BM_ParticlesStepHeadless)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ParticlesFrameSoftware(benchmark::State& state) {
    std::unique_ptr<SdlBackend> backend = open_headless_backend(state, 1920, 1080);
    if (!backend)
        return;
    NullAudioDevice audio;
    Engine engine(*backend, audio);
    ParticleEmitter* e = fountain(engine, int(state.range(0)));
    const bool as_sprites = state.range(1) != 0;
    DrawList list = engine.build_draw_list();
    if (as_sprites) {
        DrawList sprites;
        sprites.screen_size = list.screen_size;
        sprites.clear_color = list.clear_color;
        for (auto& c : list.commands)
            if (auto* p = std::get_if<DrawParticles>(&c))
                for (auto& q : p->quads) {
                    DrawSprite s;
                    s.center = q.center;
                    s.size = {q.size, q.size};
                    s.color = q.color;
                    sprites.commands.push_back(s);
                }
        list = std::move(sprites);
    }
    for (auto _ : state) {
        auto img = backend->render_offscreen(list);
        benchmark::DoNotOptimize(img);
    }
    state.counters["live"] = double(e->particles().size());
}
// Second argument: 0 = one batch per emitter (what the engine draws), 1 = one flat square sprite per
// particle.
BENCHMARK(BM_ParticlesFrameSoftware)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
