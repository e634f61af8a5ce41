/*
 * Coroutine steps and a plain writer for a popup: the opener waits before it writes and shows
 * anything, and the closer sits through the whole input lock before it hides anything.
 */
#include "shell/esercizio/pannelli.h"

#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio::pannelli {

Task InputBloccato(EventSystem* eventi, double secondi) {
    if (eventi)
        eventi->set_input_blocked(true);
    co_await wait_seconds(secondi);
    if (eventi)
        eventi->set_input_blocked(false);
}

void ScriviMessaggio(Object* popup, std::string_view titolo, std::string_view testo,
                     std::optional<TextAlign> allineamento) {
    ui::ScriviTesto(ui::Figlio(ui::Figlio(popup, 0), 0), std::string(titolo));
    Object* corpo = ui::Figlio(popup, 1);
    if (auto* t = ui::TestoDi(corpo); t && allineamento)
        t->alignment = *allineamento;
    ui::ScriviTesto(corpo, std::string(testo));
    // The height is fitted last because it depends on the text just written.
    esercizio_layout::AdattaPopUp(popup);
}

// The strings are taken by value because they are read after the wait, when a caller's temporaries
// would already be gone.
Task ApriMessaggio(Object* popup, Scurisci* velo, std::string titolo, std::string testo,
                   std::optional<TextAlign> allineamento) {
    co_await wait_seconds(ui::kAttesaBreve);
    ScriviMessaggio(popup, titolo, testo, allineamento);
    if (velo)
        velo->Attiva(true);
    ui::Mostra(popup, true);
}

Task ChiudiPrimo(EventSystem* eventi, std::vector<Object*> popup, Scurisci* velo) {
    co_await InputBloccato(eventi, ui::kAttesaBreve);
    // At most one popup is hidden per call, and the order of the list decides which.
    for (Object* p : popup)
        if (ui::Mostrato(p)) {
            ui::Mostra(p, false);
            break;
        }
    if (velo)
        velo->Attiva(false);
}

} // namespace nubio::pannelli
