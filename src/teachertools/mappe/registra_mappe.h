#pragma once

namespace nubio {

class SceneRegistry;

// Registers the concept-map scene "MappeConcettuali".
void RegistraMappeConcettuali(SceneRegistry& registry);

} // namespace nubio
