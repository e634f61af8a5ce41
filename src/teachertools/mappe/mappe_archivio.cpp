// The concept-map screen's stored maps: the list for the menu's school and subject, the selection and its
// preview, the first save, the overwrite and the delete on the back end; leaving the editor, the
// unsaved-changes popup and the closing of the popup opened last.

#include "teachertools/mappe/gestore_mappe_concettuali.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line.h"
#include "engine/ui/widgets.h"
#include "shell/platform/reachability.h"
#include "shell/platform/services.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/mappe_layout.h"
#include "teachertools/mappe/regole_documento_mappa.h"
#include "teachertools/mappe/regole_stampa.h"

#include <algorithm>

namespace nubio {

using namespace mappe;

namespace {

// The unsaved-changes popup opens this long after the back action.
constexpr double kAttesaPopUpIndietro = 0.3;
// The preview's sheet: its frame's size in the menu.
constexpr float kLatoAnteprimaW = 580;
constexpr float kLatoAnteprimaH = 300;

// Builds the diagnostics line of one map. A map that has no id yet is written as "(new)", so a
// failed first save reads "Concept map (new): save failed, status 500".
std::string Riga(const Mappa& m, std::string_view cosa) {
    return "Concept map " + (m.id.empty() ? std::string("(new)") : m.id) + ": " + std::string(cosa);
}

} // namespace

// The objects are looked up by name below this object's parent, and without a parent every lookup
// gives null. The lookups have to come first: the listeners, ConfiguraPopUpIndietro and the first
// RiempiLeMieMappe all use the pointers found here.
void GestoreMappeConcettuali::CollegaArchivio() {
    Object* root = object()->parent();
    auto trova = [root](std::string_view nome) { return root ? root->find_descendant(nome) : nullptr; };
    PopUpModificaMappaIndietro = trova("PopUpModificaMappaIndietro");
    PopUpOperazioneMappa = trova("PopUpOperazioneMappa");
    LeMieMappeTransform = trova("LeMieMappeTransform");
    modelloVoceMappa = trova("modelloVoceMappa");
    testoLeMieMappe = trova("testoLeMieMappe");
    nessunaMappa = trova("nessunaMappa");
    testoSelezionaMappaConcettuale = trova("testoSelezionaMappaConcettuale");
    anteprimaMappaSelezionata = trova("anteprimaMappaSelezionata");
    argomentoMappaSelezionata = trova("argomentoMappaSelezionata");
    apriMappaSelezionata = trova("apriMappaSelezionata");
    eliminaMappaSelezionata = trova("eliminaMappaSelezionata");
    passoArchivio_.caricamento = Caricamento;

    // The cancel button, child 1, is wired once because it acts the same for each map. The confirm
    // button, child 2, carries a particular map and is wired again in ApriPopupEliminaMappa.
    ui::SuTocco(ui::Figlio(PopUpOperazioneMappa, 1), "PopUpOperazioneMappa/Annulla",
                [this] { start_sequence(WaitChiudi()); });
    // Each change of either dropdown starts its own refresh. Refreshes that overlap are sorted out
    // by generazioneElenco_ inside RiempiLeMieMappe.
    if (Dropdown* d = ui::Scelta(dropdownScuolaMenu))
        d->on_value_changed.add([this](int) { start_sequence(RiempiLeMieMappe(), "RiempiLeMieMappe"); });
    if (Dropdown* d = ui::Scelta(dropdownMateriaMenu))
        d->on_value_changed.add([this](int) { start_sequence(RiempiLeMieMappe(), "RiempiLeMieMappe"); });
    ConfiguraPopUpIndietro();
    start_sequence(RiempiLeMieMappe(), "RiempiLeMieMappe");
}

// ---------------------------------------------------------------------------------------------------
// The list

Task GestoreMappeConcettuali::RiempiLeMieMappe() {
    // The number this run took, compared with the counter after both waits. If two refreshes take
    // 4 and 5 before the frame ends, the one holding 4 then finds 5 and returns, and only 5 fills
    // the list.
    const int generazione = ++generazioneElenco_;
    co_await wait_end_of_frame();
    // A later refresh (another school or subject) takes over: this one leaves the list to it.
    if (generazione != generazioneElenco_)
        co_return;
    // The lock and the loading indicator come after the first check, so a run overtaken before it
    // has nothing to undo. A run overtaken during the request leaves both on, and the later run
    // switches them off at its end.
    BloccaInput(true);
    MostraCaricamento(Caricamento, true);
    MostraPromptSelezione();
    // Walking by index while destroying relies on a destroyed child keeping its place until later.
    // AggiornaIntestazioneElenco therefore skips the rows that are still waiting to be destroyed.
    for (std::size_t i = 0; LeMieMappeTransform && i < LeMieMappeTransform->child_count(); ++i)
        engine().destroy(LeMieMappeTransform->child(i));
    // Both the heading and the "no maps" notice are hidden while the request runs, since which of
    // the two applies is known only from the answer.
    ui::Mostra(nessunaMappa, false);
    ui::Mostra(testoLeMieMappe, false);

    HttpResponse risposta;
    // The dropdowns are read after the frame's wait, so the path carries the choice as it stands
    // now and not as it stood when the refresh was started.
    const std::string percorso = PercorsoElenco(Sessione::IdUtente(), ui::TestoScelta(dropdownScuolaMenu),
                                                ui::TestoScelta(dropdownMateriaMenu));
    HttpRequest richiesta = Sessione::RichiestaAutenticata(HttpMethod::Get, percorso);
    co_await Sessione::Invia(std::move(richiesta), &risposta);
    if (generazione != generazioneElenco_)
        co_return;
    const EsitoRichiesta esito = PassoRichiesta::EsitoDi(risposta);
    // Becomes true only when the request succeeded and its body could be read. It stays false for
    // a failed request and for an unreadable body, and both are reported below as a failure.
    bool letto = false;
    if (esito == EsitoRichiesta::Successo) {
        auto mappe = LeggiElencoMappe(risposta.body);
        if (mappe) {
            letto = true;
            for (const Mappa& m : mappe.value())
                AggiungiVoce(m);
        } else {
            Sessione::Diagnostica("Concept maps' list unreadable: " + mappe.error().message);
        }
    }
    // Started as a sequence of its own and not awaited, so the indicator and the input lock are
    // released below without waiting for the notification.
    if (!letto)
        start_sequence(FallimentoArchivio(esito));
    AggiornaIntestazioneElenco();
    // A list that could not be fetched is not "no maps".
    if (!letto)
        ui::Mostra(nessunaMappa, false);
    MostraCaricamento(Caricamento, false);
    BloccaInput(false);
}

// Adds one row by cloning the template under the list. Returns null, adding nothing, when the
// template or the list is missing.
Object* GestoreMappeConcettuali::AggiungiVoce(const Mappa& mappa) {
    if (!modelloVoceMappa || !LeMieMappeTransform)
        return nullptr;
    Object* voce = engine().instantiate(*modelloVoceMappa, LeMieMappeTransform);
    // The id doubles as the row's name: the overwrite and the delete find the row again by passing
    // mappa.id to ui::FiglioVivo.
    voce->set_name(mappa.id);
    voce->set_active(true);
    voce->transform().scale = {1, 1, 1};
    // A typed title is shown as typed, never read as markup.
    ui::ScriviTestoAdattato(ui::Figlio(voce, 0), mappa.titolo, 32, 22);
    // The listener holds its own copy of the map, as it was when the row was added. After an
    // overwrite the row has to be wired again, or a tap would select the old text.
    ui::SuTocco(voce, "voce della mappa", [this, mappa, voce] { SelezionaMappa(mappa, voce); });
    engine().rebuild_layout(LeMieMappeTransform->parent());
    return voce;
}

// Counts the live rows and shows either the heading or the "no maps" notice. With three rows that
// are all waiting to be destroyed the count is 0, so the notice appears at once.
void GestoreMappeConcettuali::AggiornaIntestazioneElenco() {
    int voci = 0;
    for (std::size_t i = 0; LeMieMappeTransform && i < LeMieMappeTransform->child_count(); ++i)
        if (!LeMieMappeTransform->child(i)->destroy_pending())
            ++voci;
    ui::Mostra(testoLeMieMappe, voci > 0);
    ui::Mostra(nessunaMappa, voci == 0);
}

// The prompt and the preview take turns: this shows the first and hides the second, and
// SelezionaMappa does the opposite.
void GestoreMappeConcettuali::MostraPromptSelezione() {
    ui::Mostra(anteprimaMappaSelezionata, false);
    ui::Mostra(testoSelezionaMappaConcettuale, true);
}

// Ties the preview, the open button and the delete button to the tapped row. It also makes the map
// the current one, so a save made from here on overwrites it instead of creating another.
void GestoreMappeConcettuali::SelezionaMappa(const Mappa& mappa, Object* voce) {
    Clic();
    ui::ScriviTestoSemplice(argomentoMappaSelezionata, mappa.titolo);
    // The listeners of the row selected before are removed first. Otherwise one tap on delete or
    // open would also act on that earlier map.
    ui::TogliTocchi(eliminaMappaSelezionata);
    ui::SuTocco(eliminaMappaSelezionata, "eliminaMappaSelezionata",
                [this, mappa, voce] { start_sequence(ApriPopupEliminaMappa(mappa, voce)); });
    ui::TogliTocchi(apriMappaSelezionata);
    ui::SuTocco(apriMappaSelezionata, "apriMappaSelezionata",
                [this, mappa] { start_sequence(ApriMappaScaricaSuggerimenti(mappa), "ApriMappa"); });
    DisegnaAnteprima(mappa);
    ui::Mostra(testoSelezionaMappaConcettuale, false);
    ui::Mostra(anteprimaMappaSelezionata, true);
    // Set at selection, before the editor opens. The save listener looks at mappaInModifica when
    // it is tapped, not when it is wired.
    mappaInModifica = mappa;
    ImpostaListenerSalva(false);
}

void GestoreMappeConcettuali::DisegnaAnteprima(const Mappa& mappa) {
    Object* cornice =
        anteprimaMappaSelezionata ? anteprimaMappaSelezionata->find_descendant("NodiAnteprima") : nullptr;
    // Without the frame neither the drawing nor the line with the counts of nodes and links is
    // updated.
    if (!cornice)
        return;
    // The drawing of the map selected before goes first; the new one is built in the same frame.
    for (std::size_t i = 0; i < cornice->child_count(); ++i)
        engine().destroy(cornice->child(i));
    const MappaLetta letta = LeggiMappa(mappa.mappa, mappe_layout::ScelteMappa());
    // The sheet in its orientation, as large as the frame allows, with the nodes as boxes and the links
    // as lines between their centres.
    const bool orizzontale = letta.orientamento == kOrizzontale;
    const Vec2 lati = orizzontale ? Vec2{kLatoLungo, kLatoCorto} : Vec2{kLatoCorto, kLatoLungo};
    // The smaller ratio keeps the whole sheet inside the frame. For a sheet of 1160 by 800 the
    // ratios would be 0.5 and 0.375, so 0.375 is taken and the sheet is drawn 435 by 300.
    const float scala = std::min(kLatoAnteprimaW / lati.x, kLatoAnteprimaH / lati.y);
    // The shadow is made before the sheet so that the sheet covers it, leaving only the strip
    // shifted by 3 to the right and down. Like the other images of the preview, it is no raycast
    // target.
    Object* ombra = make_image(*cornice, "Ombra", RectTransform::at({0.5f, 0.5f}, {3, -3}, lati * scala), {},
                               Color{0, 0, 0, 0.12f});
    ombra->get<Image>()->raycast_target = false;
    Object* foglio = make_image(*cornice, "Foglio", RectTransform::at({0.5f, 0.5f}, {0, 0}, lati * scala), {},
                                Color{1, 1, 1, 1});
    foglio->get<Image>()->raycast_target = false;
    std::vector<Object*> nodi;
    // The panel for the lines is created before the nodes so that it lies beneath them. The lines
    // are added to it only later, because they need the boxes they join.
    Object* linee = make_panel(*foglio, "Collegamenti", RectTransform::stretch());
    for (const NodoLetto& n : letta.nodi) {
        // A dark outline a little larger than the node, then the node in its colour.
        const Vec2 centro = n.centro * scala;
        // The outline is made first, so the box covers its middle. Its extra 3 is not scaled: at
        // scale 0.5 a node of 100 by 40 gives a box of 50 by 20 in an outline of 53 by 23, which
        // shows 1.5 on each side.
        Object* bordo = make_image(*foglio, "Bordo",
                                   RectTransform::at({0.5f, 0.5f}, centro, n.dimensione * scala + Vec2{3, 3}),
                                   {}, Color{0.07f, 0.21f, 0.36f, 1});
        Object* box = make_image(*foglio, "Nodo",
                                 RectTransform::at({0.5f, 0.5f}, centro, n.dimensione * scala), {}, n.colore);
        for (Object* o : {bordo, box})
            if (Image* i = o->get<Image>()) {
                i->raycast_target = false;
                i->corner_radius = 3;
            }
        // The boxes are kept in the order of letta.nodi, because the links refer to their ends by
        // position in that list.
        nodi.push_back(box);
    }
    for (const CollegamentoDocumento& c : letta.collegamenti) {
        Object* l = make_panel(*linee, "Linea", RectTransform::stretch());
        auto* linea = l->add<UiLine>();
        // primo and secondo index the boxes directly, so both must lie between 0 and the number of
        // nodes less one.
        linea->from = nodi[static_cast<std::size_t>(c.primo)];
        linea->to = nodi[static_cast<std::size_t>(c.secondo)];
        linea->start_width = linea->end_width = 3;
        linea->start_color = linea->end_color = letta.coloreCollegamenti;
    }
    ui::ScriviTestoSemplice(
        anteprimaMappaSelezionata->find_descendant("dettagliMappaSelezionata"),
        DettagliAnteprima(static_cast<int>(letta.nodi.size()), static_cast<int>(letta.collegamenti.size())));
}

// ---------------------------------------------------------------------------------------------------
// Save and overwrite

void GestoreMappeConcettuali::ImpostaListenerSalva(bool restaNellaMappa) {
    // Child 2 of the popup is the save button. Its earlier listener is removed, since a second one
    // beside it would start a second save on the same tap.
    Object* salva = ui::Figlio(PopUpModificaMappaIndietro, 2);
    ui::TogliTocchi(salva);
    // Only restaNellaMappa is fixed when the button is wired. Whether to overwrite or to create is
    // decided at the tap: with a current map the existing record is overwritten, without one a new
    // record is made.
    ui::SuTocco(salva, "PopUpModificaMappaIndietro/Salva", [this, restaNellaMappa] {
        if (mappaInModifica)
            start_sequence(ClickButtonSovrascrivi(*mappaInModifica, restaNellaMappa), "Salvataggio");
        else
            start_sequence(ClickButtonSalva(restaNellaMappa), "Salvataggio");
    });
}

// The sending part shared by the first save and the overwrite. It fills corpo from the session and
// the editor and returns its results through the pointers, so the caller's variables must live
// until the co_await ends. Afterwards corpo->mappa holds exactly the text that was sent, which the
// callers then treat as the stored one.
Task GestoreMappeConcettuali::InviaMappa(HttpMethod metodo, std::string percorso, Mappa* corpo,
                                         HttpResponse* risposta, EsitoRichiesta* esito) {
    corpo->email = Sessione::LeggiTesto(kChiaveEmailUtente).value_or("");
    corpo->terapista = Sessione::IdUtente();
    corpo->titolo = ui::TestoCampo(argomentoMappa);
    corpo->mappa = scriviMappa();
    HttpRequest richiesta = Sessione::RichiestaAutenticata(metodo, percorso, CorpoMappa(*corpo));
    co_await passoArchivio_.Invia(std::move(richiesta), std::string(), risposta, esito);
    // The input is unlocked here when the step was already busy, so on this outcome the callers
    // simply return.
    if (*esito == EsitoRichiesta::GiaInCorso)
        BloccaInput(false);
}

// Creates a record from the editor's content and the school and subject of the creation dropdowns.
// On success the map becomes the current one, so the next save goes through
// ClickButtonSovrascrivi.
Task GestoreMappeConcettuali::ClickButtonSalva(bool restaNellaMappa) {
    // One press, one map: a press while a save, an overwrite or a delete runs is ignored.
    if (OperazioneInCorso())
        co_return;
    // Locked before the short wait, to cover the time between the press and the start of the
    // request.
    BloccaInput(true);
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    Mappa nuova;
    nuova.scuola = ui::TestoScelta(dropdownScuolaCrea);
    nuova.materia = ui::TestoScelta(dropdownMateriaCrea);
    HttpResponse risposta;
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    co_await InviaMappa(HttpMethod::Post, PercorsoNuova(), &nuova, &risposta, &esito);
    if (esito == EsitoRichiesta::GiaInCorso)
        co_return;
    // Refers to the text InviaMappa wrote into nuova, so nuova must keep it untouched until the
    // end of the function.
    const std::string& testo = nuova.mappa;
    // Starts as an error, so a request that failed and an answer that could not be read both end
    // in the same failure branch below.
    Expected<Mappa> salvata = Error{"not saved"};
    if (esito == EsitoRichiesta::Successo) {
        salvata = LeggiMappaSalvata(risposta.body);
        if (!salvata) {
            Sessione::Diagnostica(Riga(nuova, "save answer unreadable: " + salvata.error().message));
            // The step is closed by hand after a request that succeeded. This path leaves before
            // the later Fine() calls, so it needs its own.
            passoArchivio_.Fine();
        }
    }
    if (!salvata) {
        // The popup the save was started from stays open beneath the message.
        Sessione::Diagnostica(Riga(nuova, "save failed, status " + std::to_string(risposta.status)));
        co_await FallimentoArchivio(esito);
        BloccaInput(false);
        co_return;
    }
    // The record comes from the back end's answer. School, subject and title are filled from what
    // was sent if the answer left them empty.
    Mappa record = std::move(salvata).value();
    if (record.scuola.empty())
        record.scuola = nuova.scuola;
    if (record.materia.empty())
        record.materia = nuova.materia;
    if (record.titolo.empty())
        record.titolo = nuova.titolo;
    // Unlike the other fields, the text is replaced even if the answer carried one, so the record
    // matches what txtModificaMappa keeps below.
    record.mappa = testo;
    // Listed only where it belongs: the menu shows one school and one subject.
    if (record.scuola == ui::TestoScelta(dropdownScuolaMenu) &&
        record.materia == ui::TestoScelta(dropdownMateriaMenu))
        AggiungiVoce(record);
    Sessione::Diagnostica(Riga(record, "saved"));
    // From here the sent text counts as the last one stored. It is set only after a success, as in
    // the overwrite.
    txtModificaMappa = testo;
    mappaInModifica = record;
    ImpostaListenerSalva(false);
    if (restaNellaMappa) {
        ChiudiPopUpStampa();
        AggiornaIntestazioneElenco();
        passoArchivio_.Fine();
    } else {
        // The step is closed before the change of scene is awaited, so it is not held while the
        // menu opens.
        passoArchivio_.Fine();
        LasciaEditor();
        AggiornaIntestazioneElenco();
        co_await ApriScenaMenu();
    }
    BloccaInput(false);
}

// The map is taken by value because the listener passes *mappaInModifica, which may change while
// the sequence waits and is assigned again near the end of this function.
Task GestoreMappeConcettuali::ClickButtonSovrascrivi(Mappa mappa, bool restaNellaMappa) {
    if (OperazioneInCorso())
        co_return;
    BloccaInput(true);
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    // InviaMappa writes the editor's title and text into this copy. The original keeps the old
    // ones until the back end has accepted the new.
    Mappa corpo = mappa;
    HttpResponse risposta;
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    co_await InviaMappa(HttpMethod::Patch, PercorsoMappa(mappa.id), &corpo, &risposta, &esito);
    if (esito == EsitoRichiesta::GiaInCorso)
        co_return;
    const std::string& testo = corpo.mappa;
    if (esito != EsitoRichiesta::Successo) {
        // The map stays as it was on the back end and `txtModificaMappa` keeps the last text stored, so the
        // back action still asks.
        Sessione::Diagnostica(Riga(mappa, "overwrite failed, status " + std::to_string(risposta.status)));
        // The popup is closed and the editor shown again before the message, so dismissing the
        // message leads back to the map still being edited.
        RipristinaScenaDopoPopUpModifica();
        co_await FallimentoArchivio(esito);
        BloccaInput(false);
        co_return;
    }
    Sessione::Diagnostica(Riga(mappa, "overwritten"));
    txtModificaMappa = testo;
    // Only the text and the title are carried over from the copy that was sent. The row's listener
    // and mappaInModifica then both receive this updated map.
    mappa.mappa = testo;
    mappa.titolo = corpo.titolo;
    // The row may be absent, for instance when the menu lists another subject, and then there is
    // nothing to rewire. If present, its listener still holds the map as it was before the
    // overwrite and is replaced.
    if (Object* voce = ui::FiglioVivo(LeMieMappeTransform, mappa.id)) {
        ui::Mostra(voce, false);
        ui::TogliTocchi(voce);
        ui::SuTocco(voce, "voce della mappa", [this, mappa, voce] { SelezionaMappa(mappa, voce); });
        ui::Mostra(voce, true);
    }
    mappaInModifica = mappa;
    ImpostaListenerSalva(false);
    passoArchivio_.Fine();
    if (restaNellaMappa) {
        ChiudiPopUpStampa();
    } else {
        LasciaEditor();
        co_await WaitChiudi();
        // WaitChiudi ends by unlocking the input, so it is locked again for the passage to the
        // menu.
        BloccaInput(true);
        AggiornaIntestazioneElenco();
        co_await ApriScenaMenu();
    }
    BloccaInput(false);
}

Task GestoreMappeConcettuali::FallimentoArchivio(EsitoRichiesta esito) {
    // An expired login is told apart from a lost connection; the editor stays as it is and nobody is
    // logged out.
    const std::string_view testo = esito == EsitoRichiesta::SessioneScaduta ? kSessioneScaduta : kNonConnesso;
    co_await ApriPopUpNotifica(std::string(kTitoloAttenzione), std::string(testo));
}

// ---------------------------------------------------------------------------------------------------
// Delete

Task GestoreMappeConcettuali::ApriPopupEliminaMappa(Mappa mappa, Object* voce) {
    // The question names the map by title, and confirming hands the map and its row on to
    // EliminaMappa.
    Clic();
    if (ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(true);
    ui::ScriviTesto(ui::Figlio(PopUpOperazioneMappa, 0), DomandaElimina(mappa.titolo));
    ui::Mostra(PopUpOperazioneMappa, true);
    Object* conferma = ui::Figlio(PopUpOperazioneMappa, 2);
    // A delete cancelled earlier leaves its listener on the confirm button. It is removed so that
    // one confirmation deletes only the map named in the question.
    ui::TogliTocchi(conferma);
    ui::SuTocco(conferma, "PopUpOperazioneMappa/Conferma",
                [this, mappa, voce] { start_sequence(EliminaMappa(mappa, voce), "EliminaMappa"); });
    co_await wait_seconds(ui::kAttesaBreve);
}

// The row is removed only after the back end has confirmed. On a failure the popup closes and the
// list and the preview stay as they were.
Task GestoreMappeConcettuali::EliminaMappa(Mappa mappa, Object* voce) {
    // A second confirmation while the delete runs sends nothing.
    if (OperazioneInCorso())
        co_return;
    // A missing network is reported without sending anything. Where there is no reachability
    // service the check is skipped and the request itself decides.
    Reachability* rete = services().reachability;
    if (rete && !rete->network_available()) {
        ui::Mostra(PopUpOperazioneMappa, false);
        co_await ApriPopUpNotifica(std::string(kTitoloAttenzione), std::string(kNonConnesso));
        co_return;
    }
    HttpResponse risposta;
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    HttpRequest richiesta = Sessione::RichiestaAutenticata(HttpMethod::Delete, PercorsoMappa(mappa.id));
    co_await passoArchivio_.Invia(std::move(richiesta), std::string(), &risposta, &esito);
    if (esito == EsitoRichiesta::GiaInCorso)
        co_return;
    if (esito != EsitoRichiesta::Successo) {
        Sessione::Diagnostica(Riga(mappa, "delete failed, status " + std::to_string(risposta.status)));
        ui::Mostra(PopUpOperazioneMappa, false);
        co_await FallimentoArchivio(esito);
        co_return;
    }
    Sessione::Diagnostica(Riga(mappa, "deleted"));
    // The list may have been refilled during the request, so voce is only compared and not
    // dereferenced. The row found by id is destroyed only if it is the very one the delete was
    // started from.
    if (Object* viva = ui::FiglioVivo(LeMieMappeTransform, mappa.id); viva && viva == voce)
        engine().destroy(viva);
    co_await wait_end_of_frame();
    AggiornaIntestazioneElenco();
    // WaitChiudi closes whichever popup opened last, so it is called only while this one is still
    // shown. It also switches off the dark background once no popup is left.
    if (ui::Mostrato(PopUpOperazioneMappa))
        co_await WaitChiudi();
    MostraPromptSelezione();
    passoArchivio_.Fine();
}

// ---------------------------------------------------------------------------------------------------
// Opening, leaving, the unsaved-changes popup

Task GestoreMappeConcettuali::ApriMappaScaricaSuggerimenti(Mappa mappa) {
    // One open at a time: a second press while the keywords are asked would build the map twice.
    if (aperturaInCorso_ || suggerimentiInCorso || !ui::Mostrato(ScenaMenu))
        co_return;
    // Set before the first wait, so a second press that arrives during the download stops at the
    // check above.
    aperturaInCorso_ = true;
    Clic();
    // The keywords for the menu's subject and school and the title shown in the preview; the editor opens
    // whatever the answer.
    co_await ScaricaSuggerimenti(ui::TestoScelta(dropdownMateriaMenu), ui::TestoScelta(dropdownScuolaMenu),
                                 mappa.titolo);
    aperturaInCorso_ = false;
    // The menu may have been left during the download. The map opens only if the menu is still
    // shown.
    if (ui::Mostrato(ScenaMenu))
        ApriMappaSelezionata(mappa);
}

// Puts the editor away and brings back the page around the menu. Both save paths use it when they
// leave the map, after the text has been stored, since the nodes and links on the canvas are
// destroyed here.
void GestoreMappeConcettuali::LasciaEditor() {
    ui::Mostra(ScenaModificaMappa, false);
    ui::Mostra(PopUpModificaMappaIndietro, false);
    ui::Mostra(buttonStampa, false);
    if (MessaggioErrore)
        ui::Mostra(MessaggioErrore->parent(), false);
    // Deselecting comes before the links and nodes are destroyed, because it updates the links of
    // the selected node.
    if (ElementoSelezionato)
        DeselezionaElemento();
    for (const Collegamento& c : ListaCollegamenti)
        engine().destroy(c.oggettoCollegamento);
    // The entries point to the link objects just destroyed, and etichettaInModifica may point to
    // one as well. Both are cleared together so that nothing refers to them later.
    ListaCollegamenti.clear();
    etichettaInModifica = nullptr;
    ui::Mostra(ModificaEtichetta, false);
    ui::Mostra(Bottombar, false);
    if (ListaNodiTransform)
        for (std::size_t i = 0; i < ListaNodiTransform->child_count(); ++i)
            engine().destroy(ListaNodiTransform->child(i));
    DisattivaPan();
    if (ScurisciSfondoModificaMappa)
        ScurisciSfondoModificaMappa->Attiva(false);
    if (ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(false);
    ui::Mostra(TopBar, false);
    ui::Mostra(BarraIndietro, true);
    ui::Mostra(SfondoPagina, true);
    MostraPromptSelezione();
}

// Sets the texts and listeners of the popup's children: 0 is the message, 1 leaves without saving,
// 2 saves. It can run repeatedly, because the old listeners are removed before new ones are added.
void GestoreMappeConcettuali::ConfiguraPopUpIndietro() {
    ui::ScriviTestoSemplice(ui::Figlio(PopUpModificaMappaIndietro, 0), std::string(kMessaggioIndietro));
    Object* nonSalvare = ui::Figlio(PopUpModificaMappaIndietro, 1);
    ui::ScriviTestoSemplice(nonSalvare ? nonSalvare->find_child("Text") : nullptr, std::string(kNonSalvare));
    Object* salva = ui::Figlio(PopUpModificaMappaIndietro, 2);
    ui::ScriviTestoSemplice(salva ? salva->find_child("Text") : nullptr, std::string(kSalva));
    ImpostaListenerSalva(false);
    ui::TogliTocchi(nonSalvare);
    ui::SuTocco(nonSalvare, "PopUpModificaMappaIndietro/NonSalvare", [this] {
        Clic();
        start_sequence(ChiudiScenaModificaMappa());
    });
}

Task GestoreMappeConcettuali::ApriPopUpModificaMappaIndietro() {
    // Configured again at each opening, so a save button last wired to stay in the map goes back
    // to leaving it.
    ConfiguraPopUpIndietro();
    co_await MostraPopUpModificaMappa();
}

Task GestoreMappeConcettuali::MostraPopUpModificaMappa() {
    // Input and panning are off during the wait, so the map cannot be moved or edited between the
    // back action and the popup.
    BloccaInput(true);
    DisattivaPan();
    co_await wait_seconds(kAttesaPopUpIndietro);
    if (ElementoSelezionato)
        DeselezionaElemento();
    // The message strip: the hint bar and the error bubble.
    NascondiBarra();
    if (MessaggioErrore)
        ui::Mostra(MessaggioErrore->parent(), false);
    // With the scene hidden, update() no longer calls AggiornaCanvas, and an escape press closes
    // the popup through its other branch. RipristinaScenaDopoPopUpModifica shows the scene again.
    ui::Mostra(ScenaModificaMappa, false);
    if (ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(true);
    ui::Mostra(PopUpModificaMappaIndietro, true);
    BloccaInput(false);
}

// Undoes MostraPopUpModificaMappa by showing the editor and allowing panning again. WaitChiudi
// uses it when the popup is dismissed, and the overwrite uses it when it fails.
void GestoreMappeConcettuali::RipristinaScenaDopoPopUpModifica() {
    ui::Mostra(PopUpModificaMappaIndietro, false);
    ui::Mostra(PopUpMenu, false);
    ui::Mostra(ScenaModificaMappa, true);
    ChiudiPannelloAIAdesso();
    AttivaPan();
}

// Keeps popupAperti_ in the order of opening by comparing it with what is on screen. If a
// notification appears over the delete popup, the list becomes delete, notification, and the last
// entry is the one to close. Popups that appear between two calls are added in the order of the
// array.
void GestoreMappeConcettuali::SeguiPopup() {
    Object* tutti[] = {PopUpModificaMappaIndietro, PopUpNotifica, PopUpOperazioneMappa, PopUpMenu};
    std::erase_if(popupAperti_, [](Object* p) { return !ui::Mostrato(p); });
    for (Object* p : tutti)
        if (p && ui::Mostrato(p) &&
            std::find(popupAperti_.begin(), popupAperti_.end(), p) == popupAperti_.end())
            popupAperti_.push_back(p);
}

// Looks at the popups themselves and not at popupAperti_, so the answer also holds for one opened
// since the last SeguiPopup.
bool GestoreMappeConcettuali::PopupAperto() const {
    for (Object* p : {PopUpModificaMappaIndietro, PopUpNotifica, PopUpOperazioneMappa, PopUpMenu})
        if (p && ui::Mostrato(p))
            return true;
    return false;
}

Task GestoreMappeConcettuali::WaitChiudi() {
    Clic();
    BloccaInput(true);
    co_await wait_seconds(ui::kAttesaBreve);
    // Brought up to date after the wait, during which a popup may have opened or closed. With none
    // open, nothing is closed below.
    SeguiPopup();
    // One call closes one popup: the one opened last.
    if (!popupAperti_.empty()) {
        // Two popups need more than hiding: the unsaved-changes one gives the editor back, and
        // PopUpMenu has its own closing method.
        Object* ultimo = popupAperti_.back();
        if (ultimo == PopUpModificaMappaIndietro)
            RipristinaScenaDopoPopUpModifica();
        else if (ultimo == PopUpMenu)
            ChiudiPopUpStampa();
        else
            ui::Mostra(ultimo, false);
    }
    // This second pass drops the popup just closed. The dark background goes off only when the
    // list is then empty, so it stays behind a delete popup whose notification was dismissed.
    SeguiPopup();
    if (popupAperti_.empty() && ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(false);
    BloccaInput(false);
}

} // namespace nubio
