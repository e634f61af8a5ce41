#pragma once

// Token on the counting games' fixture: the controller, the trial's phases, presses on the two buttons and
// the tokens each grid shows.
#include "counting/conteggio_fixture.h"

#include "games/counting/token/gestore_token.h"
#include "shell/esercizio/area_tocco.h"

namespace nubio::testing {

class TokenTest : public GiocoConteggioTest {
  protected:
    std::string Scena() const override { return "Token"; }
    std::string Parola() const override { return "token"; }

    GestoreToken* Gioco() {
        Object* o = h_->try_find("GestoreToken");
        return o ? o->get<GestoreToken>() : nullptr;
    }
    // Waits until the trial under way is open: the shutter open, the timers on.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco() && Gioco()->ProvaAperta() && Gioco()->treazioneattivo; },
                            "an open trial");
    }
    // "numEsercizio" of the first trial.
    static constexpr int kPrimoNumEsercizio = 0;
    // The tokens shown on the child's board and on the model's.
    int MostratiBambino() { return static_cast<int>(Mostrate(Gioco()->grigliaSx).size()); }
    int MostratiModello() { return static_cast<int>(Mostrate(Gioco()->grigliaDx).size()); }
    void Inserisci() { Premi(Gioco()->Pulsante[0]->object()); }
    void Conferma() { Premi(Gioco()->Pulsante[1]->object()); }
    // The cells a grid shows.
    static std::vector<int> Mostrate(Object* griglia) {
        std::vector<int> v;
        for (std::size_t i = 0; i < griglia->child_count(); ++i)
            if (griglia->child(i)->active_self())
                v.push_back(static_cast<int>(i));
        return v;
    }
};

} // namespace nubio::testing
