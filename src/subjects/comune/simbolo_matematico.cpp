#include "subjects/comune/simbolo_matematico.h"

#include "engine/object.h"
#include "subjects/comune/esercizio_simboli.h"

namespace nubio {

SimboloMatematico::SimboloMatematico() {
    config.yMinimo = kYMinimo;
    config.yMassimo = kYMassimo;
    config.velocitàRitorno = 5;
    // The glide ends within 0.01 of home, where the symbol goes back under the balance.
    config.distanzaOrdineCasa = 0.01f;
    config.distanzaArrivo = 0.01f;
    config.ordineCasa = kOrdineCasa;
    config.ordineTrailCasa = kOrdineCasa - 1;
    config.ordineTrascinato = kOrdineTrascinato;
    config.ordineTrailTrascinato = kOrdineTrascinato - 1;
    // At rest it bobs: home + (0, sin(phase) / 25), the phase growing by 5 a second.
    config.oscilla = true;
    config.ampiezzaOscillazione = 1.f / 25;
    config.velocitàOscillazione = 5;
    config.sogliaOscillazione = 0.1f;
}

bool SimboloMatematico::NelCerchio(Vec2 punto) {
    return (punto - kCentroCerchio).length() < kRaggioPresa;
}

EsercizioSimboli* SimboloMatematico::Esercizio() const {
    return gestore ? gestore->get<EsercizioSimboli>() : nullptr;
}

void SimboloMatematico::Premuto() {
    if (EsercizioSimboli* e = Esercizio())
        e->PressioneSimbolo();
}

void SimboloMatematico::Trascinato() {
    if (posizionato || !NelCerchio(Posizione()))
        return;
    // Taken without waiting for the release: from here the exercise moves the symbol.
    Posa(false);
    if (EsercizioSimboli* e = Esercizio())
        e->SimboloPreso(*object());
}

void SimboloMatematico::remap(const CloneMap& map) {
    PezzoTrascinabile::remap(map);
    gestore = map.object(gestore);
}

} // namespace nubio
