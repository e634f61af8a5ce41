#pragma once

// What the benchmarks of software-rendered frames share.

#include "engine/render/sdl/sdl_backend.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace nubio {

/// A headless SDL backend whose off-screen frames are width x height pixels; null, with the benchmark
/// skipped, when SDL cannot open one.
inline std::unique_ptr<SdlBackend> open_headless_backend(benchmark::State& state, int width, int height) {
    auto opened = SdlBackend::open({true, width, height, "bench"});
    if (!opened) {
        state.SkipWithError("no SDL backend");
        return nullptr;
    }
    return std::move(*opened);
}

} // namespace nubio
