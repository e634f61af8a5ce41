#pragma once

#include "shell/esercizio/pezzo_trascinabile.h"

namespace nubio {

class GestoreSweets;
class Object;

// A sweet of the matrix: the kit's draggable piece with Sweets' numbers. It bobs at rest; its first press in
// a trial stops and stores the game's onset; dragged it grows to full size over everything; released away
// from the child it shrinks back and flies home; dragged within 2.0 of the child it is dropped (its own
// collider off) and handed to the game, which flies it into the bag and judges it.
class Caramella : public CopyableComponent<Caramella, PezzoTrascinabile> {
  public:
    Caramella();

    // The child figure; the game.
    Object* bambino = nullptr;
    GestoreSweets* gestore = nullptr;

    void remap(const CloneMap& map) override;

  protected:
    void Mostrato() override;
    void Premuto() override;
    void Trascinato() override;
};

} // namespace nubio
