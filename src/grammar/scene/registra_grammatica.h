#pragma once

namespace nubio {

class SceneRegistry;

// Registers the scenes of the sentence and grammar exercises.
void RegistraGrammatica(SceneRegistry& registry);

} // namespace nubio
