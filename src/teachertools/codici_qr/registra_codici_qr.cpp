/*
 * Adds a builder for the scene "CodiciQR" to the registry: it lays out the objects first, then
 * attaches the controller to the object the layout returns.
 */
#include "teachertools/codici_qr/registra_codici_qr.h"

#include "engine/object.h"
#include "engine/scene_registry.h"
#include "teachertools/codici_qr/codici_qr_layout.h"
#include "teachertools/codici_qr/gestore_codici_qr.h"

namespace nubio {

void RegistraCodiciQR(SceneRegistry& registry) {
    registry.add("CodiciQR", [](Engine& engine, Object& root) {
        codici_qr_layout::CostruisciScena(engine, root)->add<GestoreCodiciQR>();
    });
}

} // namespace nubio
