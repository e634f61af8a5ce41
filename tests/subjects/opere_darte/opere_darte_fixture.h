#pragma once

// The artworks exercise or its screen opened on the app's harness with fake services: the hand-over as the
// screen writes it, the piece moved by a finger in world coordinates, the waits for a work on the platform.
#include "app_test_support.h"
#include "comune/disciplina_fixture.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte.h"
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte_parametri.h"
#include "subjects/opere_darte/opera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class OpereDarteTest : public DisciplinaTest {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreRiconosciLeOpereDarteParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }

    static std::vector<ChiaveParametro> Chiavi(const std::string& prompt, const std::string& epoca,
                                               const std::string& opere, const std::string& classe = "2") {
        return {{"prompt", prompt}, {"epoca", epoca}, {"opere", opere}, {"classe", classe}};
    }

    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ApriScena(scena, chiavi, "RiconosciLeOpereDarte.mp4", schermo, disegna);
    }

    GestoreRiconosciLeOpereDarte* Gioco() {
        Object* o = h_->try_find("RiconosciLeOpereDarte");
        return o ? o->get<GestoreRiconosciLeOpereDarte>() : nullptr;
    }
    GestoreRiconosciLeOpereDarteParametri* Schermata() {
        Object* o = h_->try_find("GestoreRiconosciLeOpereDarteParametri");
        return o ? o->get<GestoreRiconosciLeOpereDarteParametri>() : nullptr;
    }
    Opera* Pezzo() { return Gioco() ? Gioco()->opera : nullptr; }

    // Waits until a work stands on the platform, pressable.
    bool AspettaOpera() {
        return h_->wait_for([this] { return Gioco() && Pezzo()->Acceso() && Gioco()->ProvaAperta(); },
                            "a work on the platform");
    }
    // Waits until the drop sequence under way is over (the next work is coming, or the run ends).
    bool AspettaPosa() {
        return h_->wait_for([this] { return !Gioco() || !Pezzo()->InPosa(); }, "the placing");
    }

    Vec2 Centro(int piano) { return Gioco()->Piano(piano)->world_position().xy(); }
    Vec2 Schermo(Vec2 mondo) {
        Camera* c = Camera::main(h_->engine());
        return c->world_to_screen({mondo.x, mondo.y, 0}, h_->engine().screen_size());
    }
    void Evento(InputEvent::Type tipo, Vec2 mondo) {
        h_->engine().input().push(InputEvent::pointer_event(tipo, Schermo(mondo), 0));
        h_->frames(1);
    }
    // A finger presses the piece, moves through the points and lifts at the last one.
    void Trascina(const std::vector<Vec2>& punti) {
        Evento(InputEvent::Type::PointerDown, Pezzo()->Posizione());
        for (Vec2 p : punti)
            Evento(InputEvent::Type::PointerMove, p);
        Evento(InputEvent::Type::PointerUp, punti.empty() ? Pezzo()->Posizione() : punti.back());
    }
    void Lascia(int piano) {
        const Vec2 a = Pezzo()->Posizione();
        const Vec2 b = Centro(piano);
        Trascina({a + (b - a) * 0.5f, b});
    }
    int Sbagliato() { return (Gioco()->pianoGiusto + 1) % 3; }
};

} // namespace nubio::testing
