/*
 * Gives the draggable piece its limits, sounds, idle bob and drop test. While it is dragged, each
 * movement is checked against the boxes; a hit settles the piece and hands the fall to gestore,
 * which moves it from then on. Releases and bobbing therefore stand aside once posizionato is set.
 */
#include "subjects/animali/animale.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "subjects/animali/gestore_classifica_gli_animali.h"

namespace nubio {

Animale::Animale() {
    config.yMinimo = animali::kYMinimo;
    config.yMassimo = animali::kYMassimo;
    config.velocitàRitorno = 5;
    config.distanzaOrdineCasa = 0.01f;
    config.distanzaArrivo = 0.01f;
    config.ordineCasa = kOrdineCasa;
    config.ordineTrailCasa = kOrdineCasa - 1;
    config.ordineTrascinato = kOrdineTrascinato;
    // Each trail draws one order below its piece, so it stays behind the animal.
    config.ordineTrailTrascinato = kOrdineTrascinato - 1;
    // Pressed at 1.5, shown at the cap of 1.2; back to 1 at the release.
    config.scalaTrascinato = {animali::kScalaMassima, animali::kScalaMassima};
    config.scalaRilascio = {1, 1};
}

void Animale::Mostrato() {
    posizioneiniziale = animali::kCasa;
    oscillazione = {};
}

void Animale::Premuto() {
    object()->transform().scale = {animali::kScalaMassima, animali::kScalaMassima, 1};
    if (auto* suono = object()->get<AudioSource>())
        suono->play();
}

void Animale::Trascinato() {
    if (!gestore || !gestore->ProvaAperta() || posizionato)
        return;
    if (std::optional<animali::Lato> lato = animali::ScatolaVicina(Posizione())) {
        // The piece is settled before the fall starts, so the drag no longer competes with the
        // sequence for its position.
        Posa(true);
        gestore->AvviaCaduta(*lato);
    }
}

void Animale::Rilasciato() {
    // A release after a drop must not replay the sound or restart the bob.
    if (posizionato)
        return;
    oscillazione = {};
    if (auto* suono = object()->get<AudioSource>())
        suono->play();
}

void Animale::Aggiorna(double dt) {
    Transform& t = object()->transform();
    if (t.scale.x > animali::kScalaMassima)
        t.scale = {animali::kScalaMassima, animali::kScalaMassima, 1};
    // The bob writes the position directly, so it runs only when no drag, return or fall is using
    // it.
    if (!attivo && !riposiziona && !posizionato && !trascina)
        Sposta(animali::PassoOscillazione(oscillazione, dt));
}

} // namespace nubio
