#pragma once

namespace nubio {

class SceneRegistry;

// The scenes of the school-subject exercises and their parameter screens.
void RegistraDiscipline(SceneRegistry& registry);

} // namespace nubio
