// The scene "Token": the playroom wall, the child's board on the left and the model's on the right (25 cells
// each, row 0 at the bottom, every cell a token shown or hidden), the console between them with the insert
// and the confirm buttons under the roller shutter, the hint button, and the kit's overlay, retry popup and
// loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/counting/token/gestore_token.h"
#include "games/counting/token/regole_token.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr const char* kCartella = "Immagini/Abilità strumentali/Counting/Token/";
std::string Immagine(const std::string& nome) {
    return std::string(kCartella) + nome;
}

// The boards' centres and size; the holes of the board's picture lie on a pitch of 104 of its 560 pixels,
// the first column's at 72 and the top row's at 68 pixels from its corner.
const Vec2 kBambino{-4.6f, 1.0f};
const Vec2 kModello{4.6f, 1.0f};
constexpr float kLatoTavola = 5.3f;
constexpr float kPixel = kLatoTavola / 560;
constexpr float kLatoGettone = 0.9f;
// The console, its window (where the shutter sits) and the two buttons in it.
const Vec2 kConsole{0, -3.45f};
const Vec2 kFinestra{0, -3.4f};
const Vec2 kInserisci{-1.1f, -3.4f};
const Vec2 kConferma{1.1f, -3.4f};
constexpr float kLatoPulsante = 1.45f;

// A board with its 25 cells, row by row from the bottom, each a hidden token on its hole.
Object* Griglia(Engine& e, Object& root, const char* nome, Vec2 centro) {
    Object* g = OggettoMondo(e, &root, nome, centro);
    Figura(*g, Immagine("Tavola"), {kLatoTavola, kLatoTavola}, 0);
    for (int c = 0; c < token::kCelle; ++c) {
        const int riga = c / token::kColonne; // 0 at the bottom
        const int colonna = c % token::kColonne;
        const float x = (72 + 104 * static_cast<float>(colonna) - 280) * kPixel;
        const float y = (280 - (68 + 104 * static_cast<float>(4 - riga))) * kPixel;
        Object* cella = OggettoMondo(e, g, "Cella" + std::to_string(c), {x, y});
        Figura(*cella, Immagine("Gettone"), {kLatoGettone, kLatoGettone}, 2);
        cella->set_active(false);
    }
    return g;
}

AreaTocco* Bottone(Engine& e, Object& root, const char* nome, const char* immagine, Vec2 p) {
    Object* b = OggettoMondo(e, &root, nome, p);
    Figura(*b, Immagine(immagine), {kLatoPulsante, kLatoPulsante}, 3);
    auto* c = b->add<Collider>();
    c->shape = Collider::Shape::Circle;
    c->radius = kLatoPulsante / 2 - 0.02f;
    b->add<Animation>()->add_clip_asset("Token/ClickPulsante");
    b->add<AudioSource>()->clip = "Audio/Abilità strumentali/Counting/Token/Click";
    return b->add<AreaTocco>();
}

} // namespace

void GestoreToken::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(255, 240, 214);
    Figura(*OggettoMondo(e, &root, "Parete", {0, 0}), Immagine("Parete"), {18.4f, 12.4f}, -20);

    Object* gioco = e.create_object("GestoreToken", &root);
    auto* g = gioco->add<GestoreToken>();
    g->audio = gioco->add<AudioSource>();

    g->grigliaSx = Griglia(e, root, "grigliaSx", kBambino);
    g->grigliaDx = Griglia(e, root, "grigliaDx", kModello);

    Figura(*OggettoMondo(e, &root, "Console", kConsole), Immagine("Console"), {4.6f, 2.12f}, 1);
    g->Pulsante[0] = Bottone(e, root, "Inserisci", "Inserisci", kInserisci);
    g->Pulsante[1] = Bottone(e, root, "Conferma", "Conferma", kConferma);
    // The shutter sits on the window; its clip rolls it up into the window's top and back down.
    Object* finestra = OggettoMondo(e, &root, "Finestra", kFinestra);
    Object* tapparella = OggettoMondo(e, finestra, "sportello", {0, 0});
    Figura(*tapparella, Immagine("Sportello"), {4.24f, 1.68f}, 5);
    g->sportello = tapparella->add<Animation>();
    g->sportello->add_clip_asset("Token/MovimentoSportello");

    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
