#include "games/preverbale/cards/carta.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "shell/esercizio/giro_carta.h"

namespace nubio {

void Carta::Ferma() {
    ruota = false;
    sposta = false;
}

void Carta::update(double dt) {
    Object& o = *object();
    if (ruota) {
        // Eased up to upright; the frame after it stands upright the turn ends and the card can be tapped.
        const float angolo = giro_carta::AngoloVerticale(o);
        if (angolo > 0) {
            giro_carta::ImpostaAngoloVerticale(o, giro_carta::PassoRaddrizza(angolo, dt));
        } else {
            ruota = false;
            if (auto* area = o.get<Collider>())
                area->enabled = true;
        }
    }
    if (sposta) {
        const Vec2 p = o.world_position().xy();
        const Vec2 verso = posizione.xy();
        if (giro_carta::Arrivato(p, verso)) {
            sposta = false;
            if (Emoticons)
                Emoticons->set_active(true);
        } else {
            const Vec2 q = giro_carta::PassoScivola(p, verso, dt);
            o.set_world_position({q.x, q.y, 0});
        }
    }
}

} // namespace nubio
