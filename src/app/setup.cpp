// Set-up before the first scene opens: the platform services and the configuration go here.

#include "app/app.h"

#include "engine/engine.h"

namespace nubio {

void app_setup(Engine& engine, const AppOptions& options) {
    engine.set_target_frame_rate(60);
}

} // namespace nubio
