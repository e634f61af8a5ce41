#pragma once

// Lines and colours or its screen opened on the app's harness with fake services: the hand-over as the
// screen writes it, a trial's phases, the right and the wrong card.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/media/recording_tts.h"
#include "shell/platform/services.h"
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare.h"
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare_parametri.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class EsprimersiTest : public ::testing::Test {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreEsprimersiEComunicareParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }

    ShellHarness& h() { return *h_; }

    // The hand-over in the screen's order.
    static std::vector<ChiaveParametro> Chiavi(const std::string& prompt, const std::string& quantità,
                                               const std::string& classe, const std::string& categoria) {
        return {{"prompt", prompt}, {"quantità", quantità}, {"classe", classe}, {"categoria", categoria}};
    }

    // Opens a scene, with a hand-over first when there are keys.
    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        o.setup = [this](Engine&) {
            services().video = &video_;
            services().tts = &voce_;
        };
        video_.set_missing("EsprimersiEComunicare.mp4");
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        if (!chiavi.empty())
            JsonParametri::Crea(h_->engine(), chiavi);
        h_->open(scena);
    }

    GestoreEsprimersiEComunicare* Gioco() {
        Object* o = h_->try_find("EsprimersiEComunicare");
        return o ? o->get<GestoreEsprimersiEComunicare>() : nullptr;
    }
    GestoreEsprimersiEComunicareParametri* Schermata() {
        Object* o = h_->try_find("GestoreEsprimersiEComunicareParametri");
        return o ? o->get<GestoreEsprimersiEComunicareParametri>() : nullptr;
    }
    // Waits until both cards take presses.
    bool AspettaCategoria() {
        return h_->wait_for(
            [this] { return Gioco() && Gioco()->BottonePronto(0) && Gioco()->BottonePronto(1); },
            "a category waiting for a pick");
    }
    // The card showing the named kind (right = true) or the other one.
    int Carta(bool giusta) {
        GestoreEsprimersiEComunicare* g = Gioco();
        const bool prima = GestoreEsprimersiEComunicare::TipoMostrato(g->bottoni[0]) == g->nomeMostrato;
        return (prima == giusta) ? 0 : 1;
    }
    // Taps the right or the wrong card.
    void Scegli(bool giusta) { h_->tap("Bottone" + std::to_string(Carta(giusta))); }

    std::unique_ptr<ShellHarness> h_;
    FakeVideoService video_;
    RecordingTts voce_;
};

} // namespace nubio::testing
