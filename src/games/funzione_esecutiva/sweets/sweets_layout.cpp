// The scene "Sweets": the tablecloth with the four matrices (one shown per level), the child on the right
// with the thought bubble, the reaction picture and the bag, the detector, the hint button, and the kit's
// overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/attenzione_layout.h"
#include "games/funzione_esecutiva/sweets/caramella.h"
#include "games/funzione_esecutiva/sweets/gestore_sweets.h"
#include "games/funzione_esecutiva/sweets/regole_sweets.h"
#include "games/funzione_esecutiva/sweets/satellite_detector.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <algorithm>
#include <string>

namespace nubio {
namespace {

using attenzione::Immagine;
using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

// The sweets, drawn from the Noto emoji by the art script.
constexpr const char* kDolci[] = {"Caramella", "Lecca-lecca", "Cioccolato",   "Ciambella",
                                  "Biscotto",  "Pasticcino",  "FettaDiTorta", "TortaDiCompleanno",
                                  "Budino",    "Cono",        "Coppa",        "Granita",
                                  "Spiedino",  "Crostata",    "Cialda",       "Tortina"};

// The backdrop's parent: the backdrop's place per level is local to it, and each matrix is centred on it.
const Vec2 kTavolo{-2.0f, 0};
// The child, the bubble, the reaction picture and the detector's home.
const Vec2 kBambino = sweets::kPosizioneBambino;
const Vec2 kRivelatore{8.05f, -3.75f};

// The tablecloth behind the matrix, a pink gingham with a border, made of flat opaque pieces (cheap to draw:
// the software renderer fills them without blending), so it scales with the backdrop's place per level.
Object* Tovaglia(Engine& e, Object& tavolo) {
    const Vec2 dimensione{11.4f, 9.0f};
    constexpr int kColonne = 16;
    constexpr int kRighe = 12;
    const Vec2 banda{dimensione.x / kColonne, dimensione.y / kRighe};
    const Color fondo = Color::rgb255(255, 250, 252), riga = Color::rgb255(251, 220, 231),
                incrocio = Color::rgb255(246, 194, 212), bordo = Color::rgb255(236, 120, 150);
    Object* t = OggettoMondo(e, &tavolo, "Tovaglia", {0, 0});
    auto pezzo = [&](const char* nome, Vec2 centro, Vec2 lato, Color colore, int ordine) {
        Object* o = OggettoMondo(e, t, nome, centro);
        Figura(*o, "", lato, ordine)->color = colore;
    };
    pezzo("Fondo", {0, 0}, dimensione, fondo, -12);
    auto x = [&](int c) { return -dimensione.x / 2 + banda.x * (static_cast<float>(c) + 0.5f); };
    auto y = [&](int r) { return -dimensione.y / 2 + banda.y * (static_cast<float>(r) + 0.5f); };
    for (int c = 1; c < kColonne; c += 2)
        pezzo("Riga", {x(c), 0}, {banda.x, dimensione.y}, riga, -11);
    for (int r = 1; r < kRighe; r += 2) {
        pezzo("Riga", {0, y(r)}, {dimensione.x, banda.y}, riga, -11);
        for (int c = 1; c < kColonne; c += 2)
            pezzo("Incrocio", {x(c), y(r)}, banda, incrocio, -10);
    }
    const float spessore = 0.09f;
    pezzo("Bordo", {0, dimensione.y / 2}, {dimensione.x + spessore, spessore}, bordo, -9);
    pezzo("Bordo", {0, -dimensione.y / 2}, {dimensione.x + spessore, spessore}, bordo, -9);
    pezzo("Bordo", {dimensione.x / 2, 0}, {spessore, dimensione.y + spessore}, bordo, -9);
    pezzo("Bordo", {-dimensione.x / 2, 0}, {spessore, dimensione.y + spessore}, bordo, -9);
    return t;
}

// The child: child 0 the thought sweet, 1 the bubble, 2 the reaction picture, 3 the bag. The figure itself
// is drawn by a child of its own that comes after these four.
Object* Bambino(Engine& e, Object& root) {
    Object* b = OggettoMondo(e, &root, "Bambino", kBambino);
    Object* pensiero = OggettoMondo(e, b, "Pensiero", {0.1f, 4.4f});
    Figura(*pensiero, "", {1.25f, 1.25f}, 8);
    pensiero->set_active(false);
    Object* nuvola = OggettoMondo(e, b, "Nuvola", {0, 4.2f});
    Figura(*nuvola, Immagine("Sweets/Nuvola"), {3.1f, 2.5f}, 7);
    nuvola->add<Animation>()->add_clip_asset("Sweets/Nuvola");
    nuvola->set_active(false);
    Object* reazione = OggettoMondo(e, b, "Reazione", {-1.6f, 2.1f});
    Figura(*reazione, "", {1.2f, 1.2f}, 8);
    reazione->add<Animation>()->add_clip_asset("Sweets/Reazione");
    reazione->set_active(false);
    Object* busta = OggettoMondo(e, b, "Busta", sweets::kPuntoBusta - kBambino + Vec2{0, -0.25f});
    Figura(*busta, Immagine("Sweets/Busta"), {1.6f, 1.7f}, 3);
    busta->add<Animation>()->add_clip_asset("Sweets/Sobbalzo");
    Object* figura = OggettoMondo(e, b, "Figura", {0, 0});
    Figura(*figura, Immagine("Sweets/Bambino"), {2.35f, 3.47f}, 1);
    return b;
}

Object* Cella(Engine& e, Object& matrice, int i, Vec2 p, float lato, GestoreSweets* g, Object* bambino) {
    Object* o = OggettoMondo(e, &matrice, "Dolce" + std::to_string(i), p);
    o->transform().scale = {GestoreSweets::kScalaCella, GestoreSweets::kScalaCella, 1};
    Figura(*o, "", {lato, lato}, 2)->enabled = false;
    auto* c = o->add<Collider>();
    c->shape = Collider::Shape::Circle;
    c->radius = lato * 0.45f;
    auto* scia = o->add<Trail>();
    scia->time = 0.3f;
    scia->start_width = lato * 0.22f;
    scia->start_color = {1, 0.55f, 0.72f, 0.6f};
    scia->end_color = {1, 0.62f, 0.78f, 0};
    scia->enabled = false;
    auto* a = o->add<Animation>();
    a->add_clip_asset("Sweets/Apparizione");
    a->add_clip_asset("Sweets/NellaBusta");
    auto* pezzo = o->add<Caramella>();
    pezzo->gestore = g;
    pezzo->bambino = bambino;
    pezzo->freccia = attenzione::Freccia(e, *o, lato / 2 + 0.3f, {0.42f, 0.49f}, 7);
    o->set_active(false);
    return o;
}

} // namespace

void GestoreSweets::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(255, 236, 242);

    Object* gioco = e.create_object("GestoreSweets", &root);
    auto* g = gioco->add<GestoreSweets>();
    g->audio = gioco->add<AudioSource>();
    for (const char* d : kDolci)
        g->caramelle.push_back(Immagine(std::string("Sweets/Dolci/") + d));

    Object* tavolo = OggettoMondo(e, &root, "Tavolo", kTavolo);
    g->blur = Tovaglia(e, *tavolo);
    g->blur->set_active(false);

    g->bambino = Bambino(e, root);
    for (int l = 0; l < 4; ++l) {
        const Vec2 centro = kTavolo + sweets::kSfondi[static_cast<std::size_t>(l)].posizione;
        Object* matrice = OggettoMondo(e, &root, "Matrice" + std::to_string(l), {0, 0});
        const sweets::Griglia& gr = sweets::kGriglie[static_cast<std::size_t>(l)];
        const float lato = std::min(gr.passo.x, gr.passo.y) * 0.86f / kScalaCella;
        const std::vector<Vec2> celle = sweets::Posizioni(l, centro);
        for (std::size_t i = 0; i < celle.size(); ++i)
            Cella(e, *matrice, static_cast<int>(i), celle[i], lato, g, g->bambino);
        matrice->set_active(false);
        g->step[static_cast<std::size_t>(l)] = matrice;
    }

    Object* sat = OggettoMondo(e, &root, "SatelliteDetector", kRivelatore);
    Figura(*sat, SatelliteDetector::kFotogrammi[0], {1.7f, 1.7f}, 3);
    auto* cs = sat->add<Collider>();
    cs->shape = Collider::Shape::Circle;
    cs->radius = 0.72f;
    auto* suono = sat->add<AudioSource>();
    suono->clip = "Audio/Abilità strumentali/FunzioniEsecutive/Attenzione/Sweets/Rivelatore";
    suono->loop = true;
    auto* d = sat->add<SatelliteDetector>();
    d->target = g->bambino->child(0);
    d->step = g->step;
    d->suono = suono;
    d->gestore = g;

    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
