#include "reading/scene/registra_lettura.h"

#include "engine/scene_registry.h"

namespace nubio {

void RegistraLettura(SceneRegistry& registry) {}

} // namespace nubio
