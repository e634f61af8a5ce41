#pragma once

#include "shell/esercizio/pezzo_trascinabile.h"
#include "subjects/animali/regole_animali.h"

namespace nubio {

class GestoreClassificaGliAnimali;

// The animal piece: the kit's draggable piece held within y -4.1..4.1 and a scale of at most 1.2, bobbing
// at (0, 1) at rest with a bob that starts slowly, following the pointer while dragged and dropping into a
// box as soon as it comes within 3 of the box's point (no release needed); released elsewhere it glides home.
class Animale : public CopyableComponent<Animale, PezzoTrascinabile> {
  public:
    // Drawing orders: at rest, while dragged, in the box.
    static constexpr int kOrdineCasa = 1;
    static constexpr int kOrdineTrascinato = 5;
    static constexpr int kOrdineScatola = 2;

    Animale();

    GestoreClassificaGliAnimali* gestore = nullptr;
    // The bob's phase and speed.
    animali::Oscillazione oscillazione;

  protected:
    void Premuto() override;
    void Trascinato() override;
    void Rilasciato() override;
    void Mostrato() override;
    void Aggiorna(double dt) override;
};

} // namespace nubio
