// The scene "Balloons": the sky, the child's 25 balloon slots on the left and the model's on the right,
// each on a light panel, the pump in the middle with its handle, its balloon and the arrow over it, the
// green confirm button, the hint button, and the kit's overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/counting/balloons/gestore_balloons.h"
#include "games/counting/balloons/regole_balloons.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr const char* kCartella = "Immagini/Abilità strumentali/Counting/Balloons/";
std::string Immagine(const std::string& nome) {
    return std::string(kCartella) + nome;
}

// The two sides' centres, the slots' pitch and the balloons' size.
const Vec2 kBambino{-4.6f, 0.75f};
const Vec2 kModello{4.6f, 0.75f};
constexpr float kPassoX = 1.06f;
constexpr float kPassoY = 1.08f;
constexpr float kLatoPalloncino = 1.15f;
// The balloon's body lies up and to the left in its picture (its string hangs to the right): the slots
// move the other way, so the balloons sit in the middle of their panel.
const Vec2 kCorrezione{0.1f, -0.12f};
// The pump, its balloon at the end of the hose, the arrow over the handle and the confirm button.
const Vec2 kPosizionePompa{0, -3.05f};
const Vec2 kPalloncinoPompa{-0.77f, 0.55f};
const Vec2 kFreccia{0, -0.95f};
const Vec2 kConferma{2.9f, -3.45f};

// One side's 25 slots, row by row from the top; each balloon has its colour and its two clips.
Object* Lato(Engine& e, Object& root, const char* nome, Vec2 centro, bool modello) {
    Object* pannello =
        OggettoMondo(e, &root, std::string("Pannello") + (modello ? "Modello" : "Bambino"), centro);
    Figura(*pannello, Immagine("Pannello"), {5.7f, 5.9f}, -10);
    Object* lato = OggettoMondo(e, &root, nome, centro);
    for (int i = 0; i < balloons::kSlot; ++i) {
        const int riga = i / 5;
        const int colonna = i % 5;
        Object* b = OggettoMondo(e, lato, "Palloncino" + std::to_string(i + 1),
                                 kCorrezione + Vec2{(static_cast<float>(colonna) - 2) * kPassoX,
                                                    (2 - static_cast<float>(riga)) * kPassoY});
        Figura(*b, Immagine("Palloncino" + std::string(balloons::ColoreDi(i))),
               {kLatoPalloncino, kLatoPalloncino}, 2);
        auto* a = b->add<Animation>();
        a->add_clip_asset("Balloons/Palloncino");
        a->add_clip_asset("Balloons/Gonfiaggio");
        if (modello)
            b->transform().scale = {0, 0, 1};
        b->set_active(false);
    }
    return lato;
}

} // namespace

void GestoreBalloons::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(150, 205, 248);
    Figura(*OggettoMondo(e, &root, "Cielo", {0, 0}), Immagine("Cielo"), {18.4f, 12.4f}, -20);

    Object* gioco = e.create_object("GestoreBalloons", &root);
    auto* g = gioco->add<GestoreBalloons>();
    g->audio = gioco->add<AudioSource>();

    g->pallonciniDaGonfiare = Lato(e, root, "pallonciniDaGonfiare", kBambino, false);
    g->palloncini = Lato(e, root, "palloncini", kModello, true);

    // The pump: child 0 the tap area with the barrel and its handle, child 1 the balloon it fills.
    Object* pompa = OggettoMondo(e, &root, "Pompa", kPosizionePompa);
    Object* area = OggettoMondo(e, pompa, "airpump", {0, 0});
    Figura(*area, Immagine("Pompa"), {1.6f, 2.215f}, 4);
    Object* maniglia = OggettoMondo(e, area, "Maniglia", {0, 0.95f});
    Figura(*maniglia, Immagine("Maniglia"), {1.25f, 1.25f}, 3);
    auto* c = area->add<Collider>();
    c->size = {1.7f, 2.6f};
    c->offset = {0, 0.2f};
    area->add<Animation>()->add_clip_asset("Balloons/Pompa");
    area->add<AudioSource>()->clip = "Audio/Abilità strumentali/Counting/Balloons/Pompa";
    g->airpump = area->add<AreaTocco>();
    g->airpump->Abilita(false);
    Object* gonfia = OggettoMondo(e, pompa, "PalloncinoPompa", kPalloncinoPompa);
    Figura(*gonfia, Immagine("PalloncinoRosso"), {kLatoPalloncino, kLatoPalloncino}, 5);
    gonfia->add<Animation>()->add_clip_asset("Balloons/GonfiaggioPompa");
    gonfia->transform().scale = {0, 0, 1};

    g->freccia = OggettoMondo(e, &root, "freccia", kFreccia);
    Object* punta = OggettoMondo(e, g->freccia, "Punta", {0, 0});
    Figura(*punta, Immagine("Freccia"), {0.55f, 0.69f}, 6);
    auto* bob = g->freccia->add<Animation>();
    bob->add_clip_asset("Balloons/Freccia");
    bob->play_automatically = true;
    g->freccia->set_active(false);

    Object* bottone = OggettoMondo(e, &root, "conferma", kConferma);
    Figura(*bottone, Immagine("Conferma"), {1.5f, 1.5f}, 4);
    bottone->add<Collider>()->size = {1.5f, 1.5f};
    bottone->add<Animation>()->add_clip_asset("Balloons/ApparizionePulsanteConferma");
    bottone->transform().scale = {0, 0, 1};
    g->conferma = bottone->add<AreaTocco>();

    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
