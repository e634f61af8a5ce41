/*
 * Runs one artwork piece from press to placement. A release either sends it back or starts a
 * sequence that owns the piece until the end: glide to the chosen floor, verdict from the manager,
 * glide to the right floor if different, reveal in a slot, platform clip backwards, next trial.
 * The collider is off throughout that sequence and Accendi turns it on again. The manager's closed
 * floor decides which drops count.
 */
#include "subjects/opere_darte/opera.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nubio {

// The trail sorts one below the piece in both states, 19 under 20 at home and 39 under 40 while
// dragged, so it stays behind the work.
Opera::Opera() {
    config.yMinimo = -kLimiteY;
    config.yMassimo = kLimiteY;
    config.velocitàRitorno = kVelocitàCasa;
    config.distanzaArrivo = 0.1f;
    config.distanzaOrdineCasa = 0.1f;
    config.ordineCasa = 20;
    config.ordineTrascinato = 40;
    config.ordineTrailCasa = 19;
    config.ordineTrailTrascinato = 39;
}

void Opera::Accendi() {
    riposiziona = false;
    posizionato = false;
    // The collider is looked up on first need and then kept; Acceso, being const, does no lookup
    // and answers false while none is known.
    if (collisore || (collisore = object()->get<Collider>()))
        collisore->enabled = true;
}

void Opera::Spegni() {
    if (collisore || (collisore = object()->get<Collider>()))
        collisore->enabled = false;
}

bool Opera::Acceso() const {
    return collisore && collisore->enabled;
}

// Floors are tried in array order and the first hit wins. A floor with a disabled collider or an
// inactive object is passed over.
Object* Opera::CheckIfOverCollider(Vec2 punto) const {
    for (Object* piano : piani) {
        Collider* c = piano ? piano->get<Collider>() : nullptr;
        if (c && c->enabled && piano->active_in_hierarchy() && c->contains(punto))
            return piano;
    }
    return nullptr;
}

void Opera::Premuto() {
    object()->transform().scale = {kScalaPremuta, kScalaPremuta, 1};
    if (suono)
        suono->play();
}

// Trims the 1.5 set by Premuto down to 1.2; smaller scales are left alone, so the shrinking in
// Plana isn't disturbed.
void Opera::Aggiorna(double) {
    Vec3& s = object()->transform().scale;
    if (s.x > kScalaMassima)
        s = {kScalaMassima, kScalaMassima, 1};
}

void Opera::Rilasciato() {
    Object* piano = CheckIfOverCollider(PuntatoreNelMondo());
    // Floor objects are named by their number, so the name converts to the index. pianoChiuso is
    // -1 until a floor is closed, which matches none of 0, 1, 2.
    if (piano && gestore && std::atoi(piano->name().c_str()) != gestore->pianoChiuso) {
        // Not pressable again until the next work is ready; the glide is the sequence's.
        Posa(true);
        inPosa_ = true;
        start_sequence(animazione(piano), "animazione");
        return;
    }
    object()->transform().scale = {1, 1, 1};
    attivo = false;
    if (suono)
        suono->play();
    trascina = false;
}

// Covers a fraction of the remaining distance at each step, so it slows near the goal and ends
// within 0.1 in position and in scale. With a delta of 0.02 a step takes 5 * 0.02 = 10% of the
// way.
Task Opera::Plana(Vec2 meta) {
    Transform& t = object()->transform();
    for (;;) {
        const Vec2 p = Posizione();
        const bool arrivato =
            (meta - p).length() <= 0.1f && std::abs(t.scale.x - 1) <= 0.1f && std::abs(t.scale.y - 1) <= 0.1f;
        if (arrivato)
            co_return;
        co_await wait_seconds(kPassoPlanata);
        const float dt = static_cast<float>(engine().clock().delta());
        const Vec2 q = Posizione();
        // The cap at 1 keeps a long frame from overshooting: a delta of 0.3 would otherwise give
        // 1.5.
        Sposta(q + (meta - q) * std::min(1.f, kVelocitàPiano * dt));
        const float f = std::min(1.f, kVelocitàScala * dt);
        t.scale = {t.scale.x + (1 - t.scale.x) * f, t.scale.y + (1 - t.scale.y) * f, 1};
    }
}

Task Opera::animazione(Object* piano) {
    Spegni();
    co_await Plana(piano->world_position().xy());
    // The verdict is asked once, after the first glide, for the floor the child chose; the second
    // glide merely shows the answer.
    const int giusto = gestore ? gestore->verifica(std::atoi(piano->name().c_str())) : 0;
    Object* destinazione = gestore ? gestore->Piano(giusto) : piano;
    if (destinazione && destinazione != piano)
        co_await Plana(destinazione->world_position().xy());
    if (animazionePosa)
        animazionePosa->play_forwards(kClipPosa);
    co_await wait_seconds(kAttesaPosa);
    // The right floor's first free slot (children 1, 2, 3) shows the work.
    for (std::size_t i = 1; destinazione && i <= 3 && i < destinazione->child_count(); ++i) {
        Object* slot = destinazione->child(i);
        Sprite* s = slot->get<Sprite>();
        // Alpha 0 marks a slot as free. Estrazione allows at most three works per epoch, which
        // fits the three slots.
        if (!s || s->color.a != 0)
            continue;
        s->sprite = immagine ? immagine->sprite : std::string();
        if (Animation* a = slot->get<Animation>())
            a->play_forwards(kClipSlot);
        else
            s->color.a = 1;
        break;
    }
    if (gestore && gestore->piattaforma) {
        gestore->piattaforma->play_backwards(GestoreRiconosciLeOpereDarte::kClipPiattaforma);
        const double durata = gestore->piattaforma->length(GestoreRiconosciLeOpereDarte::kClipPiattaforma);
        // Waits out the clip, so the next trial doesn't start while the platform is still moving.
        co_await wait_seconds(durata);
    }
    object()->transform().scale = {1, 1, 1};
    attivo = false;
    trascina = false;
    Spegni();
    // Cleared before AvviaRun, so the new trial finds the piece at normal scale and no longer in a
    // drop.
    inPosa_ = false;
    if (gestore)
        gestore->AvviaRun();
}

} // namespace nubio
