#pragma once

namespace nubio {

class SceneRegistry;

// Registers the learning-style screen's scene "ValutazioneStileApprendimento".
void RegistraQuestionario(SceneRegistry& registry);

} // namespace nubio
