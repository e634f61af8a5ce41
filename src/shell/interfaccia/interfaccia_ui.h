#pragma once

#include <string>
#include <string_view>

namespace nubio {

class Button;
class InputField;
class Object;

// Small null-safe helpers the main screen uses on its objects, so a layout without one piece never
// crashes the screen.
namespace ui {

// The child at index i, or null (also when parent is null).
Object* Figlio(Object* parent, int i);
// The n-th ancestor (1 the parent), or null.
Object* Antenato(Object* o, int n);
// The object's Button, or null.
Button* Pulsante(Object* o);
// The object's InputField, or null.
InputField* Campo(Object* o);
// Writes the text of the object's Text (no-op without one).
void ScriviTesto(Object* o, const std::string& testo);
// Writes a one-line plain text at `dimensione`, made smaller (down to `minima`) until it fits its box; a text
// still too wide at the smallest size loses its last letters behind "…". A long name keeps its tile tidy.
void ScriviTestoAdattato(Object* o, const std::string& testo, float dimensione, float minima);
// The text of the object's Text, or "".
std::string LeggiTesto(Object* o);
// Shows or hides the object.
void Mostra(Object* o, bool visibile);
// Whether the object is shown (its own active flag).
bool Mostrato(Object* o);
// Makes the button interactable or not.
void Interagibile(Object* o, bool on);
// Whether the object's button is interactable.
bool ÈInteragibile(Object* o);
// Plays the click of the object's audio source.
void Suona(Object* o);
// Whether the scroll view that holds the grid (its parent's parent) shows its vertical scrollbar.
bool BarraVerticaleVisibile(Object* griglia);
// Marks a student tile selected (button disabled, highlight on) or not.
void EvidenziaTile(Object* tile, bool selezionato);
// Makes an empty student tile named `nome` as the last child of parent: child 0 shadow, child 1 the card
// (picture, name, sex and age lines), child 2 the selection highlight (hidden); the tile is a button.
Object* CostruisciTileStudente(Object& parent, const std::string& nome);

} // namespace ui
} // namespace nubio
