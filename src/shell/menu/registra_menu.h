#pragma once

namespace nubio {

class SceneRegistry;

// Registers the two exercise menus "AbilitàStrumentali" and "DisciplineScolastiche".
void RegistraMenu(SceneRegistry& registry);

} // namespace nubio
