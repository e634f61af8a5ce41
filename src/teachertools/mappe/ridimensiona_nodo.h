#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"

#include <vector>

namespace nubio {

class Nodo;

// The resize handle in a node's bottom-right corner: dragged, the node grows to the right and downwards
// from its fixed top-left corner, never below 400 x 200; its links follow.
class RidimensionaNodo : public CopyableComponent<RidimensionaNodo> {
  public:
    GestoreMappeConcettuali* gestoreMappeConcettuali = nullptr;
    Object* modificaTestoNodo = nullptr;
    Object* CambiaColoreSfondo = nullptr;
    Object* rettangoloNodo = nullptr;
    std::vector<Collegamento> ListaCollegamentiAssociati;
    Vec2 posizioneInizialeMouse;
    Vec2 dimensioniIniziali;

    void start() override;
    void on_pointer_press() override;
    void on_pointer_drag() override;
    void on_pointer_release() override;

  private:
    Nodo* nodo() const;
    // The pointer's point in the node's rectangle (origin at its top-left corner, y upwards).
    Vec2 PuntoNelNodo() const;
    bool attivo_ = false;
};

} // namespace nubio
