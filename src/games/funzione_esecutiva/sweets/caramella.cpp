/*
 * Links the drag callbacks of a sweet to the game: a press stops the onset, and a drag that comes
 * near enough to the child becomes a drop if the game can still take one. The sweet only reports
 * the drop; flight and verdict belong to the controller.
 */
#include "games/funzione_esecutiva/sweets/caramella.h"

#include "engine/object.h"
#include "games/funzione_esecutiva/sweets/gestore_sweets.h"
#include "games/funzione_esecutiva/sweets/regole_sweets.h"

namespace nubio {

Caramella::Caramella() {
    config.yMinimo = -4.6f;
    config.yMassimo = 4.6f;
    config.velocitàRitorno = 5;
    config.distanzaOrdineCasa = 0.01f;
    config.distanzaArrivo = 0.01f;
    config.ordineCasa = 2;
    config.ordineTrailCasa = 1;
    config.ordineTrascinato = 5;
    config.ordineTrailTrascinato = 4;
    config.scalaTrascinato = {1, 1};
    config.scalaRilascio = {0.8f, 0.8f};
    config.oscilla = true;
}

void Caramella::remap(const CloneMap& map) {
    PezzoTrascinabile::remap(map);
    bambino = map.object(bambino);
}

// The game draws a new number from 0 to 89 at each showing, so the sweets need not share one
// value.
void Caramella::Mostrato() {
    if (gestore)
        valore = static_cast<float>(gestore->FaseOscillazione());
}

void Caramella::Premuto() {
    if (gestore && gestore->onsetattivo)
        gestore->FermaOnset();
}

void Caramella::Trascinato() {
    if (!bambino || !gestore)
        return;
    // Exactly at the limit still counts as too far; only a smaller distance drops the sweet.
    if ((Posizione() - bambino->world_position().xy()).length() >= sweets::kDistanzaBambino)
        return;
    // Only an open, undecided trial takes a drop: a trial has one outcome.
    if (!gestore->PuòRicevere())
        return;
    Posa(true);
    gestore->Lascia(*this);
}

} // namespace nubio
