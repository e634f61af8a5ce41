// Hangman's settings panel: the word list and its preview rows, the steppers, the pre-fill counts, masking,
// change and delete, and the start.

#include "grammar/impiccato/gestore_impiccato.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "grammar/estrazione.h"
#include "shell/esercizio/catena_valori.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/pannelli.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"

#include <algorithm>
#include <charconv>

namespace nubio {

namespace {

// The layout limits the stepper fields to two characters, so a maximum above 99 could not be
// typed. NumeroDiParole clamps with the same word limit that the stepper calls use; change them
// together.
constexpr int kMassimoParole = 99;
constexpr int kMassimoErrori = 21;
constexpr int kMassimoSuggerimenti = 99;
// These two are the ends of the letter range and also the fallbacks when a range label cannot be
// read as a number.
constexpr int kLettereMinime = 3;
constexpr int kLettereMassime = 18;

// The whole text must be one integer: "12" gives 12, while "", "12a", " 12" and a number too big
// for an int give vuoto. A negative such as "-5" comes back as it is, so keeping to a range is up
// to the caller.
int Intero(const std::string& testo, int vuoto) {
    int v = vuoto;
    const char* fine = testo.data() + testo.size();
    auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
    return testo.empty() || ec != std::errc() || ptr != fine ? vuoto : v;
}

// Any name that is neither of the two buttons, an empty one included, counts as an edit of the
// field.
contatore::Sorgente SorgenteDa(const std::string& nome, std::string_view più, std::string_view meno) {
    return nome == più    ? contatore::Sorgente::Più
           : nome == meno ? contatore::Sorgente::Meno
                          : contatore::Sorgente::Campo;
}

// Applies a step's outcome to the field and its buttons.
void Applica(const contatore::Esito& e, Object* campo, Object* più, Object* meno) {
    ui::ScriviCampo(campo, e.testo);
    // An unset flag leaves the button as it was, which differs from a flag that is set to false.
    if (e.più)
        ui::Interagibile(più, *e.più);
    if (e.meno)
        ui::Interagibile(meno, *e.meno);
}

} // namespace

Estrazione GestoreImpiccato::NuovaEstrazioneServizio() {
    // A random source supplied by services() takes precedence, so replacing it controls both the
    // shuffle of the list and the choice of spare words.
    if (RandomSource* fonte = services().random)
        return NuovaEstrazione(*fonte);
    SystemRandomSource sistema;
    return NuovaEstrazione(sistema);
}

// The field itself is the only store of this number, read afresh at each call. An empty field
// gives 1, "0" gives 1 and "150" gives 99. A caller that needs the previous value must read it
// before the field is rewritten.
int GestoreImpiccato::NumeroDiParole() const {
    return std::clamp(Intero(ui::TestoCampo(valoreNumeroDiParole), 1), 1, kMassimoParole);
}

impiccato::Precompila GestoreImpiccato::Modo() const {
    return impiccato::ModoDa(ui::IndiceScelta(campoPrecompila));
}

// The masking state has no variable of its own: words are masked exactly while the "show" button
// is displayed. Code that shows or hides that button changes the mode.
bool GestoreImpiccato::Mascherata() const {
    return ui::Mostrato(mostraButton);
}

// Counts are keyed by the row object, not by the word, so whoever puts another word in a row must
// reset its entry. A row without an entry counts as 1.
int GestoreImpiccato::Riempimento(int p) const {
    auto it = riempimenti_.find(righe.Riga(p));
    return it == riempimenti_.end() ? 1 : it->second;
}

// ---------------------------------------------------------------------------------------------------
// The list and its preview

void GestoreImpiccato::GeneraLista() {
    impiccato::FiltriParole f;
    f.minimo = Intero(ui::LeggiTesto(valoreDa), kLettereMinime);
    f.massimo = Intero(ui::LeggiTesto(valoreA), kLettereMassime);
    // Index 0 leaves the filter at its default, here and for the frequency. Other choices are
    // passed on as the option's text, so rewording an option changes what is searched for.
    if (ui::IndiceScelta(campoClasseGrammaticale) != 0)
        f.classe = impiccato::Minuscole(ui::TestoScelta(campoClasseGrammaticale));
    if (ui::IndiceScelta(campoFrequenza) != 0)
        f.frequenza = impiccato::Minuscole(ui::TestoScelta(campoFrequenza));
    std::vector<Tabella::Riga> lista = impiccato::FiltraParole(StatoApp::tabella.GetRowList(), f);
    const Estrazione estrai = NuovaEstrazioneServizio();
    Tabella::RandomizzaRighe(lista, [&estrai](int n) { return estrai(0, n); });
    // The shuffled order matters from here on: the first NumeroDiParole() entries are the words in
    // use and the rest are the spares that CambiaElemento draws from.
    listaSupporto = std::move(lista);
    AggiornaNumeroDaInputField();
}

// Rebuilds the whole preview from the field and the list, which also puts the fill count of each
// row it shows back to 1.
void GestoreImpiccato::AggiornaNumeroDaInputField() {
    Applica(contatore::Passo({1, kMassimoParole}, contatore::Sorgente::Campo,
                             ui::TestoCampo(valoreNumeroDiParole)),
            valoreNumeroDiParole, numeroDiParolePiù, numeroDiParoleMeno);
    // Read after the step has rewritten the field, so the rows follow the corrected number. With
    // 10 words asked and 6 in the list, rows 0 to 5 are shown.
    const int n = NumeroDiParole();
    const int s = static_cast<int>(listaSupporto.size());
    const int mostrate = std::min(n, s);
    // The loop runs over the full set of rows, not just those needed, so rows left from a longer
    // list are hidden.
    for (int p = 0; p < righe_anteprima::kRighe; ++p) {
        if (p < mostrate)
            MostraRigaParola(p);
        else
            righe.MostraRiga(p, false);
    }
    AggiornaStati();
    // The threshold's upper bound depends on both the field and the list size, so it is limited
    // again once both are settled.
    LimitaCutoff();
    ScriviIntestazione();
}

void GestoreImpiccato::AggiornaStati() {
    const int n = NumeroDiParole();
    const int s = static_cast<int>(listaSupporto.size());
    // Change needs a spare word (s > n); the last row shown is never deleted.
    righe.Stati(righe_anteprima::Stato(n, s));
    // With 10 words asked, a list of 10 leaves the button off and a list of 11 turns it on.
    ui::Interagibile(shuffleButton, s > n);
}

void GestoreImpiccato::ScriviIntestazione() {
    // The title is found by position, so it must stay the first child of the card. Both numbers go
    // in unreduced, even when more words are asked than the list holds.
    ui::ScriviTesto(
        ui::Figlio(listaDiParole, 0),
        righe_anteprima::Intestazione("Parole", NumeroDiParole(), static_cast<int>(listaSupporto.size())));
}

void GestoreImpiccato::MostraRigaParola(int p) {
    Object* riga = righe.Riga(p);
    if (!riga || p >= static_cast<int>(listaSupporto.size()))
        return;
    // The stored count must match the 1 passed to AssegnaParola below, or the next plus or minus
    // would start from a stale value.
    riempimenti_[riga] = 1;
    const bool conRiempimento = Modo() != impiccato::Precompila::Nessuna;
    AssegnaParola(p, 1);
    PulsantiRiempimento(p, conRiempimento);
    righe.MostraRiga(p, true);
}

// Expects the row's count to have just been reset to 1, which is why minus starts disabled. When
// mostrati is true, p must be a valid index of listaSupporto, as it is not checked here.
void GestoreImpiccato::PulsantiRiempimento(int p, bool mostrati) {
    Object* meno = righe.Meno(p);
    Object* più = righe.Più(p);
    ui::Mostra(meno, mostrati);
    ui::Mostra(più, mostrati);
    if (!mostrati)
        return;
    ui::Interagibile(meno, false);
    // A word of one or two letters has no count above 1 to reach.
    const std::string& parola = listaSupporto[static_cast<std::size_t>(p)].parola;
    ui::Interagibile(più, impiccato::ConteggioMassimo(parola) > 1);
}

// Only redraws the row's text from the word, the count, the pre-fill mode and the masking; storing
// the count is left to the caller.
void GestoreImpiccato::AssegnaParola(int p, int conteggio) {
    if (p < 0 || p >= static_cast<int>(listaSupporto.size()))
        return;
    righe.ScriviMarcato(p, impiccato::TestoRiga(listaSupporto[static_cast<std::size_t>(p)].parola, conteggio,
                                                Modo(), Mascherata()));
}

void GestoreImpiccato::DecrementaRiempimento(int p) {
    Object* riga = righe.Riga(p);
    if (!riga || p >= static_cast<int>(listaSupporto.size()))
        return;
    const int c = std::max(1, Riempimento(p) - 1);
    riempimenti_[riga] = c;
    AssegnaParola(p, c);
    // One step down leaves room to go up again. From 2 the count becomes 1, so plus is enabled and
    // minus is switched off.
    ui::Interagibile(righe.Più(p), true);
    if (c <= 1)
        ui::Interagibile(righe.Meno(p), false);
}

void GestoreImpiccato::IncrementaRiempimento(int p) {
    Object* riga = righe.Riga(p);
    if (!riga || p >= static_cast<int>(listaSupporto.size()))
        return;
    // The ceiling belongs to the word, so it is worked out at each press. If it is 3, a step from
    // 2 reaches 3 and disables plus, while minus becomes available.
    const int massimo = impiccato::ConteggioMassimo(listaSupporto[static_cast<std::size_t>(p)].parola);
    const int c = std::min(massimo, Riempimento(p) + 1);
    riempimenti_[riga] = c;
    AssegnaParola(p, c);
    ui::Interagibile(righe.Meno(p), true);
    if (c >= massimo)
        ui::Interagibile(righe.Più(p), false);
}

void GestoreImpiccato::GestioneCampoPrecompila() {
    const bool conRiempimento = Modo() != impiccato::Precompila::Nessuna;
    for (int p = 0; p < righe.Mostrate(); ++p) {
        // Counts chosen under the previous mode are dropped, so the text and buttons of each row
        // start again from 1.
        riempimenti_[righe.Riga(p)] = 1;
        AssegnaParola(p, 1);
        PulsantiRiempimento(p, conRiempimento);
    }
    // Hints are not offered together with pre-filled letters.
    ui::Mostra(rigaSuggerimenti, !conRiempimento);
}

Task GestoreImpiccato::GestioneCampoMostraNascondiParola() {
    co_await wait_seconds(ui::kAttesaBreve);
    // Read before the buttons change, because Mascherata() looks at one of them. The swap must
    // also come before the loop, since AssegnaParola asks again and has to see the new state. Each
    // row keeps its fill count.
    const bool mascherata = Mascherata();
    ui::Mostra(mostraButton, !mascherata);
    ui::Mostra(nascondiButton, mascherata);
    for (int p = 0; p < righe.Mostrate(); ++p)
        AssegnaParola(p, Riempimento(p));
}

void GestoreImpiccato::CambiaElemento(int p) {
    const int n = NumeroDiParole();
    const int s = static_cast<int>(listaSupporto.size());
    const Estrazione estrai = NuovaEstrazioneServizio();
    // A negative position means there is no spare word to swap in, and the row is left as it is.
    const int k = righe_anteprima::PosizioneRicambio(n, s, estrai);
    if (k < 0 || p < 0 || p >= std::min(n, s))
        return;
    // The replaced word takes the spare's place, so it can be drawn again later. The list size
    // does not change, hence the header, the threshold and the button states need no refresh.
    std::swap(listaSupporto[static_cast<std::size_t>(p)], listaSupporto[static_cast<std::size_t>(k)]);
    riempimenti_[righe.Riga(p)] = 1;
    AssegnaParola(p, 1);
    PulsantiRiempimento(p, Modo() != impiccato::Precompila::Nessuna);
}

void GestoreImpiccato::EliminaElemento(int p) {
    const int n = NumeroDiParole();
    const int s = static_cast<int>(listaSupporto.size());
    // The number of rows shown can be lower than the number asked, so it is what guards the last
    // row, and it also goes into the new count.
    const int r = righe.Mostrate();
    if (p < 0 || p >= r || r < 2)
        return;
    righe_anteprima::InFondo(listaSupporto, static_cast<std::size_t>(p));
    ui::ScriviCampo(valoreNumeroDiParole, std::to_string(impiccato::NumeroDopoEliminazione(r, n, s)));
    righe.Elimina(p);
    // The number was written straight to the field, without a contatore step, so its two buttons
    // have to be set by hand.
    ui::Interagibile(numeroDiParoleMeno, NumeroDiParole() > 1);
    ui::Interagibile(numeroDiParolePiù, true);
    LimitaCutoff();
    AggiornaStati();
    ScriviIntestazione();
}

// ---------------------------------------------------------------------------------------------------
// Steppers

void GestoreImpiccato::CambiaNumeroDiParole() {
    PlayBottoni();
    const std::string nome = NomePremuto();
    // Taken before the step overwrites the field; comparing it with the new number tells which
    // rows to show or hide.
    const int prima = NumeroDiParole();
    const contatore::Sorgente sorgente = SorgenteDa(nome, "Più", "Meno");
    Applica(contatore::Passo({1, kMassimoParole}, sorgente, ui::TestoCampo(valoreNumeroDiParole)),
            valoreNumeroDiParole, numeroDiParolePiù, numeroDiParoleMeno);
    // A button shows or hides one row; a typed value waits for the end of editing to show its rows.
    const int n = NumeroDiParole();
    const int s = static_cast<int>(listaSupporto.size());
    // Going from 5 to 6 with 8 words in the list shows row 5; with only 5 words there is nothing
    // to add.
    if (sorgente == contatore::Sorgente::Più && n > prima && n <= s)
        MostraRigaParola(n - 1);
    else if (sorgente == contatore::Sorgente::Meno)
        for (int p = n; p < prima; ++p)
            righe.MostraRiga(p, false);
    // For a typed value the row states wait, like the rows themselves, for
    // AggiornaNumeroDaInputField.
    if (sorgente != contatore::Sorgente::Campo)
        AggiornaStati();
    LimitaCutoff();
    ScriviIntestazione();
}

int GestoreImpiccato::ParoleDellaCorsa() const {
    return std::min(NumeroDiParole(), static_cast<int>(listaSupporto.size()));
}

void GestoreImpiccato::LimitaCutoff() {
    // Passing the current text through as if typed brings it back into range: a threshold of 8
    // with 5 words left becomes 5.
    PassoCutoff(contatore::Sorgente::Campo);
}

void GestoreImpiccato::PassoCutoff(contatore::Sorgente sorgente) {
    // A threshold above the words the run will play (the list may hold fewer than the words setting) could
    // never be reached: it stops there, and with no word to play there is nothing to step to.
    const int parole = ParoleDellaCorsa();
    Applica(contatore::Passo({0, parole}, sorgente, ui::TestoCampo(valoreNumeroDiCutoff)),
            valoreNumeroDiCutoff, numeroDiCutoffPiù, numeroDiCutoffMeno);
    // Done after Applica so that it overrides whatever the step decided for this button.
    if (parole == 0)
        ui::Interagibile(numeroDiCutoffMeno, false);
}

void GestoreImpiccato::CambiaNumeroDiErrori() {
    PlayBottoni();
    // The words, errors and hints steppers share the button names "Più" and "Meno"; the method
    // that is called tells them apart, not the name.
    Applica(contatore::Passo({1, kMassimoErrori}, SorgenteDa(NomePremuto(), "Più", "Meno"),
                             ui::TestoCampo(valoreNumeroDiErrori)),
            valoreNumeroDiErrori, numeroDiErroriPiù, numeroDiErroriMeno);
}

void GestoreImpiccato::CambiaNumeroDiSuggerimenti() {
    PlayBottoni();
    Applica(contatore::Passo({0, kMassimoSuggerimenti}, SorgenteDa(NomePremuto(), "Più", "Meno"),
                             ui::TestoCampo(valoreNumeroDiSuggerimenti)),
            valoreNumeroDiSuggerimenti, numeroDiSuggerimentiPiù, numeroDiSuggerimentiMeno);
}

void GestoreImpiccato::CambiaNumeroDiCutoff() {
    PlayBottoni();
    PassoCutoff(SorgenteDa(NomePremuto(), "PiùCutoff", "MenoCutoff"));
}

void GestoreImpiccato::CambiaNumeroDiLettere() {
    PlayBottoni();
    CatenaValori intervallo(
        kLettereMinime, kLettereMassime,
        {Intero(ui::LeggiTesto(valoreDa), kLettereMinime), Intero(ui::LeggiTesto(valoreA), kLettereMassime)});
    // The two labels hold the range between presses: it is read from them, stepped, and written
    // back below. Index 0 is the lower end and index 1 the upper.
    intervallo.Passo(NomePremuto(), 0);
    ui::ScriviTesto(valoreDa, std::to_string(intervallo.Valore(0)));
    ui::ScriviTesto(valoreA, std::to_string(intervallo.Valore(1)));
    // Both ends are asked again after each press, since a step at one end can change the room left
    // at the other.
    ui::Interagibile(valoreDaPiù, intervallo.PuòSalire(0));
    ui::Interagibile(valoreDaMeno, intervallo.PuòScendere(0));
    ui::Interagibile(valoreAPiù, intervallo.PuòSalire(1));
    ui::Interagibile(valoreAMeno, intervallo.PuòScendere(1));
    // Comes last because GeneraLista reads the two labels just written. Each press therefore
    // reshuffles the list and resets the fill counts.
    GeneraLista();
}

// ---------------------------------------------------------------------------------------------------
// Start

Task GestoreImpiccato::IniziaImpiccato() {
    PlayBottoni();
    co_await pannelli::InputBloccato(eventi, ui::kAttesaBreve);
    // Checked after the pause, on the list as it stands then; an empty one opens the warning and
    // leaves the settings on screen.
    if (listaSupporto.empty()) {
        co_await ApriPopup(std::string(kTitoloAttenzione), std::string(kTestoListaVuota));
        co_return;
    }
    ui::Mostra(scenaFiltri, false);
    ui::Mostra(scenaImpiccato, true);
    // The run starts as a sequence of its own and is not awaited, so this task ends while the run
    // goes on.
    start_sequence(ApriScenaImpiccato(), "Corsa");
}

} // namespace nubio
