// The paced reader's unit step over the longest shipped reader passage: composing the display with one unit
// highlighted (every unit escaped, the tags around one), and splitting the passage in each unit mode. The run
// and both previews compose once per unit on the main loop; the goal is under 1 ms per step.
#include "engine/engine.h"
#include "engine/render/null_backend.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "reading/reader/regole_reader.h"
#include "shell/content/brani_reader.h"
#include "shell/content/table_assets.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using namespace nubio;
namespace rr = regole_reader;

const std::string& BranoPiùLungo() {
    static const std::string testo = [] {
        const TableAssets::Text t = TableAssets::Read("BraniReader", NUBIO_TABLES_DIR);
        if (!t.ok()) {
            std::cerr << t.error << '\n';
            std::exit(1);
        }
        BraniReader tabella;
        tabella.Load(t.text);
        std::string lungo;
        for (const auto& b : tabella.GetRowList())
            if (b.testo.size() > lungo.size())
                lungo = b.testo;
        return lungo;
    }();
    return testo;
}

void Dividi(benchmark::State& state) {
    const auto unità = static_cast<rr::Unità>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(rr::Dividi(BranoPiùLungo(), unità));
    state.SetLabel(std::to_string(BranoPiùLungo().size()) + " bytes");
}
BENCHMARK(Dividi)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"unita"})->Unit(benchmark::kMicrosecond);

// One step: the display of the passage with the middle unit highlighted, and the unit's wait.
void PassoEvidenza(benchmark::State& state) {
    const auto modo = static_cast<rr::Unità>(state.range(0));
    const auto unità = rr::Dividi(BranoPiùLungo(), modo);
    const int i = static_cast<int>(unità.size() / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rr::Componi(unità, i, "#EF5350", modo));
        benchmark::DoNotOptimize(rr::Attesa(unità[static_cast<std::size_t>(i)], modo, 2.0));
    }
    state.SetLabel(std::to_string(unità.size()) + " units");
}
BENCHMARK(PassoEvidenza)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"unita"})->Unit(benchmark::kMicrosecond);

// The whole step the screen takes: the composed text into the run's display (a text fitting its height in a
// scroll view, as the layout builds it) and the layout rebuilt at once, on the headless backend.
void PassoConLayout(benchmark::State& state) {
    const auto modo = static_cast<rr::Unità>(state.range(0));
    const auto unità = rr::Dividi(BranoPiùLungo(), modo);
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Object* canvas = make_panel(engine.scene_root(), "Canvas", RectTransform::stretch());
    Object* vista = make_scroll_view(*canvas, "runScroll",
                                     RectTransform::at({0.5f, 0.5f}, {0, 0}, {1800, 700}), "vertical");
    Object* testo =
        make_text(*scroll_content(*vista), "anteprimaMostraBrano",
                  RectTransform::at({0, 1}, {0, 0}, {100, 50}, {0, 1}), "", 25, TextAlign::TopLeft);
    testo->get<Text>()->fit_height = true;
    engine.step(1.0 / 60);
    int i = 0;
    for (auto _ : state) {
        testo->get<Text>()->text = rr::Componi(unità, i, "#EF5350", modo);
        engine.rebuild_layout(vista);
        i = (i + 1) % static_cast<int>(unità.size());
    }
    state.SetLabel(std::to_string(unità.size()) + " units");
}
BENCHMARK(PassoConLayout)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"unita"})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
