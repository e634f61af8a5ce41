#pragma once

#include "engine/math.h"
#include "shell/esercizio/pezzo_trascinabile.h"

namespace nubio {

class EsercizioSimboli;
class Object;

// One draggable comparison symbol of the number balance ("<", ">" or "="): the kit's draggable piece with
// the balance's numbers. Its first press in a trial stops the exercise's onset; released away from the cup
// it glides home and bobs there; dragged nearer than 1.5 to the cup point it is taken at once, before the
// finger is lifted, and hands itself to the exercise, which then moves, colours, hides and re-places it.
class SimboloMatematico : public CopyableComponent<SimboloMatematico, PezzoTrascinabile> {
  public:
    // The cup's centre and the distance from it within which a dragged symbol is taken.
    static inline const Vec2 kCentroCerchio{-2.03f, 0.74f};
    static constexpr float kRaggioPresa = 1.5f;
    // Height bounds, held every frame.
    static constexpr float kYMinimo = -4.3f;
    static constexpr float kYMassimo = 4.2f;
    // Drawing orders at home and while away from home (above the balance and the other symbols).
    static constexpr int kOrdineCasa = 4;
    static constexpr int kOrdineTrascinato = 10;

    SimboloMatematico();

    // The object that carries the exercise's controller (an EsercizioSimboli).
    Object* gestore = nullptr;

    // Whether a point is near enough to the cup for a symbol there to be taken.
    static bool NelCerchio(Vec2 punto);

    void remap(const CloneMap& map) override;

  protected:
    void Premuto() override;
    void Trascinato() override;

  private:
    EsercizioSimboli* Esercizio() const;
};

} // namespace nubio
