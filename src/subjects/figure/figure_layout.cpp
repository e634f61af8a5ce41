// The scene "RiconosciLeFigure": a green felt table with the three boards (3 x 3, 4 x 4 and 5 x 5 slots,
// every slot within y 4.0, only the level's board shown), the three strikers in a row at the bottom (each a
// picture with its label group and label, a circular pressable area, its pick-up and strike sounds and its
// strike clip), and the kit's hint button, overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "subjects/figure/cassino.h"
#include "subjects/figure/gestore_riconosci_le_figure.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

std::string Percorso(const std::string& nome) {
    return std::string(GestoreRiconosciLeFigure::kCartella) + nome;
}

// A board of lato x lato slots: their pitch and size, the grid centred at x = 0 with its top edge at y 3.95.
struct Griglia {
    int lato;
    float passo;
    float dimensione;
};
constexpr Griglia kGriglie[] = {{3, 2.0f, 1.7f}, {4, 1.6f, 1.38f}, {5, 1.28f, 1.12f}};
constexpr float kBordoAlto = 3.95f;
// The strikers' homes (the label is at the striker's own height).
constexpr float kYCassini = -3.72f;
constexpr float kXCassini[] = {-5.2f, 0, 5.2f};

Object* CostruisciTabellone(Engine& e, Object& root, int livello) {
    const Griglia g = kGriglie[livello];
    const int n = g.lato * g.lato;
    const float lato = g.passo * static_cast<float>(g.lato);
    const float cy = kBordoAlto - g.dimensione / 2 - g.passo * static_cast<float>(g.lato - 1) / 2;
    Object* t = OggettoMondo(e, &root, "Livello" + std::to_string(livello), {0, cy});
    // The wooden board behind the slots is the board's own picture: its children are only its slots.
    Figura(*t, Percorso("Tabellone" + std::to_string(n)), {lato + 0.3f, lato + 0.3f}, -2);
    for (int r = 0; r < g.lato; ++r)
        for (int c = 0; c < g.lato; ++c) {
            const float x = (static_cast<float>(c) - static_cast<float>(g.lato - 1) / 2) * g.passo;
            const float y = (static_cast<float>(g.lato - 1) / 2 - static_cast<float>(r)) * g.passo;
            Object* slot = OggettoMondo(e, t, "Casella" + std::to_string(r * g.lato + c), {x, y});
            Figura(*slot, "", {g.dimensione, g.dimensione}, 1);
            slot->add<Animation>()->add_clip_asset("RiconosciLeFigure/Figura");
            slot->transform().scale = {0, 0, 1};
        }
    t->set_active(false);
    return t;
}

Cassino* Striker(Engine& e, Object& root, int i, GestoreRiconosciLeFigure& g, AudioSource* colpo) {
    Object* o = OggettoMondo(e, &root, "Cassino" + std::to_string(i + 1), {kXCassini[i], kYCassini});
    auto* c = o->add<Collider>();
    c->shape = Collider::Shape::Circle;
    c->radius = 0.95f;
    auto* presa = o->add<AudioSource>();
    presa->clip = "Audio/DisciplineScolastiche/Geometria/Presa";
    // First child: the picture; its first child the label group with the label.
    Object* immagine = OggettoMondo(e, o, "Immagine", {0, 0});
    Sprite* s = Figura(*immagine, Percorso("Cassino"), {3.4f, 1.36f}, Cassino::kOrdineCasa);
    Object* gruppo = OggettoMondo(e, immagine, "Etichetta", {0, -0.12f});
    auto* sg = gruppo->add<SortingGroup>();
    sg->sorting_order = Cassino::kOrdineCasa + 1;
    Object* testo = OggettoMondo(e, gruppo, "Testo", {0, 0});
    auto* t = testo->add<WorldText>();
    t->font_size = 0.42f;
    t->bold = true;
    t->color = Color::rgb255(30, 44, 70);
    t->sorting_order = 1;
    auto* a = o->add<Animation>();
    a->add_clip_asset("RiconosciLeFigure/Colpo");
    auto* k = o->add<Cassino>();
    k->gestore = &g;
    k->immagine = s;
    k->etichetta = sg;
    k->cassino = colpo;
    g.etichette[static_cast<std::size_t>(i)] = t;
    return k;
}

} // namespace

void GestoreRiconosciLeFigure::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(58, 120, 84);
    Object* sfondo = OggettoMondo(e, &root, "Sfondo", {0, 0});
    Figura(*sfondo, Percorso("Sfondo"), {17.8f, 10.0f}, -10);

    Object* gioco = e.create_object("GestoreRiconosciLeFigure", &root);
    auto* g = gioco->add<GestoreRiconosciLeFigure>();
    g->audio = gioco->add<AudioSource>();
    auto* colpo = gioco->add<AudioSource>();
    colpo->clip = "Audio/DisciplineScolastiche/Geometria/Colpo";
    for (int l = 0; l < 3; ++l)
        g->livelli[static_cast<std::size_t>(l)] = CostruisciTabellone(e, root, l);
    for (int i = 0; i < 3; ++i)
        g->cassini[static_cast<std::size_t>(i)] = Striker(e, root, i, *g, colpo);

    esercizio_layout::CostruisciTelaioGioco(root, RectTransform::at({1, 1}, {-100, -100}, {150, 150}));
}

} // namespace nubio
