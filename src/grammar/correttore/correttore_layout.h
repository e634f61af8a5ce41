#pragma once

#include "engine/transform.h"

#include <string>

namespace nubio {

class Engine;
class Object;

// The scene "SentenceCorrector" built in code at 1920 x 1080 reference units (y upwards): the top bar with
// the back button and the gesture help, the saved-lists, filter, settings and run panels under
// "areaPannelli", the forward button, the dimming overlay and the popups, the hidden exit button (the
// controller's own object, top right), the toast and the loading indicator. Gives the controller's object.
Object* CostruisciSentenceCorrector(Engine& engine, Object& root);

// The run panel "ScenaGioco" under the panel area: the notebook with the sentence area "ScenaMostraFrase",
// the restore button, the confirm group, the star row and the keyboard.
Object* CostruisciScenaGioco(Object& area);

namespace correttore_layout {

// Name of the controller's object (the hidden exit button).
inline constexpr const char* kGestore = "GestoreSentenceCorrector";
// Rows of the sentence area: the most the smallest notebook shows, enough for every sentence of the table.
inline constexpr int kRigheFrase = 9;
// Ruled lines of the notebook (the largest count a size shows) and the stars of the star row.
inline constexpr int kLineeQuaderno = 13;
inline constexpr int kStelle = 8;
// The appearance clips of the confirm group and of the keyboard.
inline constexpr const char* kClipConferma = "ApparizioneConfermaFrase";
inline constexpr const char* kClipTastiera = "ApparizioneTastiera";

} // namespace correttore_layout
} // namespace nubio
