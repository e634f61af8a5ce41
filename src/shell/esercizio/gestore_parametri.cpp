/*
 * Runs the shared part of a parameter screen: it finds the controls by name, binds their actions,
 * restores them from a hand-over left by a game, and writes a new hand-over when a game starts.
 * Derived screens fill in the keys, scenes and extra controls through virtual methods that the
 * shared steps call at fixed points. Opening must go in order: find, bind, restore, then refresh
 * what depends on the chosen game. Popups and the back button run as timed sequences sharing one
 * overlay, and the counter steps go through PassoContatore, which reads the event system's
 * selection.
 */
#include "shell/esercizio/gestore_parametri.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "shell/esercizio/anteprima_video.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/pannelli.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

std::optional<std::string> GestoreParametri::avviso;

Object* GestoreParametri::Trova(std::string_view nome) const {
    return engine().scene_root().find_descendant(nome);
}

// No selection gives an empty name, which SorgenteDi takes as the field, so a step without a
// selected button clamps and does not move the value.
std::string GestoreParametri::NomeSelezionato() const {
    Object* s = eventi ? eventi->selected() : nullptr;
    return s ? s->name() : std::string();
}

void GestoreParametri::start() {
    // The order matters: binding uses the pointers found here, the restore writes into controls
    // the derived screen finds in CollegaSchermata, and the last refresh has to see the restored
    // game choice.
    TrovaCampiComuni();
    CollegaComuni();
    CollegaSchermata();
    RipristinaDaConsegna();
    CambiaFiltriEdAnteprimaGioco();
    if (avviso) {
        MostraToast(Toast, *avviso);
        avviso.reset();
    }
}

void GestoreParametri::TrovaCampiComuni() {
    eventi = &engine().events();
    dropDownSuggerimento = Trova("dropDownSuggerimento");
    valoreNumeroDiEsercizi = Trova("valoreNumeroDiEsercizi");
    // A stepper's value is the second child of its buttons' parent; the buttons' objects are named "Più"
    // and "Meno" (the step reads those names), so they are found beside the value.
    Object* riga = valoreNumeroDiEsercizi ? valoreNumeroDiEsercizi->parent() : nullptr;
    numeroDiEserciziPiù = riga ? riga->find_child("Più") : nullptr;
    numeroDiEserciziMeno = riga ? riga->find_child("Meno") : nullptr;
    bottoni = Trova("bottoni");
    infoSuggerimentiButton = Trova("infoSuggerimentiButton");
    istruzioniButton = Trova("istruzioniButton");
    buttonInfoGesture = Trova("buttonInfoGesture");
    popUpGesture = Trova("popUpGesture");
    PopUp = Trova("PopUp");
    Object* scurisci = Trova("ScurisciSfondo");
    ScurisciSfondo = scurisci ? scurisci->get<Scurisci>() : nullptr;
    Object* v = Trova("video");
    video = v ? v->get<AnteprimaVideo>() : nullptr;
    // A layout may hold a plain "video" object; it gets the preview component here, so a null
    // `video` later means the object itself is absent.
    if (v && !video)
        video = v->add<AnteprimaVideo>();
    iniziaButton = Trova("iniziaButton");
    indietroButton = Trova("indietroButton");
    Object* toast = Trova("Toast");
    Toast = toast ? toast->get<Animation>() : nullptr;
}

void GestoreParametri::CollegaComuni() {
    ui::SuTocco(iniziaButton, "iniziaButton", [this] { IniziaRunButtonClick(); });
    ui::SuTocco(indietroButton, "indietroButton", [this] { start_sequence(Esci(), "Esci"); });
    ui::SuTocco(buttonInfoGesture, "buttonInfoGesture", [this] { start_sequence(ApriPopUpGesture()); });
    // Child 1 of child 0 is the close button in both popups, as their builders lay them out. Both
    // buttons run the same sequence, which works out by itself which popup is showing.
    ui::SuTocco(ui::Figlio(ui::Figlio(PopUp, 0), 1), "PopUp/0/1", [this] { start_sequence(WaitChiudi()); });
    ui::SuTocco(ui::Figlio(ui::Figlio(popUpGesture, 0), 1), "popUpGesture/0/1",
                [this] { start_sequence(WaitChiudi()); });
    ui::SuTocco(numeroDiEserciziPiù, "numeroDiEserciziPiù", [this] { CambiaNumeroDiEsercizi(); });
    ui::SuTocco(numeroDiEserciziMeno, "numeroDiEserciziMeno", [this] { CambiaNumeroDiEsercizi(); });
    if (InputField* campo = ui::Campo(valoreNumeroDiEsercizi))
        campo->on_end_edit.add([this](const std::string&) { CambiaNumeroDiEsercizi(true); });
    else
        log_warning(engine().scene_name() + ": control 'valoreNumeroDiEsercizi' missing from the layout");
}

void GestoreParametri::RipristinaDaConsegna() {
    // Without a hand-over the controls keep the layout's values, and a pending summary is neither
    // shown nor cleared.
    if (!JsonParametri::Trova(engine()))
        return;
    Result<ParametriLetti> letti = JsonParametri::Leggi(engine());
    if (letti)
        Ripristina(letti.value());
    else
        ChiaveNonUsata(letti.error());
    // Destroyed whether or not it could be read, so the same hand-over is not restored again at
    // the next opening.
    JsonParametri::Distruggi(engine());
    std::optional<std::string>& risultati = Risultati();
    // ApriPopup takes its texts by value, so the sequence owns a copy and the reset below cannot
    // pull the summary away while it waits.
    if (risultati)
        start_sequence(ApriPopup(std::string(kTitoloRisultati), *risultati), "ApriPopup");
    risultati.reset();
}

void GestoreParametri::ChiaveNonUsata(std::string_view errore) {
    log_warning(engine().scene_name() + ": restore: " + std::string(errore));
}

void GestoreParametri::RipristinaScelta(Object* scelta, const ParametriLetti& parametri,
                                        std::string_view chiave) {
    Dropdown* d = ui::Scelta(scelta);
    // The highest valid index: four options allow 0 to 3. A missing or empty dropdown allows just
    // 0.
    const int massimo = d && !d->options().empty() ? static_cast<int>(d->options().size()) - 1 : 0;
    Result<int> indice = parametri.Intero(chiave, 0, massimo);
    if (!indice) {
        ChiaveNonUsata(indice.error());
        return;
    }
    ui::ScegliIndice(scelta, indice.value());
}

void GestoreParametri::RipristinaConteggio(const ParametriLetti& parametri, std::string_view chiave) {
    Result<std::string> testo = parametri.Testo(chiave);
    if (!testo) {
        ChiaveNonUsata(testo.error());
        return;
    }
    // The restored text is shown as it was; both buttons match it (a count at a bound has that button off).
    contatore::Esito e = contatore::Ripristino(kLimitiProve, testo.value());
    ui::ScriviCampo(valoreNumeroDiEsercizi, e.testo);
    // An unset state means the button stays as it is, so each one is tested before being applied.
    if (e.più)
        ui::Interagibile(numeroDiEserciziPiù, *e.più);
    if (e.meno)
        ui::Interagibile(numeroDiEserciziMeno, *e.meno);
}

void GestoreParametri::IniziaRunButtonClick() {
    const std::string scena = ScenaGioco();
    // Tested before the keys are asked for, so a game without a scene leaves no hand-over behind.
    if (!engine().scenes().contains(scena)) {
        log_warning(engine().scene_name() + ": the game '" + scena + "' is not there yet");
        return;
    }
    // A choice with no keys has nothing to start: no hand-over is made and the screen stays.
    const std::vector<ChiaveParametro> chiavi = ChiaviConsegna();
    if (chiavi.empty()) {
        log_warning(engine().scene_name() + ": nothing to start for '" + scena + "'");
        return;
    }
    // Written before the scene is loaded, because the hand-over is what carries the choices across
    // to the game.
    JsonParametri::Crea(engine(), chiavi);
    engine().load_scene(scena);
}

contatore::Esito GestoreParametri::PassoContatore(Object* campo, Object* più, Object* meno,
                                                  const contatore::Limiti& limiti, int passo, bool daCampo) {
    // An edit ends when another control takes the selection, so by then the selected object is the control
    // just pressed: the field's own end of editing is always a clamp, never a step of that control.
    const std::string nome = daCampo ? std::string() : NomeSelezionato();
    // The source decides between step and clamp. With bounds 1 to 99 and step 1, "Più" on 98
    // reaches 99: the field shows 99, plus goes off, minus stays on and `limite` is set. The same
    // 99 typed into the field gives the same button states through the clamp.
    const contatore::Sorgente sorgente = contatore::SorgenteDi(nome);
    contatore::Esito e = contatore::Passo(limiti, sorgente, ui::TestoCampo(campo), passo);
    ui::ScriviCampo(campo, e.testo);
    if (e.più)
        ui::Interagibile(più, *e.più);
    if (e.meno)
        ui::Interagibile(meno, *e.meno);
    return e;
}

void GestoreParametri::CambiaNumeroDiEsercizi(bool daCampo) {
    // The click is also heard when an edit of the field ends, since that path comes through here
    // too.
    ui::Suona(bottoni);
    PassoContatore(valoreNumeroDiEsercizi, numeroDiEserciziPiù, numeroDiEserciziMeno, kLimitiProve, 1,
                   daCampo);
}

void GestoreParametri::CollegaInformazione(Object* bottone, std::string_view nome, std::string titolo,
                                           std::string testo) {
    // Screens may call this again when the chosen game changes. Without removing the earlier
    // action, one tap would open a popup for each text bound so far.
    ui::TogliTocchi(bottone);
    ui::SuTocco(bottone, nome, [this, titolo = std::move(titolo), testo = std::move(testo)] {
        // The captured texts are copied into each call, so the button works again on later taps.
        start_sequence(ApriPopup(titolo, testo), "ApriPopup");
    });
}

void GestoreParametri::ImpostaVideo(const std::string& nome) {
    if (video)
        video->ImpostaSorgente(nome);
}

Task GestoreParametri::ApriPopup(std::string titolo, std::string messaggio) {
    co_await pannelli::ApriMessaggio(PopUp, ScurisciSfondo, std::move(titolo), std::move(messaggio),
                                     std::nullopt);
}

Task GestoreParametri::ApriPopUpGesture() {
    co_await wait_seconds(ui::kAttesaBreve);
    // The overlay goes on before the popup is shown, and a layout without one still gets its
    // popup.
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(popUpGesture, true);
}

Task GestoreParametri::WaitChiudi() {
    co_await wait_seconds(kAttesaChiusura);
    // The order is the closing priority. The loop stops at the first popup that is showing, so one
    // tap closes one popup, and null entries depend on ui::Mostrato.
    std::vector<Object*> ordine = {PopUp, popUpGesture};
    for (Object* altro : AltriPopup())
        ordine.push_back(altro);
    for (Object* p : ordine)
        if (ui::Mostrato(p)) {
            // Called while the popup is still shown, so the derived screen can read its contents
            // before it is hidden.
            PrimaDiChiudere(p);
            ui::Mostra(p, false);
            break;
        }
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(false);
}

Task GestoreParametri::Esci() {
    co_await wait_seconds(ui::kAttesaBreve);
    // The menu's name is asked for after the wait, so a derived screen's ScenaMenu is evaluated at
    // the moment of leaving.
    engine().load_scene(ScenaMenu());
}

} // namespace nubio
