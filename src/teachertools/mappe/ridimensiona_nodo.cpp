// A node's resize handle.

#include "teachertools/mappe/ridimensiona_nodo.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/regole_mappe.h"
#include "teachertools/mappe/nodo.h"

namespace nubio {

Nodo* RidimensionaNodo::nodo() const {
    return rettangoloNodo ? rettangoloNodo->get<Nodo>() : nullptr;
}

void RidimensionaNodo::start() {
    rettangoloNodo = object()->parent();
    // The tools are found by position: child 3 of the node, then its children 0 and 1. Reordering
    // the node's children breaks this.
    Object* strumenti = rettangoloNodo ? rettangoloNodo->child(3) : nullptr;
    modificaTestoNodo = ui::Figlio(strumenti, 0);
    CambiaColoreSfondo = ui::Figlio(strumenti, 1);
}

// Uses both pointers untested, so it may run only after the checks in on_pointer_press.
Vec2 RidimensionaNodo::PuntoNelNodo() const {
    const Vec2 p = gestoreMappeConcettuali->PuntoFoglio(engine().input().pointer_position());
    const Vec3 angolo = rettangoloNodo->transform().position;
    return {p.x - angolo.x, p.y - angolo.y};
}

void RidimensionaNodo::on_pointer_press() {
    if (!gestoreMappeConcettuali || !nodo() || gestoreMappeConcettuali->InterazioneNodiBloccata())
        return;
    gestoreMappeConcettuali->Clic();
    gestoreMappeConcettuali->BloccaInput(true);
    // Gathered once per press and reused by each drag step.
    ListaCollegamentiAssociati = gestoreMappeConcettuali->CollegamentiDi(rettangoloNodo);
    ui::Mostra(modificaTestoNodo, false);
    ui::Mostra(CambiaColoreSfondo, false);
    // Each step works from the start values, so rounding does not build up: from 400 x 300, a
    // movement of (50, -40) gives 450 x 340.
    posizioneInizialeMouse = PuntoNelNodo();
    dimensioniIniziali = nodo()->Dimensione();
    attivo_ = true;
}

void RidimensionaNodo::on_pointer_drag() {
    if (!attivo_ || gestoreMappeConcettuali->InterazioneNodiBloccata())
        return;
    // A second finger only suspends the resize; attivo_ stays set.
    if (TocchiPremuti(engine().input()) > 1)
        return;
    const Vec2 d = PuntoNelNodo() - posizioneInizialeMouse;
    nodo()->ImpostaDimensione(mappe::DimensioneRidimensionata(dimensioniIniziali, d));
    gestoreMappeConcettuali->AggiornaPosizioneCollegamenti(ListaCollegamentiAssociati);
}

void RidimensionaNodo::on_pointer_release() {
    // Without an accepted press there is no BloccaInput(true) to undo.
    if (!attivo_)
        return;
    attivo_ = false;
    gestoreMappeConcettuali->Clic();
    ui::Mostra(modificaTestoNodo, true);
    ui::Mostra(CambiaColoreSfondo, true);
    gestoreMappeConcettuali->BloccaInput(false);
}

} // namespace nubio
