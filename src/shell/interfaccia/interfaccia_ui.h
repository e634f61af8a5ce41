#pragma once

#include "shell/widgets/ui.h"

#include <string>
#include <vector>

namespace nubio {

class Object;
class VirtualGrid;

// The main screen's own pieces beside the shared screen helpers of shell/widgets/ui.h.
namespace ui {

// Whether the scroll view that holds the grid (its parent's parent) shows its vertical scrollbar.
bool BarraVerticaleVisibile(Object* griglia);
// Marks a student tile selected (button disabled, highlight on) or not.
void EvidenziaTile(Object* tile, bool selezionato);
// Makes an empty student tile named `nome` as the last child of parent: child 0 shadow, child 1 the card
// (picture, name, sex and age lines), child 2 the selection highlight (hidden); the tile is a button.
Object* CostruisciTileStudente(Object& parent, const std::string& nome);

// The registry grids show a list of record ids, a cell each; a cell is named after the id it shows.
// The grid's cells follow the list after it changed (nothing without a grid).
void ContaCelle(VirtualGrid* griglia, const std::vector<std::string>& ids);
// Scrolls the grid the least that shows the cell of `id` (nothing when the id is not in the list).
void MostraCella(VirtualGrid* griglia, const std::vector<std::string>& ids, const std::string& id);
// Marks the tile of `id` in `contenuto` selected or not, and keeps in `evidenziato` which id is marked (so a
// refill marks it again).
void EvidenziaCella(std::string& evidenziato, Object* contenuto, const std::string& id, bool selezionato);

} // namespace ui
} // namespace nubio
