#pragma once

// Balloons on the counting games' fixture: the controller, the trial's phases, and presses on the pump and
// the confirm button.
#include "counting/conteggio_fixture.h"

#include "games/counting/balloons/gestore_balloons.h"
#include "shell/esercizio/area_tocco.h"

namespace nubio::testing {

class BalloonsTest : public GiocoConteggioTest {
  protected:
    std::string Scena() const override { return "Balloons"; }
    std::string Parola() const override { return "baloons"; }

    GestoreBalloons* Gioco() {
        Object* o = h_->try_find("GestoreBalloons");
        return o ? o->get<GestoreBalloons>() : nullptr;
    }
    // Waits until the trial under way is open: the model inflated, the confirm button in, the timers on.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco() && Gioco()->ConfermaPronta(); }, "an open trial");
    }
    // Waits until a balloon in flight has landed.
    bool AspettaAtterraggio() {
        return h_->wait_for([this] { return !Gioco()->sposta && Gioco()->airpump->Abilitata(); },
                            "the landing");
    }
    // "numEsercizio" of the first trial.
    static constexpr int kPrimoNumEsercizio = 1;
    // The balloons shown on the child's side and in the model.
    int MostratiBambino() { return Mostrati(Gioco()->pallonciniDaGonfiare); }
    int MostratiModello() { return Mostrati(Gioco()->palloncini); }
    void Pompa() { Premi(Gioco()->airpump->object()); }
    void Conferma() { Premi(Gioco()->conferma->object()); }
    // One pump press and its balloon's landing.
    void Gonfia() {
        Pompa();
        ASSERT_TRUE(AspettaAtterraggio());
    }
    // The balloons shown on one side.
    static int Mostrati(Object* lato) {
        int n = 0;
        for (std::size_t i = 0; i < lato->child_count(); ++i)
            n += lato->child(i)->active_self();
        return n;
    }
};

} // namespace nubio::testing
