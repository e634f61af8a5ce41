#pragma once

namespace nubio {

class SceneRegistry;

// Registers the scene "Analisi linguistica".
void RegistraAnalisi(SceneRegistry& registry);

} // namespace nubio
