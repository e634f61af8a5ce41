#pragma once

namespace nubio {

class SceneRegistry;

// Registers the reading exercises' scenes: "Comprensione", "Reader", "Cantastorie", "Epica", "Letteratura".
void RegistraLettura(SceneRegistry& registry);

} // namespace nubio
