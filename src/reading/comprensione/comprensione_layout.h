#pragma once

namespace nubio {

class Object;

// Builds the layout of "Comprensione" under root: the top bar (title "titoloComprensione", back button), the
// passage list with the new-passage button, the settings panel with its five dropdown rows and preview, the
// passage panel, the questions panel with four answer buttons, the new-passage, authoring and question-form
// panels with 15 hidden question slots, the message, title and confirmation popups over the dimming
// overlay, and the toast.
void CostruisciComprensione(Object& root);

} // namespace nubio
