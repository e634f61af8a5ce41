// The scene "Ninja": a pond seen from its shore, the ten stepping stones of the path, the start rock on the
// left, the goal rock with the bowl of ramen on the right, the tree stump where the ninja waits, the ninja
// with its trail and jump sound, the hint button, and the kit's overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/ninja/gestore_ninja.h"
#include "games/funzione_esecutiva/ninja/ninja.h"
#include "games/funzione_esecutiva/ninja/regole_ninja.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

// The path rocks' places: three rows over the pond, clear of each other, of the start and goal rocks and of
// the shore.
const Vec2 kPercorso[ninja::kRocce] = {{-4.6f, 1.7f},  {-1.6f, 1.4f}, {1.5f, 1.8f},  {4.6f, 1.5f},
                                       {-3.1f, -0.7f}, {0.1f, -0.9f}, {3.2f, -0.6f}, {-4.3f, -3.2f},
                                       {-0.2f, -3.3f}, {4.2f, -3.1f}};
const Vec2 kPostoPartenza{-6.9f, -3.3f};
const Vec2 kPostoTraguardo{6.9f, -3.3f};
const Vec2 kSupporto{-7.0f, 2.35f};
const Vec2 kDimensioneRoccia{1.9f, 1.3f};

// The far shore along the top, and a few ripples on the water.
void Sfondo(Engine& e, Object& root) {
    Object* sfondo = OggettoMondo(e, &root, "Sfondo", {0, 0});
    Figura(*OggettoMondo(e, sfondo, "Riva", {0, 4.75f}), Ninja::Percorso("Riva"), {19.6f, 3.6f}, -10);
    const Vec2 onde[] = {{-6.3f, 0.4f}, {-2.9f, 3.0f},  {2.9f, 0.4f}, {6.6f, -0.9f}, {-1.7f, -2.0f},
                         {2.2f, -4.4f}, {-6.0f, -1.4f}, {6.4f, 2.2f}, {-3.0f, -4.5f}};
    for (const Vec2& p : onde)
        Figura(*OggettoMondo(e, sfondo, "Onda", p), Ninja::Percorso("Onda"), {1.3f, 0.32f}, -9);
}

Object* Roccia(Engine& e, Object* genitore, std::string nome, Vec2 p, const std::string& immagine,
               Vec2 dimensione) {
    Object* o = OggettoMondo(e, genitore, std::move(nome), p);
    Figura(*o, Ninja::Percorso(immagine), dimensione, 2);
    return o;
}

} // namespace

void GestoreNinja::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(120, 200, 226);
    Sfondo(e, root);

    Object* gioco = e.create_object("GestoreNinja", &root);
    auto* g = gioco->add<GestoreNinja>();
    g->audio = gioco->add<AudioSource>();

    // The ten stepping stones, out of sight until a trial's set-up shows them; their tap areas start off.
    Object* rocce = OggettoMondo(e, &root, "Rocce", {0, 0});
    rocce->add<Animation>()->add_clip_asset("Ninja/ComparsaRocce");
    g->animazioneRocce = rocce;
    for (int i = 0; i < ninja::kRocce; ++i) {
        Object* r = Roccia(e, rocce, "Roccia" + std::to_string(i), kPercorso[i],
                           "Risorsa " + std::to_string(ninja::kDimensione[static_cast<std::size_t>(i)]),
                           kDimensioneRoccia);
        r->transform().scale = {0, 0, 1};
        auto* c = r->add<Collider>();
        c->shape = Collider::Shape::Circle;
        c->radius = 0.85f;
        c->enabled = false;
        g->rocce[static_cast<std::size_t>(i)] = r;
    }
    Object* partenza = Roccia(e, &root, "RocciaPartenza", kPostoPartenza, "Partenza", {2.2f, 1.45f});
    partenza->add<Animation>()->add_clip_asset("Ninja/AnimazioneRocciaPartenza");
    g->rocce[kPartenza] = partenza;
    g->rocce[kTraguardo] = Roccia(e, &root, "RocciaTraguardo", kPostoTraguardo,
                                  std::string(ninja::kNomeTraguardo), {2.3f, 1.5f});
    g->ramen = OggettoMondo(e, &root, "Ramen", kPostoTraguardo + Vec2{0.05f, 0.75f});
    Figura(*g->ramen, Ninja::Percorso("Ramen"), {1.05f, 1.05f}, 4);
    g->ramen->set_active(false);
    g->rocciaSupporto = Roccia(e, &root, "RocciaSupporto", kSupporto, "Supporto", {1.5f, 1.25f});

    // The ninja waits on the stump; its trail comes from a child at its centre.
    g->scenaGioco = OggettoMondo(e, &root, "ScenaGioco", {0, 0});
    g->ninja = OggettoMondo(e, g->scenaGioco, "Ninja", ninja::PuntoAtterraggio(kSupporto));
    Figura(*g->ninja, Ninja::Percorso(Ninja::kInPiedi), {1.45f, 1.45f}, 6);
    auto* salto = g->ninja->add<AudioSource>();
    salto->clip = "Audio/Abilità strumentali/FunzioniEsecutive/MemoriaDiLavoro/Ninja/Salto";
    auto* figura = g->ninja->add<Ninja>();
    figura->gestore = g;
    auto* scia = OggettoMondo(e, g->ninja, "Scia", {0, 0})->add<Trail>();
    scia->time = 0.35f;
    scia->start_width = 0.5f;
    scia->start_color = {1, 1, 1, 0.7f};
    scia->end_color = {0.85f, 0.95f, 1, 0};
    scia->sorting_order = 5;

    esercizio_layout::CostruisciTelaioGioco(root, RectTransform::at({1, 1}, {-110, -110}, {150, 150}));
}

} // namespace nubio
