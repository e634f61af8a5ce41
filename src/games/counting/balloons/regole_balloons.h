#pragma once

#include <string>
#include <string_view>

namespace nubio {

// Balloons' rules: what a press on the pump or on the confirm button does, and the slots' colours.
namespace balloons {

// Slots on each side (children 0 to 24; the free-slot numbers are 1 to 25).
inline constexpr int kSlot = 25;

// What was pressed.
enum class Pressione { Pompa, Conferma };
// What the press does: a balloon is inflated, or the trial ends right or wrong.
enum class Esito { Gonfia, Giusta, Sbagliata };

// The press's outcome with `conteggio` balloons on the child's side, `modello` in the model and `liberi`
// free slots: the pump inflates one more balloon while the count is below the model and a slot is free,
// and ends the trial wrong (adding nothing) at a full count; the confirm button ends it right exactly
// when the two counts are equal.
Esito Premi(Pressione pressione, int conteggio, int modello, int liberi);

// The colours of the balloons, and the colour of slot i (0..24): neighbours in a row and in a column
// never share one.
inline constexpr std::string_view kColori[] = {"Rosso", "Blu", "Giallo", "Verde", "Viola", "Arancione"};
std::string_view ColoreDi(int slot);

} // namespace balloons
} // namespace nubio
