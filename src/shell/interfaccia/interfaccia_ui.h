#pragma once

#include "shell/widgets/ui.h"

#include <string>

namespace nubio {

class Object;

// The main screen's own pieces beside the shared screen helpers of shell/widgets/ui.h.
namespace ui {

// Whether the scroll view that holds the grid (its parent's parent) shows its vertical scrollbar.
bool BarraVerticaleVisibile(Object* griglia);
// Marks a student tile selected (button disabled, highlight on) or not.
void EvidenziaTile(Object* tile, bool selezionato);
// Makes an empty student tile named `nome` as the last child of parent: child 0 shadow, child 1 the card
// (picture, name, sex and age lines), child 2 the selection highlight (hidden); the tile is a button.
Object* CostruisciTileStudente(Object& parent, const std::string& nome);

} // namespace ui
} // namespace nubio
