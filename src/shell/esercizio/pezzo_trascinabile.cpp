/*
 * Runs a draggable piece as a small state machine shared by the pointer events and the frame
 * update. A press sets trascina; the first drag event sets attivo, which stops the automatic
 * movement, and riposiziona, which asks for a flight home. A release clears attivo, so the next
 * update starts that flight unless Posa has set posizionato. Activation has to come first, because
 * it records the home that the flight aims at.
 */
#include "shell/esercizio/pezzo_trascinabile.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"

#include <algorithm>
#include <cmath>

namespace nubio {

// Fills only the pointers that are still null, so parts set by the layout are kept and repeated
// calls are cheap.
void PezzoTrascinabile::TrovaParti() {
    Object* o = object();
    if (!immagine)
        immagine = o->get<Sprite>();
    if (!scia)
        scia = o->get<Trail>() ? o->get<Trail>() : o->get_in_children<Trail>(true);
    if (!collisore)
        collisore = o->get<Collider>();
    if (!gruppo)
        gruppo = o->get<SortingGroup>();
}

void PezzoTrascinabile::start() {
    TrovaParti();
    // A trail is on only while the piece is held (or flies home).
    if (scia && !trascina && !(config.sciaAlRitorno && riposiziona))
        scia->enabled = false;
}

void PezzoTrascinabile::on_activate() {
    TrovaParti();
    posizioneiniziale = Posizione();
    scalaIniziale = object()->transform().scale;
    // A piece that comes into view again counts as not placed, so it can fly home once more after
    // a drag.
    posizionato = false;
    Mostrato();
}

Vec2 PezzoTrascinabile::Posizione() const {
    return object()->world_position().xy();
}

void PezzoTrascinabile::Sposta(Vec2 punto) {
    Vec3 p = object()->world_position();
    object()->set_world_position({punto.x, punto.y, p.z});
}

float PezzoTrascinabile::DistanzaDaCasa() const {
    return (Posizione() - posizioneiniziale).length();
}

void PezzoTrascinabile::MettiACasa() {
    Sposta(posizioneiniziale);
    object()->transform().scale = scalaIniziale;
}

void PezzoTrascinabile::Ordina(int ordineImmagine, int ordineScia) {
    if (immagine)
        immagine->sorting_order = ordineImmagine;
    if (gruppo)
        gruppo->sorting_order = ordineImmagine;
    if (scia)
        scia->sorting_order = ordineScia;
}

void PezzoTrascinabile::Scia(bool accesa) {
    if (!scia)
        return;
    // The old trail is cleared only on the change from off to on; a repeated call with true leaves
    // the running trail intact.
    if (accesa && !scia->enabled)
        scia->clear();
    scia->enabled = accesa;
}

Vec2 PezzoTrascinabile::PuntatoreNelMondo() const {
    Engine& e = engine();
    Vec2 schermo = e.input().pointer_position();
    // The offset scales with the window height: 90 reference pixels become 60 on a screen 720 high
    // (90 × 720 / 1080).
    schermo.y += config.sopraIlPuntatore * e.screen_size().y / 1080.f;
    if (Camera* camera = Camera::main(e))
        return camera->screen_to_world(schermo, e.screen_size()).xy();
    return schermo;
}

void PezzoTrascinabile::Posa(bool spegniCollider) {
    Scia(false);
    if (freccia)
        freccia->set_active(false);
    if (spegniCollider && collisore)
        collisore->enabled = false;
    attivo = false;
    trascina = false;
    posizionato = true;
}

void PezzoTrascinabile::update(double dt) {
    const ConfigurazionePezzo& c = config;
    Transform& t = object()->transform();
    {
        // This runs before the flight and also during a drag, so a pointer outside the bounds has
        // its piece pulled back on the next update.
        Vec2 p = Posizione();
        const float y = std::clamp(p.y, c.yMinimo, c.yMassimo);
        if (y != p.y)
            Sposta({p.x, y});
    }
    if (!attivo) {
        // At speed 5 a frame of 0.02 s covers 0.1 of the rest. A frame of 0.3 s would give 1.5 and
        // overshoot home, hence the cap at 1.
        const float frazione = std::min(1.f, static_cast<float>(c.velocitàRitorno * dt));
        auto avvicina = [&] {
            const Vec2 resto = posizioneiniziale - Posizione();
            if (c.velocitàLineare > 0) {
                const float passo = static_cast<float>(c.velocitàLineare * dt);
                const float d = resto.length();
                // The last step is cut to land on home instead of passing it. The test also
                // catches a distance of zero, which would otherwise be divided by.
                Sposta(d <= passo ? posizioneiniziale : Posizione() + resto * (passo / d));
            } else {
                Sposta(Posizione() + resto * frazione);
            }
            if (c.ritornoScala)
                t.scale = t.scale + (scalaIniziale - t.scale) * frazione;
        };
        // In this mode the piece is pulled every undragged frame and the flight has no end, so
        // Arrivato is not called.
        if (c.ritornoContinuo) {
            avvicina();
            Ordina(c.ordineCasa, c.ordineTrailCasa);
        } else if (riposiziona && !posizionato) {
            avvicina();
            const float d = DistanzaDaCasa();
            if (d < c.distanzaOrdineCasa) {
                Ordina(c.ordineCasa, c.ordineTrailCasa);
                // The jump makes the distance zero, so with a positive distanzaArrivo the check
                // below ends the flight in this same frame.
                if (c.aggancia)
                    MettiACasa();
            }
            if (DistanzaDaCasa() < c.distanzaArrivo) {
                // Lands exactly on its place, so a piece taken again starts from home.
                Sposta(posizioneiniziale);
                if (c.ritornoScala)
                    t.scale = scalaIniziale;
                riposiziona = false;
                if (c.sciaAlRitorno)
                    Scia(false);
                Arrivato();
            }
        }
        // The bob itself moves the piece away from home, so the threshold has to exceed the
        // amplitude: with the defaults 0.04 stays under 0.1. A larger amplitude would carry the
        // piece out of range and stop the bob.
        if (c.oscilla && !riposiziona && DistanzaDaCasa() < c.sogliaOscillazione) {
            Sposta(posizioneiniziale + Vec2{0, std::sin(valore) * c.ampiezzaOscillazione});
            valore += static_cast<float>(c.velocitàOscillazione * dt);
        }
    }
    Aggiorna(dt);
}

void PezzoTrascinabile::on_pointer_press() {
    TrovaParti();
    trascina = true;
    if (freccia && !freccia->active_self())
        freccia->set_active(true);
    Scia(!config.sciaAlRitorno);
    Premuto();
}

void PezzoTrascinabile::on_pointer_drag() {
    // Posa clears trascina, so when a piece is placed in the middle of a drag, later drag events
    // no longer move it.
    if (!trascina)
        return;
    if (!attivo) {
        attivo = true;
        riposiziona = true;
    }
    Sposta(PuntatoreNelMondo());
    Ordina(config.ordineTrascinato, config.ordineTrailTrascinato);
    if (config.scalaTrascinato.x > 0)
        object()->transform().scale = {config.scalaTrascinato.x, config.scalaTrascinato.y, 1};
    Trascinato();
}

void PezzoTrascinabile::on_pointer_release() {
    if (!config.sciaAlRitorno)
        Scia(false);
    if (freccia && !posizionato)
        freccia->set_active(false);
    if (config.scalaRilascio.x > 0)
        object()->transform().scale = {config.scalaRilascio.x, config.scalaRilascio.y, 1};
    // The phase restarts at zero, where the sine is zero, so the next bob begins exactly at home.
    valore = 0;
    attivo = false;
    trascina = false;
    // Called after the flags are cleared and before the next update, so an override that calls
    // Posa here still prevents the flight home.
    Rilasciato();
}

// Exchanges the part pointers for their counterparts in the clone. TrovaParti would not correct
// them later, because it skips pointers that are already set.
void PezzoTrascinabile::remap(const CloneMap& map) {
    freccia = map.object(freccia);
    immagine = map.component(immagine);
    scia = map.component(scia);
    collisore = map.component(collisore);
    gruppo = map.component(gruppo);
}

} // namespace nubio
