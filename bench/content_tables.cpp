// Parsing and loading the shipped lexicon, beside a memchr scan of the same bytes for line breaks (the
// floor) and the plain one-event-at-a-time reader, and the syllabifier over every word of the lexicon.
#include "reading/sillabatore.h"
#include "shell/content/csv_parser2.h"
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"
#include "shell/content/table_assets.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Reads each table from disk on first use and returns the same string afterwards, so the
// references the benchmarks hold stay valid. Only two names are told apart: whatever is not
// "Tabella" lands in the second slot, so a third table would need a slot of its own.
const std::string& Text(const char* name) {
    static std::string tabella, sillabe;
    std::string& slot = std::strcmp(name, "Tabella") == 0 ? tabella : sillabe;
    if (slot.empty()) {
        const auto t = nubio::TableAssets::Read(name, NUBIO_TABLES_DIR);
        if (!t.ok()) {
            std::cerr << t.error << '\n';
            // No benchmark here can run without the tables, so a failed read ends the process.
            std::exit(1);
        }
        slot = t.text;
    }
    return slot;
}

// The bytes of one pass over both tables, which the benchmarks multiply by their iterations to
// report throughput on the same basis.
std::size_t LexiconBytes() {
    return Text("Tabella").size() + Text("Sillabe").size();
}

void BM_MemchrLineBreaks(benchmark::State& state) {
    const std::string& a = Text("Tabella");
    const std::string& b = Text("Sillabe");
    for (auto _ : state) {
        std::size_t lines = 0;
        for (const std::string* s : {&a, &b}) {
            const char* p = s->data();
            const char* end = p + s->size();
            // Each search starts just past the last break found. For "a\nb\n" it finds 1, restarts
            // at 2, finds 3 and restarts at 4, which is the end: the length is then 0, memchr
            // gives null and the count is 2.
            while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) !=
                   nullptr) {
                ++lines;
                ++p;
            }
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LexiconBytes()));
}
BENCHMARK(BM_MemchrLineBreaks)->Unit(benchmark::kMillisecond);

// The parsed results live inside the loop body, so freeing them is timed along with building them.
void BM_ParseLexicon(benchmark::State& state) {
    const std::string& a = Text("Tabella");
    const std::string& b = Text("Sillabe");
    for (auto _ : state) {
        auto ra = nubio::CsvParser2::Parse(a);
        auto rb = nubio::CsvParser2::Parse(b);
        benchmark::DoNotOptimize(ra.data());
        benchmark::DoNotOptimize(rb.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LexiconBytes()));
}
BENCHMARK(BM_ParseLexicon)->Unit(benchmark::kMillisecond);

// The plain reader (one virtual call per byte event): what Parse is checked against, and its old speed.
void BM_ParseLexiconStepByStep(benchmark::State& state) {
    const std::string& a = Text("Tabella");
    const std::string& b = Text("Sillabe");
    for (auto _ : state) {
        auto ra = nubio::CsvParser2::ParseStepByStep(a);
        auto rb = nubio::CsvParser2::ParseStepByStep(b);
        benchmark::DoNotOptimize(ra.data());
        benchmark::DoNotOptimize(rb.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LexiconBytes()));
}
BENCHMARK(BM_ParseLexiconStepByStep)->Unit(benchmark::kMillisecond);

// The reader alone, handing its fields to a sink that only counts them: the cost of finding the fields,
// without building any string.
struct CountingSink {
    std::size_t fields = 0;
    std::size_t bytes = 0;
    std::size_t rows = 0;
    // Takes only the length of the view and keeps no reference to the text behind it.
    void Field(std::string_view v) {
        ++fields;
        bytes += v.size();
    }
    void EndRow(int) { ++rows; }
};

void BM_ReadLexicon(benchmark::State& state) {
    const std::string& a = Text("Tabella");
    const std::string& b = Text("Sillabe");
    CountingSink sink;
    for (auto _ : state) {
        // Starting from zero on every pass makes the counter reported after the loop the fields of
        // one pass, not a sum that grows with the iterations.
        sink = CountingSink{};
        nubio::CsvParser2::Read(a, sink);
        nubio::CsvParser2::Read(b, sink);
        benchmark::DoNotOptimize(sink);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LexiconBytes()));
    state.counters["fields"] = static_cast<double>(sink.fields);
}
BENCHMARK(BM_ReadLexicon)->Unit(benchmark::kMillisecond);

// Both tables are declared outside the loop, so every iteration loads into the same two objects,
// and the row counter is read after the last load.
void BM_LoadLexicon(benchmark::State& state) {
    const std::string& a = Text("Tabella");
    const std::string& b = Text("Sillabe");
    nubio::Tabella tabella;
    nubio::Sillabe sillabe;
    for (auto _ : state) {
        tabella.Load(a);
        sillabe.Load(b);
        benchmark::DoNotOptimize(tabella.GetRowList().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LexiconBytes()));
    state.counters["rows"] = tabella.NumRows() + sillabe.NumRows();
}
BENCHMARK(BM_LoadLexicon)->Unit(benchmark::kMillisecond);

// The table is loaded before the loop, so only the splitting is timed. Each word's pieces are
// really built and then counted, and the two instantiations below run different syllabifiers over
// the same words.
template <class Syllabifier> void BM_SyllabifyLexicon(benchmark::State& state) {
    nubio::Tabella tabella;
    tabella.Load(Text("Tabella"));
    std::size_t total = 0;
    for (auto _ : state) {
        // Reset on each pass, so the value left for the counter is the syllables of the lexicon
        // once.
        total = 0;
        for (const auto& r : tabella.GetRowList()) {
            total += Syllabifier::dividiParolaInSillabe(r.parola).size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["words"] = tabella.NumRows();
    state.counters["syllables"] = static_cast<double>(total);
}
BENCHMARK_TEMPLATE(BM_SyllabifyLexicon, nubio::SillabatoreComprensione)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SyllabifyLexicon, nubio::SillabatoreReader)->Unit(benchmark::kMillisecond);

// Goes over the same words as BM_SyllabifyLexicon but asks only for a number per word, to be set
// beside the time of the SillabatoreReader version that returns the pieces.
void BM_CountSyllablesLexicon(benchmark::State& state) {
    nubio::Tabella tabella;
    tabella.Load(Text("Tabella"));
    for (auto _ : state) {
        int total = 0;
        for (const auto& r : tabella.GetRowList()) {
            total += nubio::SillabatoreReader::contaSillabeParola(r.parola);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CountSyllablesLexicon)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
