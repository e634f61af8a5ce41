#pragma once

#include "shell/esercizio/pezzo_trascinabile.h"

namespace nubio {

class GestoreSnowman;
class Object;

// A snowman on the shelves: the kit's draggable piece with Snowman's numbers. Its first press in a trial
// stops and stores the game's onset; while it is dragged the box's lid stands open (its sound once per drag);
// released away from the box it glides home; dragged within 1.5 of the box it switches off the tap areas of
// every snowman on the shelf and hands itself to the game's LoadRun.
class Robot : public CopyableComponent<Robot, PezzoTrascinabile> {
  public:
    // Drawing orders: on the shelf, and while dragged (over the shelf, the box and the other snowmen).
    static constexpr int kOrdineCasa = 2;
    static constexpr int kOrdineTrascinato = 6;

    Robot();

    // The box: its position is the drop target, its first child the open lid, its AudioSource the lid's
    // sound.
    Object* coperchio = nullptr;
    // The game.
    GestoreSnowman* gestore = nullptr;

    void remap(const CloneMap& map) override;

  protected:
    void Premuto() override;
    void Trascinato() override;
    void Rilasciato() override;
};

} // namespace nubio
