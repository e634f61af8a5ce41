#pragma once

namespace nubio {

class SceneRegistry;

// Registers the reading exercises' scenes: "Comprensione", "Cantastorie", "Epica", "Letteratura".
void RegistraLettura(SceneRegistry& registry);

} // namespace nubio
