// The item rows of the word exercises' list: making them, the single-item lock, the rebuild from the count.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/esercizio/contatore.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/parole_ui.h"

#include <algorithm>

namespace nubio {

// Walks forward by index while destroying, which works because a destroyed row stays a child,
// flagged destroy_pending, for a while. Code that runs soon afterwards therefore still finds the
// old rows in the container, and has to skip them as RigheVive does.
void GestoreParole::DistruggiRighe() {
    if (!contenitoreParole)
        return;
    for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
        engine().destroy(contenitoreParole->child(i));
}

namespace {

// A row from the template under the item container: scale 1, named by its position, its text the item.
Object* NuovaRiga(Engine& engine, Object* modello, Object* contenitore, int posizione,
                  const std::string& testo) {
    // Gives null when the template or the container is absent; CollegaRiga accepts that null and
    // does nothing.
    if (!modello || !contenitore)
        return nullptr;
    Object* riga = engine.instantiate(*modello, contenitore);
    riga->set_name(std::to_string(posizione));
    // The template is kept inactive, so its copy has to be switched on to show.
    riga->set_active(true);
    riga->transform().scale = {1, 1, 1};
    // Shown as written, never read as markup, and made smaller until a long pair fits beside the buttons.
    ui::ScriviTestoAdattato(ui::Figlio(riga, 0), testo, 34, 20);
    return riga;
}

} // namespace

// The rows not waiting for destruction, in sibling order, so index i is the i-th row on screen.
// The result is a snapshot: destroying rows while walking it does not shift the indices.
std::vector<Object*> GestoreParole::RigheVive() const {
    std::vector<Object*> v;
    if (contenitoreParole)
        for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
            if (!contenitoreParole->child(i)->destroy_pending())
                v.push_back(contenitoreParole->child(i));
    return v;
}

// Counts the live rows ahead of the given one. With siblings A (being destroyed), B and C, C gives
// 1, not 2. The pointer is only compared, never followed, and a row that is no longer a child
// gives -1.
int GestoreParole::PosizioneRiga(Object* riga) const {
    int posizione = 0;
    if (contenitoreParole)
        for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i) {
            Object* r = contenitoreParole->child(i);
            if (r == riga)
                return posizione;
            posizione += !r->destroy_pending();
        }
    return -1;
}

// Expects the template's child order: 0 the text, 1 the change button, 2 the delete button. The
// position is worked out inside the tap handlers, not here, so with perFratello a row still finds
// its right place after an earlier row has been deleted.
void GestoreParole::CollegaRiga(Object* riga, int posizione, bool perFratello, bool coppia) {
    if (!riga)
        return;
    // Words, pairs and syllables act on the position their row was made at; non-words on the row's place
    // among its siblings when the button is tapped.
    auto dove = [this, riga, posizione, perFratello] {
        return perFratello ? PosizioneRiga(riga) : posizione;
    };
    ui::SuTocco(ui::Figlio(riga, 1), "Cambia", [this, dove, coppia] {
        const int p = dove();
        // A pair is replaced by a sequence of its own; deletion uses the same one for every kind
        // of item.
        if (coppia)
            start_sequence(CambiaElementoCoppia(p), "CambiaElementoCoppia");
        else
            start_sequence(CambiaElemento(p), "CambiaElemento");
    });
    ui::SuTocco(ui::Figlio(riga, 2), "Elimina",
                [this, dove] { start_sequence(EliminaElemento(dove()), "EliminaElemento"); });
}

void GestoreParole::CreaBottoneParola(const std::string& parola, int posizione,
                                      const std::string& tipologia) {
    // Words and syllables keep a fixed position only while their own list has items. Every other
    // case is treated as a non-word, which needs listaNonParole to be filled and is addressed by
    // sibling place.
    const bool posizioneFissa = (tipologia == "Parola" && !costruttore->lista.empty()) ||
                                (tipologia == "Sillaba" && !costruttore->listaSillabe.empty());
    if (!posizioneFissa && costruttore->listaNonParole.empty())
        return;
    CollegaRiga(NuovaRiga(engine(), modelloRiga, contenitoreParole, posizione, parola), posizione,
                !posizioneFissa, false);
}

// The row for a list showing one item: always position 0, with the delete button off so that the
// last item cannot be removed. When the count grows again, PassoConteggio has to switch that
// button back on.
void GestoreParole::CreaBottoneParolaSingola(const std::string& parola, const std::string& tipologia) {
    const bool vuota = (tipologia == "Parola" && costruttore->lista.empty()) ||
                       (tipologia == "Sillaba" && costruttore->listaSillabe.empty()) ||
                       (tipologia == "NonParola" && costruttore->listaNonParole.empty());
    if (vuota)
        return;
    Object* riga = NuovaRiga(engine(), modelloRiga, contenitoreParole, 0, parola);
    CollegaRiga(riga, 0, false, false);
    ui::Interagibile(ui::Figlio(riga, 2), false);
}

// Both words share one row and one position, joined by a slash: "pane" and "cane" show as
// "pane/cane". The change button then starts the pair sequence.
void GestoreParole::CreaBottoneCoppiaMinima(const std::string& parola1, const std::string& parola2,
                                            int posizione) {
    if (costruttore->listaCoppia.empty())
        return;
    CollegaRiga(NuovaRiga(engine(), modelloRiga, contenitoreParole, posizione, parola1 + "/" + parola2),
                posizione, false, true);
}

// As CreaBottoneParolaSingola, for a pair: position 0 and no deletion.
void GestoreParole::CreaBottoneCoppiaMinimaSingola(const std::string& parola1, const std::string& parola2) {
    if (costruttore->listaCoppia.empty())
        return;
    Object* riga = NuovaRiga(engine(), modelloRiga, contenitoreParole, 0, parola1 + "/" + parola2);
    CollegaRiga(riga, 0, false, true);
    ui::Interagibile(ui::Figlio(riga, 2), false);
}

// Switches the change button of each row together with one control outside the rows, reached
// through listaDiParole. Callers pass true while fewer items are shown than the list holds, since
// only then is there a spare item to swap in. Delete buttons are left alone.
void GestoreParole::AbilitaCambi(bool abilitati) {
    if (contenitoreParole)
        for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
            ui::Interagibile(ui::Figlio(contenitoreParole->child(i), 1), abilitati);
    ui::Interagibile(ui::Figlio(ui::Antenato(listaDiParole, 1), 2), abilitati);
}

// For a list of exactly one item: nothing can be swapped in and nothing may be deleted. Rows being
// destroyed are skipped because after DistruggiRighe they are still children, and the lock must
// land on the new row.
void GestoreParole::BloccoElementoSingolo() {
    Object* ultima = nullptr;
    if (contenitoreParole)
        for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
            if (!contenitoreParole->child(i)->destroy_pending())
                ultima = contenitoreParole->child(i);
    ui::Interagibile(ui::Figlio(ultima, 1), false);
    ui::Interagibile(ui::Figlio(ultima, 2), false);
    ui::Interagibile(ui::Figlio(ui::Antenato(listaDiParole, 1), 2), false);
}

// Makes the rows from scratch out of the number in the count field, for words, pairs and
// syllables. The number is first brought into 1 to 99 and written back, so a typed 120 becomes 99
// with the plus button off, and 0 becomes 1 with the minus button off.
void GestoreParole::RicostruisciRighe(TipoContenuto tipo) {
    DistruggiRighe();
    Object* controlli = ui::Figlio(RigaNumero(tipo), 1);
    Object* meno = ui::Figlio(controlli, 0);
    Object* più = ui::Figlio(controlli, 2);
    int n = LeggiNumero(tipo);
    if (n >= 99) {
        n = 99;
        ui::Interagibile(più, false);
        ui::Interagibile(meno, true);
    } else if (n <= 1) {
        n = 1;
        ui::Interagibile(meno, false);
        ui::Interagibile(più, true);
    } else {
        ui::Interagibile(meno, true);
        ui::Interagibile(più, true);
    }
    ScriviNumero(tipo, n);
    // Pairs also get "Parola" here, but their branches never use it.
    const std::string tipologia = tipo == TipoContenuto::Sillabe ? "Sillaba" : "Parola";
    const bool coppie = tipo == TipoContenuto::CoppieMinime;
    const auto& listaCoppia = costruttore->listaCoppia;
    const std::size_t s = costruttore->Dimensione(tipo);
    // A count of 1 takes the single-row makers, whose delete button is off. An empty list makes no
    // row at all.
    if (n <= 1) {
        if (s > 0 && coppie)
            CreaBottoneCoppiaMinimaSingola(listaCoppia[0].prima, listaCoppia[0].seconda);
        else if (s > 0)
            CreaBottoneParolaSingola(costruttore->Testo(tipo, 0), tipologia);
    } else {
        // The count may exceed the list, so the smaller of the two decides. A count of 5 over 3
        // items makes rows 0 to 2 and turns changes off; over 12 items it makes rows 0 to 4 and
        // leaves changes on.
        for (std::size_t i = 0; i < std::min<std::size_t>(static_cast<std::size_t>(n), s); ++i) {
            if (coppie)
                CreaBottoneCoppiaMinima(listaCoppia[i].prima, listaCoppia[i].seconda, static_cast<int>(i));
            else
                CreaBottoneParola(costruttore->Testo(tipo, i), static_cast<int>(i), tipologia);
        }
        AbilitaCambi(static_cast<std::size_t>(n) < s);
    }
    AdattaNumeroDiParole();
    // Comes after the rows are made: with a count of 5 over one item, the loop above makes a row
    // that can be deleted, and this locks it.
    if (s == 1)
        BloccoElementoSingolo();
}

// Gives each content type its own stepper, kept in stepper_ under the type's enum value. The
// handler's result tells the stepper whether a bound was reached.
void GestoreParole::CollegaStepper() {
    for (TipoContenuto tipo : {TipoContenuto::Parole, TipoContenuto::CoppieMinime, TipoContenuto::Sillabe,
                               TipoContenuto::NonParole}) {
        Object* controlli = ui::Figlio(RigaNumero(tipo), 1);
        StepperTenuto* st = object()->add<StepperTenuto>();
        stepper_[static_cast<int>(tipo)] = st;
        // A tap steps 1 when the finger lifts, each half second held steps 10; a bound ends the hold.
        st->Collega(ui::Figlio(controlli, 2), ui::Figlio(controlli, 0), 1, 10, [this, tipo](int passo) {
            PlayAudioButton();
            if (tipo != TipoContenuto::NonParole)
                return PassoConteggio(tipo, passo);
            // A sequence gives no result to return, so the bound is read from limiteNonParole_
            // right after the start.
            start_sequence(CambiaNumeroDiNonParole(passo), "CambiaNumeroDiNonParole");
            return limiteNonParole_;
        });
    }
}

// This and the next two fix the content type for PassoConteggio: the result is true when a bound
// was reached, and a step of 0 rebuilds the rows from the count field.
bool GestoreParole::CambiaNumeroDiParole(int quantità) {
    return PassoConteggio(TipoContenuto::Parole, quantità);
}

bool GestoreParole::CambiaNumeroDiCoppieMinime(int quantità) {
    return PassoConteggio(TipoContenuto::CoppieMinime, quantità);
}

bool GestoreParole::CambiaNumeroDiParoleSillabe(int quantità) {
    return PassoConteggio(TipoContenuto::Sillabe, quantità);
}

// Moves the count and adds or removes just the rows that differ, instead of rebuilding them all.
// The step carries no direction: that comes from the name of the object selected in the event
// system, so a selection that is neither plus nor minus leaves the count as it is.
bool GestoreParole::PassoConteggio(TipoContenuto tipo, int quantità) {
    if (quantità == 0) {
        RicostruisciRighe(tipo);
        return false;
    }
    Object* controlli = ui::Figlio(RigaNumero(tipo), 1);
    Object* meno = ui::Figlio(controlli, 0);
    Object* più = ui::Figlio(controlli, 2);
    const Object* scelto = eventi ? eventi->selected() : nullptr;
    const std::string nome = scelto ? scelto->name() : std::string();
    const bool coppie = tipo == TipoContenuto::CoppieMinime;
    const std::string tipologia = tipo == TipoContenuto::Sillabe ? "Sillaba" : "Parola";
    const std::size_t s = costruttore->Dimensione(tipo);
    // Adds the row of item i and ignores positions past the end of the list, so the count can run
    // ahead of the items.
    auto aggiungi = [&](std::size_t i) {
        if (i >= s)
            return;
        if (coppie)
            CreaBottoneCoppiaMinima(costruttore->listaCoppia[i].prima, costruttore->listaCoppia[i].seconda,
                                    static_cast<int>(i));
        else
            CreaBottoneParola(costruttore->Testo(tipo, i), static_cast<int>(i), tipologia);
    };
    auto righe = [this] { return RigheVive(); };
    const int n = LeggiNumero(tipo);
    // Taken before any row is added: the larger step below continues from this number of rows.
    const auto r = static_cast<std::size_t>(righe().size());
    const contatore::Sorgente sorgente = contatore::SorgenteDi(nome);
    bool limite = false;
    if (sorgente == contatore::Sorgente::Più) {
        const contatore::Esito e = contatore::Passo({1, 99}, sorgente, std::to_string(n), quantità);
        ScriviNumero(tipo, LeggiIntero(e.testo).value_or(99));
        ui::Interagibile(più, e.più.value_or(true));
        ui::Interagibile(meno, true);
        limite = e.limite;
        // Read back from the field, so what follows uses the number really shown after the limit
        // of 99.
        const int nuovo = LeggiNumero(tipo);
        if (quantità == 1) {
            // Going from 4 to 5 adds the row of item 4, counted from 0. Once the count reaches the
            // list's size every item is on screen, so changes go off.
            if (static_cast<std::size_t>(nuovo) <= s)
                aggiungi(static_cast<std::size_t>(nuovo) - 1);
            if (static_cast<std::size_t>(nuovo) >= s)
                AbilitaCambi(false);
        } else {
            // The first row may have been made alone, with deletion off; with more rows below it,
            // it can be deleted again.
            if (r > 0)
                ui::Interagibile(ui::Figlio(righe().front(), 2), true);
            // Fills up from the rows already there: with 1 row, a new count of 11 and 8 items, it
            // adds rows 1 to 7, then turns changes off because no item is left over.
            for (std::size_t i = r; i < std::min<std::size_t>(static_cast<std::size_t>(nuovo), s); ++i)
                aggiungi(i);
            AbilitaCambi(static_cast<std::size_t>(nuovo) < s);
        }
        // The same unlocking for the step from 1 to 2. If the list has only one item, the lock at
        // the end undoes it.
        if (s > 0 && nuovo == 2)
            ui::Interagibile(ui::Figlio(righe().front(), 2), true);
    } else if (sorgente == contatore::Sorgente::Meno) {
        const contatore::Esito e = contatore::Passo({1, 99}, sorgente, std::to_string(n), quantità);
        limite = e.limite;
        // At the lower bound only the first row stays, and it can no longer be deleted. Changes
        // come back on if the list holds other items.
        if (limite) {
            ScriviNumero(tipo, 1);
            ui::Interagibile(meno, false);
            const auto v = righe();
            for (std::size_t i = 1; i < v.size(); ++i)
                engine().destroy(v[i]);
            if (!v.empty()) {
                ui::Interagibile(ui::Figlio(v.front(), 2), false);
                if (s > 1) {
                    ui::Interagibile(ui::Figlio(v.front(), 1), true);
                    ui::Interagibile(ui::Figlio(ui::Antenato(listaDiParole, 1), 2), true);
                }
            }
        } else {
            const int nuovo = n - quantità;
            ScriviNumero(tipo, nuovo);
            // Rows go only when the count falls below the list's size. With 8 items, 12 down to 11
            // removes nothing, while 12 down to 2 destroys rows 2 to 7.
            if (static_cast<std::size_t>(nuovo) < s) {
                const auto v = righe();
                for (std::size_t i = static_cast<std::size_t>(nuovo); i < v.size(); ++i)
                    engine().destroy(v[i]);
                AbilitaCambi(true);
            }
        }
        ui::Interagibile(più, true);
    }
    AdattaNumeroDiParole();
    // Has to stay last, since the branches above may have switched on buttons that a one-item list
    // must keep off.
    if (s == 1)
        BloccoElementoSingolo();
    return limite;
}

Task GestoreParole::AggiornaNumeroDaInputField() {
    const TipoContenuto tipo = Contenuto();
    // An emptied field counts as 1. It is written without notification so that the correction does
    // not set off the field's own change handling.
    if (InputField* f = ui::Campo(CampoNumero(tipo)); f && f->text().empty())
        f->set_text_without_notify("1");
    // Non-words have their own sequence, where a step of 0 is passed; the other types rebuild
    // their rows, which also corrects a number out of range.
    if (tipo == TipoContenuto::NonParole) {
        co_await CambiaNumeroDiNonParole(0);
        co_return;
    }
    RicostruisciRighe(tipo);
}

} // namespace nubio
