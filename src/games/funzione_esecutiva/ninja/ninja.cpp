/*
 * Carries the ninja through a jump, one step per update, and reports the landing. SetDestination
 * fixes the jump's distance and speed from the current position; update reuses them until landing,
 * then clears attiva before the game is told.
 */
#include "games/funzione_esecutiva/ninja/ninja.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/ninja/gestore_ninja.h"
#include "games/funzione_esecutiva/ninja/regole_ninja.h"
#include "shell/widgets/ui.h"

namespace nubio {

std::string Ninja::Percorso(const std::string& nome) {
    return "Immagini/Abilità strumentali/FunzioniEsecutive/MemoriaDiLavoro/Ninja/" + nome;
}

void Ninja::Immagine(const std::string& nome) {
    if (auto* s = object()->get<Sprite>())
        s->sprite = Percorso(nome);
}

void Ninja::SetDestination(Object* roccia) {
    if (!roccia)
        return;
    const ninja::Salto s = ninja::IniziaSalto(object()->world_position().xy(), roccia->world_position().xy());
    velocità = s.velocità;
    distanza = s.distanza;
    Immagine(kInVolo);
    attiva = true;
    ui::Suona(object());
    target = roccia;
}

void Ninja::update(double dt) {
    if (!attiva || !target)
        return;
    ninja::Salto s;
    // The landing point is read again on each update, so the jump still ends on the rock if it
    // moves meanwhile.
    s.atterraggio = ninja::PuntoAtterraggio(target->world_position().xy());
    s.distanza = distanza;
    s.velocità = velocità;
    const Vec2 p = ninja::PassoSalto(s, object()->world_position().xy(), dt);
    object()->set_world_position({p.x, p.y, 0});
    if (!ninja::Atterrato(s, p))
        return;
    Immagine(kInPiedi);
    attiva = false;
    const auto* figura = target->get<Sprite>();
    // The goal is recognised by its picture's file name; the leading slash keeps longer names with
    // the same ending from matching.
    if (gestore && figura && figura->sprite.ends_with("/" + std::string(ninja::kNomeTraguardo)) &&
        gestore->ramen)
        gestore->ramen->set_active(false);
    if (gestore && !gestore->simulazioneAttiva)
        gestore->AvviaVerifica(target);
}

void Ninja::remap(const CloneMap& map) {
    // A cloned ninja must aim at the clone's rock, not the original's.
    target = map.object(target);
}

} // namespace nubio
