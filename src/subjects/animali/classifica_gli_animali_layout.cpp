// The scene of the animal classification: a meadow, the magician on the left with his magic sound, the
// two boxes with their labels (`testo1` left, `testo2` right), the hint cloud (its icon child 0, its small
// bubbles child 1), the animal piece at (0, 1) with its collider, trail, sound and clips, and the kit's
// interface over the world.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "subjects/animali/animale.h"
#include "subjects/animali/gestore_classifica_gli_animali.h"

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;
using G = GestoreClassificaGliAnimali;
const Color kBlu = Color::rgb255(18, 53, 91);

// Returns the text component so that the caller can fill it; the box labels are left without words
// here because Inizia writes them from the chosen classification.
WorldText* TestoMondo(Object& o, float dimensione, Color colore, int ordine) {
    auto* t = o.add<WorldText>();
    t->font_size = dimensione;
    t->color = colore;
    t->bold = true;
    t->sorting_order = ordine;
    return t;
}

Object* Scatola(Engine& e, Object& root, const char* nome, Vec2 p, Object** etichetta) {
    Object* s = OggettoMondo(e, &root, nome, {p.x, p.y - 0.5f});
    // Order 3 lies between the animal's two states: dragged at 5 it passes in front of the box,
    // and once Caduta gives it 2 it sits behind the front.
    Figura(*s, G::Immagine(nome), {4.2f, 3.6f}, 3);
    Object* cartello = OggettoMondo(e, &root, std::string("Cartello") + nome, {p.x, p.y + 2.0f});
    Figura(*cartello, G::Immagine("Cartello"), {4.4f, 0.95f}, 3);
    *etichetta = OggettoMondo(e, cartello, "Etichetta", {0, 0});
    // One order above the sign, which would otherwise compete with its own words.
    TestoMondo(**etichetta, 0.36f, kBlu, 4);
    return s;
}

} // namespace

void GestoreClassificaGliAnimali::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(200, 232, 250);
    Object* sfondo = OggettoMondo(e, &root, "Sfondo", {0, 0});
    // Order -10 keeps the meadow behind the magician at 0 and the trail of the resting animal,
    // which also draws at 0.
    Figura(*sfondo, G::Immagine("Sfondo"), {17.8f, 10}, -10);
    Object* consegna = OggettoMondo(e, &root, "Consegna", {0, 4.5f});
    TestoMondo(*consegna, 0.36f, kBlu, 1)->text = "Metti l'animale nella scatola giusta";

    Object* oggetto = e.create_object("GestoreClassificaGliAnimali", &root);
    auto* g = oggetto->add<GestoreClassificaGliAnimali>();
    // This object carries two audio sources, so each is kept through its own pointer; a lookup by
    // type couldn't tell right from wrong.
    g->corretto = oggetto->add<AudioSource>();
    g->corretto->clip = "Audio/Corretto";
    g->errato = oggetto->add<AudioSource>();
    g->errato->clip = "Audio/Errato";

    Object* mago = OggettoMondo(e, &root, "mago", {-2.75f, 2.1f});
    Figura(*mago, G::Immagine("Mago"), {2.5f, 2.5f}, 0);
    mago->add<Animation>()->add_clip_asset("ClassificaGliAnimali/AnimazioneMago");
    // Run plays this sound 0.6 s after it starts the magician's clip.
    g->magia = mago->add<AudioSource>();
    g->magia->clip = "Audio/DisciplineScolastiche/Scienze/ClassificaGliAnimali/Magia";
    g->mago = mago;

    // The boxes stand at the same constants that Caduta steers towards, so moving a constant moves
    // both picture and target.
    Scatola(e, root, "ScatolaSx", animali::kScatolaSx, &g->testo1);
    Scatola(e, root, "ScatolaDx", animali::kScatolaDx, &g->testo2);

    Object* nuvoletta = OggettoMondo(e, &root, "nuvoletta", {2.9f, 2.7f});
    // Orders 6 and 7 keep the cloud and its icon in front of an animal dragged past at 5.
    Figura(*nuvoletta, G::Immagine("Nuvoletta"), {2.8f, 2.1f}, 6);
    // Must be created before the bubbles: ApplicaSuggerimento looks for the icon at child 0 and
    // would otherwise change the wrong picture.
    Object* icona = OggettoMondo(e, nuvoletta, "Icona", {0.05f, 0.12f});
    Figura(*icona, G::Immagine("Icone/V"), {1.3f, 1.3f}, 7);
    Object* bolle = OggettoMondo(e, nuvoletta, "Bolle", {-1.45f, -1.15f});
    Figura(*bolle, G::Immagine("Bolle"), {0.9f, 0.6f}, 6);
    nuvoletta->add<Animation>()->add_clip_asset("ClassificaGliAnimali/ApparizioneNuvoletta");
    // Stays hidden until ApplicaSuggerimento shows it; Caduta hides it again for the next animal.
    nuvoletta->set_active(false);
    g->nuvoletta = nuvoletta;

    Object* animale = OggettoMondo(e, &root, "animale", animali::kCasa);
    // Run replaces the picture with the drawn animal's before each appearance.
    Figura(*animale, "", {2.6f, 2.6f}, Animale::kOrdineCasa);
    auto* c = animale->add<Collider>();
    c->shape = Collider::Shape::Circle;
    // The circle is 2.4 across against a 2.6 picture, so the outermost corners don't respond to a
    // press.
    c->radius = 1.2f;
    auto* scia = animale->add<Trail>();
    scia->time = 0.3f;
    scia->start_width = 0.5f;
    scia->start_color = {1, 0.85f, 0.3f, 0.6f};
    scia->end_color = {1, 0.95f, 0.6f, 0};
    // Starts off, so that placing the piece leaves no streak; the colours fade from alpha 0.6 to 0
    // along the trail.
    scia->enabled = false;
    // Animale plays this source both when the piece is pressed and when it is released outside a
    // box.
    animale->add<AudioSource>()->clip = "Audio/DisciplineScolastiche/Scienze/ClassificaGliAnimali/Animale";
    auto* an = animale->add<Animation>();
    an->add_clip_asset("ClassificaGliAnimali/Apparizione");
    an->add_clip_asset("ClassificaGliAnimali/AnimazioneContenitoreSx");
    an->add_clip_asset("ClassificaGliAnimali/AnimazioneContenitoreDx");
    // Without this link Trascinato returns at its first test and no box would ever take the
    // animal.
    animale->add<Animale>()->gestore = g;
    animale->set_active(false);
    g->animale = animale;

    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
