#pragma once

// What the school-subject exercises' tests share: each scene opened in a fresh harness, the school-subjects
// menu as a stand-in, the video service as a fake whose preview file is missing, and the hand-over written
// first when there are keys.
#include "app_test_support.h"

#include "engine/engine.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class DisciplinaTest : public ::testing::Test {
  protected:
    ShellHarness& h() { return *h_; }

    // Opens `scena` with the hand-over `chiavi` (none when empty); `anteprima` is the preview video the
    // fake service reports missing.
    void ApriScena(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
                   const std::string& anteprima, Vec2 schermo, bool disegna) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        o.setup = [this](Engine&) { services().video = &video_; };
        video_.set_missing(anteprima);
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        if (!chiavi.empty())
            JsonParametri::Crea(h_->engine(), chiavi);
        h_->open(scena);
    }

    std::unique_ptr<ShellHarness> h_;
    FakeVideoService video_;
};

} // namespace nubio::testing
