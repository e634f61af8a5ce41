#pragma once

#include "reading/quiz/gestore_quiz_brani.h"

namespace nubio {

// The controller of the epic screen "Epica" (lower-secondary classes I to III; the hero).
class GestoreEpica : public GestoreQuizBrani {
  public:
    GestoreEpica() : GestoreQuizBrani(regole_quiz::Variante::Epica) {}
};

} // namespace nubio
