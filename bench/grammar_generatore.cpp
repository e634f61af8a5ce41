// One list build of the sentence corrector per error type over the whole shipped sentence table: the
// eligibility test on every sentence, then the wrong version of every eligible one (one error each, the
// default), with the shipped word forms telling a change that is still a real word, as the screen does. The
// set-up panel runs this on the main loop after every change of a control; the goal is under 20 ms per
// type. The first build of the process also reads the word forms (BM_LessicoForme).
#include "grammar/estrazione.h"
#include "grammar/generatore_errori.h"
#include "grammar/lessico_forme.h"
#include "shell/content/frasi.h"
#include "shell/content/table_assets.h"
#include "shell/platform/random.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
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

std::string TestoForme() {
    std::ifstream in(std::filesystem::path(NUBIO_TABLES_DIR) / ".." / "lessico" / "FormeParole.txt",
                     std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    if (buf.str().empty()) {
        std::cerr << "no word forms\n";
        std::exit(1);
    }
    return std::move(buf).str();
}

const LessicoForme& Lessico() {
    static const LessicoForme lessico(TestoForme());
    return lessico;
}

// Reading the word forms from their text (the file read itself not counted).
void BM_LessicoForme(benchmark::State& state) {
    const std::string testo = TestoForme();
    for (auto _ : state) {
        const LessicoForme lessico(testo);
        benchmark::DoNotOptimize(lessico.Dimensione());
    }
}
BENCHMARK(BM_LessicoForme)->Unit(benchmark::kMillisecond);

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
    const GeneratoreErrori generatore(NuovaEstrazione(fonte), &Lessico());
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
