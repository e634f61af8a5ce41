// Cost of one software-rendered 1920 x 1080 frame of the main screen with a teacher of 300 students (the
// grid scrolled to its top), on the platform fakes: the draw list alone, and the list built and painted.

#include "bench_sdl.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/model/studente.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/services.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio {
namespace {

// The same count gives the same list on each run, so timings compare like with like. Ids stay
// unique from 1000 up, while a full name comes back after 56 students, since the 8 first names and
// 7 surnames share no factor.
std::string Studenti(int quanti) {
    std::vector<Studente> studenti;
    const char* nomi[] = {"Marco", "Anna", "Luca", "Giulia", "Sofia", "Matteo", "Chiara", "Davide"};
    const char* cognomi[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci"};
    for (int i = 0; i < quanti; ++i) {
        Studente s;
        s.Id = std::to_string(1000 + i);
        s.Nome = nomi[i % 8];
        s.Cognome = cognomi[i % 7];
        s.Sesso = i % 3;
        // Days run from 10 to 27 and months from 1 to 9, so the fixed "0" and "201" prefixes keep
        // each date ten characters long and valid: i = 17 gives 27/09/2011.
        s.Data_n =
            std::to_string(10 + i % 18) + "/0" + std::to_string(1 + i % 9) + "/201" + std::to_string(i % 8);
        studenti.push_back(s);
    }
    return ListaStudentiToStored(studenti);
}

// Engine holds a reference to the backend, so backend is declared before engine and is destroyed
// after it.
struct MainScreen {
    MainScreen(benchmark::State& state, int studenti) {
        // The settings are stored before the scene loads, so that its first frame already finds
        // the students.
        auto& s = fakes.plain_settings();
        (void)s.set_text("nomeUtente", "Maria");
        (void)s.set_text("cognomeUtente", "Rossi");
        (void)s.set_text("emailUtente", "maria.rossi@scuola.it");
        (void)s.set_text("listaStudenti", Studenti(studenti));
        (void)s.set_text("listaClassi", "[]");
        (void)s.set_int("Loading", 0);
        backend = open_headless_backend(state, 1920, 1080);
        // On failure engine stays null and list empty; each benchmark tests backend before it
        // touches either.
        if (!backend)
            return;
        engine = std::make_unique<Engine>(*backend, audio);
        RegistraInterfaccia(engine->scenes());
        engine->load_scene("Interfaccia");
        // Half a second of engine time, run outside the measured loop, keeps the building of the
        // grid out of the timings.
        for (int i = 0; i < 30; ++i)
            engine->step(1.0 / 60);
        engine->rebuild_layout();
        list = engine->build_draw_list();
        (void)backend->render_offscreen(list); // the painter's caches filled, as in a running app
    }
    FakeServices fakes;
    NullAudioDevice audio;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
    DrawList list;
};

void BM_MainScreenDrawList(benchmark::State& state) {
    MainScreen scene(state, int(state.range(0)));
    if (!scene.backend)
        return;
    for (auto _ : state) {
        DrawList list = scene.engine->build_draw_list();
        benchmark::DoNotOptimize(list);
    }
    // Counted on the list built in the constructor, as the one in the loop is gone after each
    // pass.
    state.counters["commands"] = double(scene.list.commands.size());
}
// Ten times the students shows how far the cost of the list follows the size of the class.
BENCHMARK(BM_MainScreenDrawList)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_MainScreenFrameSoftware(benchmark::State& state) {
    MainScreen scene(state, int(state.range(0)));
    if (!scene.backend)
        return;
    for (auto _ : state) {
        DrawList list = scene.engine->build_draw_list();
        Status st = scene.backend->paint_offscreen(list);
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(BM_MainScreenFrameSoftware)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
