// The list builder of the word exercises' filter panel: generations, list title, content-type switch, item
// rows, the syllable range and the structure choosers.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/parole_ui.h"

#include <algorithm>

namespace nubio {

namespace {

using parole_ui::Menu;

// The lower-cased caption of a filter dropdown, or "" on its first option (no filter).
std::string Didascalia(Object* o) {
    // A missing dropdown and one left on option 0 both give the empty string, so the filter code
    // has a single "no filter" case to handle.
    Dropdown* d = Menu(o);
    if (!d || d->value() == 0)
        return {};
    return italian_lower(d->caption());
}

} // namespace

// Read from the dropdown on every call, with no cached copy. A missing dropdown counts as value 0,
// and a value that maps to no type falls back to words. Coroutines that must keep to one type
// across a wait store the result in a local first.
TipoContenuto GestoreParole::Contenuto() const {
    const Dropdown* d = Menu(contenutoDellaLista);
    return TipoDaValore(d ? d->value() : 0).value_or(TipoContenuto::Parole);
}

// Takes a snapshot of the panel for one word generation. Captions and the initial are lower-cased
// here, whereas ValoriFiltri, which feeds a saved list, applies no lower-casing of its own.
FiltriParole GestoreParole::LeggiFiltri() const {
    FiltriParole f;
    f.da = Da();
    f.a = A();
    f.classe = Didascalia(campoClasseGrammaticale);
    f.frequenza = Didascalia(campoFrequenza);
    f.accentoTonico = Didascalia(campoSillabaAccentata);
    const Dropdown* accento = Menu(campoAccento);
    // Kept as the option index, unlike the caption-based filters above; a missing dropdown gives
    // 0.
    f.accento = accento ? accento->value() : 0;
    if (const InputField* campo = ui::Campo(campoInizialeDelleParole))
        f.iniziale = italian_lower(campo->text());
    f.strutture = EtichetteMostrate(struttureParole);
    return f;
}

// Counts the rows themselves, not the number in the count field. The two differ when there are
// fewer candidates than asked: a field of 10 over 6 candidates leaves 6 rows.
int GestoreParole::NumeroRighe() const {
    return static_cast<int>(RigheVive().size());
}

// Bounded by the row count, so nothing beyond what is on screen is asked for. This relies on row i
// showing entry i of the current list, which the editing methods preserve by changing list and
// rows together.
std::vector<std::string> GestoreParole::ElementiMostrati() const {
    return costruttore->Elementi(Contenuto(), static_cast<std::size_t>(NumeroRighe()));
}

// ---------------------------------------------------------------------------------------------------
// Count fields

Object* GestoreParole::RigaNumero(TipoContenuto tipo) const {
    switch (tipo) {
    case TipoContenuto::Parole:
        return numeroDiParole;
    case TipoContenuto::CoppieMinime:
        return numeroDiCoppieMinime;
    case TipoContenuto::Sillabe:
        return numeroDiSillabe;
    case TipoContenuto::NonParole:
        return numeroDiNonParole;
    }
    return nullptr;
}

// Depends on the child order in the scene: child 1 of the count row holds the controls, and there
// child 0 is the minus button, child 1 the input field and child 2 the plus button.
Object* GestoreParole::CampoNumero(TipoContenuto tipo) const {
    return ui::Figlio(ui::Figlio(RigaNumero(tipo), 1), 1);
}

// Gives 1 both for a missing field and for text that does not parse. No range is applied here, so
// callers clamp where it matters, as CambiaElemento and CambiaNumeroDiNonParole do.
int GestoreParole::LeggiNumero(TipoContenuto tipo) const {
    const InputField* f = ui::Campo(CampoNumero(tipo));
    return f ? LeggiIntero(f->text()).value_or(1) : 1;
}

// Writes without raising the field's change event, so a count set by the code is not handled as if
// the user had typed it.
void GestoreParole::ScriviNumero(TipoContenuto tipo, int n) {
    if (InputField* f = ui::Campo(CampoNumero(tipo)))
        f->set_text_without_notify(std::to_string(n));
}

// ---------------------------------------------------------------------------------------------------
// Scene start and generation

void GestoreParole::CaricaDatabase() {
    MostraCaricamento(caricamento, true);
    costruttore->Inizia();
    // The opening list is made with the filters as the panel shows them (its first step runs now and
    // shuffles the shared table, which the list still is): a teacher reads those filters as the list's.
    start_sequence(GeneraLista(), "GeneraLista");
    // The title needs the size of the generated list. On the words path GeneraLista has no
    // co_await, so that list is complete once start_sequence returns; the non-words path updates
    // the title itself after its wait.
    AdattaNumeroDiParole();
    MostraCaricamento(caricamento, false);
}

// Remakes the list for the current content type. For words and syllables the builder is filled
// first, then the old rows go, then a count change of 0 follows. The type is read once, so the
// check after the switch still concerns the list just generated even if the dropdown moved during
// a wait.
Task GestoreParole::GeneraLista() {
    const TipoContenuto tipo = Contenuto();
    switch (tipo) {
    case TipoContenuto::Parole:
        costruttore->GeneraParole(LeggiFiltri(), varianti);
        DistruggiRighe();
        CambiaNumeroDiParole(0);
        break;
    case TipoContenuto::Sillabe: {
        std::optional<std::string> struttura;
        // The structure is passed only while its chooser is shown; otherwise the optional stays
        // empty, which is distinct from passing an empty label.
        if (Mostrato(strutturaOrtograficaSillaba))
            struttura = EtichettaSillaba();
        costruttore->GeneraSillabe(struttura);
        DistruggiRighe();
        CambiaNumeroDiParoleSillabe(0);
        break;
    }
    case TipoContenuto::CoppieMinime:
        co_await GeneraCoppie();
        break;
    case TipoContenuto::NonParole:
        co_await CambiaNumeroDiNonParole(0);
        break;
    }
    // A list of exactly one item has nothing to be exchanged with. Non-words are left out because
    // CambiaNumeroDiNonParole sets its own buttons, and they can be drawn anew rather than taken
    // from a reserve.
    if (tipo != TipoContenuto::NonParole && costruttore->Dimensione(tipo) == 1)
        BloccoElementoSingolo();
    co_return;
}

void GestoreParole::AdattaNumeroDiParole() {
    const TipoContenuto tipo = Contenuto();
    // Remembered so that a switch of content type can carry the count over: with 8 words asked,
    // AdattaContenutoDellaLista writes 8 into the syllables' field.
    numeroElementi = LeggiNumero(tipo);
    ui::ScriviTesto(ui::Figlio(listaDiParole, 0),
                    TitoloLista(tipo, costruttore->Dimensione(tipo), numeroElementi));
}

// Brings the panel in line with a newly chosen type. Generation is started last because it reads
// the count field and the structure choosers, which are set up before it.
void GestoreParole::AdattaContenutoDellaLista() {
    const TipoContenuto tipo = Contenuto();
    if (auto* s = scrollFiltri ? scrollFiltri->get<ScrollView>() : nullptr)
        s->set_vertical_normalized_position(1);
    ui::ScriviTesto(ui::Figlio(numeroDiParole, 0), "Numero di " + std::string(TestoContenuto(tipo)));
    ScriviNumero(tipo, numeroElementi);
    ui::ScriviTesto(ui::Figlio(listaDiParole, 0),
                    TitoloCambioContenuto(tipo, costruttore->Dimensione(tipo), numeroElementi));
    MostraRigheFiltro(tipo);
    // The choosers are laid out for the current range before their labels are read by the
    // generation. Syllables and minimal pairs do not use these two sets.
    if (tipo == TipoContenuto::Parole) {
        LayoutSceltori(struttureParole, Da(), A());
        DisegnaStrutture(campoStrutturaOrtografica, struttureParole);
    } else if (tipo == TipoContenuto::NonParole) {
        LayoutSceltori(struttureNonParole, Da(), A());
        DisegnaStrutture(strutturaOrtograficaNonParole, struttureNonParole);
    }
    start_sequence(GeneraLista(), "GeneraLista");
}

// Maps each filter row to its scene object and lets RigaVisibile decide by type and variant.
// Several members point at an inner control, so the row is reached by climbing to an ancestor;
// moving a control to another depth in the scene would hide the wrong object.
void GestoreParole::MostraRigheFiltro(TipoContenuto tipo) {
    auto riga = [this](RigaFiltro r) -> Object* {
        switch (r) {
        case RigaFiltro::Contenuto:
            return ui::Antenato(contenutoDellaLista, 1);
        case RigaFiltro::NumeroParole:
            return numeroDiParole;
        case RigaFiltro::NumeroCoppie:
            return numeroDiCoppieMinime;
        case RigaFiltro::NumeroSillabe:
            return numeroDiSillabe;
        case RigaFiltro::NumeroNonParole:
            return numeroDiNonParole;
        case RigaFiltro::Intervallo:
            // Two levels up from the minus button: the first level holds one bound's buttons and
            // number, as DisegnaIntervallo uses it, and the second is the whole range row.
            return ui::Antenato(valoreDaMeno, 2);
        case RigaFiltro::Classe:
            return ui::Antenato(campoClasseGrammaticale, 1);
        case RigaFiltro::Frequenza:
            return ui::Antenato(campoFrequenza, 1);
        case RigaFiltro::AccentoTonico:
            return ui::Antenato(campoSillabaAccentata, 1);
        case RigaFiltro::Accento:
            return ui::Antenato(campoAccento, 1);
        case RigaFiltro::StrutturaSillaba:
            return strutturaOrtograficaSillaba;
        case RigaFiltro::StruttureNonParole:
            return strutturaOrtograficaNonParole;
        case RigaFiltro::StruttureParole:
            return campoStrutturaOrtografica;
        case RigaFiltro::Iniziale:
            return ui::Antenato(campoInizialeDelleParole, 1);
        case RigaFiltro::TipoCoppia:
            return ui::Antenato(campoDoppieFonemi, 1);
        }
        return nullptr;
    };
    for (RigaFiltro r : kRigheFiltro)
        ui::Mostra(riga(r), RigaVisibile(r, tipo, varianti));
    ui::ScriviTesto(ui::Figlio(ui::Antenato(campoInizialeDelleParole, 1), 0),
                    std::string(EtichettaIniziale(tipo)));
}

// ---------------------------------------------------------------------------------------------------
// Syllable range

void GestoreParole::DisegnaIntervallo() {
    ui::ScriviTesto(ui::Figlio(ui::Antenato(valoreDaMeno, 1), 2), std::to_string(Da()));
    ui::ScriviTesto(ui::Figlio(ui::Antenato(valoreAMeno, 1), 2), std::to_string(A()));
    // A button can be pressed exactly when its step keeps 1 <= da <= a <= the top.
    ui::Interagibile(valoreDaMeno, intervallo.PuòScendere(0));
    ui::Interagibile(valoreDaPiù, intervallo.PuòSalire(0));
    ui::Interagibile(valoreAMeno, intervallo.PuòScendere(1));
    ui::Interagibile(valoreAPiù, intervallo.PuòSalire(1));
}

// The button's name selects bound and direction, with index 0 for the lower bound and 1 for the
// upper. The && matters: a step changes the range, so it must run only for the matching name. An
// unknown name or a refused step returns before anything is redrawn or generated.
void GestoreParole::CambiaNumeroDiSillabe(const std::string& bottone) {
    const bool passo =
        (bottone == "PiùDa" && intervallo.Sali(0)) || (bottone == "MenoDa" && intervallo.Scendi(0)) ||
        (bottone == "PiùA" && intervallo.Sali(1)) || (bottone == "MenoA" && intervallo.Scendi(1));
    if (!passo)
        return;
    DisegnaIntervallo();
    const TipoContenuto tipo = Contenuto();
    if (tipo == TipoContenuto::Parole || tipo == TipoContenuto::NonParole) {
        const bool parole = tipo == TipoContenuto::Parole;
        Strutture& propria = parole ? struttureParole : struttureNonParole;
        Strutture& altra = parole ? struttureNonParole : struttureParole;
        LayoutSceltori(propria, Da(), A());
        // With a range such as 3 to 3 only the current type's choosers are laid out again. The
        // other set keeps its layout until AdattaContenutoDellaLista lays it out on a switch to
        // that type.
        if (Da() != A())
            LayoutSceltori(altra, Da(), A());
        DisegnaStrutture(campoStrutturaOrtografica, struttureParole);
        DisegnaStrutture(strutturaOrtograficaNonParole, struttureNonParole);
    }
    // Started last, since it reads the new range and the structures just laid out.
    start_sequence(GeneraLista(), "GeneraLista");
}

} // namespace nubio
