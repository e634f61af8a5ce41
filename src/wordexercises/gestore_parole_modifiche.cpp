// Editing the item list by hand: change one row for an item of the reserve (or a new non-word), delete one,
// reshuffle the list.

#include "engine/engine.h"
#include "engine/object.h"
#include "shell/widgets/ui.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/parole_ui.h"

#include <algorithm>
#include <unordered_set>

namespace nubio {

// Shared by CambiaElemento and EliminaElemento, which test the flag before awaiting this.
Task GestoreParole::AttesaOperazioneRiga() {
    // The wait does not block input: a second tap meanwhile would act on rows that are about to change.
    operazioneRiga_ = true;
    PlayAudioButton();
    co_await wait_seconds(ui::kAttesaBreve);
    // Cleared before the caller resumes. That is enough because both callers then run to their end
    // without another wait, so no second tap can come in between.
    operazioneRiga_ = false;
}

// Replaces one row's item in place. In the word, syllable and pair lists the first n entries are
// the shown ones and the rest form the reserve, so a change is a swap across that border and loses
// nothing.
Task GestoreParole::CambiaElemento(int posizione) {
    if (operazioneRiga_)
        co_return;
    co_await AttesaOperazioneRiga();
    const TipoContenuto tipo = Contenuto();
    const std::vector<Object*> righe = RigheVive();
    // The position is checked now: the rows may have changed since the tap.
    if (posizione < 0 || static_cast<std::size_t>(posizione) >= righe.size())
        co_return;
    Object* riga = righe[static_cast<std::size_t>(posizione)];
    // Non-words have no such reserve to swap with: a fresh one overwrites the pool entry at the
    // same index, keeping row and pool aligned. If none can be drawn, the row stays as it was.
    if (tipo == TipoContenuto::NonParole) {
        auto& pool = costruttore->listaNonParole;
        if (!generatoreNonParole_ || static_cast<std::size_t>(posizione) >= pool.size())
            co_return;
        // The new one differs from every non-word of the pool.
        const std::unordered_set<std::string> evitare(pool.begin(), pool.end());
        if (std::optional<std::string> nuova = generatoreNonParole_->Una(costruttore->pick, &evitare)) {
            pool[static_cast<std::size_t>(posizione)] = *nuova;
            ui::ScriviTestoAdattato(ui::Figlio(riga, 0), *nuova, 34, 20);
        }
        co_return;
    }
    const auto n = static_cast<std::size_t>(std::max(LeggiNumero(tipo), 1));
    const std::size_t s = costruttore->Dimensione(tipo);
    const auto p = static_cast<std::size_t>(posizione);
    // With n >= s every candidate is already on show and there is nothing to swap in. This also
    // keeps the argument of pick below above zero.
    if (n >= s || p >= s)
        co_return;
    // Picks an index in the reserve. With n = 5 and s = 8, pick(3) gives 0 to 2, so j is 5, 6 or 7
    // and never a shown row.
    const auto j = n + static_cast<std::size_t>(costruttore->pick(static_cast<int>(s - n)));
    if (tipo == TipoContenuto::Parole)
        costruttore->lista.Scambia(p, j);
    else if (tipo == TipoContenuto::Sillabe)
        costruttore->listaSillabe.Scambia(p, j);
    else
        std::swap(costruttore->listaCoppia[p], costruttore->listaCoppia[j]);
    ui::ScriviTestoAdattato(ui::Figlio(riga, 0), costruttore->Testo(tipo, p), 34, 20);
}

Task GestoreParole::CambiaElementoCoppia(int posizione) {
    co_await CambiaElemento(posizione);
}

// Removes one item and then rebuilds all rows, because each row is created with its index and
// those after the deleted one shift. Non-words are erased from the pool; other items move to the
// end of their list and remain available.
Task GestoreParole::EliminaElemento(int posizione) {
    if (operazioneRiga_)
        co_return;
    co_await AttesaOperazioneRiga();
    const TipoContenuto tipo = Contenuto();
    const bool nonParole = tipo == TipoContenuto::NonParole;
    const int r = NumeroRighe();
    // A negative position becomes a huge value here, so p may be used only after the check that
    // follows.
    const auto p = static_cast<std::size_t>(posizione);
    // The position is checked now: the rows may have changed since the tap.
    if (posizione < 0 || posizione >= r)
        co_return;
    if (nonParole) {
        auto& pool = costruttore->listaNonParole;
        if (p >= pool.size())
            co_return;
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(p));
    } else {
        if (p >= costruttore->Dimensione(tipo))
            co_return;
        if (tipo == TipoContenuto::Parole) {
            costruttore->lista.SpostaInFondo(p);
        } else if (tipo == TipoContenuto::Sillabe) {
            costruttore->listaSillabe.SpostaInFondo(p);
        } else {
            auto& c = costruttore->listaCoppia;
            // Moves entry p to the end and shifts the later ones forward: A, B, C, D with p = 1
            // becomes A, C, D, B.
            std::rotate(c.begin() + static_cast<std::ptrdiff_t>(p),
                        c.begin() + static_cast<std::ptrdiff_t>(p) + 1, c.end());
        }
    }
    // Taken after the removal: for non-words it is already one smaller, for the other types it is
    // unchanged.
    const std::size_t s = costruttore->Dimensione(tipo);
    const int n = LeggiNumero(tipo);
    Object* controlli = ui::Figlio(RigaNumero(tipo), 1);
    DistruggiRighe();
    auto riga = [this, tipo, nonParole](std::size_t i) {
        if (tipo == TipoContenuto::CoppieMinime)
            CreaBottoneCoppiaMinima(costruttore->listaCoppia[i].prima, costruttore->listaCoppia[i].seconda,
                                    static_cast<int>(i));
        else
            CreaBottoneParola(costruttore->Testo(tipo, i), static_cast<int>(i),
                              tipo == TipoContenuto::Sillabe ? "Sillaba"
                              : nonParole                    ? "NonParola"
                                                             : "Parola");
    };
    // r was counted before the deletion, so three or more means at least two rows should remain.
    // Otherwise the list falls to the single-row layout.
    if (r >= 3) {
        int nuovo = n - 1;
        // Example: with 10 asked and 6 candidates, the count becomes 5. The deleted item now sits
        // at index 5, just outside the shown part.
        if (!nonParole && static_cast<std::size_t>(n) >= s) {
            // Every candidate was shown: the count follows them down, and the deleted one can come back.
            nuovo = static_cast<int>(s) - 1;
            ui::Interagibile(ui::Figlio(ui::Antenato(listaDiParole, 1), 2), true);
        }
        nuovo = std::max(nuovo, 1);
        ScriviNumero(tipo, nuovo);
        for (std::size_t i = 0; i < std::min<std::size_t>(static_cast<std::size_t>(nuovo), s); ++i)
            riga(i);
    } else {
        ScriviNumero(tipo, 1);
        // At a count of 1 the minus button has nowhere to go.
        ui::Interagibile(ui::Figlio(controlli, 0), false);
        // Deleting the last non-word leaves an empty pool, and then no row is made.
        if (s > 0) {
            if (tipo == TipoContenuto::CoppieMinime)
                CreaBottoneCoppiaMinimaSingola(costruttore->listaCoppia[0].prima,
                                               costruttore->listaCoppia[0].seconda);
            else
                CreaBottoneParolaSingola(costruttore->Testo(tipo, 0), tipo == TipoContenuto::Sillabe
                                                                          ? "Sillaba"
                                                                      : nonParole ? "NonParola"
                                                                                  : "Parola");
        }
    }
    ui::Interagibile(ui::Figlio(controlli, 2), true);
    // Comes last because the title is built from the count field and list size as they now stand.
    AdattaNumeroDiParole();
}

// Reorders the existing candidates without applying the filters again, then shows the first n of
// them. Non-words are the exception: their whole list is generated anew. The count field is not
// changed for the other types.
Task GestoreParole::CambiaListaDiParole() {
    const TipoContenuto tipo = Contenuto();
    if (tipo == TipoContenuto::NonParole) {
        co_await CambiaNumeroDiNonParole(0);
        co_return;
    }
    DistruggiRighe();
    const int n = LeggiNumero(tipo);
    if (tipo == TipoContenuto::Parole)
        costruttore->lista.Mescola(costruttore->pick);
    else if (tipo == TipoContenuto::Sillabe)
        costruttore->listaSillabe.Mescola(costruttore->pick);
    else
        Tabella::RandomizzaCoppie(costruttore->listaCoppia, costruttore->pick);
    const std::size_t s = costruttore->Dimensione(tipo);
    if (tipo == TipoContenuto::CoppieMinime) {
        // A count of 1 uses the single-row layout, and an empty list draws nothing.
        if (n >= 2)
            MostraCoppieMinime();
        else if (s > 0)
            CreaBottoneCoppiaMinimaSingola(costruttore->listaCoppia[0].prima,
                                           costruttore->listaCoppia[0].seconda);
        co_return;
    }
    const std::string tipologia = tipo == TipoContenuto::Sillabe ? "Sillaba" : "Parola";
    if (n >= 2) {
        // The smaller of count and size bounds the loop: 10 asked with 6 candidates makes 6 rows.
        for (std::size_t i = 0; i < std::min<std::size_t>(static_cast<std::size_t>(n), s); ++i)
            CreaBottoneParola(costruttore->Testo(tipo, i), static_cast<int>(i), tipologia);
    } else if (s > 0) {
        CreaBottoneParolaSingola(costruttore->Testo(tipo, 0), tipologia);
    }
}

} // namespace nubio
