/*
 * Configures the draggable photo and hands it to the game during the drag, as soon as
 * CorniceLibera finds a free frame near it. Presses and drags count only while a trial is open.
 */
#include "subjects/foto/foto.h"

#include "engine/animation.h"
#include "engine/object.h"
#include "subjects/foto/gestore_riordina_le_foto.h"

namespace nubio {

Foto::Foto() {
    config.yMinimo = -4.3f;
    config.yMassimo = 4.2f;
    config.velocitàRitorno = 5;
    config.distanzaOrdineCasa = 0.2f;
    config.distanzaArrivo = 0.01f;
    config.ordineCasa = kOrdineCasa;
    config.ordineTrailCasa = kOrdineCasa - 1;
    config.ordineTrascinato = kOrdineTrascinato;
    config.ordineTrailTrascinato = kOrdineTrascinato - 1;
}

void Foto::Premuto() {
    if (gestore && gestore->onsetattivo && gestore->ProvaAperta())
        gestore->FermaOnset();
}

void Foto::Trascinato() {
    // Drag calls can go on after placement; posizionato keeps one photo from filling a second
    // frame.
    if (!gestore || !gestore->ProvaAperta() || posizionato)
        return;
    if (std::optional<int> i = gestore->CorniceLibera(Posizione())) {
        Posa(true);
        if (auto* a = object()->get<Animation>())
            a->stop();
        gestore->Piazza(*this, *i);
    }
}

} // namespace nubio
