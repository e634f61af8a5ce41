#pragma once

namespace nubio {

class SceneRegistry;

// Registers the scene "SentenceCorrector".
void RegistraCorrettore(SceneRegistry& registry);

} // namespace nubio
