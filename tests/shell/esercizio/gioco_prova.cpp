/*
 * Runs a minimal trial game as a loop: Run opens a trial and starts its two clocks, Rispondi stops
 * them and closes it, and Pausa leads back to Run. The loop ends when ApriProva refuses another
 * trial. The static members are shared by all instances and outlive the scene, so a test sets them
 * before the scene is built, and they carry over until set again.
 */
#include "gioco_prova.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {

std::optional<std::string> GestoreGiocoProva::risultati;
std::string GestoreGiocoProva::parola = "ninja";
std::function<void(ConfigurazioneProve&)> GestoreGiocoProva::ritocco;

ConfigurazioneProve GestoreGiocoProva::Configura() {
    ConfigurazioneProve c;
    c.parolaGioco = parola;
    c.scenaParametri = "ParametriProva";
    c.risultati = &risultati;
    // The difficulty is read when the record is built, not here: a difficolta of 2 gives "4". The
    // captured this must still be alive then.
    c.campiRecord = [this] {
        return std::vector<ChiaveParametro>{{"lunghezzaSequenza", std::to_string(2 + difficolta)}};
    };
    // Runs last, so a test can override any setting made above; calling it while empty would
    // throw.
    if (ritocco)
        ritocco(c);
    return c;
}

void GestoreGiocoProva::Run() {
    if (!ApriProva())
        return;
    AvviaOnset();
    AvviaTreazione();
    MostraSuggerimento();
}

void GestoreGiocoProva::Rispondi(bool giusto) {
    // A second tap during the pause must neither close a trial twice nor start a second Pausa,
    // which would run two loops at once.
    if (!ProvaAperta()) {
        ++ignorati;
        return;
    }
    FermaOnset();
    FermaTreazione();
    ChiudiProva(giusto);
    start_sequence(Pausa(), "Pausa");
}

Task GestoreGiocoProva::Pausa() {
    co_await wait_seconds(0.5);
    Run();
}

void RegistraGiocoProva(SceneRegistry& registry) {
    registry.add("GiocoProva", [](Engine& engine, Object& root) {
        Object* camera = engine.create_object("Main Camera", &root);
        camera->add<Camera>();
        Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
        Object* giusto =
            make_button(*canvas, "Giusto", RectTransform::at({0.3f, 0.5f}, {0, 0}, {300, 160}), "Giusto");
        Object* sbagliato = make_button(*canvas, "Sbagliato",
                                        RectTransform::at({0.7f, 0.5f}, {0, 0}, {300, 160}), "Sbagliato");
        esercizio_layout::CostruisciSuggerimento(*canvas,
                                                 RectTransform::at({0.5f, 0.2f}, {0, 0}, {140, 140}));
        esercizio_layout::CostruisciScurisci(*canvas);
        esercizio_layout::CostruisciPopupRiprova(*canvas);
        CreaCaricamento(*canvas);
        // The button actions keep this raw pointer; it stays valid because the manager and the
        // buttons hang under the same root.
        auto* g = engine.create_object("GestoreGiocoProva", &root)->add<GestoreGiocoProva>();
        ui::SuTocco(giusto, "Giusto", [g] { g->Rispondi(true); });
        ui::SuTocco(sbagliato, "Sbagliato", [g] { g->Rispondi(false); });
    });
}

} // namespace nubio::testing
