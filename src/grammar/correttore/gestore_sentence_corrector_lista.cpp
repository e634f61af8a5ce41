// The sentence corrector's list: the build from the shared sentence table, the preview rows and their count,
// the row changes and deletes, the content and error-type switches, and the saved lists.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "grammar/correttore/gestore_sentence_corrector.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/esercizio/liste/regole_liste.h"
#include "shell/platform/random.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

namespace {

// Builds the sentences with errors and keeps the preview in step with them. GeneraLista filters
// the shared table into listaFiltrata and turns that into listaModificata; swaps and deletes touch
// both lists at the same index, so index k must name one sentence in both. The number field says
// how many entries from the front are shown, and the rest wait behind them as spares. A new count
// is written to the field first, because the row, button and heading updates read it back from
// there. A saved list takes another path, through the list panel's callbacks into frasiCaricate_,
// and leaves the two preview lists alone.
constexpr contatore::Limiti kLimitiFrasi{1, 99};

// The input field is child 1 of the counter's child 1, so moving objects inside the counter breaks
// the reading and the writing of the number.
Object* CampoNumero(Object* numeroDiFrasi) {
    return ui::Figlio(ui::Figlio(numeroDiFrasi, 1), 1);
}

} // namespace

// Reads the widgets anew at each call and keeps nothing, so a build, a run start and a list save
// see the choices as they stand at that moment.
ImpostazioniErrori GestoreSentenceCorrector::LeggiImpostazioni() const {
    ImpostazioniErrori i;
    i.contenuto = ui::IndiceScelta(DropdownContenuto);
    i.tipoErrore = ui::IndiceScelta(DropdownTipoErrore);
    i.numeroDiErrori = ui::IndiceScelta(DropdownNumeroDiErrori);
    // The two letters of the pair are children 0 and 2 of campoCoppie.
    i.lettereDa = ui::TestoCampo(ui::Figlio(campoCoppie, 0));
    i.lettereA = ui::TestoCampo(ui::Figlio(campoCoppie, 2));
    // The child is tested first because find_child is called on it directly.
    const std::string lettera = ui::LeggiTesto(
        ui::Figlio(campoLettera, 1) ? ui::Figlio(campoLettera, 1)->find_child("Text") : nullptr);
    // With no letter on the label the settings carry kQualsiasi, so the generator does not receive
    // an empty letter.
    i.letteraDoppia = lettera.empty() ? std::string(ImpostazioniErrori::kQualsiasi) : lettera;
    return i;
}

int GestoreSentenceCorrector::NumeroRighe() const {
    return righe.Mostrate();
}

// The clamp comes before the narrowing to int, so a result outside the limits cannot overflow: 150
// would become 99, and 0 would become 1.
int GestoreSentenceCorrector::LeggiNumero() const {
    return static_cast<int>(
        std::clamp<long long>(contatore::Valore(ui::TestoCampo(CampoNumero(numeroDiFrasi)), kLimitiFrasi),
                              kLimitiFrasi.minimo, kLimitiFrasi.massimo));
}

// GeneraLista reads the filter widgets and lays out the rows, so the scene is active while it
// works. Nothing is awaited between the two switches.
void GestoreSentenceCorrector::CaricaDatabase() {
    ui::Mostra(ScenaFiltri, true);
    GeneraLista();
    ui::Mostra(ScenaFiltri, false);
}

// Starts over from the whole table, so rows swapped or deleted in the preview do not survive a
// call. The number in the field does, within its limits.
void GestoreSentenceCorrector::GeneraLista() {
    const ImpostazioniErrori imp = LeggiImpostazioni();
    // The message does not stop the build: the filter below runs with the same settings.
    if (const auto motivo = VerificaImpostazioni(imp))
        MostraToast(std::string(*motivo));
    RandomGenerator* g = rnd_.get();
    // The upper bound is left out: estrai(0, 5) draws from 0 to 4. A range with nothing in it
    // gives back lo without a draw.
    const Estrazione estrai = [g](int lo, int hi) {
        return hi <= lo ? lo : static_cast<int>(g->uniform_int(lo, hi - 1));
    };
    // The shared table itself is shuffled: it stays in its new order for the next build and the next screen.
    std::vector<Frasi::Riga>& tabella = StatoApp::frasi.GetRowList();
    Frasi::RandomizzaRighe(tabella, [&](int n) { return estrai(0, n); });
    const GeneratoreErrori generatore(estrai, &LessicoForme::Condiviso());
    listaFiltrata.clear();
    for (const Frasi::Riga& r : tabella)
        if (generatore.FiltraFrase(r.frase, imp))
            listaFiltrata.push_back(r);
    // Built from listaFiltrata in the order just made; the later swaps rely on the two lists
    // matching by index.
    listaModificata = generatore.ApplicaFiltri(listaFiltrata, imp);
    AggiornaNumeroDaInputField();
}

// Passes the field's own text through the counter rules and writes the result back without
// notifying, so the correction does not set off the field's change handler again.
void GestoreSentenceCorrector::AggiornaNumeroDaInputField() {
    Object* campo = CampoNumero(numeroDiFrasi);
    const contatore::Esito e =
        contatore::Passo(kLimitiFrasi, contatore::Sorgente::Campo, ui::TestoCampo(campo));
    if (InputField* f = ui::Campo(campo))
        f->set_text_without_notify(e.testo);
    MostraRighe();
}

// One handler for the different counter controls: the name of the object selected in the event
// system decides the kind of step. With nothing selected the name is empty and SorgenteDi decides.
void GestoreSentenceCorrector::CambiaNumeroDiFrasi() {
    PlayAudioButton();
    const Object* scelto = eventi ? eventi->selected() : nullptr;
    const std::string nome = scelto ? scelto->name() : "";
    const auto sorgente = contatore::SorgenteDi(nome);
    Object* campo = CampoNumero(numeroDiFrasi);
    const contatore::Esito e = contatore::Passo(kLimitiFrasi, sorgente, ui::TestoCampo(campo));
    if (InputField* f = ui::Campo(campo))
        f->set_text_without_notify(e.testo);
    MostraRighe();
}

// Redraws the preview from the field and listaModificata. The loop indexes the list up to
// s.mostrate, so Stato must not report more rows than there are sentences.
void GestoreSentenceCorrector::MostraRighe() {
    const int n = LeggiNumero();
    const StatoAnteprima s = righe_anteprima::Stato(n, static_cast<int>(listaModificata.size()));
    std::vector<std::string> testi;
    for (int k = 0; k < s.mostrate; ++k)
        testi.push_back(listaModificata[static_cast<std::size_t>(k)].fraseSbagliata);
    righe.Mostra(testi);
    ImpostaStati();
    AdattaNumeroDiParole();
}

void GestoreSentenceCorrector::ImpostaStati() {
    const int n = LeggiNumero();
    const StatoAnteprima s = righe_anteprima::Stato(n, static_cast<int>(listaModificata.size()));
    // The buttons follow the limits of the counter and not the sentences available: minus goes off
    // at 1 and plus at 99, even if the list is shorter.
    ui::Interagibile(numeroDiFrasiMeno, n > kLimitiFrasi.minimo);
    ui::Interagibile(numeroDiFrasiPiù, n < kLimitiFrasi.massimo);
    ui::Interagibile(rigeneraButton, s.cambia);
    righe.Stati(s);
}

void GestoreSentenceCorrector::AdattaNumeroDiParole() {
    // AvviaMostraLista takes this many sentences from the front of listaModificata, so it has to
    // be refreshed whenever the field changes.
    numeroElementi = LeggiNumero();
    ui::ScriviTesto(ui::Figlio(listaDiParole, 0),
                    righe_anteprima::Intestazione(ui::TestoScelta(DropdownContenuto), numeroElementi,
                                                  static_cast<int>(listaModificata.size())));
    if (contenitoreParole)
        engine().rebuild_layout(contenitoreParole);
}

// Trades the row's sentence for a spare. The old sentence goes to the spare's place, so it stays
// in the pool and may come back later. A negative q means there is no spare, and the row stays as
// it is.
void GestoreSentenceCorrector::CambiaElemento(int posizione) {
    PlayAudioButton();
    RandomGenerator* g = rnd_.get();
    const int q = righe_anteprima::PosizioneRicambio(
        LeggiNumero(), static_cast<int>(listaModificata.size()),
        [g](int lo, int hi) { return static_cast<int>(g->uniform_int(lo, hi - 1)); });
    if (q < 0 || posizione < 0 || posizione >= static_cast<int>(listaModificata.size()))
        return;
    std::swap(listaModificata[static_cast<std::size_t>(posizione)],
              listaModificata[static_cast<std::size_t>(q)]);
    // The same swap on the source rows: saving a list reads listaFiltrata by row number and would
    // otherwise store the sentence that is no longer shown.
    std::swap(listaFiltrata[static_cast<std::size_t>(posizione)], listaFiltrata[static_cast<std::size_t>(q)]);
    righe.Scrivi(posizione, listaModificata[static_cast<std::size_t>(posizione)].fraseSbagliata);
    if (contenitoreParole)
        engine().rebuild_layout(contenitoreParole);
}

// Refuses to delete the last row left, so the preview keeps at least one sentence.
void GestoreSentenceCorrector::EliminaElemento(int posizione) {
    PlayAudioButton();
    const int mostrate = righe.Mostrate();
    if (posizione < 0 || posizione >= mostrate || mostrate < 2)
        return;
    righe_anteprima::InFondo(listaModificata, static_cast<std::size_t>(posizione));
    righe_anteprima::InFondo(listaFiltrata, static_cast<std::size_t>(posizione));
    // The new count comes from the rows shown, not from the field: with 20 in the field but 8 rows
    // on screen, a delete writes 7. It must be written before ImpostaStati and
    // AdattaNumeroDiParole, which both read the field.
    if (InputField* f = ui::Campo(CampoNumero(numeroDiFrasi)))
        f->set_text_without_notify(std::to_string(std::max(1, mostrate - 1)));
    righe.Elimina(posizione);
    ImpostaStati();
    AdattaNumeroDiParole();
}

void GestoreSentenceCorrector::AdattaContenutoDellaLista() {
    if (auto* s = scrollFrasi ? scrollFrasi->get<ScrollView>() : nullptr)
        s->set_vertical_normalized_position(1);
    // Puts back the last count applied, dropping a number typed but not yet taken over.
    if (InputField* f = ui::Campo(CampoNumero(numeroDiFrasi)))
        f->set_text_without_notify(std::to_string(numeroElementi));
    std::vector<std::string> opzioni;
    for (std::string_view t : OpzioniTipo(ui::IndiceScelta(DropdownContenuto)))
        opzioni.emplace_back(t);
    // The error type goes back to the first option of the new content.
    if (Dropdown* d = ui::Scelta(DropdownTipoErrore)) {
        // The value is set without notifying, so the list is built once, by the call at the end,
        // and not a second time by a change of type.
        d->clear_options();
        d->add_options(opzioni);
        d->set_value_without_notify(0);
        d->refresh_shown_value();
    }
    // Option 0 needs neither field: CambiaTipoErrore shows one only for option 1.
    ui::Mostra(campoCoppie, false);
    ui::Mostra(campoLettera, false);
    GeneraLista();
}

void GestoreSentenceCorrector::CambiaTipoErrore() {
    const int contenuto = ui::IndiceScelta(DropdownContenuto);
    const int tipo = ui::IndiceScelta(DropdownTipoErrore);
    // Type 1 asks for the letter pair under content 0 and for the double letter under content 2;
    // other combinations hide both fields.
    ui::Mostra(campoCoppie, contenuto == 0 && tipo == 1);
    ui::Mostra(campoLettera, contenuto == 2 && tipo == 1);
    GeneraLista();
}

void GestoreSentenceCorrector::GestioneCampoLetteraDoppia(const std::string& lettera) {
    // The label is where the chosen letter is kept. LeggiImpostazioni reads it back inside
    // GeneraLista, so it must be written first.
    if (Object* b = ui::Figlio(campoLettera, 1))
        ui::ScriviTesto(b->find_child("Text"), lettera);
    start_sequence(WaitChiudi(), "WaitChiudi");
    GeneraLista();
}

// ---------------------------------------------------------------------------------------------------
// Saved lists

void GestoreSentenceCorrector::CollegaListe() {
    ConfigurazioneListe c;
    c.contenitore = "contenitoreListe";
    c.formato = liste::FormatoElenco::Frasi;
    c.mostraToast = [this](const std::string& testo) { MostraToast(testo); };
    c.apriPopup = [this](const std::string& titolo, const std::string& frase) {
        start_sequence(ApriPopup(titolo, frase, false), "ApriPopup");
    };
    c.waitChiudi = [this] { start_sequence(WaitChiudi(), "WaitChiudi"); };
    // The mode changes only once the list has given at least one sentence; a refused list leaves
    // the current mode in place.
    c.usaLista = [this] {
        if (!PreparaListaCaricata())
            return;
        modalità = "Carica";
        start_sequence(ApriScenaImpostazioni(), "ApriScenaImpostazioni");
    };
    c.numeroRighe = [this] { return NumeroRighe(); };
    // The right sentences of the rows shown: a run on the list puts new errors into them.
    c.elementi = [this] {
        std::vector<std::string> frasi;
        for (int k = 0; k < NumeroRighe() && k < static_cast<int>(listaFiltrata.size()); ++k)
            frasi.push_back(listaFiltrata[static_cast<std::size_t>(k)].frase);
        return frasi;
    };
    c.contenuto = [] { return std::string(liste::kContenutoFrasi); };
    // The settings are read when the panel asks for the keys, not when the callbacks are wired.
    c.chiaviContenuto = [this] { return correttore::ChiaviLista(LeggiImpostazioni()); };
    c.suonoClic = [this] { PlayAudioButton(); };
    liste = object()->add<PannelloListe>();
    liste->Configura(std::move(c));
    liste->CaricaListe();
}

// Fills frasiCaricate_ and impostazioniCorsa for a run on a saved list. AvviaMostraLista does not
// read the widgets again in that mode, so the settings fixed here are the ones the run uses.
bool GestoreSentenceCorrector::PreparaListaCaricata() {
    impostazioniCorsa = correttore::ImpostazioniDaLista(liste->listaCaricata, LeggiImpostazioni());
    std::vector<Frasi::Riga> righeLista;
    for (const std::string& f : liste->ElementiListaCaricata())
        righeLista.push_back({f});
    RandomGenerator* g = rnd_.get();
    const GeneratoreErrori generatore(
        [g](int lo, int hi) { return hi <= lo ? lo : static_cast<int>(g->uniform_int(lo, hi - 1)); },
        &LessicoForme::Condiviso());
    // Sentences that cannot take the chosen error are dropped without a message; the popup appears
    // only when none is left.
    std::vector<Frasi::Riga> eleggibili;
    for (const Frasi::Riga& r : righeLista)
        if (generatore.FiltraFrase(r.frase, impostazioniCorsa))
            eleggibili.push_back(r);
    // Saved lists hold right sentences, so the errors are made here, each time a list is used.
    frasiCaricate_ = generatore.ApplicaFiltri(eleggibili, impostazioniCorsa);
    if (frasiCaricate_.empty()) {
        start_sequence(ApriPopup(std::string(correttore::kTitoloAttenzione),
                                 std::string(correttore::kListaSenzaErrori), false),
                       "ApriPopup");
        return false;
    }
    return true;
}

} // namespace nubio
