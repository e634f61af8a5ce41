#pragma once

// The number balance or its screen opened on the app's harness with fake services: the hand-over as the
// screen writes it, the trial's phases, drags of a symbol to world points.
#include "app_test_support.h"
#include "comune/disciplina_fixture.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"
#include "subjects/comune/simbolo_matematico.h"
#include "subjects/numeri/gestore_numeri.h"
#include "subjects/numeri/gestore_numeri_parametri.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class NumeriTest : public DisciplinaTest {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreNumeriParametri::risultati.reset();
        GestoreNumeriParametri::classeScelta = 0;
        GestoreParametri::avviso.reset();
    }

    static std::vector<ChiaveParametro> Chiavi(const std::string& prompt, const std::string& quantità,
                                               const std::string& minimo, const std::string& massimo) {
        return {
            {"prompt", prompt}, {"quantità", quantità}, {"minimoRange", minimo}, {"massimoRange", massimo}};
    }

    // Opens a scene, with a hand-over first when there are keys.
    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ApriScena(scena, chiavi, "Numeri.mp4", schermo, disegna);
    }

    GestoreNumeri* Gioco() {
        Object* o = h_->try_find("GestoreNumeri");
        return o ? o->get<GestoreNumeri>() : nullptr;
    }
    GestoreNumeriParametri* Schermata() {
        Object* o = h_->try_find("GestoreNumeriParametri");
        return o ? o->get<GestoreNumeriParametri>() : nullptr;
    }
    SimboloMatematico* Simbolo(int i) {
        Object* s = Gioco() ? Gioco()->Simbolo(i) : nullptr;
        return s ? s->get<SimboloMatematico>() : nullptr;
    }
    // Waits until the trial's symbols take presses.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco() && Gioco()->ProvaAperta() && Gioco()->SimboliAttivi(); },
                            "a trial waiting for its answer");
    }
    // Writes the two numbers (the exercise reads them back from the labels).
    void ScriviNumeri(const std::string& l, const std::string& r) {
        Gioco()->numeroPesetti[0]->text = l;
        Gioco()->numeroPesetti[1]->text = r;
    }
    Vec2 Schermo(Vec2 mondo) {
        Engine& e = h_->engine();
        return e.viewport().to_window(
            Camera::main(e)->world_to_screen({mondo.x, mondo.y, 0}, e.screen_size()));
    }
    // Drags symbol i (0 ">", 1 "<", 2 "=") through world points, without the release when `rilascia` is
    // false.
    void Trascina(int i, const std::vector<Vec2>& punti) {
        std::vector<Vec2> schermo{Schermo(Simbolo(i)->Posizione())};
        for (Vec2 p : punti)
            schermo.push_back(Schermo(p));
        ASSERT_TRUE(h_->driver().drag(schermo).ok());
    }
    // Drags symbol i into the cup.
    void Rispondi(int i) { Trascina(i, {Vec2{0, 0}, SimboloMatematico::kCentroCerchio}); }
    // Waits for the parameter screen and gives its results popup's text.
    std::string Riepilogo() {
        if (!h_->wait_for_scene("NumeriParametri"))
            return {};
        if (!h_->wait_for([this] { return h_->visible("PopUp"); }, "the results popup"))
            return {};
        return h_->text("PopUp/Messaggio");
    }
};

} // namespace nubio::testing
