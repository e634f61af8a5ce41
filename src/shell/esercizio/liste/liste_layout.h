#pragma once

#include "engine/transform.h"

#include <string>

namespace nubio {

class Object;

// The layout pieces of the saved-lists panel, with the names PannelloListe finds. The tachistoscope, the
// writing exercise and the sentence corrector build their saved-lists panel from them, at 1920 x 1080
// reference units (y upwards).
namespace liste_layout {

// The saved-lists panel "ScenaListePaziente" under `area` (1920 x 940 below the top bar), shown: on the left
// the rows of the student's lists in `contenitore` (a vertical layout in a scroll view) with the row template
// "modelloRigaLista" (inactive; a row's child 1 holds the name label as its child 0, child 2 is the
// selection mark) and "nessunaListaSalvata"; on the right the selected list's "nomeListaSelezionata", its
// preview "anteprimaListaSelezionata" in a scroll view, "messaggioNessunaLista", and the bar
// "barraListaSelezionata" with "buttonUsaQuestaLista" and "buttonEliminaLista". The bottom-right corner is
// left free for the screen's own button to the filter panel. Gives the panel.
Object* CostruisciScenaListePaziente(Object& area, const std::string& contenitore);

// The save popup "PopUpSalvaLista", hidden: child 0 the title, 1 the hint, 2 the cancel button "Annulla",
// 3 the name field "nomeLista", 4 the confirm button "Conferma".
Object* CostruisciPopupSalvaLista(Object& canvas);

// The delete confirmation "PopUpEliminaLista", hidden: child 0 the question "Testo", 1 the cancel button
// "Annulla", 2 the confirm button "Conferma".
Object* CostruisciPopupEliminaLista(Object& canvas);

// The save button "ButtonSalva" ("Salva lista") at `rect` of the panel that shows the list to save.
Object* CostruisciBottoneSalva(Object& parent, const RectTransform& rect);

} // namespace liste_layout
} // namespace nubio
