/*
 * Moves a manual presentation from flagMostraListaManuale to flagMostraLista while the exit is
 * armed and back when it is disarmed, so UscitaAttiva stays true throughout. Presentations and
 * previews are stopped by sequence name, so those names must match the ones used to start them.
 */
#include "wordexercises/gestore_tachistoscopio.h"

namespace nubio {

GestoreTachistoscopio::GestoreTachistoscopio() : GestoreParole(kVariantiTachistoscopio) {}

void GestoreTachistoscopio::UscitaCambiata(bool armata) {
    if (armata && flagMostraListaManuale) {
        flagMostraLista = true;
        flagMostraListaManuale = false;
    } else if (!armata && presentazioneManuale) {
        flagMostraLista = false;
        flagMostraListaManuale = true;
    }
}

void GestoreTachistoscopio::FermaEsecuzione() {
    flagMostraLista = false;
    flagMostraListaManuale = false;
    stop_sequences("AvviaMostraLista");
    stop_sequences("MostraListaManuale");
}

void GestoreTachistoscopio::FermaAnteprime() {
    stop_sequences("AvviaAnteprima");
    stop_sequences("AvviaAnteprimaManuale");
}

} // namespace nubio
