#pragma once

namespace nubio {

class SceneRegistry;

// Registers the access scene "Accesso": the configuration's access_variant chooses, when the scene opens,
// between GestoreAccesso (with the promo carousel) and GestoreAccessoIOS (without).
void RegistraAccesso(SceneRegistry& registry);

} // namespace nubio
