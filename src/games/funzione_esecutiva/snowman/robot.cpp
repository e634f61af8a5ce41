/*
 * Turns the drag callbacks of a shelf snowman into game events: a press stops the onset, dragging
 * opens the lid and tests the distance to the box, and a release shuts the lid unless the piece
 * was placed. A placing locks the shelf first and only then hands the snowman to the controller,
 * which takes over its movement.
 */
#include "games/funzione_esecutiva/snowman/robot.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "games/funzione_esecutiva/snowman/gestore_snowman.h"
#include "games/funzione_esecutiva/snowman/regole_snowman.h"
#include "shell/widgets/ui.h"

namespace nubio {

Robot::Robot() {
    config.yMinimo = -4.3f;
    config.yMassimo = 4.2f;
    config.velocitàRitorno = 5;
    config.distanzaOrdineCasa = 0.2f;
    config.distanzaArrivo = 0.01f;
    config.ordineCasa = kOrdineCasa;
    config.ordineTrailCasa = kOrdineCasa - 1;
    config.ordineTrascinato = kOrdineTrascinato;
    config.ordineTrailTrascinato = kOrdineTrascinato - 1;
}

// A cloned snowman has to point at the box of its own copy of the scene.
void Robot::remap(const CloneMap& map) {
    PezzoTrascinabile::remap(map);
    coperchio = map.object(coperchio);
}

void Robot::Premuto() {
    if (gestore && gestore->onsetattivo)
        gestore->FermaOnset();
}

void Robot::Trascinato() {
    Object* aperto = coperchio ? coperchio->child(0) : nullptr;
    // The active test makes the lid open and sound once, although dragging keeps calling this
    // method.
    if (aperto && !aperto->active_self()) {
        aperto->set_active(true);
        ui::Suona(coperchio);
    }
    // The lid opens even when no placing is possible; from here on an open trial with no snowman
    // already in the box is needed.
    if (!coperchio || !gestore || !gestore->ProvaAperta() || gestore->InScatola())
        return;
    if ((Posizione() - coperchio->world_position().xy()).length() >= snowman::kDistanzaScatola)
        return;
    // Placed: nothing on the shelf can be taken until the next trial.
    Posa(false);
    if (Object* scaffale = gestore->Scaffale())
        for (std::size_t i = 0; i < scaffale->child_count(); ++i)
            if (auto* c = scaffale->child(i)->get<Collider>())
                c->enabled = false;
    gestore->AvviaLoadRun(*this);
}

void Robot::Rilasciato() {
    Object* aperto = coperchio ? coperchio->child(0) : nullptr;
    // A placed snowman leaves the lid open for the glide; LoadRun shuts it.
    if (aperto && aperto->active_self() && !posizionato)
        aperto->set_active(false);
}

} // namespace nubio
