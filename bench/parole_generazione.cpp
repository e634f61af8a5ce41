// The list builder of the tachistoscope and the writing exercise on the shipped word and syllable tables,
// headless on the platform fakes. Each screen iteration runs the generation (or the content switch) and the
// frame that destroys the old rows and lays out the new ones. The double-consonant build runs once per screen
// on a worker; its cost is measured alone, with the copy of the columns it is given.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/null_backend.h"
#include "engine/ui/dropdown.h"
#include "shell/content/forme.h"
#include "shell/content/table_assets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "wordexercises/costruttore_lista.h"
#include "wordexercises/generatore_non_parole.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/registra_parole.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>

namespace nubio {
namespace {

void CaricaTabelle() {
    if (GestoreInterfaccia::tabella.NumRows() == 0) {
        GestoreInterfaccia::tabella.Load(TableAssets::Read("Tabella").text);
        GestoreInterfaccia::sillaba.Load(TableAssets::Read("Sillabe").text);
    }
}

struct Schermo {
    explicit Schermo(const char* scena) {
        CaricaTabelle();
        RegistraParole(engine.scenes());
        (void)fakes.plain_settings().set_int("istruzioni", 1);
        engine.load_scene(scena);
        engine.step(1.0 / 60);
        gestore =
            engine.find_any(std::string(scena) == "Dorurir" ? "GestoreDorurir" : "GestoreTachistoscopio")
                ->get<GestoreParole>();
    }
    void Contenuto(TipoContenuto tipo) {
        gestore->contenutoDellaLista->get<Dropdown>()->set_value_without_notify(static_cast<int>(tipo));
    }
    // One generation and the frame that lays its rows out; the pair build waits on its worker.
    void Genera() {
        gestore->start_sequence(gestore->GeneraLista(), "GeneraLista");
        do
            engine.step(1.0 / 60);
        while (gestore->LavoroInCorso());
    }
    int Righe() const { return gestore->NumeroRighe(); }
    FakeServices fakes;
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    GestoreParole* gestore = nullptr;
};

void Generazione(benchmark::State& state, const char* scena, TipoContenuto tipo) {
    Schermo s(scena);
    s.Contenuto(tipo);
    s.Genera(); // the first one may shuffle the shared table or build the pairs
    for (auto _ : state)
        s.Genera();
    if (s.Righe() == 0)
        state.SkipWithError("no rows");
    state.counters["candidates"] = double(s.gestore->costruttore->Dimensione(tipo));
    state.counters["rows"] = s.Righe();
}

void BM_ParoleTachistoscopio(benchmark::State& state) {
    Generazione(state, "Tachistoscopio", TipoContenuto::Parole);
}
void BM_ParoleDorurir(benchmark::State& state) {
    Generazione(state, "Dorurir", TipoContenuto::Parole);
}
void BM_SillabeTachistoscopio(benchmark::State& state) {
    Generazione(state, "Tachistoscopio", TipoContenuto::Sillabe);
}
void BM_CoppieDoppieTutteTachistoscopio(benchmark::State& state) {
    Generazione(state, "Tachistoscopio", TipoContenuto::CoppieMinime);
}
void BM_NonParoleTachistoscopio(benchmark::State& state) {
    Generazione(state, "Tachistoscopio", TipoContenuto::NonParole);
}
BENCHMARK(BM_ParoleTachistoscopio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParoleDorurir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SillabeTachistoscopio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoppieDoppieTutteTachistoscopio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NonParoleTachistoscopio)->Unit(benchmark::kMillisecond);

// The first double-consonant build of a screen: the columns copied for the worker, the groups built there.
void BM_CostruzioneDoppie(benchmark::State& state) {
    CaricaTabelle();
    const auto& righe = GestoreInterfaccia::tabella.GetRowList();
    std::size_t coppie = 0;
    for (auto _ : state) {
        std::vector<Tabella::Riga> copia;
        for (const Tabella::Riga& r : righe)
            if (!r.senza_doppia.empty()) {
                copia.emplace_back();
                copia.back().parola = r.parola;
                copia.back().senza_doppia = r.senza_doppia;
            }
        auto gruppi = Tabella::GruppiCoppieMinimeDoppie(copia);
        coppie = Tabella::AssegnaGruppiDoppie(std::move(gruppi)).size();
        benchmark::DoNotOptimize(coppie);
    }
    state.counters["pairs"] = double(coppie);
}
BENCHMARK(BM_CostruzioneDoppie)->Unit(benchmark::kMillisecond);

// A phoneme-swap build (p/b) on the worker's copy of the two columns it reads.
void BM_CostruzioneFonemi(benchmark::State& state) {
    CaricaTabelle();
    const auto& righe = GestoreInterfaccia::tabella.GetRowList();
    std::size_t coppie = 0;
    for (auto _ : state) {
        std::vector<Tabella::Riga> copia(righe.size());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            copia[i].parola = righe[i].parola;
            copia[i].fonologia = righe[i].fonologia;
        }
        coppie = Tabella::CoppieMinimeFonemi(copia, "p", "b").size();
        benchmark::DoNotOptimize(coppie);
    }
    state.counters["pairs"] = double(coppie);
}
BENCHMARK(BM_CostruzioneFonemi)->Unit(benchmark::kMillisecond);

// A full regeneration of 99 non-words, as the screen makes it: the copy of the word texts made for the
// worker, then the non-words, each checked against the table and the shared forms list (read once, before
// the timing). Ranges: 2..3 on the tachistoscope, 5..5 within the writing exercise's ten letters.
void NonParole99(benchmark::State& state, int minimo, int massimo, int lettere) {
    CaricaTabelle();
    const std::shared_ptr<const Forme> forme = Forme::Condivise();
    RandomGenerator g(42);
    const PickIndex pick = [&g](int n) { return static_cast<int>(g.uniform_int(0, n - 1)); };
    std::size_t fatte = 0;
    for (auto _ : state) {
        std::unordered_set<std::string> parole;
        parole.reserve(GestoreInterfaccia::tabella.GetRowList().size());
        for (const auto& r : GestoreInterfaccia::tabella.GetRowList())
            parole.insert(r.parola);
        GeneratoreNonParole gen(GestoreInterfaccia::sillaba.GetRowList(), std::move(parole),
                                {.minimo = minimo, .massimo = massimo, .lettereMassime = lettere}, forme);
        fatte = gen.Molte(99, pick).size();
        benchmark::DoNotOptimize(fatte);
    }
    if (fatte != 99)
        state.SkipWithError("fewer than 99 non-words");
    state.counters["non_words"] = double(fatte);
    state.counters["forms"] = double(forme->Numero());
}
void BM_NonParole99(benchmark::State& state) {
    NonParole99(state, 2, 3, 0);
}
void BM_NonParole99CinqueSillabeScrittura(benchmark::State& state) {
    NonParole99(state, 5, 5, 10);
}
BENCHMARK(BM_NonParole99)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NonParole99CinqueSillabeScrittura)->Unit(benchmark::kMillisecond);

// Reading the forms list from its file (once per process, on the first non-word list).
void BM_LetturaForme(benchmark::State& state) {
    std::size_t n = 0;
    for (auto _ : state) {
        n = Forme::DaFile(TableAssets::DefaultFolder() / "Forme.txt")->Numero();
        benchmark::DoNotOptimize(n);
    }
    state.counters["forms"] = double(n);
}
BENCHMARK(BM_LetturaForme)->Unit(benchmark::kMillisecond);

// A word list alone, without a screen: the whole lexicon filtered by the writing exercise's rules for 1..3
// syllables.
void BM_ListaParole(benchmark::State& state) {
    CaricaTabelle();
    std::vector<Tabella::Riga> righe = GestoreInterfaccia::tabella.GetRowList();
    std::vector<Sillabe::Riga> sillabe = GestoreInterfaccia::sillaba.GetRowList();
    RandomGenerator g(7);
    CostruttoreLista c(righe, sillabe, [&g](int n) { return static_cast<int>(g.uniform_int(0, n - 1)); });
    FiltriParole f;
    f.da = 1;
    f.a = 3;
    for (auto _ : state) {
        c.GeneraParole(f, kVariantiDorurir);
        benchmark::DoNotOptimize(c.Dimensione(TipoContenuto::Parole));
    }
    state.counters["candidates"] = double(c.Dimensione(TipoContenuto::Parole));
}
BENCHMARK(BM_ListaParole)->Unit(benchmark::kMillisecond);

// The content-type switch, words to syllables and back, each with its rows rebuilt.
void BM_CambioContenuto(benchmark::State& state) {
    Schermo s("Tachistoscopio");
    bool sillabe = false;
    for (auto _ : state) {
        sillabe = !sillabe;
        s.Contenuto(sillabe ? TipoContenuto::Sillabe : TipoContenuto::Parole);
        s.gestore->AdattaContenutoDellaLista();
        s.engine.step(1.0 / 60);
    }
    if (s.Righe() == 0)
        state.SkipWithError("no rows");
}
BENCHMARK(BM_CambioContenuto)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nubio

BENCHMARK_MAIN();
