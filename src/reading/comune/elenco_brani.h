#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace nubio {

class Object;

// The passage list of the reading screens: entries made from the scene's entry template under
// `contentListaBrani`, one selected at a time (its button disabled, its marker shown), and the preview of
// the selected passage with its title, its text and the selection panel (the parent of
// `buttonEliminaBrano`, which also holds the use-this-passage button), in place of the no-passage message.
class ElencoBrani {
  public:
    // Name of the entry template in the layouts.
    static constexpr std::string_view kModello = "elementoBrano";

    // Objects of the layout (found by Trova).
    Object* contentListaBrani = nullptr;
    Object* modello = nullptr;
    Object* titoloBranoSelezionato = nullptr;
    Object* anteprimaBranoSelezionato = nullptr;
    Object* buttonEliminaBrano = nullptr;
    Object* messaggioNessunBrano = nullptr;
    // The object whose audio source plays the click.
    Object* bottoni = nullptr;
    // The selected entry, or null.
    Object* elementoBranoSelezionato = nullptr;

    // Finds the objects above by name under the scene root; the list's content is named `contenuto`.
    void Trova(Object& radice, std::string_view contenuto = "contentListaBrani");

    // A new entry, last in the list: named `nome`, showing `titolo` as written (the text of its second
    // child's first child); a tap calls `tocco` with the entry.
    Object* Aggiungi(std::string nome, const std::string& titolo, std::function<void(Object*)> tocco);
    // Destroys every entry (at the end of the frame) and forgets the selection's entry.
    void Svuota();

    // Selects an entry: the click, the previous entry's button and marker back, the new one's disabled
    // and marked, the title and text in the preview, the selection panel in place of the message, the
    // preview scrolled to its top.
    void Seleziona(Object* voce, const std::string& titolo, const std::string& testo);
    // Clears the selection: the entry's button and marker back, preview emptied, panel hidden, message shown.
    void Deseleziona();

    // The selection panel: the parent of buttonEliminaBrano.
    Object* PannelloSelezione() const;
    // The entries now in the list (those not waiting for their destruction).
    int NumeroVoci() const;

    // The selection marker of an entry (the image of its third child) and its title text.
    static Object* Marcatore(Object* voce);
    static Object* TitoloVoce(Object* voce);
};

// Lays out the scroll view `livelli` ancestors above `testo` at once and scrolls it to its top (the
// texts that fit their height get their height first).
void ScorriInCima(Object* testo, int livelli);

} // namespace nubio
