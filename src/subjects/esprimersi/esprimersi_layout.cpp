// The scene of lines and colours: the name line at the top, two picture cards side by side (each a press
// area with its kind's picture as child 0), under each its hint label, the five empty squares of the chain at
// the bottom with the padlock at their end (its body, the bar as its second child, the shackle), and the
// kit's hint button, overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/widgets/disegno.h"
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr const char* kCartella = "Immagini/DisciplineScolastiche/Arte/EsprimersiEComunicare/";
constexpr const char* kClip = "EsprimersiEComunicare/";

// World units (the camera shows 10 high, 108 reference pixels a unit): the cards' centres and sizes, the
// squares' row, the padlock.
constexpr float kBottoneX = 3.6f;
constexpr float kBottoneY = 0.75f;
const Vec2 kCarta{5.2f, 4.07f};
const Vec2 kFiguraCarta{4.4f, 3.3f};
constexpr float kQuadratiY = -3.55f;
constexpr float kPassoQuadrati = 2.3f;
constexpr float kLatoQuadrato = 1.9f;
const Vec2 kFiguraQuadrato{1.6f, 1.2f};
const Vec2 kCatenaccio{7.35f, -3.3f};
// Drawing orders: card, its picture; square, its picture; shackle, body, bar.
constexpr int kOrdineCarta = 2;
constexpr int kOrdineQuadrato = 2;

const Color kFondo = Color::rgb255(255, 244, 226);
const Color kOro = Color{0.98f, 0.78f, 0.24f, 1};
const Color kArancio = Color::rgb255(255, 146, 3);

void Clips(Object& o, std::initializer_list<std::string_view> nomi) {
    auto* a = o.add<Animation>();
    for (std::string_view n : nomi)
        a->add_clip_asset(std::string(kClip) + std::string(n));
}

} // namespace

void GestoreEsprimersiEComunicare::Costruisci(Engine& e, Object& root) {
    using G = GestoreEsprimersiEComunicare;
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = kFondo;
    Object* oggetto = e.create_object("EsprimersiEComunicare", &root);
    auto* g = oggetto->add<GestoreEsprimersiEComunicare>();
    g->audio = oggetto->add<AudioSource>();

    // The two cards, out of sight (no size) until the first trial brings them into view.
    for (int i = 0; i < 2; ++i) {
        Object* b = OggettoMondo(e, &root, "Bottone" + std::to_string(i),
                                 {(i == 0 ? -1.0f : 1.0f) * kBottoneX, kBottoneY});
        Figura(*b, std::string(kCartella) + "Bottone", kCarta, kOrdineCarta);
        Object* f = OggettoMondo(e, b, "Immagine", {0, 0});
        Figura(*f, "", kFiguraCarta, kOrdineCarta + 1)->color = Color{1, 1, 1, 0};
        auto* c = b->add<Collider>();
        c->size = kCarta;
        c->enabled = false;
        g->aree[static_cast<std::size_t>(i)] = b->add<AreaTocco>();
        Clips(*b, {G::kClipApparizioneButton, G::kClipLoopButton, G::kClipClickButton});
        b->add<AudioSource>()->clip = "Audio/Bottone";
        b->transform().scale = {0, 0, 1};
        g->bottoni[static_cast<std::size_t>(i)] = b;
    }

    // The chain of five squares, each with the picture its pick puts in it.
    Object* catena = OggettoMondo(e, &root, "quadratiVuoti", {0, kQuadratiY});
    for (int k = 0; k < 5; ++k) {
        Object* q = OggettoMondo(e, catena, "Quadrato" + std::to_string(k),
                                 {(static_cast<float>(k) - 2) * kPassoQuadrati, 0});
        Figura(*q, std::string(kCartella) + "Quadrato", {kLatoQuadrato, kLatoQuadrato}, kOrdineQuadrato);
        Object* f = OggettoMondo(e, q, "Immagine", {0, 0});
        Figura(*f, "", kFiguraQuadrato, kOrdineQuadrato + 1)->color = Color{1, 1, 1, 0};
        Clips(*q, {G::kClipApparizioneQuadrato, G::kClipClickQuadrato});
        q->transform().scale = {0, 0, 1};
        g->quadratiVuoti[static_cast<std::size_t>(k)] = q;
    }

    // The padlock: its body (child 0), its bar (child 1, scaled as the chain goes on), its shackle.
    Object* lucchetto = OggettoMondo(e, &root, "Catenaccio", kCatenaccio);
    Object* corpo = OggettoMondo(e, lucchetto, "Corpo", {0, 0});
    Figura(*corpo, std::string(kCartella) + "Catenaccio", {1.5f, 1.25f}, 5)->color = kOro;
    Object* barra = OggettoMondo(e, lucchetto, "Barra", {0, -1.05f});
    Figura(*barra, std::string(kCartella) + "Barra", {3.2f, 3.0f}, 5)->color = kArancio;
    barra->transform().scale = {0.5f, 0.1f, 0};
    Object* arco = OggettoMondo(e, lucchetto, "Arco", {0, 0.55f});
    Figura(*arco, std::string(kCartella) + "Arco", {1.05f, 1.05f}, 4);
    Clips(*lucchetto, {G::kClipCorretta, G::kClipErrata});
    g->Catenaccio = lucchetto;

    Object* canvas = esercizio_layout::CostruisciTelaioGioco(root);
    Object* scena = make_panel(*canvas, "Scena", RectTransform::stretch());
    scena->set_as_first_sibling();
    // The name line on a dark band at the top.
    Object* banda = disegno::Carta(*scena, "BandaNome", RectTransform::at({0.5f, 1}, {0, -100}, {1100, 136}),
                                   Color{0.07f, 0.2f, 0.36f, 0.95f}, 40);
    banda->get<Image>()->raycast_target = false;
    g->display = disegno::Testo(*banda, "display", RectTransform::stretch(), "", 68, TextAlign::Center,
                                disegno::kBianco, true);
    banda->set_active(false);
    // The hint labels under the cards, out of sight until the hint is asked for.
    for (int i = 0; i < 2; ++i) {
        const float x = 960 + (i == 0 ? -1.0f : 1.0f) * kBottoneX * 108;
        Object* l = disegno::Carta(*scena, "EtichettaPrompt" + std::to_string(i),
                                   RectTransform::at({0, 0}, {x, 332}, {440, 76}), kArancio, 38);
        l->get<Image>()->raycast_target = false;
        disegno::Testo(*l, "Text", RectTransform::stretch(), "", 46, TextAlign::Center, disegno::kBianco,
                       true);
        auto* a = l->add<Animation>();
        a->add_clip_asset(std::string(kClip) + std::string(G::kClipPrompt));
        l->set_active(false);
        g->etichettePrompt[static_cast<std::size_t>(i)] = l;
    }
}

} // namespace nubio
