#pragma once

namespace nubio {

class SceneRegistry;

// Registers hangman's scene "Impiccato".
void RegistraImpiccato(SceneRegistry& registry);

} // namespace nubio
