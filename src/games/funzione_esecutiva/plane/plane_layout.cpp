// The scene "Plane": a sky over a meadow, the plane that flies past with its banner on a rope, the eight
// houses (each a coloured part under its details), the hot-air balloon with its number, the hint button, and
// the kit's overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "games/funzione_esecutiva/plane/gestore_plane.h"
#include "games/funzione_esecutiva/plane/regole_plane.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr const char* kCartella = "Immagini/Abilità strumentali/FunzioniEsecutive/MemoriaDiLavoro/Plane/";
std::string Immagine(const std::string& nome) {
    return std::string(kCartella) + nome;
}

// A house's picture (its coloured part and its details are drawn the same size, one over the other).
const Vec2 kDimensioneCasa{1.9f, 1.9f};
// The height the plane flies at.
constexpr float kQuota = 2.1f;

// The meadow (a flat piece below its rolling edge), the sun and the clouds.
void Paesaggio(Engine& e, Object& root) {
    Object* p = OggettoMondo(e, &root, "Paesaggio", {0, 0});
    Figura(*OggettoMondo(e, p, "Prato", {0, -3.9f}), "", {19.8f, 5.4f}, -10)->color =
        Color::rgb255(186, 216, 160);
    Figura(*OggettoMondo(e, p, "BordoPrato", {0, -0.62f}), Immagine("Prato"), {19.8f, 1.42f}, -9);
    Figura(*OggettoMondo(e, p, "Sole", {-7.6f, 4.0f}), Immagine("Sole"), {1.5f, 1.5f}, -8);
    const Vec2 nuvole[] = {{-4.6f, 3.7f}, {3.4f, 4.2f}, {6.9f, 2.9f}, {-1.2f, 4.4f}};
    const float scale[] = {1.0f, 1.2f, 0.85f, 0.7f};
    for (int i = 0; i < 4; ++i)
        Figura(*OggettoMondo(e, p, "Nuvola", nuvole[i]), Immagine("Nuvola"), Vec2{2.2f, 1.5f} * scale[i], -8);
}

// The plane, off screen on the left, with its banner (first child) on a rope behind it.
Object* Aereo(Engine& e, Object& root) {
    Object* a = OggettoMondo(e, &root, "Aereo", {-12.5f, kQuota});
    Figura(*a, Immagine("Aereo"), {2.5f, 1.96f}, 5);
    auto* suono = a->add<AudioSource>();
    suono->clip = "Audio/Abilità strumentali/FunzioniEsecutive/MemoriaDiLavoro/Plane/Aereo";
    a->add<Animation>()->add_clip_asset("Plane/Aereo");
    Object* striscione = OggettoMondo(e, a, "Striscione", {-2.95f, -0.12f});
    Figura(*striscione, Immagine("Striscione"), {2.7f, 1.0f}, 4);
    auto* corda = OggettoMondo(e, a, "Corda", {0, 0})->add<Line>();
    corda->world_space = false;
    corda->points = {{-1.62f, 0.3f, 0}, {-0.95f, 0.02f, 0}, {-1.62f, -0.5f, 0}};
    corda->start_width = corda->end_width = 0.035f;
    corda->start_color = corda->end_color = Color::rgb255(70, 70, 80);
    corda->sorting_order = 4;
    return a;
}

Object* CostruisciCasa(Engine& e, Object& case_, int i) {
    Object* c = OggettoMondo(e, &case_, "Casa" + std::to_string(i), {0, 0});
    Figura(*c, Immagine("Casa"), kDimensioneCasa, 4);
    auto* area = c->add<Collider>();
    area->size = {kDimensioneCasa.x * 0.86f, kDimensioneCasa.y * 0.88f};
    area->enabled = false;
    auto* a = c->add<Animation>();
    a->add_clip_asset("Plane/ApparizioneCasa");
    a->add_clip_asset("Plane/ClickCasa");
    Figura(*OggettoMondo(e, c, "Colore", {0, 0}), Immagine("CasaColore"), kDimensioneCasa, 3);
    c->set_active(false);
    return c;
}

// The balloon, waiting above the scene; its first child is its number.
Object* Mongolfiera(Engine& e, Object& root) {
    Object* m = OggettoMondo(e, &root, "Mongolfiera", plane::kMongolfieraSu);
    Figura(*m, Immagine("Mongolfiera"), {2.0f, 2.5f}, 6);
    Object* numero = OggettoMondo(e, m, "Numero", {0, 0.38f});
    auto* t = numero->add<WorldText>();
    t->font_size = 0.9f;
    t->bold = true;
    t->color = Color::rgb255(40, 36, 44);
    t->sorting_order = 7;
    return m;
}

} // namespace

void GestorePlane::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(206, 234, 250);
    Paesaggio(e, root);

    Object* gioco = e.create_object("GestorePlane", &root);
    auto* g = gioco->add<GestorePlane>();
    g->audio = gioco->add<AudioSource>();
    g->bottoni[0] = Aereo(e, root);
    Object* case_ = OggettoMondo(e, &root, "Case", {0, 0});
    for (int i = 1; i <= plane::kCase; ++i)
        g->bottoni[static_cast<std::size_t>(i)] = CostruisciCasa(e, *case_, i);
    g->mongolfiera = Mongolfiera(e, root);

    esercizio_layout::CostruisciTelaioGioco(root, RectTransform::at({1, 1}, {-110, -110}, {150, 150}));
}

} // namespace nubio
