/*
 * Hands the scene registry a callback that builds the access screen under the given root. The
 * configuration is read when the callback runs, and one flag picks both the layout and the
 * controller class, so the two agree on whether there is a carousel.
 */
#include "shell/accesso/registra_accesso.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "engine/ui/widgets.h"
#include "shell/accesso/accesso_layout.h"
#include "shell/accesso/gestore_accesso.h"
#include "shell/accesso/gestore_accesso_ios.h"
#include "shell/platform/config.h"
#include "shell/platform/services.h"

namespace nubio {

void RegistraAccesso(SceneRegistry& registry) {
    registry.add("Accesso", [](Engine& engine, Object& root) {
        const Config* config = services().config;
        // A missing configuration counts as not iOS, which gives the carousel variant.
        const bool ios = config && config->ios_access();
        CostruisciAccesso(root, !ios);
        Object* controller = make_panel(root, "GestoreAccesso", RectTransform::stretch());
        controller->add<AudioSource>()->clip = "Audio/Bottone";
        if (ios)
            controller->add<GestoreAccessoIOS>();
        else
            controller->add<GestoreAccesso>();
        (void)engine;
    });
}

} // namespace nubio
