/*
 * Hides the game panel and stops every sequence when a run ends; stopping previews ends only the
 * "AvviaAnteprima" sequence.
 */
#include "wordexercises/gestore_dorurir.h"

#include "engine/object.h"

namespace nubio {

GestoreDorurir::GestoreDorurir() : GestoreParole(kVariantiDorurir) {}

void GestoreDorurir::FermaEsecuzione() {
    if (pannelloGioco)
        pannelloGioco->set_active(false);
    stop_all_sequences();
}

void GestoreDorurir::FermaAnteprime() {
    stop_sequences("AvviaAnteprima");
}

} // namespace nubio
