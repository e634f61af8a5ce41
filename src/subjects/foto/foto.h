#pragma once

#include "shell/esercizio/pezzo_trascinabile.h"

namespace nubio {

class GestoreRiordinaLeFoto;

// A photo of the photo ordering: the kit's draggable piece held within y -4.3..4.2; its first press in a
// trial stops the game's onset; dragged nearer than 1 to a free frame it is placed at once, during the drag;
// released elsewhere it glides back. Its name is its rank in the trial, its first child the position label.
class Foto : public CopyableComponent<Foto, PezzoTrascinabile> {
  public:
    static constexpr int kOrdineCasa = 3;
    static constexpr int kOrdineTrascinato = 6;
    static constexpr int kOrdinePosata = 1;

    Foto();

    GestoreRiordinaLeFoto* gestore = nullptr;
    // The picture number shown (base + offset).
    int numero = 0;

  protected:
    void Premuto() override;
    void Trascinato() override;
};

} // namespace nubio
