/*
 * Sets how a timeline card glides and stacks, and passes its release on to the controller, which
 * decides where it lands.
 */
#include "subjects/linea_del_tempo/card.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo.h"

namespace nubio {

Card::Card() {
    config.yMinimo = -4.1f;
    config.yMassimo = 4.1f;
    config.velocitàRitorno = 10;
    config.distanzaOrdineCasa = 0.1f;
    config.distanzaArrivo = 0.1f;
    config.ordineCasa = kOrdineCasa;
    // Trails are drawn one order below their card: 1 under 2 at home, 5 under 6 while dragged.
    config.ordineTrailCasa = kOrdineCasa - 1;
    config.ordineTrascinato = kOrdineTrascinato;
    config.ordineTrailTrascinato = kOrdineTrascinato - 1;
}

void Card::Premuto() {
    if (auto* suono = object()->get<AudioSource>())
        suono->play();
}

void Card::Rilasciato() {
    if (auto* suono = object()->get<AudioSource>())
        suono->play();
    if (gestore)
        gestore->Rilascio(*this);
}

} // namespace nubio
