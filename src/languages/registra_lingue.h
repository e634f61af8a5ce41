#pragma once

namespace nubio {

class SceneRegistry;

// Registers the scenes of the picture-word games: each language's game and its parameter screen.
void RegistraLingue(SceneRegistry& registry);

} // namespace nubio
