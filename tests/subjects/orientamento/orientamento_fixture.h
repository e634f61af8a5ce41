#pragma once

// The shop grid or its screen opened on the app's harness with fake services: the hand-over as the screen
// writes it, the trial's phases, the popup's keys.
#include "app_test_support.h"
#include "comune/disciplina_fixture.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"
#include "subjects/orientamento/gestore_orientamento.h"
#include "subjects/orientamento/gestore_orientamento_parametri.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class OrientamentoTest : public DisciplinaTest {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreOrientamentoParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }

    static std::vector<ChiaveParametro> Chiavi(const std::string& prompt, const std::string& quantità,
                                               const std::string& edifici) {
        return {{"prompt", prompt}, {"quantità", quantità}, {"numeroEdifici", edifici}};
    }

    // Opens a scene, with a hand-over first when there are keys.
    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ApriScena(scena, chiavi, "Orientamento.mp4", schermo, disegna);
    }

    GestoreOrientamento* Gioco() {
        Object* o = h_->try_find("Orientamento");
        return o ? o->get<GestoreOrientamento>() : nullptr;
    }
    GestoreOrientamentoParametri* Schermata() {
        Object* o = h_->try_find("GestoreOrientamentoParametri");
        return o ? o->get<GestoreOrientamentoParametri>() : nullptr;
    }
    // Waits until the location button takes taps.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco() && Gioco()->LocationPronto(); }, "a trial waiting");
    }
    bool AspettaPopup() {
        return h_->wait_for([this] { return Gioco() && Gioco()->PopupAperto(); }, "the grid popup");
    }
    // The cells showing a shop now.
    std::vector<Object*> ConNegozio() {
        std::vector<Object*> v;
        for (int i = 0; i < 25; ++i)
            if (GestoreOrientamento::MostraNegozio(Gioco()->Cella(i)))
                v.push_back(Gioco()->Cella(i));
        return v;
    }
    // Opens the popup and answers the cell named like "3C".
    void Rispondi(const std::string& cella) {
        h_->tap("locationButton");
        ASSERT_TRUE(AspettaPopup());
        h_->tap(std::string("popUpGriglia/Tasti/Lettere/") + cella[1]);
        h_->tap(std::string("popUpGriglia/Tasti/Numeri/") + cella[0]);
    }
    // A cell that is not the target's.
    std::string AltraCella() {
        const std::string t = Gioco()->CellaTarget();
        return t == "1A" ? "1B" : "1A";
    }
};

} // namespace nubio::testing
