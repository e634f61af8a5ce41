// The scene "Battery": the sky, two drones each carrying a container of ten bolt slots (they fly in from
// above and away again), the battery mascot at the bottom with its verdict picture, the hint button, and
// the kit's overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/preverbale/battery/gestore_battery.h"
#include "games/preverbale/battery/regole_battery.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr const char* kCartella = "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/";
std::string Immagine(const std::string& nome) {
    return std::string(kCartella) + nome;
}

// The containers' places, their size, and where the ten slots lie in them (scattered, so that a count
// cannot be read off rows and columns).
constexpr float kXContenitore = 3.7f;
constexpr float kYContenitore = 0.1f;
const Vec2 kContenitore{4.4f, 3.3f};
const Vec2 kSlot[battery::kSlot] = {{-1.45f, 0.85f}, {-0.5f, 0.98f},  {0.42f, 0.8f},  {1.32f, 0.95f},
                                    {-1.0f, -0.08f}, {-0.04f, 0.05f}, {0.92f, -0.1f}, {-1.42f, -0.95f},
                                    {-0.3f, -0.98f}, {0.78f, -0.92f}};
constexpr float kFulmine = 0.72f;

Object* Contenitore(Engine& e, Object& volo, int k) {
    Object* c = OggettoMondo(e, &volo, "Batteria" + std::to_string(k), {0, 0});
    Figura(*c, Immagine("Contenitore"), kContenitore, 2);
    auto* area = c->add<Collider>();
    area->size = kContenitore;
    area->enabled = false;
    c->add<AreaTocco>();
    c->add<Animation>()->add_clip_asset("Battery/AnimazioneTocco");
    for (int s = 0; s < battery::kSlot; ++s) {
        Object* slot = OggettoMondo(e, c, "Slot" + std::to_string(s), kSlot[s]);
        Figura(*slot, Immagine("Fulmine"), {kFulmine, kFulmine}, 3);
        slot->set_active(false);
    }
    return c;
}

} // namespace

void GestoreBattery::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(150, 206, 244);
    Figura(*OggettoMondo(e, &root, "Cielo", {0, 0}), Immagine("Cielo"), {20, 12.5f}, -20);

    Object* gioco = e.create_object("GestoreBattery", &root);
    auto* g = gioco->add<GestoreBattery>();
    g->audio = gioco->add<AudioSource>();

    // The drones with their containers; the clip moves both flights.
    Object* droni = OggettoMondo(e, &root, "Droni", {0, 0});
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -kXContenitore : kXContenitore;
        Object* volo = OggettoMondo(e, droni, "Volo" + std::to_string(k), {x, kYContenitore});
        Object* drone = OggettoMondo(e, volo, "Drone", {0, kContenitore.y / 2 + 0.75f});
        Figura(*drone, Immagine("Drone"), {3.0f, 1.5f}, 4);
        g->Batteria[static_cast<std::size_t>(k)] = Contenitore(e, *volo, k);
    }
    g->animazioneDroni = droni->add<Animation>();
    g->animazioneDroni->add_clip_asset("Battery/AnimazioneDroni");

    // The hint button plays its own sound when used.
    Object* canvas = esercizio_layout::CostruisciTelaioGioco(root);
    canvas->find_child("Suggerimento")->add<AudioSource>()->clip =
        "Audio/AbilitaStrumentali/Calcolo/Suggerimento";
    // The mascot at the bottom, under the hint button and the popups: a glow, the verdict picture with its
    // charging clip, its own picture.
    Object* m = make_panel(*canvas, "mascotteBatteria", RectTransform::at({0.5f, 0}, {0, 150}, {520, 260}));
    make_image(*m, "Alone", RectTransform::at({0.5f, 0.5f}, {-90, 0}, {250, 250}), Immagine("Alone"),
               Color{1, 1, 1, 1})
        ->get<Image>()
        ->raycast_target = false;
    Object* verdetto = make_image(*m, "Verdetto", RectTransform::at({0.5f, 0.5f}, {140, 40}, {150, 150}), {},
                                  Color{1, 1, 1, 1});
    verdetto->get<Image>()->raycast_target = false;
    verdetto->get<Image>()->preserve_aspect = true;
    verdetto->add<Animation>()->add_clip_asset("Battery/AnimazioneCaricaBatteria");
    verdetto->transform().scale = {0, 0, 1};
    Object* mascotte = make_image(*m, "Mascotte", RectTransform::at({0.5f, 0.5f}, {-90, 0}, {230, 230}),
                                  std::string(battery::kMascotteRiposo), Color{1, 1, 1, 1});
    mascotte->get<Image>()->raycast_target = false;
    mascotte->get<Image>()->preserve_aspect = true;
    m->set_as_first_sibling();
    g->mascotteBatteria = m;
}

} // namespace nubio
