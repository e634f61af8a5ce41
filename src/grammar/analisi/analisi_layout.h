#pragma once

namespace nubio {

class Object;

// The scene "Analisi linguistica" built in code at 1920 x 1080 reference units (y upwards): the top bar with
// the back button and the gesture help, the filter screen "ScenaFiltri" (class, analysis and element
// dropdowns, the count, the 99-row sentence list with its regenerate button), the run panel "ScenaGioco"
// (instruction with its listen button, the sentence area "ScenaMostraFrase", the confirm panel, the two
// feedbacks), the start button, the dimming overlay, the popups and the hidden exit button, which is the
// controller's own object. Gives the controller's object.
Object* CostruisciAnalisiLinguistica(Object& root);

namespace analisi_layout {

// Name of the controller's object (the hidden exit button).
inline constexpr const char* kGestore = "GestoreAnalisiLinguistica";
// Rows of the sentence area: the longest sentence of the tables takes two.
inline constexpr int kRigheFrase = 6;
// The confirm panel's appearance clip.
inline constexpr const char* kClipConferma = "ApparizioneConfermaFrase";

} // namespace analisi_layout
} // namespace nubio
