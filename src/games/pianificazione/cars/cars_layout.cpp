// The scene "Cars": the meadow, the four road trees (one shown per level: forks with their turning
// platforms, roads, ends, trees beside the roads, the way in from the start), the car with its smoke, engine
// and trigger area, the fuel can, the two keys, the four arrow boxes, the hint button, and the kit's overlay,
// retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particles.h"
#include "engine/world/sprite.h"
#include "games/pianificazione/cars/collisione.h"
#include "games/pianificazione/cars/gestore_cars.h"
#include "games/pianificazione/cars/regole_cars.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

std::string Immagine(const std::string& nome) {
    return "Immagini/Abilità strumentali/Pianificazione/Cars/" + nome;
}
std::string Suono(const std::string& nome) {
    return "Audio/Abilità strumentali/Pianificazione/Cars/" + nome;
}

// Drawing orders, from the meadow up.
constexpr int kOrdineStrada = 1;
constexpr int kOrdinePiattaforma = 2;
constexpr int kOrdineAlbero = 3;
constexpr int kOrdineCarburante = 4;
constexpr int kOrdineFumo = 5;
constexpr int kOrdineMacchina = 6;
constexpr int kOrdineTasto = 8;
constexpr float kStrada = 0.62f;

// A road piece under `nodo`, from `da` (world) to the node (world `a`): it lies along the leg's heading.
void Strada(Engine& e, Object& nodo, Vec2 da, Vec2 a, float direzione, const char* nome = "Strada") {
    Object* s = OggettoMondo(e, &nodo, nome, (da - a) * 0.5f);
    s->transform().rotation = {0, 0, direzione};
    Figura(*s, Immagine("Strada"), {kStrada, (a - da).length() + kStrada * 0.5f}, kOrdineStrada);
}

void Piattaforma(Engine& e, Object& nodo) {
    Object* p = OggettoMondo(e, &nodo, "Piattaforma", {0, 0});
    Figura(*p, Immagine("Piattaforma"), {1.15f, 1.15f}, kOrdinePiattaforma);
}

// A node k of a level's tree at world place `p` under `genitore` (world place `da`): forks hold their two
// children, then (after the first) their road, then their platform; an end holds its road.
Object* Nodo(Engine& e, Object& genitore, Vec2 da, Vec2 p, int livello, int k, float direzione) {
    Object* n = OggettoMondo(e, &genitore, "Nodo", p - da);
    const int forcelle = cars::Biforcazioni(livello);
    if (k == forcelle) {
        Strada(e, *n, da, p, direzione);
        return n;
    }
    for (int svolta : {cars::kSinistra, cars::kDestra})
        Nodo(e, *n, p, cars::Figlio(p, livello, k, svolta), livello, k + 1, cars::Direzione(k, svolta));
    if (k > 0)
        Strada(e, *n, da, p, direzione);
    Piattaforma(e, *n);
    return n;
}

Object* Mappa(Engine& e, Object& root, int livello) {
    Object* a = OggettoMondo(e, &root, "Step" + std::to_string(livello), {0, 0});
    const Vec2 primo = cars::PrimaForcella(livello);
    Nodo(e, *a, {0, 0}, primo, livello, 0, 0);
    // The way in from the start, below the view, to the first fork.
    Object* ingresso = OggettoMondo(e, a, "Ingresso", primo);
    Strada(e, *ingresso, cars::kPartenza + Vec2{0, -1}, primo, 0, "StradaIniziale");
    int i = 0;
    for (Vec2 p : cars::PostiAlberi(livello)) {
        Object* t = OggettoMondo(e, a, "Albero", p);
        Figura(*t, Immagine(i++ % 3 == 1 ? "Abete" : "Albero"), {0.95f, 0.95f}, kOrdineAlbero);
    }
    a->set_active(false);
    return a;
}

Object* Tasto(Engine& e, Object& root, GestoreCars* g, const std::string& nome, Vec2 p) {
    Object* t = OggettoMondo(e, &root, nome, p);
    // At the start of its appearing clip: no size, nothing to touch.
    t->transform().scale = {0, 0, 1};
    Figura(*t, Immagine(nome), {1.8f, 1.8f}, kOrdineTasto)->color = {1, 1, 1, 0};
    auto* c = t->add<Collider>();
    c->shape = Collider::Shape::Circle;
    c->radius = 0.85f;
    c->enabled = false;
    t->add<AudioSource>()->clip = Suono(nome);
    auto* a = t->add<Animation>();
    a->add_clip_asset("Cars/ApparizioneTasto");
    a->add_clip_asset("Cars/AnimazioneTasto");
    // Its collider's enabled flag says whether it takes a press now.
    t->add<AreaTocco>()->premuto = [g, t] { g->Premi(t); };
    return t;
}

Object* Box(Engine& e, Object& root, int i) {
    Object* b = OggettoMondo(e, &root, "BoxFreccia" + std::to_string(i),
                             {-1.8f + 1.2f * static_cast<float>(i), 4.15f});
    Figura(*b, Immagine("Box"), {1.05f, 1.05f}, kOrdineTasto)->color = {1, 1, 1, 0};
    b->add<Animation>()->add_clip_asset("Cars/ApparizioneTasto");
    Object* f = OggettoMondo(e, b, "Freccia", {0, 0});
    f->transform().scale = {0, 0, 1};
    Figura(*f, Immagine("Freccia"), {0.8f, 0.8f}, kOrdineTasto + 1)->color = {1, 1, 1, 0};
    f->add<Animation>()->add_clip_asset("Cars/ApparizioneTasto");
    return b;
}

} // namespace

void GestoreCars::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(140, 200, 110);

    Object* gioco = e.create_object("GestoreCars", &root);
    auto* g = gioco->add<GestoreCars>();
    g->audio = gioco->add<AudioSource>();

    Object* prato = OggettoMondo(e, &root, "Prato", {0, 0});
    Figura(*prato, Immagine("Prato"), {21.34f, 12}, -20);
    for (int l = 0; l < 4; ++l)
        g->Step[static_cast<std::size_t>(l)] = Mappa(e, root, l);

    g->carburante = OggettoMondo(e, &root, "carburante", {0, 0});
    Figura(*g->carburante, Immagine("Carburante"), {0.75f, 0.85f}, kOrdineCarburante);
    g->carburante->add<Collider>()->size = {0.6f, 0.7f};
    g->carburante->set_active(false);

    g->macchina = OggettoMondo(e, &root, "macchina", cars::kPartenza);
    g->macchina->transform().scale = {Collisione::kScala, Collisione::kScala, 1};
    Figura(*g->macchina, Immagine("Macchina"), {1.2f, 2.1f}, kOrdineMacchina);
    // First child: the exhaust smoke, puffs left behind where the car passes.
    Object* fumo = OggettoMondo(e, g->macchina, "Fumo", {0, -1.15f});
    auto* p = fumo->add<ParticleEmitter>();
    p->rate = 22;
    p->lifetime = 0.2f;
    p->start_speed = 0.4f;
    p->spread = 360;
    p->start_size = 0.18f;
    p->end_size = 0.5f;
    p->start_color = {0.55f, 0.56f, 0.6f, 0.75f};
    p->end_color = {0.8f, 0.8f, 0.84f, 0};
    p->sorting_order = kOrdineFumo;
    fumo->set_active(false);
    auto* motore = g->macchina->add<AudioSource>();
    motore->clip = Suono("Motore");
    motore->loop = true;
    motore->volume = 0.35f;
    auto* area = g->macchina->add<Collider>();
    area->size = {1.0f, 1.9f};
    area->is_trigger = true;
    g->macchina->add<Animation>();
    auto* collisione = g->macchina->add<Collisione>();
    collisione->carburante = g->carburante;
    collisione->gestore = g;

    g->bottoni[0] = Tasto(e, root, g, "TastoSx", {-6.9f, -3.6f});
    g->bottoni[1] = Tasto(e, root, g, "TastoDx", {6.9f, -3.6f});
    for (int i = 0; i < 4; ++i)
        g->boxFreccia[static_cast<std::size_t>(i)] = Box(e, root, i);

    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
