#pragma once

namespace nubio {

class SceneRegistry;

// Registers the scenes "Tachistoscopio" and "Dorurir".
void RegistraParole(SceneRegistry& registry);

} // namespace nubio
