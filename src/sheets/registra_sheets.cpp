#include "sheets/registra_sheets.h"

#include "engine/scene_registry.h"

namespace nubio {

void RegistraSchede(SceneRegistry& registry) {
    (void)registry;
}

} // namespace nubio
