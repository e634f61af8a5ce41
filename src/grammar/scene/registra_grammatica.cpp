/*
 * Passes the caller's scene registry on to the sentence corrector's own registration function.
 */
#include "grammar/scene/registra_grammatica.h"

#include "grammar/correttore/registra_correttore.h"

namespace nubio {

void RegistraGrammatica(SceneRegistry& registry) {
    RegistraCorrettore(registry);
}

} // namespace nubio
