#pragma once

#include "engine/engine.h"
#include "engine/render/null_backend.h"

#include <gtest/gtest.h>

namespace nubio::testing {

/// An engine on the null backend with frames of exactly 1/60 s.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 60;
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(kDt);
    }
    /// Runs frames covering seconds.
    void advance(double seconds) { frames(static_cast<int>(seconds / kDt + 0.5)); }
};

/// A component that records its life.
class Probe : public Component {
  public:
    int starts = 0;
    int updates = 0;
    int destroys = 0;
    int* destroyed_flag = nullptr;
    void start() override { ++starts; }
    void update(double) override { ++updates; }
    void on_destroy() override {
        ++destroys;
        if (destroyed_flag)
            ++*destroyed_flag;
    }
};

} // namespace nubio::testing
