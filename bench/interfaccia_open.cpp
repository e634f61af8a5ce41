// Opening "Interfaccia" headless on the platform fakes with a teacher of 300 students: after a login (the 21
// shipped tables parsed in the opening frame, then the grid built and laid out) and on a return from a menu
// (no table load, the grid alone). Each iteration runs the opening frame and the grid's second frame.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/null_backend.h"
#include "engine/ui/virtual_grid.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/model/studente.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/services.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace nubio {
namespace {

std::string TrecentoStudenti() {
    std::vector<Studente> studenti;
    const char* nomi[] = {"Marco", "Anna", "Luca", "Giulia", "Sofia", "Matteo", "Chiara", "Davide"};
    const char* cognomi[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci"};
    for (int i = 0; i < 300; ++i) {
        Studente s;
        s.Id = std::to_string(1000 + i);
        s.Nome = nomi[i % 8];
        s.Cognome = cognomi[i % 7];
        s.Sesso = i % 3;
        s.Data_n = i % 10 == 0 ? ""
                               : std::to_string(10 + i % 18) + "/0" + std::to_string(1 + i % 9) + "/201" +
                                     std::to_string(i % 8);
        studenti.push_back(s);
    }
    return ListaStudentiToStored(studenti);
}

struct Schermo {
    Schermo() {
        RegistraInterfaccia(engine.scenes());
        auto& s = fakes.plain_settings();
        (void)s.set_text("nomeUtente", "Maria");
        (void)s.set_text("cognomeUtente", "Rossi");
        (void)s.set_text("emailUtente", "maria.rossi@scuola.it");
        (void)s.set_text("listaStudenti", TrecentoStudenti());
        (void)s.set_text("listaClassi", "[]");
    }
    // Loads the scene and runs its opening frame and the grid's second frame.
    void Apri(bool dopoLogin) {
        (void)fakes.plain_settings().set_int("Loading", dopoLogin ? 1 : 0);
        engine.load_scene("Interfaccia");
        engine.step(1.0 / 60);
        engine.step(1.0 / 60);
    }
    FakeServices fakes;
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
};

// Students in the grid (it makes tiles only for the rows in view).
int Schede(Engine& engine) {
    Object* griglia = engine.scene_root().find_descendant("contentStudenti");
    VirtualGrid* g = griglia ? griglia->get<VirtualGrid>() : nullptr;
    return g ? g->count() : 0;
}

void BM_InterfacciaDopoLogin(benchmark::State& state) {
    Schermo schermo;
    for (auto _ : state)
        schermo.Apri(true);
    if (Schede(schermo.engine) != 300 || GestoreInterfaccia::tabella.NumRows() == 0)
        state.SkipWithError("the grid or the tables did not load");
    state.counters["students"] = double(Schede(schermo.engine));
    state.counters["word_rows"] = double(GestoreInterfaccia::tabella.NumRows());
}
BENCHMARK(BM_InterfacciaDopoLogin)->Unit(benchmark::kMillisecond);

void BM_InterfacciaRitornoDaMenu(benchmark::State& state) {
    Schermo schermo;
    schermo.Apri(true);
    for (auto _ : state)
        schermo.Apri(false);
    if (Schede(schermo.engine) != 300)
        state.SkipWithError("the grid did not build");
}
BENCHMARK(BM_InterfacciaRitornoDaMenu)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
