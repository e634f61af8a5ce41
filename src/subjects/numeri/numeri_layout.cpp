// The scene "Numeri": a classroom wall with the balance on its stand (the cup at (-2.03, 0.74) on the stand,
// the beam above it with its two ends and the weights hanging from them, each weight with its number), the
// three symbols ">", "<", "=" in their column on the right (their container at x = -4.5, so the column's
// x = 11 inside it stands in view), and the kit's hint button, overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "subjects/comune/simbolo_matematico.h"
#include "subjects/numeri/gestore_numeri.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr const char* kCartella = "Immagini/DisciplineScolastiche/Matematica/Numeri/";
constexpr const char* kClip = "Numeri/";

std::string Immagine(const std::string& nome) {
    return kCartella + nome;
}

// Where the beam turns: above the cup, on the stand.
constexpr float kPernoY = 2.55f;
// Half the beam's length: where its ends hang their weights.
constexpr float kBraccio = 4.3f;
// The container's place: its column (x = 11 inside it) stands at x = 6.5.
constexpr float kXContenitore = -4.5f;
// The symbols' heights in their column, in the container's order ">", "<", "=".
constexpr float kAltezze[] = {2.4f, 0.2f, -2.0f};

Object* Estremo(Engine& e, Object& asta, const char* nome, float x, WorldText*& etichetta) {
    Object* estremo = OggettoMondo(e, &asta, nome, {x, 0});
    // The first child: the weight with its hook and cord, hanging below the end.
    Object* peso = OggettoMondo(e, estremo, "Peso", {0, -1.55f});
    Figura(*peso, Immagine("Peso"), {2.9f, 3.1f}, 3);
    Object* numero = OggettoMondo(e, peso, "Numero", {0, -0.62f});
    auto* t = numero->add<WorldText>();
    t->font_size = 0.62f;
    t->bold = true;
    t->color = Color::rgb255(255, 255, 255);
    t->sorting_order = 4;
    etichetta = t;
    return estremo;
}

Object* PezzoSimbolo(Engine& e, Object& contenitore, const char* segno, const char* figura, float y,
                     Object* gioco) {
    Object* o = OggettoMondo(e, &contenitore, segno, {GestoreNumeri::kXColonna, y});
    o->add<SortingGroup>()->sorting_order = SimboloMatematico::kOrdineCasa;
    auto* c = o->add<Collider>();
    c->shape = Collider::Shape::Circle;
    c->radius = 0.8f;
    c->enabled = false;
    auto* scia = o->add<Trail>();
    scia->time = 0.3f;
    scia->start_width = 0.55f;
    scia->start_color = {1, 0.85f, 0.35f, 0.6f};
    scia->end_color = {1, 0.9f, 0.5f, 0};
    scia->enabled = false;
    // The first child: the picture that takes the verdict colour.
    Object* immagine = OggettoMondo(e, o, "Immagine", {0, 0});
    Sprite* s = Figura(*immagine, Immagine(figura), {1.55f, 1.55f}, 1);
    s->color = GestoreNumeri::kNormale;
    immagine->transform().scale = {0, 0, 1};
    auto* a = o->add<Animation>();
    a->add_clip_asset(std::string(kClip) + "AnimazioneSimbolo");
    auto* simbolo = o->add<SimboloMatematico>();
    simbolo->gestore = gioco;
    return o;
}

} // namespace

void GestoreNumeri::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(236, 228, 206);
    Object* sfondo = OggettoMondo(e, &root, "Sfondo", {0, 0});
    Figura(*sfondo, Immagine("Sfondo"), {17.8f, 10.0f}, -10);

    Object* gioco = e.create_object("GestoreNumeri", &root);
    auto* g = gioco->add<GestoreNumeri>();
    g->audio = gioco->add<AudioSource>();

    // The stand with the cup, under the beam.
    Object* base = OggettoMondo(e, &root, "Supporto", {SimboloMatematico::kCentroCerchio.x, -0.85f});
    Figura(*base, Immagine("Supporto"), {3.6f, 7.2f}, 0);
    Object* cerchio = OggettoMondo(e, &root, "Cerchio", SimboloMatematico::kCentroCerchio);
    Figura(*cerchio, Immagine("Cerchio"), {1.9f, 1.9f}, 1);

    // The balance: its object carries the tilt clips; the beam is its child.
    Object* bilancia = OggettoMondo(e, &root, "Bilancia", {SimboloMatematico::kCentroCerchio.x, kPernoY});
    auto* clip = bilancia->add<Animation>();
    clip->add_clip_asset(std::string(kClip) + "AnimazioneBilanciaPromptSx");
    clip->add_clip_asset(std::string(kClip) + "AnimazioneBilanciaPromptDx");
    Object* asta = OggettoMondo(e, bilancia, "astaBilancia", {0, 0});
    Figura(*asta, Immagine("Asta"), {9.9f, 0.9f}, 2);
    Estremo(e, *asta, "Sinistra", -kBraccio, g->numeroPesetti[0]);
    Estremo(e, *asta, "Destra", kBraccio, g->numeroPesetti[1]);
    Object* perno = OggettoMondo(e, bilancia, "Perno", {0, 0});
    Figura(*perno, Immagine("Perno"), {0.7f, 0.7f}, 3);
    g->astaBilancia = asta;

    // The symbols, in the container's order ">", "<", "=".
    Object* contenitore = OggettoMondo(e, &root, "simboliMatematici", {kXContenitore, 0});
    contenitore->add<Animation>()->add_clip_asset(std::string(kClip) + std::string(kClipSimboli));
    PezzoSimbolo(e, *contenitore, ">", "SimboloMaggiore", kAltezze[0], gioco);
    PezzoSimbolo(e, *contenitore, "<", "SimboloMinore", kAltezze[1], gioco);
    PezzoSimbolo(e, *contenitore, "=", "SimboloUguale", kAltezze[2], gioco);
    contenitore->set_active(false);
    g->simboliMatematici = contenitore;

    esercizio_layout::CostruisciTelaioGioco(root, RectTransform::at({1, 1}, {-100, -100}, {150, 150}));
}

} // namespace nubio
