#pragma once

// The territories exercise or its screen opened on the app's harness with fake services: the hand-over as
// the screen writes it, the pin dragged by a finger so that its tip lands on a world point.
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
#include "subjects/territori/dati_mappa.h"
#include "subjects/territori/gestore_riconosci_i_territori.h"
#include "subjects/territori/gestore_riconosci_i_territori_parametri.h"
#include "subjects/territori/indicatore.h"
#include "subjects/territori/pin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class TerritoriTest : public DisciplinaTest {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreRiconosciITerritoriParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }

    static std::vector<ChiaveParametro> Chiavi(const std::string& prompt, const std::string& territori,
                                               const std::string& classe) {
        return {{"prompt", prompt}, {"territori", territori}, {"classe", classe}};
    }
    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ApriScena(scena, chiavi, "RiconosciITerritori.mp4", schermo, disegna);
    }

    GestoreRiconosciITerritori* Gioco() {
        Object* o = h_->try_find("GestoreRiconosciITerritori");
        return o ? o->get<GestoreRiconosciITerritori>() : nullptr;
    }
    GestoreRiconosciITerritoriParametri* Schermata() {
        Object* o = h_->try_find("GestoreRiconosciITerritoriParametri");
        return o ? o->get<GestoreRiconosciITerritoriParametri>() : nullptr;
    }
    Pin* P() { return Gioco() ? Gioco()->Puntina() : nullptr; }
    // Waits until the pin rests at home and takes presses.
    bool AspettaPin() {
        return h_->wait_for(
            [this] { return P() && P()->collisore && P()->collisore->enabled && !P()->riposiziona; },
            "the pin ready at home");
    }
    // Waits until the game has drawn a territory other than `prima`.
    bool AspettaDomanda(const std::string& prima) {
        return h_->wait_for([&] { return Gioco() && Gioco()->territorio != prima; }, "the next territory");
    }
    // The inner point of a territory of a class's map.
    static Vec2 Interno(const std::string& classe, const std::string& nome) {
        Result<territori::DatiMappa> m = territori::CaricaMappa(classe);
        if (m)
            for (const auto& t : m->territori)
                if (t.nome == nome)
                    return t.interno;
        ADD_FAILURE() << "no territory " << nome;
        return {0, 0};
    }

    Vec2 Schermo(Vec2 mondo) {
        Engine& e = h_->engine();
        return Camera::main(e)->world_to_screen({mondo.x, mondo.y, 0}, e.screen_size());
    }
    Vec2 Mondo(Vec2 schermo) {
        Engine& e = h_->engine();
        return Camera::main(e)->screen_to_world(schermo, e.screen_size()).xy();
    }
    void Evento(InputEvent::Type tipo, Vec2 schermo) {
        h_->engine().input().push(InputEvent::pointer_event(tipo, schermo, 0));
        h_->frames(1);
    }
    // Where the finger goes so that the tip lands on `punta`: the pin stands 100 reference pixels above the
    // finger, its tip 0.5 below the pin's centre at the pin's scale now.
    Vec2 DitoPer(Vec2 punta) {
        const float s = P()->object()->transform().scale.y;
        const float sopra = 100.f * h_->engine().screen_size().y / 1080.f;
        return Schermo(punta + Vec2{0, 0.5f * s}) - Vec2{0, sopra};
    }
    // Presses the pin's head, drags in a few frames until its tip lies on `punta`, then lifts the finger.
    // False when the finger would have to leave the screen.
    bool PortaLaPunta(Vec2 punta, int passi = 8, bool solleva = true) {
        Pin* p = P();
        const Vec2 testa = Schermo(p->Posizione() + Vec2{0, 0.18f});
        Evento(InputEvent::Type::PointerDown, testa);
        Vec2 dito = testa;
        for (int i = 1; i <= passi; ++i) {
            const Vec2 meta = DitoPer(punta);
            dito = testa + (meta - testa) * (static_cast<float>(i) / static_cast<float>(passi));
            Evento(InputEvent::Type::PointerMove, dito);
        }
        // Settle on the point at the pin's scale of this frame, and let the tip's touches come.
        dito = DitoPer(punta);
        Evento(InputEvent::Type::PointerMove, dito);
        const Vec2 schermo = h_->engine().screen_size();
        const bool dentro = dito.x >= 0 && dito.y >= 0 && dito.x <= schermo.x && dito.y <= schermo.y;
        if (solleva)
            Evento(InputEvent::Type::PointerUp, dito);
        return dentro;
    }
    void PortaSu(const std::string& classe, const std::string& nome) {
        EXPECT_TRUE(PortaLaPunta(Interno(classe, nome))) << nome;
    }
    int Suonato(const std::string& clip) {
        int n = 0;
        for (const auto& p : h_->app().audio().played())
            n += p.clip == clip;
        return n;
    }
};

} // namespace nubio::testing
