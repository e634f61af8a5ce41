// The saved-lists panel: the download, the rows and their selection, use, save and delete.

#include "shell/esercizio/liste/pannello_liste.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/passo_richiesta.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

using namespace liste;

namespace {

// The preview never shrinks below its card's visible area, so its first line keeps its place.
constexpr float kAltezzaMinimaAnteprima = 80;

} // namespace

// The lookups start at the canvas, the parent of this component's object; without a parent they
// all give null. Run this before CaricaListe, whose rows need contenitore_ and modelloRiga_ and
// whose requests use passo_.
void PannelloListe::Configura(ConfigurazioneListe configurazione) {
    cfg_ = std::move(configurazione);
    Object* canvas = object()->parent();
    auto trova = [canvas](std::string_view nome) { return canvas ? canvas->find_descendant(nome) : nullptr; };
    contenitore_ = trova(cfg_.contenitore);
    modelloRiga_ = trova("modelloRigaLista");
    titoloListaSelezionata_ = trova("nomeListaSelezionata");
    testoAnteprima_ = trova("anteprimaListaSelezionata");
    messaggioNessunaLista_ = trova("messaggioNessunaLista");
    nessunaListaSalvata_ = trova("nessunaListaSalvata");
    buttonEliminaLista_ = trova("buttonEliminaLista");
    buttonUsaQuestaLista_ = trova("buttonUsaQuestaLista");
    ButtonSalva_ = trova("ButtonSalva");
    PopUpSalvaLista_ = trova("PopUpSalvaLista");
    // Looked up inside its own popup, as "Conferma" is below: both popups have a child with that
    // name, so a search from the canvas could give the wrong one.
    campoNome_ = PopUpSalvaLista_ ? PopUpSalvaLista_->find_descendant("nomeLista") : nullptr;
    PopUpEliminaLista_ = trova("PopUpEliminaLista");
    caricamento_ = trova("caricamento");
    ScurisciSfondo_ = trova("ScurisciSfondo");
    passo_.caricamento = caricamento_;
    passo_.mostraToast = cfg_.mostraToast;

    ui::SuTocco(ButtonSalva_, "ButtonSalva", [this] {
        Clic();
        start_sequence(ApriPopUpSalvaLista(), "ApriPopUpSalvaLista");
    });
    ui::SuTocco(PopUpSalvaLista_ ? PopUpSalvaLista_->find_child("Conferma") : nullptr,
                "PopUpSalvaLista/Conferma", [this] {
                    Clic();
                    start_sequence(SalvaLista(), "SalvaLista");
                });
    ui::SuTocco(buttonEliminaLista_, "buttonEliminaLista", [this] {
        Clic();
        start_sequence(ApriPopupEliminaLista(), "ApriPopupEliminaLista");
    });
    ui::SuTocco(buttonUsaQuestaLista_, "buttonUsaQuestaLista", [this] {
        Clic();
        UsaQuestaLista();
    });
    MostraSelezione(false);
    ui::Mostra(nessunaListaSalvata_, righe_.empty());
}

// Rows are appended and earlier ones are not cleared, so a second call would show the same lists
// twice.
void PannelloListe::CaricaListe() {
    start_sequence(Scarica(), "CaricaListe");
}

Task PannelloListe::Scarica() {
    const std::string studente = StatoApp::idStudenteSelezionato;
    if (studente.empty()) {
        // Nobody's lists to show: the panel stays empty and nothing is sent.
        Sessione::Diagnostica("saved lists: no student selected, nothing downloaded");
        co_return;
    }
    // Whether the student has lists is known only once the answer is in.
    ui::Mostra(nessunaListaSalvata_, false);
    HttpResponse risposta;
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    co_await passo_.Invia(Sessione::RichiestaListaSalvata(HttpMethod::Get, PercorsoDownload(studente)),
                          std::string(kCaricamentoFallito), &risposta, &esito);
    // Set before the result is looked at, so a failed download with no rows brings the label back
    // too; after a good one AggiungiRiga hides it again with the first row.
    ui::Mostra(nessunaListaSalvata_, righe_.empty());
    if (esito != EsitoRichiesta::Successo)
        co_return;
    passo_.Fine();
    int scartati = 0;
    auto liste = LeggiListe(risposta.body, &scartati);
    if (!liste) {
        Sessione::Diagnostica(liste.error().message);
        Toast(kCaricamentoFallito);
        co_return;
    }
    if (scartati > 0)
        Sessione::Diagnostica("saved lists: " + std::to_string(scartati) +
                              " element(s) without an id left out");
    for (ListaSalvata& l : liste.value())
        AggiungiRiga(l.id, l.nome, Anteprima(l.elenco), std::move(l.oggetto));
}

// Serves both downloaded and newly saved lists. Without the template or the container nothing
// enters righe_, so the name does not count as taken either.
Object* PannelloListe::AggiungiRiga(const std::string& id, const std::string& nome,
                                    const std::string& anteprima, Json lista) {
    if (!modelloRiga_ || !contenitore_)
        return nullptr;
    Object* riga = engine().instantiate(*modelloRiga_, contenitore_);
    // The object's name is where the row keeps its list id: EliminaLista reads it back for the
    // DELETE path, so a row must not be renamed.
    riga->set_name(id);
    riga->set_active(true);
    riga->transform().scale = {1, 1, 1};
    // A typed name is shown as typed, never read as markup.
    ui::ScriviTestoAdattato(ui::Figlio(ui::Figlio(riga, 1), 0), nome, 32, 22);
    ui::Mostra(ui::Figlio(riga, 2), false);
    righe_.push_back({riga, nome, anteprima, std::move(lista)});
    // The handler holds the row's object and searches righe_ at each touch. An index or a
    // reference to the entry would go stale, since push_back can move the entries and a delete
    // shifts those behind it.
    ui::SuTocco(riga, "riga della lista", [this, riga] {
        auto r =
            std::find_if(righe_.begin(), righe_.end(), [riga](const Riga& x) { return x.oggetto == riga; });
        if (r != righe_.end())
            MostraAnteprimaListaScelta(r->nome, r->anteprima, r->lista, riga);
    });
    ui::Mostra(nessunaListaSalvata_, false);
    return riga;
}

// ---------------------------------------------------------------------------------------------------
// Selection

void PannelloListe::MostraAnteprimaListaScelta(const std::string& titolo, const std::string& testo,
                                               const Json& lista, Object* riga) {
    Clic();
    // The old row is released before the new one is marked. In the other order, selecting the row
    // that is already selected would end with its mark hidden.
    if (listaSelezionata) {
        ui::Interagibile(listaSelezionata, true);
        ui::Mostra(ui::Figlio(listaSelezionata, 2), false);
    }
    ui::Interagibile(riga, false);
    ui::Mostra(ui::Figlio(riga, 2), true);
    ScriviAnteprima(titolo, testo);
    listaSelezionata = riga;
    MostraSelezione(true);
    listaCaricata = lista;
}

// Also empties the preview, so ElementiListaCaricata gives no items afterwards; listaCaricata is
// not touched.
void PannelloListe::DeselezionaLista() {
    if (!listaSelezionata)
        return;
    ui::Interagibile(listaSelezionata, true);
    ui::Mostra(ui::Figlio(listaSelezionata, 2), false);
    ScriviAnteprima("", "");
    listaSelezionata = nullptr;
    MostraSelezione(false);
}

void PannelloListe::MostraSelezione(bool selezionata) {
    ui::Mostra(buttonEliminaLista_ ? buttonEliminaLista_->parent() : nullptr, selezionata);
    ui::Mostra(messaggioNessunaLista_, !selezionata);
}

// Keeps the stored preview and the shown one in step: ElementiListaCaricata reads the stored text,
// so changing just the label would let a run use other items than those on screen.
void PannelloListe::ScriviAnteprima(const std::string& titolo, const std::string& testo) {
    anteprimaListaSelezionata = testo;
    ui::ScriviTestoAdattato(titoloListaSelezionata_, titolo, 34, 24);
    ui::ScriviTestoSemplice(testoAnteprima_, testo);
    // The preview's height follows its lines, so its scroll view can reach the last item at once.
    if (auto* t = ui::TestoDi(testoAnteprima_)) {
        // A preferred height of 50 gives 80, one of 300 stays 300.
        const float altezza = std::max(kAltezzaMinimaAnteprima, t->preferred_height());
        testoAnteprima_->set_rect_size({testoAnteprima_->rect_size().x, altezza});
        engine().rebuild_layout(testoAnteprima_->parent());
    }
}

// Built from the preview text and not from listaCaricata: the lines casa and mela give two items,
// and the empty text left by a deselection gives none.
std::vector<std::string> PannelloListe::ElementiListaCaricata() const {
    return ElementiAnteprima(anteprimaListaSelezionata);
}

void PannelloListe::UsaQuestaLista() {
    // Offered only with a list selected; a deselected or deleted list is never used.
    if (!listaSelezionata || !cfg_.usaLista)
        return;
    cfg_.usaLista();
}

bool PannelloListe::NomeListaGiàEsistente(const std::string& nome) const {
    return std::any_of(righe_.begin(), righe_.end(), [&nome](const Riga& r) { return r.nome == nome; });
}

std::vector<std::string> PannelloListe::NomiRighe() const {
    std::vector<std::string> nomi;
    for (const Riga& r : righe_)
        nomi.push_back(r.nome);
    return nomi;
}

// ---------------------------------------------------------------------------------------------------
// Save

Task PannelloListe::ApriPopUpSalvaLista() {
    ui::ScriviCampo(campoNome_, "");
    co_await ApriDopoAttesa(PopUpSalvaLista_);
}

// The checks come in this order: name, network, number of rows, duplicate name, student. An exit
// after Inizia has to call fine(), or the guard stays set, later saves are refused and InCorso()
// stays true.
Task PannelloListe::SalvaLista() {
    // A second confirm while a save runs would save the same list twice under one name.
    if (!Inizia(salvataggioInCorso_))
        co_return;
    auto fine = [this] { Finisci(salvataggioInCorso_); };
    co_await wait_seconds(ui::kAttesaBreve);
    const std::string nome = ui::TestoCampo(campoNome_);
    // The popup stays open here, so the name can be corrected and confirmed again.
    if (auto errore = ErroreNome(nome)) {
        fine();
        Toast(*errore);
        co_return;
    }
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    co_await passo_.VerificaRete(&esito);
    if (esito != EsitoRichiesta::Successo) {
        fine();
        co_return;
    }
    const int righe = cfg_.numeroRighe ? cfg_.numeroRighe() : 0;
    if (righe <= 0) {
        fine();
        ui::Mostra(PopUpSalvaLista_, false);
        if (cfg_.apriPopup)
            cfg_.apriPopup(std::string(kTitoloAttenzione), std::string(kListaVuota));
        co_return;
    }
    // From here to the answer the screen takes no touches.
    bloccoInput_ = true;
    engine().events().set_input_blocked(true);
    // Taken once, after the touches are blocked: the same items go into the request body and into
    // the new row, so the two cannot differ.
    const std::vector<std::string> listaDaSalvare =
        cfg_.elementi ? cfg_.elementi() : std::vector<std::string>{};
    if (NomeListaGiàEsistente(nome)) {
        fine();
        Toast(kNomeGiàUsato);
        co_return;
    }
    const std::string studente = StatoApp::idStudenteSelezionato;
    if (studente.empty()) {
        Sessione::Diagnostica("saved lists: no student selected, nothing saved");
        fine();
        Toast(kSalvataggioFallito);
        co_return;
    }
    const std::string contenuto = cfg_.contenuto ? cfg_.contenuto() : std::string();
    const ChiaviLista chiavi = cfg_.chiaviContenuto ? cfg_.chiaviContenuto() : ChiaviLista{};
    Json corpo = CorpoLista(nome, contenuto, listaDaSalvare, chiavi, studente, cfg_.formato);
    HttpResponse risposta;
    co_await passo_.Invia(
        Sessione::RichiestaListaSalvata(HttpMethod::Post, PercorsoSalva(studente), json_dump(corpo)),
        std::string(kSalvataggioFallito), &risposta, &esito);
    // Called before the result is examined, so the touches come back after a failed request as
    // well.
    fine();
    if (esito != EsitoRichiesta::Successo)
        co_return;
    passo_.Fine();
    // The row needs the id for a later delete, so an answer without one is reported as a failed
    // save and adds no row.
    const std::optional<std::string> id = IdNuovaLista(risposta.body);
    if (!id) {
        Sessione::Diagnostica("saved lists: the save's answer has no \"Lista\" \"id\"");
        passo_.Rifiuta(std::string(kSalvataggioFallito));
        co_return;
    }
    ui::Mostra(PopUpSalvaLista_, false);
    ui::Mostra(ButtonSalva_, false);
    improntaSalvata_ = Impronta();
    if (cfg_.apriPopup)
        cfg_.apriPopup(std::string(kTitoloSalvata),
                       "La tua lista è stata salvata correttamente con il nome <color=#FF9203>" +
                           escape_rich_text(nome) + "</color>.");
    // The row is made from what was sent, without a new download. Passing the items through Elenco
    // and Anteprima gives the lines that reading the body's "elenco" gives. The body can be moved
    // because the request got its own dump.
    AggiungiRiga(*id, nome, Anteprima(Elenco(listaDaSalvare, cfg_.formato)), std::move(corpo));
}

// Puts the content first and each item on a new line: content "Parole" with casa and mela gives
// three lines. The order counts, so the same items rearranged are a different list.
std::string PannelloListe::Impronta() const {
    std::string impronta = cfg_.contenuto ? cfg_.contenuto() : std::string();
    if (cfg_.elementi)
        for (const std::string& e : cfg_.elementi())
            impronta += '\n' + e;
    return impronta;
}

void PannelloListe::update(double dt) {
    (void)dt;
    // Hidden by a save, the save button comes back as soon as the list differs from the one saved, so a
    // second list can be saved in the same visit.
    if (improntaSalvata_ && !InCorso() && Impronta() != *improntaSalvata_) {
        // Dropping the stored text ends the comparison until the next save; going back to the
        // saved items does not hide the button again.
        improntaSalvata_.reset();
        ui::Mostra(ButtonSalva_, true);
    }
}

// ---------------------------------------------------------------------------------------------------
// Delete

Task PannelloListe::ApriPopupEliminaLista() {
    ui::ScriviTesto(PopUpEliminaLista_ ? PopUpEliminaLista_->find_child("Testo") : nullptr,
                    std::string(kDomandaElimina));
    Object* conferma = PopUpEliminaLista_ ? PopUpEliminaLista_->find_child("Conferma") : nullptr;
    // The confirm button is wired at each opening, so the handler of the previous opening is taken
    // off first and one tap starts one delete.
    ui::TogliTocchi(conferma);
    ui::SuTocco(conferma, "PopUpEliminaLista/Conferma", [this] {
        Clic();
        start_sequence(EliminaLista(), "EliminaLista");
    });
    co_await ApriDopoAttesa(PopUpEliminaLista_);
}

Task PannelloListe::EliminaLista() {
    // A second confirm would send a second DELETE for a row that is already going.
    if (!Inizia(eliminazioneInCorso_))
        co_return;
    auto fine = [this] { Finisci(eliminazioneInCorso_); };
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    co_await passo_.VerificaRete(&esito);
    if (esito != EsitoRichiesta::Successo) {
        fine();
        co_return;
    }
    // Read after the network probe and then held in a local: the request, the erase and the
    // destroy below must all concern the same row.
    Object* riga = listaSelezionata;
    if (!riga) {
        fine();
        co_return;
    }
    co_await passo_.Invia(Sessione::RichiestaListaSalvata(HttpMethod::Delete, PercorsoElimina(riga->name())),
                          std::string(kEliminazioneFallita), nullptr, &esito);
    if (esito != EsitoRichiesta::Successo) {
        fine();
        co_return;
    }
    passo_.Fine();
    // The entry goes before the object, so righe_ does not keep a pointer to a destroyed row. It
    // is matched by object because downloaded lists may share a name.
    std::erase_if(righe_, [riga](const Riga& r) { return r.oggetto == riga; });
    engine().destroy(riga);
    listaSelezionata = nullptr;
    co_await wait_end_of_frame();
    ScriviAnteprima("", "");
    MostraSelezione(false);
    ui::Mostra(nessunaListaSalvata_, righe_.empty());
    // The guard is held through the frame wait, so InCorso() stays true until the preview, the bar
    // and the label match the remaining rows.
    fine();
    if (cfg_.waitChiudi)
        cfg_.waitChiudi();
}

// ---------------------------------------------------------------------------------------------------
// Helpers

Task PannelloListe::ApriDopoAttesa(Object* popup) {
    co_await wait_seconds(ui::kAttesaBreve);
    Velo(true);
    ui::Mostra(popup, true);
}

// The flag refuses a repeat of the same request, while inCorso_ counts saves and deletes together:
// with one of each running it is 2, and InCorso() stays true until both have ended.
bool PannelloListe::Inizia(bool& inCorso) {
    if (inCorso)
        return false;
    inCorso = true;
    ++inCorso_;
    return true;
}

// Call it once for each Inizia that gave true; an extra call would put inCorso_ out of step.
void PannelloListe::Finisci(bool& inCorso) {
    inCorso = false;
    --inCorso_;
    // Exits taken before SalvaLista blocked the touches skip this, so a block set elsewhere is
    // left alone.
    if (bloccoInput_) {
        bloccoInput_ = false;
        engine().events().set_input_blocked(false);
    }
}

void PannelloListe::Velo(bool acceso) {
    if (auto* s = ScurisciSfondo_ ? ScurisciSfondo_->get<Scurisci>() : nullptr)
        s->Attiva(acceso);
}

void PannelloListe::Toast(std::string_view testo) {
    if (cfg_.mostraToast)
        cfg_.mostraToast(std::string(testo));
}

void PannelloListe::Clic() {
    if (cfg_.suonoClic)
        cfg_.suonoClic();
}

void PannelloListe::on_destroy() {
    // A save cut short by the scene must not leave the next scene without touches.
    if (bloccoInput_) {
        // Clearing the flag keeps a later Finisci from lifting a block that is no longer this
        // panel's.
        bloccoInput_ = false;
        engine().events().set_input_blocked(false);
    }
}

} // namespace nubio
