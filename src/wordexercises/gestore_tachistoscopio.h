#pragma once

#include "wordexercises/gestore_parole.h"

namespace nubio {

// Controller of the tachistoscope's scene "Tachistoscopio": the shared set-up with its style panel; the
// hidden exit is live while a presentation shows, and in a manual presentation arming it stops the taps from
// stepping through the items.
class GestoreTachistoscopio : public GestoreParole {
  public:
    GestoreTachistoscopio();

    // An automatic presentation is showing / a manual one is.
    bool flagMostraLista = false;
    bool flagMostraListaManuale = false;
    // The presentation mode chosen on the settings panel is manual.
    bool presentazioneManuale = false;

  protected:
    bool UscitaAttiva() const override { return flagMostraLista || flagMostraListaManuale; }
    void UscitaCambiata(bool armata) override;
    void FermaEsecuzione() override;
    void FermaAnteprime() override;
};

} // namespace nubio
