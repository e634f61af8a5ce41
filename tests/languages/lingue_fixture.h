#pragma once

// A picture-word game or its screen opened on the app's harness with fake services: the hand-over as the
// screens write it, the trial's phases, taps on targets.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "languages/francese.h"
#include "languages/inglese.h"
#include "languages/spagnolo.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class LingueTest : public ::testing::Test {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreReadingSpeakingParametri::risultati.reset();
        GestoreLectureParlerParametri::risultati.reset();
        GestoreLecturaHablarParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }

    ShellHarness& h() { return *h_; }

    // The English screen's six keys, in its order.
    static std::vector<ChiaveParametro> Inglese(const std::string& prompt, const std::string& quantità,
                                                const std::string& ordinamento, const std::string& categoria,
                                                const std::string& classe, const std::string& nome = "x") {
        return {{"prompt", prompt},       {"quantità", quantità},  {"ordinamento", ordinamento},
                {"categoria", categoria}, {"nomeCategoria", nome}, {"classe", classe}};
    }
    // The French and Spanish screens' five keys.
    static std::vector<ChiaveParametro> Cinque(const std::string& prompt, const std::string& quantità,
                                               const std::string& categoria, const std::string& classe,
                                               const std::string& nome = "x") {
        return {{"prompt", prompt},
                {"quantità", quantità},
                {"categoria", categoria},
                {"nomeCategoria", nome},
                {"classe", classe}};
    }

    // Opens a scene, with a hand-over first when there are keys.
    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        o.setup = [this](Engine&) { services().video = &video_; };
        for (const char* v : {"ReadingSpeaking.mp4", "LectureParler.mp4", "LecturaHablar.mp4"})
            video_.set_missing(v);
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        if (!chiavi.empty())
            JsonParametri::Crea(h_->engine(), chiavi);
        h_->open(scena);
    }

    GestoreGiocoLingua* Gioco() {
        Object* o = h_->try_find("Gioco");
        return o ? o->get<GestoreGiocoLingua>() : nullptr;
    }
    // Waits until a trial is open (its targets take taps).
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco() && Gioco()->ProvaAperta(); }, "an open trial");
    }
    // The target showing the trial's word, or one showing another word.
    int Giusto() {
        const auto& p = Gioco()->Piazzate();
        for (int i = 0; i < static_cast<int>(p.size()); ++i)
            if (p[static_cast<size_t>(i)] == Gioco()->ParolaProva())
                return i;
        return -1;
    }
    int Sbagliato() {
        const auto& p = Gioco()->Piazzate();
        for (int i = 0; i < static_cast<int>(p.size()); ++i)
            if (p[static_cast<size_t>(i)] != Gioco()->ParolaProva())
                return i;
        return -1;
    }
    void TappaBersaglio(int i) { h_->tap("Bersagli/Bersaglio" + std::to_string(i)); }

    std::unique_ptr<ShellHarness> h_;
    FakeVideoService video_;
};

} // namespace nubio::testing
