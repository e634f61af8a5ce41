#pragma once

#include "reading/quiz/gestore_quiz_brani.h"

namespace nubio {

// The controller of the literature screen "Letteratura" (classes I to III; the library mouse).
class GestoreLetteratura : public GestoreQuizBrani {
  public:
    GestoreLetteratura() : GestoreQuizBrani(regole_quiz::Variante::Letteratura) {}
};

} // namespace nubio
