#pragma once

namespace nubio {

class SceneRegistry;

// Registers the scenes of this family; each screen added under this folder adds its line here.
void RegistraSchede(SceneRegistry& registry);

} // namespace nubio
