#pragma once

// Plane on the games' fixture: the controller, a trial's start and taps on the houses.
#include "comune/gioco_fixture.h"

#include "games/funzione_esecutiva/plane/gestore_plane.h"

namespace nubio::testing {

class PlaneTest : public GiocoTest {
  protected:
    std::string Scena() const override { return "Plane"; }
    void Costruisci(Engine& e, Object& root) const override { GestorePlane::Costruisci(e, root); }
    std::string Parola() const override { return "plane"; }

    GestorePlane* Gioco() {
        Object* o = h_->try_find("GestorePlane");
        return o ? o->get<GestorePlane>() : nullptr;
    }
    // Waits until the houses are there, the balloon shows its number and the child may tap.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco()->ProvaAperta() && Gioco()->treazioneattivo; }, "a trial");
    }
    // A finger on house i (1..8).
    void TappaCasa(int i) { Tocca(Gioco()->Casa(i)->world_position().xy()); }
    // A house other than the right one.
    int Sbagliata() { return Gioco()->numeroScelto == 1 ? 2 : 1; }
};

} // namespace nubio::testing
