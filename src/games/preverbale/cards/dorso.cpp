#include "games/preverbale/cards/dorso.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/world/sprite.h"
#include "games/preverbale/cards/carta.h"
#include "games/preverbale/regole_preverbale.h"
#include "shell/esercizio/giro_carta.h"
#include "shell/platform/random.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace {

// Shows `numero` of the card's five figure slots, drawn at random, with the picture `img`.
void MostraFigure(Object& carta, int numero, const std::string& img, RandomGenerator* casuale) {
    if (numero <= 0 || !casuale)
        return;
    for (int i : preverbale::ScegliDistinti(numero, static_cast<int>(carta.child_count()), *casuale)) {
        Object* slot = carta.child(static_cast<std::size_t>(i));
        if (auto* s = slot->get<Sprite>())
            s->sprite = img;
        slot->set_active(true);
    }
}

} // namespace

void Dorso::start() {
    posizioneIniziale = object()->world_position();
    posizione = posizioneIniziale;
}

void Dorso::Distribuisci(Vec3 dove, Object* carta, bool perAvversario, std::int32_t figure, std::int32_t s,
                         std::string immagine) {
    posizione = dove;
    CartaDaAttivare = carta;
    avversario = perAvversario;
    numero = figure;
    seme = s;
    img = std::move(immagine);
    suonoRuota = false;
    faccia_ = false;
    ruota = false;
    sposta = true;
}

void Dorso::RivelaFaccia() {
    faccia_ = true;
    suonoRuota = false;
    sposta = false;
    ruota = true;
}

void Dorso::Riponi() {
    Object& o = *object();
    o.transform().position = {0, 0, 0};
    o.transform().rotation = {0, 0, 0};
    posizione = posizioneIniziale;
    avversario = false;
    sposta = false;
    ruota = false;
    faccia_ = false;
    numero = 0;
    CartaDaAttivare = nullptr;
}

void Dorso::update(double dt) {
    Object& o = *object();
    if (sposta) {
        const Vec2 p = o.world_position().xy();
        const Vec2 verso = posizione.xy();
        if (!giro_carta::Arrivato(p, verso)) {
            const Vec2 q = giro_carta::PassoScivola(p, verso, dt);
            o.set_world_position({q.x, q.y, 0});
        } else {
            sposta = false;
            if (avversario) {
                // An opponent's card is dealt face-down: the back is home again at once.
                o.set_world_position(posizioneIniziale);
                if (CartaDaAttivare)
                    CartaDaAttivare->set_active(true);
            } else {
                ruota = true;
            }
        }
    }
    if (ruota)
        Gira();
}

void Dorso::Gira() {
    Object& o = *object();
    if (!suonoRuota) {
        ui::Suona(&o);
        suonoRuota = true;
    }
    o.transform().rotation.y = giro_carta::PassoFisso(o.transform().rotation.y);
    if (o.transform().rotation.y < giro_carta::kDiTaglio)
        return;
    ruota = false;
    if (faccia_) {
        // The back stands edge-on and stays so; the face under it turns up and slides to its target.
        faccia_ = false;
        o.transform().rotation.y = giro_carta::kDiTaglio;
        Object* faccia = o.child(0);
        if (!faccia)
            return;
        faccia->set_active(true);
        if (auto* c = faccia->get<Carta>()) {
            c->ruota = true;
            c->sposta = true;
        }
        return;
    }
    // Revealing a card: the back is home again, upright, and the card turns up where it stood.
    o.set_world_position(posizioneIniziale);
    o.transform().rotation = {0, 0, 0};
    Object* carta = CartaDaAttivare;
    if (!carta)
        return;
    carta->set_active(true);
    MostraFigure(*carta, numero, img, casuale);
    if (auto* c = carta->get<Carta>())
        c->ruota = true;
}

} // namespace nubio
