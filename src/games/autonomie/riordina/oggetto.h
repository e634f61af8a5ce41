#pragma once

#include "shell/esercizio/pezzo_trascinabile.h"

#include <array>

namespace nubio {

class GestoreRiordina;
class Object;

// An object of Riordina to tidy up: the kit's draggable piece with the game's numbers. Pressed it plays its
// own sound; dragged it grows toward the sides where the signs stand; released over a sign it is judged
// there (a misplaced object, named "Target", of the sign's room is right); released anywhere else it flies
// home, its scale with it, and lands on its place.
class Oggetto : public CopyableComponent<Oggetto, PezzoTrascinabile> {
  public:
    // Drawing orders: at rest, while dragged, while it leaves after a right drop, after a wrong drop.
    static constexpr int kOrdineCasa = 10;
    static constexpr int kOrdineTrascinato = 12;
    static constexpr int kOrdineUscita = -1;
    static constexpr int kOrdineErrore = 1;

    Oggetto();

    // The three signs, bathroom, kitchen, bedroom.
    std::array<Object*, 3> cartello{};
    // The game.
    GestoreRiordina* gestore = nullptr;

    // The object's id, from its picture's name (-1 without one).
    int Id() const;
    // Lets go of a press that is still held (the room changes under the finger): nothing is judged when the
    // finger lifts.
    void Lascia();

    void remap(const CloneMap& map) override;

  protected:
    void Premuto() override;
    void Trascinato() override;
    void Rilasciato() override;
    void Aggiorna(double dt) override;

  private:
    bool premuto_ = false;
};

} // namespace nubio
