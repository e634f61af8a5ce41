#pragma once

// Ninja on the games' fixture: the controller, a trial's start, the rocks of the path and taps on them.
#include "comune/gioco_fixture.h"

#include "games/funzione_esecutiva/ninja/gestore_ninja.h"
#include "games/funzione_esecutiva/ninja/ninja.h"

namespace nubio::testing {

class NinjaTest : public GiocoTest {
  protected:
    std::string Scena() const override { return "Ninja"; }
    void Costruisci(Engine& e, Object& root) const override { GestoreNinja::Costruisci(e, root); }
    std::string Parola() const override { return "ninja"; }

    GestoreNinja* Gioco() {
        Object* o = h_->try_find("GestoreNinja");
        return o ? o->get<GestoreNinja>() : nullptr;
    }
    Ninja* Figura() { return Gioco()->ninja->get<Ninja>(); }
    // Waits until the demonstration is over and the child may tap.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco()->ProvaAperta() && Gioco()->treazioneattivo; }, "a trial");
    }
    // Waits until the ninja stands again (its jump has landed and been judged).
    bool AspettaAtterraggio() {
        return h_->wait_for([this] { return !Figura()->attiva; }, "the landing");
    }
    // The k-th rock of the trial's path, in jump order.
    Object* Tappa(int k) {
        return Gioco()->rocce[static_cast<std::size_t>(Gioco()->ordine[static_cast<std::size_t>(k)])];
    }
    // A path rock that is not on the trial's path.
    Object* FuoriPercorso(int k = 0) {
        return Gioco()->rocce[static_cast<std::size_t>(
            Gioco()->ordine[static_cast<std::size_t>(Gioco()->Lunghezza() + k)])];
    }
    // A finger on a rock, then the jump it starts, if any, to its landing.
    void TappaRoccia(Object* roccia) {
        Tocca(roccia->world_position().xy());
        AspettaAtterraggio();
    }
    Vec2 Posizione(Object* o) { return o->world_position().xy(); }
};

} // namespace nubio::testing
