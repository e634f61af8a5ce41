#pragma once

#include "engine/transform.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio {

class Object;

// What the buttons of a preview list allow, for a wanted count n and m items in the list.
struct StatoAnteprima {
    // Rows shown: min(n, m).
    int mostrate = 0;
    // Spare items exist (m > n): the change buttons of the shown rows and the regenerate button.
    bool cambia = false;
    // At least two rows are shown: their delete buttons (the last row is never deleted).
    bool elimina = false;
};

// How the rows of a preview list look.
struct AspettoAnteprima {
    // Size of a row, its text's size (texts wrap on two lines) and the width of its two buttons.
    float larghezza = 760;
    float altezza = 96;
    float dimensioneTesto = 28;
    float larghezzaPulsante = 130;
    // Gives every row a counter of its own (hangman's pre-filled letters): a "-" and a "+" button between the
    // text and the change button, in the row's third child "Contatore" (children "Meno", "Più").
    bool contatore = false;
    float larghezzaContatore = 64;
};

// The preview list of the sentence screens (the sentence corrector, the linguistic analysis): a fixed set of
// 99 rows that are shown, hidden and moved, never made or destroyed. Row p shows item p of the screen's list;
// the first min(n, m) rows are shown. A row's first child is its text, its second child "Pulsanti" holds the
// change button "Cambia" and the delete button "Elimina". Rows are named by their position ("0", "1", ...)
// and renamed when one moves, so a flow taps "contenitoreParole/2/Pulsanti/Cambia" for the third row. With a
// counter, the row's third child "Contatore" holds "Meno" and "Più" ("contenitoreParole/2/Contatore/Più").
namespace righe_anteprima {

// Rows of the list: the largest count a teacher can ask for.
inline constexpr int kRighe = 99;

// The button states for a wanted count n and m items.
StatoAnteprima Stato(int n, int m);

// The list's header: the content's text, then " (" + min(m, n) + "/" + n + ")".
std::string Intestazione(std::string_view contenuto, int n, int m);

// The position a change takes its new item from: a spare one, drawn uniformly from n to m - 1 with `estrai`
// (lo, hi with hi excluded). None (-1) when there is no spare item.
int PosizioneRicambio(int n, int m, const std::function<int(int, int)>& estrai);

// Moves entry p of the list to its end (the deleted item becomes the last spare); nothing when p is out of
// range. Screens with aligned lists move each of them.
template <class T> void InFondo(std::vector<T>& lista, std::size_t p) {
    if (p >= lista.size())
        return;
    T voce = std::move(lista[p]);
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(p));
    lista.push_back(std::move(voce));
}

// Builds the rows under `contenitore` (a scroll view's content, which gets a vertical layout that fits its
// height to the rows shown), all hidden.
void Costruisci(Object& contenitore, const AspettoAnteprima& aspetto = {});

// The list column of a sentence screen's filter page (1920 x 1080 reference): the white card "colonnaLista"
// with its shadow on the right of `pannello`; its first child is the header "listaDiParole" (its text
// "Titolo", bold, of size `dimensioneTitolo`), then the scroll view "scrollFrasi" with the 99 rows under
// "contenitoreParole", and third the regenerate button "rigeneraButton" labelled `rigenera`. Returns the
// card.
Object* CostruisciColonna(Object& pannello, const std::string& rigenera, float dimensioneTitolo);

} // namespace righe_anteprima

// The rows of one preview list on screen: what they show, their buttons' states, and the move of a deleted
// row. Not a component: the screen's controller keeps one.
class RigheAnteprima {
  public:
    // Takes the rows under `contenitore` and binds every row's change and delete buttons once; the actions
    // receive the row's position at the moment of the tap.
    void Collega(Object* contenitore, std::function<void(int)> cambia, std::function<void(int)> elimina);
    // Binds every row's counter buttons (rows built with `contatore`) once, after Collega; the actions
    // receive the row's position at the moment of the tap.
    void CollegaContatore(std::function<void(int)> meno, std::function<void(int)> più);

    // Shows rows 0 to testi.size() - 1 (at most 99) with these texts and hides every other row.
    void Mostra(const std::vector<std::string>& testi);
    // Writes the text of the row at p (shown as written).
    void Scrivi(int p, const std::string& testo);
    // Writes the text of the row at p styled by its tags (a screen's own colours on parts of an item).
    void ScriviMarcato(int p, const std::string& testo);
    // Shows or hides the row at p.
    void MostraRiga(int p, bool mostrata);
    // Hides the row at p and moves it after every other row: the rows below move up one place and keep their
    // texts.
    void Elimina(int p);
    // Sets the change and delete buttons of the shown rows.
    void Stati(const StatoAnteprima& stato);

    // The rows shown, the row at p (null outside 0..98), its text.
    int Mostrate() const;
    Object* Riga(int p) const;
    std::string Testo(int p) const;
    // The counter's minus or plus button of the row at p (null without a counter).
    Object* Meno(int p) const;
    Object* Più(int p) const;

  private:
    void Rinomina();
    Object* contenitore_ = nullptr;
};

} // namespace nubio
