#pragma once

namespace nubio {

class SceneRegistry;

// Registers the scenes of the instrumental-skills games: the hubs "FunzioneEsecutiva", "Autonomie" and
// "Pianificazione" (and, as they come, the games they start).
void RegistraGiochi(SceneRegistry& registry);

} // namespace nubio
