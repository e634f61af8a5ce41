// Every scene of the app is registered here, one line per subsystem.

#include "app/app.h"
#include "app/galleria/gestore_galleria.h"

#include "engine/scene_registry.h"

namespace nubio {

void register_all_scenes(SceneRegistry& registry) {
    register_galleria(registry);
}

} // namespace nubio
