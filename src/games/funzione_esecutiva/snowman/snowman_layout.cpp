// The scene "Snowman": a bookcase with the four shelf sets (one shown per level), the toy box on the right
// with its open lid and sound, the hint button, and the kit's overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/attenzione_layout.h"
#include "games/funzione_esecutiva/snowman/gestore_snowman.h"
#include "games/funzione_esecutiva/snowman/regole_snowman.h"
#include "games/funzione_esecutiva/snowman/robot.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using attenzione::Immagine;
using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

// The box at its place; the glide point (7.08, -1.9) lies in its opening.
Object* Scatola(Engine& e, Object& root) {
    const Vec2 dimensione{2.6f, 2.34f};
    Object* box = OggettoMondo(e, &root, "Scatola", {7.0f, -2.5f});
    Figura(*box, Immagine("Snowman/Scatola"), dimensione, 1);
    auto* suono = box->add<AudioSource>();
    suono->clip = "Audio/Abilità strumentali/FunzioniEsecutive/Attenzione/Snowman/Coperchio";
    // First child: the open lid, behind the box and its snowman; hidden until a snowman is dragged.
    Object* aperto = OggettoMondo(e, box, "CoperchioAperto", {0, 0});
    Figura(*aperto, Immagine("Snowman/ScatolaAperta"), dimensione, 0);
    aperto->set_active(false);
    Object* fronte = OggettoMondo(e, box, "Fronte", {0, 0});
    Figura(*fronte, Immagine("Snowman/ScatolaFronte"), dimensione, 3);
    return box;
}

Object* Pupazzo(Engine& e, Object& scaffale, int i, Vec2 casa, Vec2 dimensione, GestoreSnowman* g,
                Object* box) {
    Object* o = OggettoMondo(e, &scaffale, "Pupazzo" + std::to_string(i), casa);
    o->transform().scale = {GestoreSnowman::kScalaFigura, GestoreSnowman::kScalaFigura, 1};
    Figura(*o, snowman::Aspetto(0), dimensione, Robot::kOrdineCasa);
    auto* c = o->add<Collider>();
    c->size = {dimensione.x * 0.8f, dimensione.y * 0.95f};
    c->enabled = false;
    auto* scia = o->add<Trail>();
    scia->time = 0.3f;
    scia->start_width = dimensione.x * 0.16f;
    scia->start_color = {0.45f, 0.7f, 1, 0.55f};
    scia->end_color = {0.55f, 0.78f, 1, 0};
    scia->enabled = false;
    auto* a = o->add<Animation>();
    a->add_clip_asset("Snowman/Apparizione");
    a->add_clip_asset("Snowman/AnimazioneConContenitore");
    a->add_clip_asset("Snowman/AnimazioneErrore");
    auto* r = o->add<Robot>();
    r->gestore = g;
    r->coperchio = box;
    // The arrow over the held snowman.
    r->freccia =
        attenzione::Freccia(e, *o, dimensione.y / 2 + 0.35f, {0.45f, 0.52f}, Robot::kOrdineTrascinato + 1);
    return o;
}

} // namespace

void GestoreSnowman::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(206, 228, 246);
    Object* mobile = OggettoMondo(e, &root, "Mobile", {-1.8f, -0.05f});
    Figura(*mobile, Immagine("Snowman/Scaffale"), {13.6f, 9.75f}, -10);

    Object* gioco = e.create_object("GestoreSnowman", &root);
    auto* g = gioco->add<GestoreSnowman>();
    g->audio = gioco->add<AudioSource>();
    g->coperchio = Scatola(e, root);
    for (int l = 0; l < 4; ++l) {
        Object* assi = OggettoMondo(e, &root, "Mensole" + std::to_string(l), {0, 0});
        for (float y : snowman::AltezzeRighe(l)) {
            Object* asse = OggettoMondo(e, assi, "Mensola", {-1.8f, y});
            Figura(*asse, Immagine("Snowman/Mensola"), {13.2f, 0.3f}, -5);
        }
        // Shown with their level when the game starts.
        assi->set_active(false);
        g->mensole[static_cast<std::size_t>(l)] = assi;
        Object* scaffale = OggettoMondo(e, &root, "Scaffale" + std::to_string(l), {0, 0});
        const std::vector<Vec2> case_ = snowman::Posizioni(l);
        for (std::size_t i = 0; i < case_.size(); ++i)
            Pupazzo(e, *scaffale, static_cast<int>(i), case_[i], snowman::DimensioneFigura(l), g,
                    g->coperchio);
        scaffale->set_active(false);
        g->step[static_cast<std::size_t>(l)] = scaffale;
    }

    esercizio_layout::CostruisciTelaioGioco(root, RectTransform::at({1, 1}, {-110, -110}, {150, 150}));
}

} // namespace nubio
