#pragma once

#include "reading/quiz/regole_quiz.h"

namespace nubio {

class Object;

// Builds the layout of one passage-quiz scene under root: the backdrop "Sfondo", the top bar (title, back
// button, class dropdown "campoClasse"), the passage list, the passage panel (its first child the card
// holding the title and, as its second child, the passage's scroll view; the narration row; the button to
// the questions), the mascot "Gufo" and the hint "gestureUscita", the questions panel (its first child the
// counter; a scroll view holding the question and the three answers with their speech buttons; the
// forward button), the message popup over the dimming overlay, the toast and the narration's audio source
// "voce".
void CostruisciQuiz(Object& root, regole_quiz::Variante variante);

} // namespace nubio
