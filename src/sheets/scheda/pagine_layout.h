#pragma once

#include "sheets/scheda/regole_quesito.h"

namespace nubio {

class Object;

// The page templates of the sheet quiz, one per question type, built in code at the reference size of the
// quiz's page area (1800 x 720). Each is an inactive object named after its type carrying a `Quesito`; the
// quiz copies it for every page. The child tree each type keeps is in the folder's README.
namespace pagine_layout {

// Size of the page area the templates are laid out for.
inline constexpr float kLarghezza = 1800;
inline constexpr float kAltezza = 720;

// Builds the template of a type under parent, hidden.
Object* CostruisciModello(Object& parent, regole_quesito::Tipologia tipo);
// Builds all eight under a hidden container "ModelliQuesiti".
Object* CostruisciModelli(Object& parent);

} // namespace pagine_layout
} // namespace nubio
