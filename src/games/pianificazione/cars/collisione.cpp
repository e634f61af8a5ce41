/*
 * Ties the car's triggers and frames to the game: each contact goes on to Incontro, and a car
 * within 0.1 of the start point gets its resting look back.
 */
#include "games/pianificazione/cars/collisione.h"

#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/pianificazione/cars/gestore_cars.h"

namespace nubio {

void Collisione::on_trigger_enter(Collider& other) {
    if (gestore)
        gestore->Incontro(*other.object());
}

void Collisione::update(double) {
    if (!gestore || !gestore->InPartenza(0.1f))
        return;
    object()->transform().scale = {kScala, kScala, 1};
    // Otherwise the car would keep the heading of its last fork.
    gestore->targetRotation = 0.f;
    if (auto* s = object()->get<Sprite>())
        s->color = {1, 1, 1, 1};
}

void Collisione::remap(const CloneMap& map) {
    carburante = map.object(carburante);
}

} // namespace nubio
