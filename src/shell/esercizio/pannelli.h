#pragma once

#include "engine/sequence.h"
#include "engine/ui/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class EventSystem;
class Object;
class Scurisci;

// The panel and popup steps the set-up screens share (the word screens, the sentence corrector): the short
// input lock of a panel switch, the message popup "PopUp" (kit layout: title at child 0 / child 0, text at
// child 1) opened over the dimming overlay, and the closing of the first popup shown.
namespace pannelli {

// Blocks every touch of the scene for `secondi`, then gives them back.
Task InputBloccato(EventSystem* eventi, double secondi);

// Writes the message popup's title and text (aligned as asked; without an alignment the text keeps its
// own) and fits its height to the text.
void ScriviMessaggio(Object* popup, std::string_view titolo, std::string_view testo,
                     std::optional<TextAlign> allineamento = TextAlign::Left);

// After ui::kAttesaBreve: the message written, the overlay on, the popup shown.
Task ApriMessaggio(Object* popup, Scurisci* velo, std::string titolo, std::string testo,
                   std::optional<TextAlign> allineamento = TextAlign::Left);

// Input blocked for 0.05 s; then the first shown of `popup` (in that order) is hidden and the overlay
// switched off (also when none was shown).
Task ChiudiPrimo(EventSystem* eventi, std::vector<Object*> popup, Scurisci* velo);

} // namespace pannelli
} // namespace nubio
