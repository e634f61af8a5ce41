// One list build of the sentence corrector per error type over the whole shipped sentence table: the
// eligibility test on every sentence, then the wrong version of every eligible one (one error each, the
// default). The set-up panel runs this on the main loop after every change of a control; the goal is under
// 20 ms per type.
#include "grammar/estrazione.h"
#include "grammar/generatore_errori.h"
#include "shell/content/frasi.h"
#include "shell/content/table_assets.h"
#include "shell/platform/random.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace nubio;

const std::vector<Frasi::Riga>& Righe() {
    static const std::vector<Frasi::Riga> righe = [] {
        const TableAssets::Text t = TableAssets::Read("Frasi", NUBIO_TABLES_DIR);
        if (!t.ok()) {
            std::cerr << t.error << '\n';
            std::exit(1);
        }
        Frasi tabella;
        tabella.Load(t.text);
        return tabella.GetRowList();
    }();
    return righe;
}

struct Tipo {
    int contenuto;
    int tipo;
};

constexpr Tipo kTipi[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                          {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}};

ImpostazioniErrori Impostazioni(const benchmark::State& state) {
    ImpostazioniErrori i;
    i.contenuto = kTipi[state.range(0)].contenuto;
    i.tipoErrore = kTipi[state.range(0)].tipo;
    return i;
}

void Etichetta(benchmark::State& state, std::size_t ammesse) {
    const ImpostazioniErrori i = Impostazioni(state);
    state.SetLabel(std::string(TestoTipo(*TipoDa(i.contenuto, i.tipoErrore))) + " (" +
                   std::to_string(ammesse) + " of " + std::to_string(Righe().size()) + ")");
}

// The rows that pass FiltraFrase, as the set-up panel's listaFiltrata.
std::vector<Frasi::Riga> Filtra(const GeneratoreErrori& generatore, const ImpostazioniErrori& imp) {
    std::vector<Frasi::Riga> filtrata;
    for (const Frasi::Riga& r : Righe()) {
        if (generatore.FiltraFrase(r.frase, imp)) {
            filtrata.push_back(r);
        }
    }
    return filtrata;
}

// Eligibility only: FiltraFrase over every sentence.
void BM_FiltraFrase(benchmark::State& state) {
    const ImpostazioniErrori imp = Impostazioni(state);
    SeededRandomSource fonte(1);
    const GeneratoreErrori generatore(NuovaEstrazione(fonte));
    std::size_t ammesse = 0;
    for (auto _ : state) {
        const std::vector<Frasi::Riga> filtrata = Filtra(generatore, imp);
        ammesse = filtrata.size();
        benchmark::DoNotOptimize(filtrata.data());
    }
    Etichetta(state, ammesse);
}
BENCHMARK(BM_FiltraFrase)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// The whole list build: eligibility over the table, then generation over the eligible sentences.
void BM_FiltraEGenera(benchmark::State& state) {
    const ImpostazioniErrori imp = Impostazioni(state);
    SeededRandomSource fonte(1);
    const GeneratoreErrori generatore(NuovaEstrazione(fonte));
    std::size_t generate = 0;
    for (auto _ : state) {
        std::vector<Frasi::Riga> filtrata = Filtra(generatore, imp);
        const std::vector<FraseGenerata> modificata = generatore.ApplicaFiltri(filtrata, imp);
        generate = modificata.size();
        benchmark::DoNotOptimize(modificata.data());
    }
    Etichetta(state, generate);
}
BENCHMARK(BM_FiltraEGenera)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
