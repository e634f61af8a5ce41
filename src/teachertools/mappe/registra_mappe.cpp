/*
 * Registers, under the scene's name, a builder that has mappe_layout construct the objects first
 * and then adds GestoreMappeConcettuali to the object it returns.
 */
#include "teachertools/mappe/registra_mappe.h"

#include "engine/object.h"
#include "engine/scene_registry.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/mappe_layout.h"

namespace nubio {

void RegistraMappeConcettuali(SceneRegistry& registry) {
    registry.add("MappeConcettuali", [](Engine& engine, Object& root) {
        mappe_layout::CostruisciScena(engine, root)->add<GestoreMappeConcettuali>();
    });
}

} // namespace nubio
