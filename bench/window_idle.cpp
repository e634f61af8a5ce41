// What a screen where nothing moves costs, in cores, in a real window: the loop runs as the app's does
// (frames paced at 60 per second or, while nothing moves, asleep in the event queue until the next timed
// step; the clock advanced by the time that really passed) for a few seconds after
// the screen has settled, and the process's CPU time (every thread, the graphics driver's too) is divided by
// the time that passed. Needs an X display: run it under `xvfb-run -a -s "-screen 0 1920x1080x24"`.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/render/sdl/sdl_backend.h"
#include "games/registra_giochi.h"
#include "shell/accesso/registra_accesso.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/model/studente.h"
#include "shell/platform/media/media_services.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/services.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace nubio {
namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string Studenti(int quanti) {
    const char* nomi[] = {"Marco",  "Anna",   "Luca",   "Giulia", "Sofia",
                          "Matteo", "Chiara", "Davide", "Bea",    "Ugo"};
    std::vector<Studente> studenti;
    for (int i = 0; i < quanti; ++i) {
        Studente s;
        s.Id = std::to_string(100 + i);
        s.Nome = nomi[i % 10];
        s.Cognome = "Rossi";
        s.Sesso = i % 3;
        s.Data_n = "0" + std::to_string(1 + i % 9) + "/03/2016";
        studenti.push_back(s);
    }
    return ListaStudentiToStored(studenti);
}

long PeakResidentKib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Opens the scene in a real window, lets it settle, then runs the loop for the measured seconds.
void Idle(benchmark::State& state, const char* scena, int studenti = 10) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return;
    }
    FakeServices fakes;
    auto& s = fakes.plain_settings();
    (void)s.set_text("nomeUtente", "Maria");
    (void)s.set_text("cognomeUtente", "Rossi");
    (void)s.set_text("emailUtente", "maria.rossi@scuola.it");
    (void)s.set_text("listaStudenti", Studenti(studenti));
    (void)s.set_text("listaClassi", "[]");
    (void)s.set_int("Loading", 0);
    SdlBackendOptions o;
    o.width = 1280;
    o.height = 720;
    auto backend = SdlBackend::open(o);
    if (!backend) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    NullAudioDevice audio;
    LinuxMedia media; // the preview videos play through FFmpeg as in the app
    Engine engine(**backend, audio);
    RegistraAccesso(engine.scenes());
    RegistraInterfaccia(engine.scenes());
    RegistraGiochi(engine.scenes());
    engine.load_scene(scena);
    auto run = [&](double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
            engine.step_paced();
    };
    run(1.5);
    const double seconds = 4;
    for (auto _ : state) {
        double cpu0 = CpuSeconds();
        const std::uint64_t frames0 = (*backend)->frames_presented();
        auto t0 = std::chrono::steady_clock::now();
        run(seconds);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double cpu = CpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        state.counters["cores"] = cpu / wall;
        state.counters["frames_presented_per_s"] = double((*backend)->frames_presented() - frames0) / wall;
        state.counters["peak_MiB"] = double(PeakResidentKib()) / 1024;
    }
}

// The main screen with 10, 30, 300 and 3,000 students (run one size per process for its peak memory:
// --benchmark_filter=BM_IdleMainScreen/3000).
void BM_IdleMainScreen(benchmark::State& state) {
    Idle(state, "Interfaccia", int(state.range(0)));
}
BENCHMARK(BM_IdleMainScreen)
    ->Arg(10)
    ->Arg(30)
    ->Arg(300)
    ->Arg(3000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A parameter screen whose preview video plays.
void BM_ParameterScreenWithItsPreview(benchmark::State& state) {
    Idle(state, "Counting");
}
BENCHMARK(BM_ParameterScreenWithItsPreview)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The access screen is not still: its promotional cards change every few seconds.
void BM_AccessScreenWithItsCarousel(benchmark::State& state) {
    Idle(state, "Accesso");
}
BENCHMARK(BM_AccessScreenWithItsCarousel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
