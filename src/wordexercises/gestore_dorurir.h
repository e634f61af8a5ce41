#pragma once

#include "wordexercises/gestore_parole.h"

namespace nubio {

// Controller of the writing exercise's scene "Dorurir": the shared set-up without a style panel, its words
// always ones the child can write on the train; the hidden exit is live while the writing panel shows.
class GestoreDorurir : public GestoreParole {
  public:
    GestoreDorurir();

  protected:
    bool UscitaAttiva() const override { return Mostrato(pannelloGioco); }
    void FermaEsecuzione() override;
    void FermaAnteprime() override;
};

} // namespace nubio
