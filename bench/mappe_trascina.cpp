// A frame of the concept-map editor while one node is dragged, on a map of 200 nodes and 300 links (every
// link labelled, the dragged node with six of them): one headless step, and the same state drawn at
// 1920 x 1080 by the software renderer. Goals: headless under 1 ms, software frame under 8 ms. Measured here:
// headless 0.15 ms; software about 550 ms before the painter kept the frame after the turned A4 sheet (SDL's
// software renderer turned the whole 2480 x 3508 picture's copy again on every frame: about 500 ms of it),
// about 150 ms after, most of it now the 300 lines with their plates.
// The same map printed: the page from the press to the request (the capture through the print camera drawn
// off screen by the software renderer, the RGB PNG, the base64), landscape. Goal: under 1 s.

#include "bench_sdl.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render/null_backend.h"
#include "engine/world/camera.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/mappe_layout.h"
#include "teachertools/mappe/nodo.h"
#include "teachertools/mappe/pagina_stampa.h"
#include "teachertools/mappe/regole_mappe.h"
#include "teachertools/mappe/regole_stampa.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace nubio {
namespace {

constexpr double kDt = 1.0 / 60;

// Opens the editor on a landscape sheet with 200 nodes on a 20 x 10 grid and 300 labelled links, then presses
// the node in the middle of the view.
GestoreMappeConcettuali* Prepara(Engine& engine) {
    engine.scenes().add("MappeConcettuali", [](Engine& e, Object& root) {
        mappe_layout::CostruisciScena(e, root)->add<GestoreMappeConcettuali>();
    });
    engine.load_scene("MappeConcettuali");
    engine.step(kDt);
    auto* g = engine.find("GestoreMappeConcettuali")->get<GestoreMappeConcettuali>();
    g->orientamento = "Orizzontale";
    g->stileNodo = "Arrotondato";
    g->ScenaMenu->set_active(false);
    g->ScenaModificaMappa->set_active(true);
    g->InitializeCamera();
    std::vector<Object*> nodi;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 20; ++c)
            nodi.push_back(g->CreaNodo({-1650.f + c * 170, 1100.f - r * 230},
                                       mappe::ColorePalette((r + c) % 5),
                                       "Nodo " + std::to_string(r * 20 + c), {400, 200}));
    for (int i = 0; i < 300; ++i)
        g->CreaCollegamento(nodi[static_cast<std::size_t>(i % 200)],
                            nodi[static_cast<std::size_t>((i * 7 + 1) % 200)], "causa");
    engine.step(kDt);
    engine.step(kDt);
    return g;
}

// Presses the node nearest the view's centre and gives where the drag starts.
Vec2 Premi(Engine& engine) {
    const Vec2 p = engine.screen_size() * 0.5f;
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p));
    engine.step(kDt);
    return p;
}

void Muovi(Engine& engine, Vec2 inizio, int frame) {
    const float a = static_cast<float>(frame) * 0.05f;
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerMove,
                                                  inizio + Vec2{80 * std::cos(a), 60 * std::sin(a)}));
}

void BM_MappaTrascinaNodoHeadless(benchmark::State& state) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    GestoreMappeConcettuali* g = Prepara(engine);
    const Vec2 inizio = Premi(engine);
    int frame = 0;
    for (auto _ : state) {
        Muovi(engine, inizio, ++frame);
        engine.step(kDt);
    }
    state.counters["nodi"] = double(g->ListaNodiTransform->child_count());
    state.counters["collegamenti"] = double(g->ListaCollegamenti.size());
    state.counters["selezionato"] = g->ElementoSelezionato ? 1 : 0;
}
BENCHMARK(BM_MappaTrascinaNodoHeadless)->Unit(benchmark::kMicrosecond);

void BM_MappaTrascinaNodoSoftware(benchmark::State& state) {
    std::unique_ptr<SdlBackend> backend = open_headless_backend(state, 1920, 1080);
    if (!backend)
        return;
    NullAudioDevice audio;
    Engine engine(*backend, audio);
    Prepara(engine);
    const Vec2 inizio = Premi(engine);
    int frame = 0;
    for (auto _ : state) {
        Muovi(engine, inizio, ++frame);
        engine.step(kDt);
        auto img = backend->render_offscreen(engine.build_draw_list());
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_MappaTrascinaNodoSoftware)->Unit(benchmark::kMillisecond);

void BM_MappaStampaPagina(benchmark::State& state) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    GestoreMappeConcettuali* g = Prepara(engine);
    const mappe::FormatoPagina formato = mappe::FormatoStampa("Orizzontale");
    Camera* camera = g->CameraSave->get<Camera>();
    camera->orthographic_size = formato.dimensioneOrtografica;
    std::size_t png = 0, base64 = 0;
    for (auto _ : state) {
        g->SitobarOrizzontale->set_active(true);
        auto pagina = CatturaPagina(engine, *camera, formato);
        g->SitobarOrizzontale->set_active(false);
        if (!pagina) {
            state.SkipWithError(pagina.error().c_str());
            return;
        }
        png = pagina->png.size();
        base64 = pagina->base64.size();
        benchmark::DoNotOptimize(pagina);
    }
    state.counters["png_byte"] = double(png);
    state.counters["base64_caratteri"] = double(base64);
}
BENCHMARK(BM_MappaStampaPagina)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
