// What a screen where nothing moves costs, in cores, in a real window: the loop runs as the app's does
// (frames paced at 60 per second, the clock advanced by the time that really passed) for a few seconds after
// the screen has settled, and the process's CPU time (every thread, the graphics driver's too) is divided by
// the time that passed. Needs an X display: run it under `xvfb-run -a -s "-screen 0 1920x1080x24"`.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/render/sdl_entry.h"
#include "shell/accesso/registra_accesso.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/model/studente.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/services.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace nubio {
namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string DieciStudenti() {
    const char* nomi[] = {"Marco",  "Anna",   "Luca",   "Giulia", "Sofia",
                          "Matteo", "Chiara", "Davide", "Bea",    "Ugo"};
    std::vector<Studente> studenti;
    for (int i = 0; i < 10; ++i) {
        Studente s;
        s.Id = std::to_string(100 + i);
        s.Nome = nomi[i];
        s.Cognome = "Rossi";
        s.Sesso = i % 3;
        s.Data_n = "0" + std::to_string(1 + i % 9) + "/03/2016";
        studenti.push_back(s);
    }
    return ListaStudentiToStored(studenti);
}

// Opens the scene in a real window, lets it settle, then runs the loop for the measured seconds.
void Idle(benchmark::State& state, const char* scena) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return;
    }
    FakeServices fakes;
    auto& s = fakes.plain_settings();
    (void)s.set_text("nomeUtente", "Maria");
    (void)s.set_text("cognomeUtente", "Rossi");
    (void)s.set_text("emailUtente", "maria.rossi@scuola.it");
    (void)s.set_text("listaStudenti", DieciStudenti());
    (void)s.set_text("listaClassi", "[]");
    (void)s.set_int("Loading", 0);
    SdlBackendOptions o;
    o.width = 1280;
    o.height = 720;
    auto backend = create_sdl_backend(o);
    if (!backend) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    NullAudioDevice audio;
    Engine engine(**backend, audio);
    RegistraAccesso(engine.scenes());
    RegistraInterfaccia(engine.scenes());
    engine.load_scene(scena);
    auto run = [&](double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int frames = 0;
        while (std::chrono::steady_clock::now() < end) {
            double real = (*backend)->pace_frame(engine.target_frame_rate());
            engine.step(real > 0 && real < 0.25 ? real : 1.0 / 60);
            ++frames;
        }
        return frames;
    };
    run(1.5);
    const double seconds = 4;
    for (auto _ : state) {
        double cpu0 = CpuSeconds();
        auto t0 = std::chrono::steady_clock::now();
        int frames = run(seconds);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double cpu = CpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        state.counters["cores"] = cpu / wall;
        state.counters["frames_per_s"] = frames / wall;
    }
}

void BM_IdleMainScreen(benchmark::State& state) {
    Idle(state, "Interfaccia");
}
BENCHMARK(BM_IdleMainScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The access screen is not still: its promotional cards change every few seconds.
void BM_AccessScreenWithItsCarousel(benchmark::State& state) {
    Idle(state, "Accesso");
}
BENCHMARK(BM_AccessScreenWithItsCarousel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
