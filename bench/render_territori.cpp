// The territories exercise: the pin's tip against the 42 outlines of the European map, as the trigger pass
// tests it once a frame (the tip's circle against each outline's bounds, then the few outlines near it ring
// by ring), and one software-rendered frame at 1920 x 1080 of the exercise on the European map with the pin
// dragged across it (the engine's step with the pin following the finger, the tip's touches and the
// highlights, then the draw list painted by SDL's software renderer).

#include "bench_sdl.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/render/null_backend.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/services.h"
#include "subjects/territori/dati_mappa.h"
#include "subjects/territori/gestore_riconosci_i_territori.h"
#include "subjects/territori/pin.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace nubio {
namespace {

void BM_TerritoriPuntaControLeNazioni(benchmark::State& state) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    Result<territori::DatiMappa> mappa = territori::CaricaMappa("II");
    if (!mappa) {
        state.SkipWithError(mappa.error().c_str());
        return;
    }
    std::vector<Collider*> contorni;
    for (const auto& t : mappa->territori) {
        auto* c = engine.create_object(t.nome)->add<Collider>();
        c->set_rings(t.anelli);
        contorni.push_back(c);
    }
    Object* punta = engine.create_object("Punta");
    auto* cerchio = punta->add<Collider>();
    cerchio->shape = Collider::Shape::Circle;
    cerchio->radius = 0.03f;
    cerchio->is_trigger = true;
    // The tip walks a slow loop over central Europe, crossing borders.
    int passo = 0, toccati = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(passo++) * 0.01f;
        punta->transform().position = {-2.5f + 1.8f * std::cos(a), -0.8f + 1.2f * std::sin(a * 1.3f), 0};
        const WorldShape s = cerchio->world_shape();
        toccati = 0;
        for (Collider* c : contorni)
            toccati += Physics::overlap(s, c->world_shape());
        benchmark::DoNotOptimize(toccati);
    }
    state.counters["outlines"] = double(contorni.size());
}
BENCHMARK(BM_TerritoriPuntaControLeNazioni)->Unit(benchmark::kMicrosecond);

void BM_TerritoriFrameSoftware(benchmark::State& state) {
    FakeServices fakes;
    std::unique_ptr<SdlBackend> backend = open_headless_backend(state, 1920, 1080);
    if (!backend)
        return;
    NullAudioDevice audio;
    Engine engine(*backend, audio);
    engine.scenes().add("RiconosciITerritori", &GestoreRiconosciITerritori::Costruisci);
    engine.scenes().add("RiconosciITerritoriParametri", [](Engine&, Object&) {});
    JsonParametri::Crea(engine, {{"prompt", "1"}, {"territori", "Tutte"}, {"classe", "1"}});
    engine.load_scene("RiconosciITerritori");
    for (int i = 0; i < 180; ++i) // the first reset step: the pin takes presses
        engine.step(1.0 / 60);
    Object* pin = engine.find("pin");
    Camera* cam = Camera::main(engine);
    const Vec2 schermo = engine.screen_size();
    auto at = [&](float x, float y) { return cam->world_to_screen({x, y, 0}, schermo); };
    const Vec3 casa = pin->world_position();
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, at(casa.x, casa.y + 0.18f)));
    engine.step(1.0 / 60);
    int passo = 0;
    auto muovi = [&] {
        const float a = static_cast<float>(passo++) * 0.02f;
        engine.input().push(InputEvent::pointer_event(
            InputEvent::Type::PointerMove, at(-2.5f + 2.5f * std::cos(a), -1.5f + 1.5f * std::sin(a))));
        engine.step(1.0 / 60);
    };
    for (int i = 0; i < 60; ++i) {
        muovi();
        (void)backend->render_offscreen(engine.build_draw_list());
    }
    std::size_t comandi = 0;
    for (auto _ : state) {
        muovi();
        DrawList list = engine.build_draw_list();
        comandi = list.commands.size();
        benchmark::DoNotOptimize(backend->paint_offscreen(list));
    }
    state.counters["commands"] = double(comandi);
    state.counters["held"] = pin->get<Pin>()->trascina ? 1 : 0;
}
BENCHMARK(BM_TerritoriFrameSoftware)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
