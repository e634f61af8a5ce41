#pragma once

#include "reading/quiz/gestore_quiz_brani.h"

namespace nubio {

// The controller of the storyteller screen "Cantastorie" (primary classes I to V; the owl).
class GestoreCantastorie : public GestoreQuizBrani {
  public:
    GestoreCantastorie() : GestoreQuizBrani(regole_quiz::Variante::Cantastorie) {}
};

} // namespace nubio
