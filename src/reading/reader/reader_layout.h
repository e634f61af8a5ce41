#pragma once

namespace nubio {

class Object;

// Builds the layout of "Reader" under root: the top bar (title "titoloReader", back control "Indietro", the
// forward control "ButtonAvanti" at its right end), the passage list "ScenaBraniPaziente" with the
// new-passage button, the settings panel "ScenaFiltri" (child 0 the scroll view of the unit, speed,
// transparency and verification controls; child 2 the preview card, its child 1 the scroll view of
// "anteprimaFiltri"), the style panel "ScenaStile" with its five dropdowns and preview "anteprimaStile", the
// run panel "ScenaMostraBrano" with its text, title, four run buttons and error counter, the new-passage
// panel, the message, title and confirmation popups over the dimming overlay, and the toast. The style
// preview's and the run text's background is the first child of the text's third ancestor.
void CostruisciReader(Object& root);

} // namespace nubio
