/*
 * Fills in the hooks of a draggable piece: a press turns the tip on, dragging pulses the scale,
 * and a release reads the tip's territory, then either calls verifica or starts the way home.
 * Arrivato undoes what the press and the release changed: scale, opacity, collider and cloud.
 */
#include "subjects/territori/pin.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "subjects/territori/gestore_riconosci_i_territori.h"
#include "subjects/territori/indicatore.h"

#include <cmath>
#include <limits>

namespace nubio {

Pin::Pin() {
    // The lowest finite float leaves the height without a practical lower bound; min() would be
    // the smallest positive float and put the bound just above zero.
    config.yMinimo = -std::numeric_limits<float>::max();
    config.yMassimo = 4;
    config.velocitàLineare = 50;
    config.velocitàRitorno = 10; // the scale's fraction a second on the way home
    config.ritornoScala = true;
    config.distanzaArrivo = 0.1f;
    config.distanzaOrdineCasa = 0.1f;
    config.sciaAlRitorno = true;
    config.sopraIlPuntatore = 100;
    config.ordineCasa = 20;
    config.ordineTrailCasa = 19;
    config.ordineTrascinato = 20;
    config.ordineTrailTrascinato = 19;
}

void Pin::MostraImmagine(bool on) {
    if (immagine)
        immagine->enabled = on;
}

void Pin::MandaACasa() {
    posizionato = false;
    riposiziona = true;
}

void Pin::Premuto() {
    valore = 0;
    if (nuvoletta)
        nuvoletta->set_active(false);
    if (gestore)
        gestore->Suona(kAudioRaccolta);
    if (punta)
        punta->Accendi(true);
}

void Pin::Trascinato() {
    // The phase grows by 10 radians a second, about 0.63 s a pulse. The sine plus one runs from 0
    // to 2, so a phase of 0 gives 1.1 + 0.05 = 1.15.
    valore += static_cast<float>(10 * engine().clock().delta());
    const float s = 1.1f + 0.05f * (std::sin(valore) + 1);
    object()->transform().scale = {s, s, 1};
}

void Pin::Rilasciato() {
    if (collisore)
        collisore->enabled = false;
    // Copied before Accendi(false) below, which empties the tip's own territorio; read after it, a
    // drop on a territory would count as a miss.
    territorio = punta ? punta->territorio : std::string();
    if (freccia)
        freccia->set_active(false);
    // The tip's area goes off and its touches end with it; the verdict lights the asked territory.
    if (punta)
        punta->Accendi(false);
    if (!territorio.empty()) {
        posizionato = true; // it stays where it was dropped until the reset step
        if (gestore)
            gestore->verifica(territorio);
        return;
    }
    if (immagine)
        immagine->color = {1, 1, 1, 0.5f};
    Scia(true);
    if (gestore)
        gestore->Suona(kAudioSpeed);
    MandaACasa();
}

void Pin::Arrivato() {
    object()->transform().scale = {1, 1, 1};
    if (immagine)
        immagine->color = {1, 1, 1, 1};
    if (collisore)
        collisore->enabled = true;
    if (nuvoletta)
        nuvoletta->set_active(true);
}

void Pin::remap(const CloneMap& map) {
    PezzoTrascinabile::remap(map);
    nuvoletta = map.object(nuvoletta);
    punta = map.component(punta);
    successo = map.object(successo);
    sbagliato = map.object(sbagliato);
}

} // namespace nubio
