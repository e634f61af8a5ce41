/*
 * Handles pressing, dragging and releasing one object and passes a finished drop to the game for
 * judgement. A press arms a flag, dragging resizes the object by its horizontal position, and a
 * release counts only while that flag is still set and the trial is open. The drop test uses the
 * pointer's place in the world, not the object's, and the scale is held in bounds on each update.
 */
#include "games/autonomie/riordina/oggetto.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/autonomie/riordina/gestore_riordina.h"
#include "games/autonomie/riordina/regole_riordina.h"
#include "shell/widgets/ui.h"

#include <algorithm>
#include <vector>

namespace nubio {

Oggetto::Oggetto() {
    config.yMinimo = -riordina::kAltezzaMassima;
    config.yMassimo = riordina::kAltezzaMassima;
    config.velocitàRitorno = 10;
    config.ritornoScala = true;
    // Near home it takes its resting orders and snaps onto its place and scale.
    config.distanzaOrdineCasa = 0.1f;
    config.aggancia = true;
    config.distanzaArrivo = 0.01f;
    // Each trail order is one below its object's: 9 under 10 at rest, 11 under 12 while dragged.
    config.ordineCasa = kOrdineCasa;
    config.ordineTrailCasa = kOrdineCasa - 1;
    config.ordineTrascinato = kOrdineTrascinato;
    config.ordineTrailTrascinato = kOrdineTrascinato - 1;
}

int Oggetto::Id() const {
    const Sprite* s = object()->get<Sprite>();
    return s ? riordina::IdDaImmagine(s->sprite) : -1;
}

void Oggetto::remap(const CloneMap& map) {
    PezzoTrascinabile::remap(map);
    for (Object*& c : cartello)
        c = map.object(c);
}

// Clearing the press flag makes a later Rilasciato return at once, so the drop never reaches
// Deposita.
void Oggetto::Lascia() {
    premuto_ = false;
    trascina = false;
    attivo = false;
    Scia(false);
}

void Oggetto::Premuto() {
    premuto_ = true;
    ui::Suona(object());
}

void Oggetto::Trascinato() {
    const float s = riordina::ScalaTrascinata(Posizione().x);
    object()->transform().scale = {s, s, 1};
}

void Oggetto::Rilasciato() {
    if (!premuto_)
        return;
    premuto_ = false;
    if (!gestore || !gestore->ProvaAperta())
        return;
    // The bathroom sign, else the kitchen sign; then the bedroom sign. Only one sign judges a drop.
    const std::vector<Collider*> sotto = Physics::overlap_point(engine(), PuntatoreNelMondo());
    Object* sopra = nullptr;
    for (Object* c : cartello)
        if (c && std::find(sotto.begin(), sotto.end(), c->get<Collider>()) != sotto.end()) {
            sopra = c;
            break;
        }
    if (!sopra)
        return;
    gestore->Deposita(*this, *sopra);
}

// At x = 7 dragging asks for 1.4 and this brings it back to 1.
void Oggetto::Aggiorna(double) {
    Transform& t = object()->transform();
    if (const auto s = riordina::ScalaCorretta(t.scale.x))
        t.scale = {*s, *s, t.scale.z};
}

} // namespace nubio
