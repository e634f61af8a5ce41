// The scene "Riordina": the background (hall or room), the three signs and the hall's central door, the
// three rooms' containers, the slots of the objects (eight misplaced ones with their glow, ten that belong),
// the right and wrong feedback, the veil over a finished trial, the hint button, and the kit's overlay,
// retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "games/autonomie/riordina/gestore_riordina.h"
#include "games/autonomie/riordina/oggetto.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

std::string Immagine(const std::string& nome) {
    return "Immagini/Abilità strumentali/Autonomie/Riordina/" + nome;
}
std::string Suono(const std::string& nome) {
    return "Audio/Abilità strumentali/Autonomie/Riordina/" + nome;
}

// Pictures of the objects (before their scale at home) and of the glows.
constexpr float kLatoOggetto = 1.45f;
constexpr float kScalaCasa = 0.8f;
constexpr float kLatoBagliore = 2.1f;
// A sign is a door with its room's plate above it.
const Vec2 kDimensionePorta{2.3f, 6.6f};

Object* Porta(Engine& e, Object& root, GestoreRiordina* g, const std::string& nome,
              const std::string& immagine, Vec2 p) {
    Object* o = OggettoMondo(e, &root, nome, p);
    Figura(*o, Immagine(immagine), kDimensionePorta, 5);
    auto* c = o->add<Collider>();
    c->offset = riordina::kAreaCartelloStanza.offset;
    c->size = riordina::kAreaCartelloStanza.size;
    c->enabled = false;
    o->add<AudioSource>()->clip = Suono("Porta");
    auto* a = o->add<Animation>();
    a->add_clip_asset("Riordina/AnimazioneStanze");
    a->add_clip_asset("Riordina/AnimazioneCartello");
    // Its collider's enabled flag says whether it takes a tap now.
    o->add<AreaTocco>()->premuto = [g, o] { g->ToccaStanza(*o); };
    return o;
}

Object* Posto(Engine& e, Object& riserva, const std::string& nome, GestoreRiordina* g,
              const std::array<Object*, 3>& cartelli, bool conBagliore) {
    Object* o = OggettoMondo(e, &riserva, nome, {0, 0});
    o->transform().scale = {kScalaCasa, kScalaCasa, 1};
    Figura(*o, "", {kLatoOggetto, kLatoOggetto}, Oggetto::kOrdineCasa);
    auto* c = o->add<Collider>();
    c->shape = Collider::Shape::Circle;
    c->radius = kLatoOggetto * 0.42f;
    o->add<AudioSource>()->clip = Suono("Prendi");
    // Child 0: the trail.
    Object* s = OggettoMondo(e, o, "Scia", {0, 0});
    auto* scia = s->add<Trail>();
    scia->time = 0.3f;
    scia->start_width = kLatoOggetto * 0.14f;
    scia->start_color = {1, 0.86f, 0.45f, 0.65f};
    scia->end_color = {1, 0.93f, 0.7f, 0};
    scia->sorting_order = Oggetto::kOrdineCasa - 1;
    scia->enabled = false;
    // Child 1 of a misplaced object: the hint's glow, behind it.
    if (conBagliore) {
        Object* b = OggettoMondo(e, o, "Bagliore", {0, 0});
        Figura(*b, Immagine("Bagliore"), {kLatoBagliore, kLatoBagliore}, Oggetto::kOrdineCasa - 1);
        b->set_active(false);
    }
    auto* pezzo = o->add<Oggetto>();
    pezzo->gestore = g;
    pezzo->cartello = cartelli;
    o->set_active(false);
    return o;
}

Object* Riscontro(Engine& e, Object& root, const std::string& nome, const std::string& suono) {
    Object* o = OggettoMondo(e, &root, nome, {0, 0.6f});
    Figura(*o, Immagine(nome), {3.2f, 3.2f}, 25)->color = {1, 1, 1, 0};
    o->add<AudioSource>()->clip = suono;
    o->add<Animation>()->add_clip_asset("Riordina/Feedback");
    return o;
}

} // namespace

void GestoreRiordina::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(238, 226, 206);

    Object* gioco = e.create_object("GestoreRiordina", &root);
    auto* g = gioco->add<GestoreRiordina>();

    // The background covers the view of every window shape (up to 21 x 12 world units).
    g->sfondo = OggettoMondo(e, &root, "Sfondo", {0, 0});
    Figura(*g->sfondo, kSfondoIngresso, {21.34f, 12}, -20);

    g->stanze[0] = Porta(e, root, g, "CartelloBagno", "PortaBagno",
                         riordina::PosizioneCartello(riordina::Luogo::Ingresso, riordina::Stanza::Bagno));
    g->stanze[1] = Porta(e, root, g, "CartelloCucina", "PortaCucina",
                         riordina::PosizioneCartello(riordina::Luogo::Ingresso, riordina::Stanza::Cucina));
    g->stanze[2] = Porta(e, root, g, "CartelloLetto", "PortaLetto",
                         riordina::PosizioneCartello(riordina::Luogo::Ingresso, riordina::Stanza::Letto));
    // The hall's central door, between the other two.
    g->stanze[3] = Porta(e, root, g, "StanzaCentrale", "PortaLetto", {0.13f, -0.5f});
    riordina::Area porta = riordina::kAreaPortaIngresso;
    if (auto* c = g->stanze[3]->get<Collider>()) {
        c->offset = porta.offset;
        c->size = porta.size;
    }

    const char* nomi[] = {"Bagno", "Cucina", "Letto"};
    for (std::size_t i = 0; i < 3; ++i) {
        g->scenari[i] = OggettoMondo(e, &root, nomi[i], {0, 0});
        g->scenari[i]->set_active(false);
    }
    const std::array<Object*, 3> cartelli = {g->stanze[0], g->stanze[1], g->stanze[2]};
    // The slots wait here until a room takes them.
    Object* riserva = OggettoMondo(e, &root, "Oggetti", {0, 0});
    for (auto& t : g->target)
        t = Posto(e, *riserva, "Target", g, cartelli, true);
    for (auto& d : g->distra)
        d = Posto(e, *riserva, "Oggetto", g, cartelli, false);

    g->blur = OggettoMondo(e, &root, "Blur", {0, 0});
    Figura(*g->blur, "", {21.34f, 12}, 20)->color = {1, 1, 1, 0.55f};
    g->blur->set_active(false);
    g->corretto = Riscontro(e, root, "Corretto", "Audio/Corretto");
    g->errato = Riscontro(e, root, "Errato", "Audio/Errato");

    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
