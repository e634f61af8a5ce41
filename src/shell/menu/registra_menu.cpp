/*
 * Ties each menu's scene name to a builder that fills the scene from its root. A builder lays out
 * the menu first and then hangs the object carrying its manager under the same root, so the
 * layout's objects already exist when the manager is added.
 */
#include "shell/menu/registra_menu.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "shell/menu/gestore_abilita_strumentali.h"
#include "shell/menu/gestore_discipline_scolastiche.h"
#include "shell/menu/menu_layout.h"

namespace nubio {

void RegistraMenu(SceneRegistry& registry) {
    registry.add("AbilitàStrumentali", [](Engine& engine, Object& root) {
        CostruisciAbilitàStrumentali(root);
        engine.create_object("GestoreAbilitàStrumentali", &root)->add<GestoreAbilitàStrumentali>();
    });
    registry.add("DisciplineScolastiche", [](Engine& engine, Object& root) {
        CostruisciDisciplineScolastiche(root);
        engine.create_object("GestoreDisciplineScolastiche", &root)->add<GestoreDisciplineScolastiche>();
    });
}

} // namespace nubio
