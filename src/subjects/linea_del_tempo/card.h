#pragma once

#include "shell/esercizio/pezzo_trascinabile.h"

namespace nubio {

class GestoreLaLineaDelTempo;

// An event card of the timeline: the kit's draggable piece held within y -4.1..4.1, following the pointer
// while dragged and gliding back by min(1, 10 x frame time) of the way after a release that lands nowhere
// (snapping home within 0.1). Its name is its event's year; its children are the title (child 0), the
// picture (child 1) and the description (child 2). The press and the release play its own sound.
class Card : public CopyableComponent<Card, PezzoTrascinabile> {
  public:
    // Drawing orders of the whole card: dealt, placed, moving to its slot, dragged.
    static constexpr int kOrdineCasa = 2;
    static constexpr int kOrdineCorrezione = 4;
    static constexpr int kOrdineTrascinato = 6;

    Card();

    GestoreLaLineaDelTempo* gestore = nullptr;

  protected:
    void Premuto() override;
    void Rilasciato() override;
};

} // namespace nubio
