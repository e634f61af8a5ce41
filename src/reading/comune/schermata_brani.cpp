/*
 * Finds a passage screen's shared objects by name, then runs its popups, toast, file choice and
 * scene change, mostly as sequences that wait on frame time. TrovaComuni has to run first: the
 * popup, overlay and dispatcher pointers that the other methods use are set there. Opening a popup
 * writes its texts before showing it, while the Escape key and the close button both end in
 * WaitChiudi, which searches the ordered list popupChiudibili.
 */
#include "reading/comune/schermata_brani.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/pannelli.h"
#include "shell/platform/file_picker.h"
#include "shell/platform/services.h"
#include "shell/platform/tts.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

void SchermataBrani::TrovaComuni() {
    engine().set_target_frame_rate(60);
    eventi = &engine().events();
    PopUp = Trova("PopUp");
    Object* toast = Trova("Toast");
    Toast = toast ? toast->get<Animation>() : nullptr;
    Object* velo = Trova("ScurisciSfondo");
    ScurisciSfondo = velo ? velo->get<Scurisci>() : nullptr;
    elenco.Trova(engine().scene_root());
    elenco.bottoni = object();
    // The assignment replaces the whole list, so a screen with further popups has to add them
    // after this call.
    popupChiudibili = {PopUp};
    ui::SuTocco(ui::Figlio(ui::Figlio(PopUp, 0), 1), "PopUp/0/1",
                [this] { start_sequence(WaitChiudi(), "WaitChiudi"); });
}

Object* SchermataBrani::Trova(std::string_view nome) const {
    return engine().scene_root().find_descendant(nome);
}

void SchermataBrani::update(double) {
    // PopupAperto is asked before the sequence starts, because WaitChiudi blocks the input and
    // turns the overlay off even when it finds no popup to hide.
    if (escapeChiudePopup && engine().input().escape_pressed() && PopupAperto())
        start_sequence(WaitChiudi(), "WaitChiudi");
}

bool SchermataBrani::PopupAperto() const {
    for (Object* p : popupChiudibili)
        if (ui::Mostrato(p))
            return true;
    return false;
}

Task SchermataBrani::AttesaBloccata(double s) {
    co_await pannelli::InputBloccato(eventi, s);
}

Task SchermataBrani::ApriPopup(std::string titolo, std::string testo) {
    co_await pannelli::ApriMessaggio(PopUp, ScurisciSfondo, std::move(titolo), std::move(testo),
                                     std::nullopt);
}

Task SchermataBrani::ApriConferma(Object* popup, std::string testo, std::function<void()> sì) {
    co_await wait_seconds(ui::kAttesaBreve);
    ui::ScriviTesto(ui::Figlio(popup, 0), testo);
    Object* bottone = ui::Figlio(popup, 2);
    // The popup is reused, so the handler of an earlier opening is removed first; otherwise one
    // tap would run the old action together with the new one.
    ui::TogliTocchi(bottone);
    ui::SuTocco(bottone, "PopUpAnnullaConferma/2", std::move(sì));
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(popup, true);
}

Task SchermataBrani::WaitChiudi() {
    co_await AttesaBloccata(ui::kAttesaBreve);
    for (Object* p : popupChiudibili) {
        if (ui::Mostrato(p)) {
            ui::Mostra(p, false);
            break;
        }
    }
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(false);
}

Task SchermataBrani::Esci(std::string scena) {
    co_await AttesaBloccata(ui::kAttesaBreve);
    engine().load_scene(scena);
}

Task SchermataBrani::CaricaTestoDaFile(Object* campo) {
    FilePicker* selettore = services().files;
    if (sceltaFileInCorso_)
        co_return;
    if (!selettore) {
        MostraToast(kNessunSelettore);
        co_return;
    }
    // Set before the wait, because frames go on while the chooser is open and a second press can
    // arrive then. It is cleared as soon as the result is there, ahead of the switch, so a refused
    // file does not keep the next choice from opening.
    sceltaFileInCorso_ = true;
    std::future<PickedText> scelta = selettore->pick_text_file("Scegli il file del brano");
    PickedText file = co_await std::move(scelta);
    sceltaFileInCorso_ = false;
    switch (file.status) {
    case PickStatus::Picked:
        ui::ScriviCampo(campo, file.text);
        if (campo)
            engine().rebuild_layout(campo);
        break;
    case PickStatus::Cancelled:
        MostraToast(kCaricamentoAnnullato);
        break;
    case PickStatus::TooLarge:
        MostraToast(kFileTroppoGrande);
        break;
    case PickStatus::NotText:
        MostraToast(kFileNonTesto);
        break;
    case PickStatus::Unreadable:
        MostraToast(kFileIlleggibile);
        break;
    case PickStatus::Unavailable:
        MostraToast(kNessunSelettore);
        break;
    }
    // A cancelled choice is the user's own decision and gets only its toast; the other failures
    // also log the picker's detail.
    if (file.status != PickStatus::Picked && file.status != PickStatus::Cancelled)
        Sessione::Diagnostica(engine().scene_name() + ": file not loaded: " + file.detail);
}

void SchermataBrani::FermaSequenze() {
    stop_all_sequences();
    if (eventi)
        eventi->set_input_blocked(false);
}

void SchermataBrani::Parla(const std::string& testo) {
    Tts* tts = services().tts;
    if (!tts) {
        Sessione::Diagnostica(engine().scene_name() + ": no speech service, nothing is spoken");
        return;
    }
    if (Outcome esito = tts->speak(testo); !esito)
        Sessione::Diagnostica(engine().scene_name() + ": the text could not be spoken: " + esito.message());
}

Object* SchermataBrani::BottoneDi(Object* testoRisposta) {
    return testoRisposta ? testoRisposta->parent() : nullptr;
}

Object* SchermataBrani::MarcatoreDi(Object* testoRisposta) {
    return ui::Figlio(testoRisposta, 0);
}

void SchermataBrani::MostraToast(std::string_view testo) {
    // The qualified name reaches the free function, which the member of the same name would
    // otherwise hide.
    nubio::MostraToast(Toast, std::string(testo));
}

} // namespace nubio
