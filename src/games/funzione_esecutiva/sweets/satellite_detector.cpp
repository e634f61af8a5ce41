/*
 * Turns the dragging of the detector into sound. A press starts the clip, each drag step measures
 * the nearest copy again and sets the pitch, and a release stops the clip. Copies are recognised
 * by comparing the cells' pictures with the thought sweet's, so the cells shown at that moment
 * decide the result. The frame sequence runs apart from the dragging.
 */
#include "games/funzione_esecutiva/sweets/satellite_detector.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/sweets/gestore_sweets.h"
#include "games/funzione_esecutiva/sweets/regole_sweets.h"

#include <vector>

namespace nubio {

SatelliteDetector::SatelliteDetector() {
    config.yMinimo = -4.2f;
    config.yMassimo = 4.2f;
    config.velocitàRitorno = 5;
    config.ritornoContinuo = true;
    config.ordineCasa = 3;
    config.ordineTrailCasa = 2;
    config.ordineTrascinato = 5;
    config.ordineTrailTrascinato = 4;
    config.oscilla = true;
}

void SatelliteDetector::start() {
    PezzoTrascinabile::start();
    if (!suono)
        suono = object()->get<AudioSource>();
    start_sequence(PromptVisivo(), "PromptVisivo");
}

void SatelliteDetector::remap(const CloneMap& map) {
    PezzoTrascinabile::remap(map);
    // The base remaps first, then these pointers go through the same map, so that a cloned scene's
    // detector measures its own matrices.
    target = map.object(target);
    for (Object*& s : step)
        s = map.object(s);
    suono = map.component(suono);
}

void SatelliteDetector::Mostrato() {
    if (gestore)
        valore = static_cast<float>(gestore->FaseOscillazione());
}

Task SatelliteDetector::PromptVisivo() {
    // The index wraps from 2 to 0 and the loop has no exit; the wait in each pass hands control
    // back.
    for (std::size_t i = 0;; i = (i + 1) % kFotogrammi.size()) {
        if (immagine)
            immagine->sprite = kFotogrammi[i];
        co_await wait_seconds(kDurataFotogramma);
    }
}

void SatelliteDetector::Premuto() {
    attivo = true;
    if (suono)
        suono->play();
}

void SatelliteDetector::Rilasciato() {
    if (suono)
        suono->stop();
}

void SatelliteDetector::Trascinato() {
    Object* matrice = nullptr;
    for (Object* s : step)
        if (s && s->active_in_hierarchy()) {
            matrice = s;
            break;
        }
    const Sprite* pensato = target ? target->get<Sprite>() : nullptr;
    std::vector<Vec2> copie;
    // An empty picture must not be compared: cells that have no picture yet would match it and
    // count as copies.
    if (matrice && pensato && !pensato->sprite.empty())
        for (std::size_t i = 0; i < matrice->child_count(); ++i) {
            Object* cella = matrice->child(i);
            const Sprite* s = cella->get<Sprite>();
            if (cella->active_self() && s && s->enabled && s->sprite == pensato->sprite)
                copie.push_back(cella->world_position().xy());
        }
    // With no copies the distance is 0, which gives the top pitch of 1.5; a copy 5 units away
    // gives 1.0.
    distanza = sweets::DistanzaCopia(Posizione(), copie);
    if (suono)
        suono->pitch = sweets::PitchRivelatore(distanza);
}

} // namespace nubio
