// The main screen's panels, popups, sort, way out to other scenes, toast and logout.

#include "shell/interfaccia/gestore_interfaccia.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/virtual_grid.h"
#include "shell/interfaccia/interfaccia_servizi.h"
#include "shell/interfaccia/interfaccia_ui.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/collegamento.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/toast.h"
#include "shell/sessione/verifica_connessione.h"
#include "shell/widgets/scurisci.h"

namespace nubio {

namespace {

// Switches the main screen between its students, tools and challenges panels and runs its popups,
// sorting, back button, toasts and logout. Opening a panel first closes whichever other panel is
// open and waits for that button's clip, then plays its own button's clip and shows the content.
// No separate record of the open panel is kept: the buttons' interactable state is that record.
// Steps that must wait are coroutines, while the closing methods act at once and leave the waiting
// to their callers.
constexpr const char* kClipPannello = "AnimazioneBottoniPannello";

Animation* Animazione(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}

// A missing button or Animation gives 0, so callers can wait on the result without checking for
// either.
double DurataClip(Object* bottone) {
    Animation* a = Animazione(bottone);
    return a ? a->length(kClipPannello) : 0;
}

// Plays a panel button's clip backwards from where it stands (closing a panel).
void ClipIndietro(Object* bottone) {
    if (Animation* a = Animazione(bottone)) {
        a->set_speed(kClipPannello, -1);
        a->play(kClipPannello);
    }
}

// A panel counts as open while its button cannot be pressed.
bool Aperto(Object* bottone) {
    // A null button counts as closed. ApriBottone disables the button before its clip plays, so a
    // panel already counts as open while its content is still hidden.
    return bottone && !ui::ÈInteragibile(bottone);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Panels

void GestoreInterfaccia::ChiudiScenaStudenti() {
    // Enabling the button makes Aperto false at once, although the clip is still running
    // backwards. A caller that needs the animation finished must wait for DurataClip itself.
    ui::Interagibile(pannelloStudentiButton, true);
    ClipIndietro(pannelloStudentiButton);
    ui::Mostra(scenaCreaModificaStudente, false);
    ui::Mostra(scenaStudenti, false);
    DeselezionaStudente();
    ui::Mostra(indietroButton, false);
    ui::Mostra(ordinaButton, false);
}

void GestoreInterfaccia::ChiudiScenaTools() {
    ui::Interagibile(pannelloToolsButton, true);
    ClipIndietro(pannelloToolsButton);
    ui::Mostra(scenaTools, false);
}

void GestoreInterfaccia::ChiudiScenaSfide() {
    // The back button is hidden here only when the class form was showing.
    if (ui::Mostrato(scenaCreaClasse)) {
        ui::Mostra(indietroButton, false);
        ui::Mostra(scenaCreaClasse, false);
    }
    // The filter buttons are not children of scenaSfide, so hiding the panel would leave them on
    // screen.
    ui::Mostra(primariaButton, false);
    ui::Mostra(secondariaButton, false);
    ui::Interagibile(pannelloSfideButton, true);
    ClipIndietro(pannelloSfideButton);
    ui::Mostra(scenaSfide, false);
}

namespace {

// Plays the target's clip forwards from its start.
double ApriBottone(Object* bottone) {
    ui::Interagibile(bottone, false);
    if (Animation* a = Animazione(bottone))
        a->play_forwards(kClipPannello);
    return DurataClip(bottone);
}

} // namespace

Task GestoreInterfaccia::ApriScenaStudenti() {
    if (Aperto(pannelloToolsButton)) {
        ChiudiScenaTools();
        // Waits the clip's full length, wherever the reverse playback started.
        co_await wait_seconds(DurataClip(pannelloToolsButton));
    }
    if (Aperto(pannelloSfideButton)) {
        ChiudiScenaSfide();
        co_await wait_seconds(DurataClip(pannelloSfideButton));
    }
    // The argument is evaluated first: the button is disabled and its clip started, and only then
    // does the wait begin.
    co_await wait_seconds(ApriBottone(pannelloStudentiButton));
    // The panel opens on the list, not the form, and the sort button that ChiudiScenaStudenti
    // hides comes back.
    ui::Mostra(scenaCreaModificaStudente, false);
    ui::Mostra(indietroButton, false);
    ui::Mostra(ordinaButton, true);
    ui::Mostra(scenaStudenti, true);
}

Task GestoreInterfaccia::ApriScenaTools() {
    if (Aperto(pannelloStudentiButton)) {
        ChiudiScenaStudenti();
        co_await wait_seconds(DurataClip(pannelloStudentiButton));
    }
    if (Aperto(pannelloSfideButton)) {
        ChiudiScenaSfide();
        co_await wait_seconds(DurataClip(pannelloSfideButton));
    }
    co_await wait_seconds(ApriBottone(pannelloToolsButton));
    ui::Mostra(scenaTools, true);
}

Task GestoreInterfaccia::ApriScenaSfide() {
    if (Aperto(pannelloStudentiButton)) {
        ChiudiScenaStudenti();
        co_await wait_seconds(DurataClip(pannelloStudentiButton));
    }
    if (Aperto(pannelloToolsButton)) {
        ChiudiScenaTools();
        co_await wait_seconds(DurataClip(pannelloToolsButton));
    }
    // The filters appear as the clip starts, the class panel only after it ends.
    ui::Mostra(primariaButton, true);
    ui::Mostra(secondariaButton, true);
    co_await wait_seconds(ApriBottone(pannelloSfideButton));
    ui::Mostra(scenaSfide, true);
    AdattaCelleClassi();
}

// ---------------------------------------------------------------------------------------------------
// Other scenes

Task GestoreInterfaccia::ApriScena(std::string nomeScena) {
    // nomeScena is taken by value because it is read after this wait, when a caller's string might
    // be gone.
    co_await wait_seconds(ui::kAttesaBreve);
    // An unknown scene is logged by the engine and changes nothing here.
    if (engine().load_scene_async(nomeScena))
        ui::Mostra(caricamento, true);
}

// ---------------------------------------------------------------------------------------------------
// Popups

void GestoreInterfaccia::AvviaConferma(Task conferma, std::string nome) {
    // A confirmation that arrives while the previous one is still running is dropped, not queued,
    // so a double press starts one sequence.
    if (engine().sequences().is_running(confermaInCorso))
        return;
    confermaInCorso = start_sequence(std::move(conferma), std::move(nome));
}

void GestoreInterfaccia::AttivaScurisci(bool scurisci) {
    if (Scurisci* velo = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        velo->Attiva(scurisci);
}

void GestoreInterfaccia::ApriPopUpProfilo() {
    AttivaScurisci(true);
    ui::Mostra(popUpProfilo, true);
}

Task GestoreInterfaccia::ApriPopupOrdina() {
    // With the students panel hidden, the popup keeps whatever title and options it had.
    if (ui::Mostrato(scenaStudenti)) {
        ui::ScriviTesto(ui::Figlio(ui::Figlio(popUpOrdina, 0), 0), "Ordina studenti");
        Object* opzioni = ui::Figlio(popUpOrdina, 1);
        // Of the 14 option slots, 0 to 5 are shown and 6 to 13 hidden.
        for (int i = 0; i < 14; ++i)
            ui::Mostra(ui::Figlio(opzioni, i), i < 6);
    }
    co_await wait_seconds(ui::kAttesaBreve);
    AttivaScurisci(true);
    ui::Mostra(popUpOrdina, true);
}

void GestoreInterfaccia::OrdinaStudenti(int criterio, bool Ascending) {
    // Only the ids are kept, in sorted order, and the list is rebuilt in full before the grid
    // refreshes.
    ordineStudenti.clear();
    for (const Studente& s : StudentiOrdinati(listaStudenti, criterio, Ascending))
        ordineStudenti.push_back(s.Id);
    if (VirtualGrid* griglia = GrigliaStudenti())
        griglia->refresh_items();
    // This method is not a coroutine, so the delayed closing runs as its own sequence.
    start_sequence(WaitChiudi());
}

Task GestoreInterfaccia::WaitChiudi() {
    co_await wait_seconds(ui::kAttesaBreve);
    // Closes at most one popup, the first one showing in this order, so the delete confirmation
    // goes before the popups listed after it. The veil is lifted even when none was showing.
    for (Object* popup : {popUpEliminazioneRimozione, popUpStudenteSelezionato, popUpClasseSelezionata,
                          popUpProfilo, popUpOrdina})
        if (ui::Mostrato(popup)) {
            ui::Mostra(popup, false);
            break;
        }
    AttivaScurisci(false);
}

// Acts on the first of the three screens found showing, and does nothing if none is.
void GestoreInterfaccia::IndietroButtonClick() {
    if (ui::Mostrato(scenaCreaModificaStudente)) {
        ui::Mostra(scenaCreaModificaStudente, false);
        ui::Mostra(indietroButton, false);
        ui::Mostra(ordinaButton, true);
        DeselezionaStudente();
        DeselezionaClasse();
        ui::Mostra(scenaStudenti, true);
    } else if (ui::Mostrato(scenaCreaClasse)) {
        // The selected class and both student lists are emptied so that nothing carries over into
        // the next class form.
        idClasseSelezionata.clear();
        listaStudentiNuovaClasse = {};
        listaStudentiVecchiaClasse = {};
        ui::Mostra(scenaCreaClasse, false);
        ui::Mostra(indietroButton, false);
        ui::Mostra(scenaSfide, true);
        ui::Mostra(primariaButton, true);
        ui::Mostra(secondariaButton, true);
    } else if (ui::Mostrato(scenaCreaSquadre)) {
        ChiudiScenaCreaSquadre();
    }
}

Task GestoreInterfaccia::Contattaci() {
    co_await wait_seconds(ui::kAttesaBreve);
    // The callback goes through the member MostraToast, so an expired-session message reported
    // here also logs out. It captures this, which must outlive the wait.
    co_await ApriCollegamento(servizi::LinkMailContatti(), [this](const std::string& t) { MostraToast(t); });
}

// ---------------------------------------------------------------------------------------------------
// Toast, probe, logout

void GestoreInterfaccia::MostraToast(const std::string& messaggio) {
    // The qualifier is needed because the member of the same name hides the free function.
    nubio::MostraToast(Animazione(Toast), messaggio);
    // The text itself is the signal: only an exact match with the constant starts the logout.
    if (messaggio == kTestoSessioneScaduta)
        start_sequence(LogOut(), "LogOut");
}

Task GestoreInterfaccia::VerificaConnessioneInternet(std::function<void(bool)> action) {
    co_await nubio::VerificaConnessioneInternet(std::move(action), caricamento);
}

Task GestoreInterfaccia::LogOut() {
    if (logoutInCorso_)
        co_return;
    // Set before the first co_await, so several expired-session toasts in a row lead to one
    // logout. Nothing in this method resets it.
    logoutInCorso_ = true;
    ui::Suona(bottoni);
    // The request comes first and keeps its 5 s limit, but waits off the main loop: frames keep coming,
    // with the loading indicator on and every touch blocked, until the answer (ignored) or the failure.
    MostraCaricamento(caricamento, true);
    engine().events().set_input_blocked(true);
    // Lives in the coroutine's frame, so the pointer stays valid while the request is pending.
    HttpResponse risposta;
    co_await Sessione::Invia(Sessione::RichiestaLogout(), &risposta);
    // Local settings are erased only after the request has ended, whether or not it succeeded.
    servizi::CancellaImpostazioni();
    idStudenteSelezionato.clear();
    co_await wait_seconds(ui::kAttesaBreve);
    // The block belongs to the engine's events, not to this scene, so it is lifted before the next
    // scene loads.
    engine().events().set_input_blocked(false);
    engine().load_scene("Accesso");
}

} // namespace nubio
