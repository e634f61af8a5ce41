// The QR-code screen: the list and its menus, the create form, the preview and printing, the delete.

#include "teachertools/codici_qr/gestore_codici_qr.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/resources/runtime_images.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/esercizio/pannelli.h"
#include "shell/platform/browser.h"
#include "shell/platform/qr_code.h"
#include "shell/platform/reachability.h"
#include "shell/platform/services.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/menu_materie.h"

#include <atomic>

namespace nubio {

using namespace codici_qr;

namespace {

// The QR picture's side in pixels.
constexpr int kLatoQR = 256;

// The colour comes in by value, so the caller's own is untouched until it assigns the result back.
// Alpha 0 hides a picture or text without deactivating its object.
Color Trasparente(Color c, float alfa) {
    c.a = alfa;
    return c;
}

} // namespace

// The counter is shared by all instances, so each controller draws under its own name: the first
// gets "runtime:qr/1", the second "runtime:qr/2". One controller's cleanup therefore cannot remove
// another's picture.
GestoreCodiciQR::GestoreCodiciQR() {
    static std::atomic<int> prossimo{0};
    nomeImmagine_ = "runtime:qr/" + std::to_string(++prossimo);
}

// The picture lives in the shared image store, not in this object, so it has to be removed by name
// here.
GestoreCodiciQR::~GestoreCodiciQR() {
    RuntimeImages::shared().remove(nomeImmagine_);
}

// The search starts at the parent, because the panels lie beside the controller's own object and
// not under it. Without a parent every lookup gives null.
void GestoreCodiciQR::TrovaOggetti() {
    Object* root = object()->parent();
    auto trova = [root](std::string_view nome) { return root ? root->find_descendant(nome) : nullptr; };
    ButtonIndietro = trova("ButtonIndietro");
    ScenaListaCodiciQR = trova("ScenaListaCodiciQR");
    dropdownScuolaMenu = trova("dropdownScuolaMenu");
    dropdownMateriaMenu = trova("dropdownMateriaMenu");
    ContenitoreCodici = trova("ContenitoreCodici");
    modelloRigaCodice = trova("modelloRigaCodice");
    testoIMieiCodiciQr = trova("testoIMieiCodiciQr");
    nessunCodiceQR = trova("nessunCodiceQR");
    ButtonNuovoCodiceQR = trova("ButtonNuovoCodiceQR");
    ScenaNuovoCodiceQR = trova("ScenaNuovoCodiceQR");
    campoTitolo = trova("campoTitolo");
    link = trova("campoLinkYoutube");
    campoLinkYoutube = link;
    campoDescrizione = trova("campoDescrizione");
    dropdownScuolaCrea = trova("dropdownScuolaCrea");
    dropdownMateriaCrea = trova("dropdownMateriaCrea");
    ButtonSalva = trova("ButtonSalva");
    scenaAnteprima = trova("scenaAnteprima");
    AnteprimaTitolo = trova("AnteprimaTitolo");
    texture = trova("texture");
    Descrizione1 = trova("Descrizione1");
    Descrizione2 = trova("Descrizione2");
    TestoNessunCodiceQR = trova("TestoNessunCodiceQR");
    ButtonStampa = trova("ButtonStampa");
    buttonEliminaCodice = trova("buttonEliminaCodice");
    PopUpSalvaCodice = trova("PopUpSalvaCodice");
    PopUpEliminaCodice = trova("PopUpEliminaCodice");
    PopUpNotifica = trova("PopUpNotifica");
    Caricamento_ = trova("Caricamento");
    Toast = trova("Toast");
    Object* velo = trova("ScurisciSfondoUI");
    ScurisciSfondoUI = velo ? velo->get<Scurisci>() : nullptr;
}

// The objects must be found first, since the handlers below are attached through these pointers.
// The download starts last, once the menus and buttons are wired.
void GestoreCodiciQR::start() {
    TrovaOggetti();
    ui::SuTocco(ButtonNuovoCodiceQR, "ButtonNuovoCodiceQR", [this] { start_sequence(NuovoCodiceQR()); });
    ui::SuTocco(ButtonSalva, "ButtonSalva", [this] { start_sequence(SalvaQR(), "SalvaQR"); });
    // One handler serves all three popups, because WaitChiudi works out for itself which one is
    // shown.
    auto chiudi = [this] { start_sequence(WaitChiudi()); };
    ui::SuTocco(PopUpEliminaCodice ? PopUpEliminaCodice->find_child("Annulla") : nullptr,
                "PopUpEliminaCodice/Annulla", chiudi);
    ui::SuTocco(PopUpSalvaCodice ? PopUpSalvaCodice->find_child("Chiudi") : nullptr,
                "PopUpSalvaCodice/Chiudi", chiudi);
    ui::SuTocco(PopUpNotifica ? PopUpNotifica->find_descendant("Chiudi") : nullptr, "PopUpNotifica/Chiudi",
                chiudi);
    ui::SuTocco(ButtonIndietro, "ButtonIndietro", [this] { CambiaScenaIndietro(); });
    if (InputField* f = ui::Campo(link))
        f->on_value_changed.add([this](const std::string& testo) { GeneraQR(testo); });
    if (InputField* f = ui::Campo(campoDescrizione))
        f->on_value_changed.add([this](const std::string&) {
            // The last change wins: an earlier preview still waiting for its layout gives way.
            stop_sequences("RiempiDescrizione");
            // The name is what the stop above looks for. Started without it, an earlier run would
            // survive and finish its layout step on text written by a later change.
            start_sequence(RiempiDescrizione(), "RiempiDescrizione");
        });
    if (Dropdown* d = ui::Scelta(dropdownScuolaMenu))
        d->on_value_changed.add([this](int) { SetMateriaMenu(); });
    if (Dropdown* d = ui::Scelta(dropdownScuolaCrea))
        d->on_value_changed.add([this](int) { SetMateriaCrea(); });
    // A new subject only filters the codes already in listaQr, so switching back and forth costs
    // no requests.
    if (Dropdown* d = ui::Scelta(dropdownMateriaMenu))
        d->on_value_changed.add([this](int) { start_sequence(DownloadCodiciQRSalvati()); });
    start_sequence(RiempiContenitoreCodiciQR(), "RiempiContenitoreCodiciQR");
}

void GestoreCodiciQR::update(double) {
    if (!engine().input().escape_pressed())
        return;
    // An open popup takes Escape first, so one press closes the popup and does not also leave the
    // panel behind it. The back action also respects the input block, which keeps Escape from
    // starting a second transition during a wait.
    if (ui::Mostrato(PopUpSalvaCodice) || ui::Mostrato(PopUpEliminaCodice) || ui::Mostrato(PopUpNotifica))
        start_sequence(WaitChiudi());
    else if (ui::Mostrato(ButtonIndietro) && !engine().events().input_blocked())
        CambiaScenaIndietro();
}

void GestoreCodiciQR::Clic() {
    ui::Suona(object());
}

void GestoreCodiciQR::Caricamento(bool mostra) {
    MostraCaricamento(Caricamento_, mostra);
}

// The argument is the opposite of the flag the event system takes. Callers pair false and true
// around a wait, and a path that returned in between would leave the screen without input.
void GestoreCodiciQR::InputAttivo(bool attivo) {
    engine().events().set_input_blocked(!attivo);
}

// The nubio:: prefix is needed because this method hides the free function of the same name.
void GestoreCodiciQR::MostraToast(const std::string& messaggio) {
    nubio::MostraToast(Toast ? Toast->get<Animation>() : nullptr, messaggio);
}

// ---------------------------------------------------------------------------------------------------
// The list

Task GestoreCodiciQR::RiempiContenitoreCodiciQR() {
    SvuotaElenco();
    // Without this wait the old rows would still be children of the container when the new ones
    // are added.
    co_await wait_end_of_frame();

    InputAttivo(false);
    Caricamento(true);
    HttpResponse risposta;
    HttpRequest richiesta = Sessione::RichiestaAutenticata(
        HttpMethod::Get, "/rua/nubio_qr/" + percent_encode_segment(Sessione::IdUtente()));
    co_await Sessione::Invia(std::move(richiesta), &risposta);
    // The indicator and the input block are lifted before the answer is examined, so each of the
    // early returns below leaves the screen usable.
    Caricamento(false);
    InputAttivo(true);

    const EsitoRegistro esito = Sessione::EsitoModifica(risposta);
    if (esito == EsitoRegistro::SessioneScaduta) {
        Fallimento(risposta.status, kSalvataggioFallito);
        co_return;
    }
    // A refused request and an unreadable body are folded into one failed result, so both take the
    // same message path below.
    auto codici = esito == EsitoRegistro::Successo
                      ? LeggiCodici(risposta.body)
                      : Expected<std::vector<CodiceQR>>(Error{"download failed"});
    if (!codici) {
        // An empty list must not read as "no codes" when the codes could not be fetched.
        Sessione::Diagnostica("QR codes: " + codici.error().message);
        start_sequence(ApriPopUpNotifica(std::string(kTitoloAttenzione), std::string(kNessunaRete)));
        co_return;
    }
    // The cache is replaced only here, after a good answer. A failed download leaves the earlier
    // codes in listaQr, although their rows are already gone.
    listaQr = std::move(codici).value();
    Elenca();
}

Task GestoreCodiciQR::DownloadCodiciQRSalvati() {
    // The previewed code may not belong to the newly chosen school or subject, so the pane gives
    // way to the placeholder before the rows are rebuilt.
    ui::Mostra(scenaAnteprima, false);
    ui::Mostra(TestoNessunCodiceQR, true);
    SvuotaElenco();
    co_await wait_end_of_frame();
    Elenca();
}

void GestoreCodiciQR::SvuotaElenco() {
    GeneraQR("");
    ui::ScriviTestoSemplice(Descrizione1, "");
    // Counting upwards works because destroyed rows stay children until the frame ends: with four
    // rows the index runs 0 to 3. If they left at once, the children would shift down and every
    // second one would be skipped.
    for (std::size_t i = 0; ContenitoreCodici && i < ContenitoreCodici->child_count(); ++i)
        engine().destroy(ContenitoreCodici->child(i));
}

void GestoreCodiciQR::Elenca() {
    // Codes are matched by the menus' texts, not their indices, so the subject menu must already
    // be filled for its school when this runs.
    const std::string scuola = ui::TestoScelta(dropdownScuolaMenu);
    const std::string materia = ui::TestoScelta(dropdownMateriaMenu);
    int righe = 0;
    for (const CodiceQR& c : listaQr) {
        if (Elencato(c, scuola, materia)) {
            AggiungiRiga(c);
            ++righe;
        }
    }
    // The heading and the "no codes" message exclude each other: three matching rows show the
    // heading, none shows the message.
    ui::Mostra(testoIMieiCodiciQr, righe > 0);
    ui::Mostra(nessunCodiceQR, righe == 0);
    if (ContenitoreCodici)
        engine().rebuild_layout(ContenitoreCodici->parent());
}

void GestoreCodiciQR::AggiungiRiga(const CodiceQR& codice) {
    if (!modelloRigaCodice || !ContenitoreCodici)
        return;
    Object* riga = engine().instantiate(*modelloRigaCodice, ContenitoreCodici);
    riga->set_name(codice.id);
    // The copy is activated explicitly, so a row shows even if its template is kept inactive.
    riga->set_active(true);
    // A typed title is shown as typed, never read as markup.
    ui::ScriviTestoAdattato(riga->find_descendant("Titolo"), codice.titolo, 32, 22);
    // The handler keeps its own copy of the code. The reference points into listaQr, which a later
    // download replaces and a delete shortens, so it could dangle by the time the row is pressed.
    ui::SuTocco(riga, "riga del codice", [this, codice, riga] {
        Clic();
        ui::Mostra(ButtonStampa, true);
        ui::Mostra(buttonEliminaCodice, true);
        start_sequence(MostraAnteprima(codice.descrizione, codice.link, codice.titolo), "MostraAnteprima");
        // All rows share the delete and print buttons, so the previous row's handlers are taken
        // off first. Otherwise, after opening row A and then row B, one press would act on both
        // codes.
        ui::TogliTocchi(buttonEliminaCodice);
        ui::SuTocco(buttonEliminaCodice, "buttonEliminaCodice",
                    [this, codice, riga] { ApriPopupEliminaCodice(codice.id, codice.titolo, riga); });
        ui::TogliTocchi(ButtonStampa);
        ui::SuTocco(ButtonStampa, "ButtonStampa", [this, codice] { stampaCodice(codice.link); });
    });
}

void GestoreCodiciQR::SetMateriaMenu() {
    // The refill comes before the listing, which reads the chosen subject's text once the frame
    // has ended.
    materie::RiempiMaterie(dropdownMateriaMenu, ui::IndiceScelta(dropdownScuolaMenu));
    start_sequence(DownloadCodiciQRSalvati());
}

void GestoreCodiciQR::SetMateriaCrea() {
    // SalvaQR sends the chosen school and subject as two separate texts, so this refill is what
    // keeps the pair consistent.
    materie::RiempiMaterie(dropdownMateriaCrea, ui::IndiceScelta(dropdownScuolaCrea));
}

// ---------------------------------------------------------------------------------------------------
// The create form

Task GestoreCodiciQR::NuovoCodiceQR() {
    // Input stays blocked through the short wait, so a second press cannot start the same
    // transition again.
    InputAttivo(false);
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    InputAttivo(true);
    ui::ScriviTestoSemplice(AnteprimaTitolo, std::string(kTitoloAnteprima));
    // The preview pane is shared with the saved codes. These two buttons may still carry the
    // handlers of the last opened row, so they are hidden while a new code is being written.
    ui::Mostra(ButtonStampa, false);
    ui::Mostra(buttonEliminaCodice, false);
    SvuotaDescrizione();
    ui::ScriviCampo(campoTitolo, "");
    ui::ScriviCampo(campoDescrizione, "");
    ui::ScriviCampo(link, "");
    GeneraQR("");
    ui::Mostra(TestoNessunCodiceQR, true);
    ui::Mostra(ScenaListaCodiciQR, false);
    ui::Mostra(ScenaNuovoCodiceQR, true);
    ui::Mostra(scenaAnteprima, true);
}

Task GestoreCodiciQR::SalvaQR() {
    // One press makes one code: a press while a save is on its way is ignored.
    if (salvataggioInCorso_)
        co_return;
    // The fields are read once, before any wait, so the text that was checked is also the text
    // that is sent and named in the completion message.
    const std::string titolo = ui::TestoCampo(campoTitolo);
    const std::string indirizzo = ui::TestoCampo(campoLinkYoutube);
    const Config* config = services().config;
    // The defaults stand in when no configuration is present. They are a named local because the
    // reference below must stay valid for the rest of the sequence.
    const Config predefinita;
    const Config& c = config ? *config : predefinita;
    // The check comes before the flag is set, so a rejected form sends nothing and can be
    // corrected and saved again.
    if (auto errore = ErroreSalvataggio(titolo, indirizzo, c.video_watch_marker, c.video_short_marker)) {
        start_sequence(ApriPopUpNotifica(std::string(kTitoloAttenzione), std::string(*errore)));
        co_return;
    }
    // No wait lies between the test of this flag and setting it, so two presses cannot both get
    // through.
    salvataggioInCorso_ = true;
    Caricamento(true);
    CodiceQR codice{"",
                    titolo,
                    Sessione::IdUtente(),
                    indirizzo,
                    ui::TestoScelta(dropdownScuolaCrea),
                    ui::TestoScelta(dropdownMateriaCrea),
                    ui::TestoCampo(campoDescrizione)};
    HttpResponse risposta;
    HttpRequest richiesta =
        Sessione::RichiestaAutenticata(HttpMethod::Post, "/rua/nubio_qr", CorpoSalvataggio(codice));
    co_await Sessione::Invia(std::move(richiesta), &risposta);
    salvataggioInCorso_ = false;
    if (Sessione::EsitoModifica(risposta) == EsitoRegistro::Successo) {
        // The new code is not added to listaQr by hand. The list is downloaded again, so its row
        // carries the id that a later delete needs.
        start_sequence(ApriScenaListaCodiceQR());
        start_sequence(RiempiContenitoreCodiciQR(), "RiempiContenitoreCodiciQR");
        // This does not cancel the reload's own indicator, which is switched on only after that
        // sequence has waited for the end of a frame.
        Caricamento(false);
        start_sequence(ApriPopUpNotifica(std::string(kTitoloCompletato), TestoSalvato(titolo)));
        co_return;
    }
    // On failure the form is neither cleared nor closed, so the typed text is still there for
    // another attempt.
    Sessione::Diagnostica("QR code save failed: status " + std::to_string(risposta.status));
    Caricamento(false);
    Fallimento(risposta.status, kSalvataggioFallito);
}

void GestoreCodiciQR::Fallimento(long stato, std::string_view testo) {
    // With status 401 the given text is ignored: the user is told that the session has expired,
    // and it is ended. Any other status, for example 500, only shows the caller's text.
    if (stato == 401) {
        MostraToast(std::string(kTestoSessioneScaduta));
        Sessione::TerminaSessione();
        return;
    }
    MostraToast(std::string(testo));
}

// ---------------------------------------------------------------------------------------------------
// Delete

void GestoreCodiciQR::ApriPopupEliminaCodice(std::string id, std::string titolo, Object* riga) {
    Clic();
    if (ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(true);
    ui::ScriviTesto(PopUpEliminaCodice ? PopUpEliminaCodice->find_child("Testo") : nullptr,
                    DomandaElimina(titolo));
    ui::Mostra(PopUpEliminaCodice, true);
    Object* conferma = PopUpEliminaCodice ? PopUpEliminaCodice->find_child("Conferma") : nullptr;
    // The popup is reused for every code, so the previous confirmation is removed first.
    // Otherwise, opening it for code A, cancelling and then confirming for code B would delete
    // both.
    ui::TogliTocchi(conferma);
    ui::SuTocco(conferma, "PopUpEliminaCodice/Conferma",
                [this, id, riga] { start_sequence(EliminaCodice(id, riga), "EliminaCodice"); });
}

// The id is taken by value so that the sequence owns it across its waits; a reference to the
// handler's string could end before the request is built.
Task GestoreCodiciQR::EliminaCodice(std::string id, Object* riga) {
    // A second confirmation while the delete is on its way sends nothing.
    if (eliminazioneInCorso_)
        co_return;
    eliminazioneInCorso_ = true;
    Caricamento(true);
    co_await wait_seconds(ui::kAttesaBreve);
    Reachability* rete = services().reachability;
    if (rete && !rete->network_available()) {
        Caricamento(false);
        // This early exit has to release the flag too, or no later delete would get past the check
        // above.
        eliminazioneInCorso_ = false;
        // The message is awaited, so it is already up when WaitChiudi runs. That call then closes
        // the confirmation, which comes earlier in its list, and leaves the message to be read.
        co_await ApriPopUpNotifica(std::string(kTitoloAttenzione), std::string(kNessunaRete));
        start_sequence(WaitChiudi());
        co_return;
    }
    HttpResponse risposta;
    HttpRequest richiesta =
        Sessione::RichiestaAutenticata(HttpMethod::Delete, "/rua/nubio_qr/" + percent_encode_segment(id));
    co_await Sessione::Invia(std::move(richiesta), &risposta);
    eliminazioneInCorso_ = false;
    Sessione::Diagnostica("QR code delete: status " + std::to_string(risposta.status));
    if (Sessione::EsitoModifica(risposta) == EsitoRegistro::Successo) {
        GeneraQR("");
        ui::ScriviTestoSemplice(Descrizione1, "");
        // The two buttons still hold the deleted code's data and row pointer, so they must not
        // remain pressable.
        ui::Mostra(ButtonStampa, false);
        ui::Mostra(buttonEliminaCodice, false);
        if (riga)
            engine().destroy(riga);
        Caricamento(false);
        // The list is not downloaded again after a delete. Left in the cache, the code would
        // reappear at the next change of school or subject.
        RimuoviPrimo(listaQr, id);
        MostraToast(std::string(kEliminazioneAvvenuta));
    } else {
        Caricamento(false);
        Fallimento(risposta.status, kEliminazioneFallita);
    }
    // Both outcomes end here: the confirmation closes whether the delete succeeded or failed.
    start_sequence(WaitChiudi());
}

// ---------------------------------------------------------------------------------------------------
// Back, popups

void GestoreCodiciQR::CambiaScenaIndietro() {
    Clic();
    // The visible panel is the only record of where the user is, so exactly one of the two should
    // be shown. Escape and the back button both arrive here.
    if (ui::Mostrato(ScenaListaCodiciQR))
        start_sequence(RitornaTerapista());
    else if (ui::Mostrato(ScenaNuovoCodiceQR))
        start_sequence(ApriScenaListaCodiceQR());
}

Task GestoreCodiciQR::RitornaTerapista() {
    InputAttivo(false);
    co_await wait_seconds(ui::kAttesaBreve);
    // The block is held by the engine's event system and not by this screen, so it is lifted
    // before the scene changes.
    InputAttivo(true);
    engine().load_scene("Interfaccia");
}

Task GestoreCodiciQR::ApriScenaListaCodiceQR() {
    ui::Mostra(TestoNessunCodiceQR, true);
    InputAttivo(false);
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    InputAttivo(true);
    ui::Mostra(scenaAnteprima, false);
    ui::Mostra(TestoNessunCodiceQR, true);
    ui::Mostra(ScenaNuovoCodiceQR, false);
    ui::Mostra(ScenaListaCodiciQR, true);
    ui::ScriviCampo(campoTitolo, "");
    ui::ScriviCampo(campoLinkYoutube, "");
    SvuotaDescrizione();
    // NuovoCodiceQR does not reset these menus, so this is where the next form gets its first
    // choices back. The school goes first, because a change of school refills the subjects.
    ui::ScegliIndice(dropdownScuolaCrea, 0);
    ui::ScegliIndice(dropdownMateriaCrea, 0);
    GeneraQR("");
}

Task GestoreCodiciQR::ApriPopUpNotifica(std::string titolo, std::string frase) {
    pannelli::ScriviMessaggio(PopUpNotifica, titolo, frase, TextAlign::Center);
    if (ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(true);
    ui::Mostra(PopUpNotifica, true);
    // This wait matters only to a caller that awaits the sequence, as EliminaCodice does; the
    // others start it and carry on.
    co_await wait_seconds(ui::kAttesaBreve);
}

// The order of the list is the priority: with the delete confirmation and a message both open, the
// confirmation closes and the message stays.
Task GestoreCodiciQR::WaitChiudi() {
    // Named before the wait: GCC 12 mishandles a braced list inside a co_await expression.
    std::vector<Object*> popup = {PopUpSalvaCodice, PopUpEliminaCodice, PopUpNotifica};
    co_await pannelli::ChiudiPrimo(&engine().events(), std::move(popup), ScurisciSfondoUI);
}

// ---------------------------------------------------------------------------------------------------
// The preview

void GestoreCodiciQR::GeneraQR(const std::string& testo) {
    Image* immagine = texture ? texture->get<Image>() : nullptr;
    if (!immagine)
        return;
    // Empty text is turned into an error without calling the encoder, so both cases without a
    // picture share the branch below.
    auto bitmap =
        testo.empty() ? Expected<QrBitmap>(Error{"nothing to show"}) : encode_qr(testo, kLatoQR, kLatoQR);
    if (!bitmap) {
        // Nothing to show, or a text too long for a code: no picture.
        RuntimeImages::shared().remove(nomeImmagine_);
        immagine->sprite.clear();
        immagine->color = Trasparente(immagine->color, 0);
        return;
    }
    RgbaImage picture;
    picture.width = bitmap.value().width;
    picture.height = bitmap.value().height;
    // The pixels are moved rather than copied, after the width and height have been read from the
    // same bitmap.
    picture.pixels = std::move(bitmap).value().rgba;
    RuntimeImages::shared().put(nomeImmagine_, std::move(picture));
    immagine->sprite = nomeImmagine_;
    // Full opacity has to be restored here, since an earlier clear may have left the alpha at 0.
    immagine->color = Color{1, 1, 1, 1};
}

void GestoreCodiciQR::SvuotaDescrizione() {
    ui::ScriviTestoSemplice(Descrizione1, "");
    ui::ScriviTestoSemplice(Descrizione2, "");
}

void GestoreCodiciQR::PreparaDescrizione(const std::string& descrizione) {
    if (Text* t = ui::TestoDi(Descrizione1))
        t->color = Trasparente(t->color, 0);
    // Both boxes are emptied, because a short description never writes the second one and the
    // previous overflow would stay there.
    SvuotaDescrizione();
    ui::Mostra(TestoNessunCodiceQR, false);
    ui::ScriviTestoSemplice(Descrizione1, descrizione);
}

// This must run after a frame has ended since PreparaDescrizione, because whether the text
// overflows is known only once it has been laid out.
void GestoreCodiciQR::CompletaDescrizione() {
    Text* primo = ui::TestoDi(Descrizione1);
    if (!primo)
        return;
    if (primo->overflowing()) {
        // The whole text is copied before the first box is rewritten, since both parts are cut
        // from it. With "alfa beta" and a fitting length of 4, the first box keeps "alfa", the
        // start moves from 4 to 5 past the space, and the second gets "beta". If only blanks
        // remain, the second box is empty.
        const std::string tutto = primo->text;
        const std::size_t n = primo->fitting_length();
        std::size_t inizio = n;
        while (inizio < tutto.size() && (tutto[inizio] == ' ' || tutto[inizio] == '\n'))
            ++inizio;
        ui::ScriviTestoSemplice(Descrizione1, tutto.substr(0, n));
        ui::ScriviTestoSemplice(Descrizione2, tutto.substr(inizio));
    }
    // This undoes the alpha 0 set by PreparaDescrizione, also when nothing overflowed. A preview
    // stopped before this point stays invisible until a later one completes.
    primo->color = Trasparente(primo->color, 1);
}

Task GestoreCodiciQR::RiempiDescrizione() {
    PreparaDescrizione(ui::TestoCampo(campoDescrizione));
    co_await wait_end_of_frame();
    CompletaDescrizione();
}

Task GestoreCodiciQR::MostraAnteprima(std::string descrizione, std::string indirizzo, std::string titolo) {
    PreparaDescrizione(descrizione);
    ui::ScriviTestoSemplice(AnteprimaTitolo, titolo);
    co_await wait_end_of_frame();
    CompletaDescrizione();
    // The picture is made before the pane is shown, so a pane that was hidden opens with its text
    // and code already in place.
    GeneraQR(indirizzo);
    ui::Mostra(TestoNessunCodiceQR, false);
    ui::Mostra(scenaAnteprima, true);
}

void GestoreCodiciQR::stampaCodice(const std::string& indirizzo) {
    const Config* config = services().config;
    // The address is copied, because the default Config used when none is present is a temporary
    // that ends with this statement.
    const std::string base = config ? config->qr_service_url : Config{}.qr_service_url;
    const std::string url = IndirizzoStampa(base, indirizzo);
    Sessione::Diagnostica("QR code print: " + url);
    // The result of opening the page is deliberately dropped. Without a browser service only the
    // diagnostic line is written.
    if (Browser* browser = services().browser)
        (void)browser->open(url);
}

} // namespace nubio
