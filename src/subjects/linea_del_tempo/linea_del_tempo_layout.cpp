// The scene of the timeline: a backdrop, the line with its four date labels over the four slots (each with
// its wrong-drop marker, child 0, and its hint marker, child 1), the deck on the left with the dealing card
// back "dorso", the four event cards (title, picture, description), and the kit's interface over the world.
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
#include "subjects/linea_del_tempo/card.h"
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;
using G = GestoreLaLineaDelTempo;

// World units (orthographic size 5: 17.8 x 10).
constexpr float kXCaselle[4] = {-6.3f, -2.1f, 2.1f, 6.3f};
// Slots and date labels share the x values of kXCaselle, so label i stands 2.3 units straight
// above slot i. Neighbouring slots are 4.2 apart.
constexpr float kYCaselle = 1.25f;
constexpr float kYLinea = 3.55f;
// The full card size, also used for the card's collider and for the dealing back. Slots and hint
// markers take it times kScalaPosata, so a change here resizes all of them together.
const Vec2 kCarta{3.3f, 3.95f};
// The deck picture and the dealing back stand here. The cards themselves start at G::kMazzo, with
// which this point shares only its height.
const Vec2 kMazzoX{-6.6f, G::kMazzo.y};
const Color kBlu = Color::rgb255(18, 53, 91);
// Inside the card's block its own picture takes the card's order (2 dealt, 4 moving, 6 dragged): the title,
// picture and description lie above all of them.
constexpr int kOrdineContenuto = Card::kOrdineTrascinato + 2;

std::string Percorso(std::string_view nome) {
    return std::string(G::kCartella) + std::string(nome);
}

// The text stays empty unless the caller sets it through the returned component, as the heading
// does.
WorldText* TestoMondo(Object& o, float dimensione, Color colore, bool grassetto, int ordine) {
    auto* t = o.add<WorldText>();
    t->font_size = dimensione;
    t->color = colore;
    t->bold = grassetto;
    t->sorting_order = ordine;
    return t;
}

Object* Casella(Engine& e, Object& root, int i, G& g) {
    Object* c = OggettoMondo(e, &root, "Casella" + std::to_string(i), {kXCaselle[i], kYCaselle});
    Figura(*c, Percorso("Casella"), kCarta * G::kScalaPosata, 0);
    // Created before the hint marker because the two are told apart by child position. Order 9
    // draws the marker over a card even while it is dragged (6).
    Object* errore = OggettoMondo(e, c, "Errore", {0, 0});
    Figura(*errore, Percorso("SegnoErrore"), {2.2f, 2.2f}, 9);
    errore->set_active(false);
    Object* suggerimento = OggettoMondo(e, c, "Esclusa", {0, 0});
    // Order 1 lies over the slot's picture (0) but under a dealt card (2).
    Figura(*suggerimento, Percorso("SegnoSuggerimento"), kCarta * G::kScalaPosata, 1);
    suggerimento->set_active(false);
    g.caselle[static_cast<std::size_t>(i)] = c;
    Object* d = OggettoMondo(e, &root, "Data" + std::to_string(i), {kXCaselle[i], kYLinea});
    Figura(*d, Percorso("Data"), {2.3f, 0.78f}, 1);
    TestoMondo(*d, 0.34f, kBlu, true, 2);
    g.date[static_cast<std::size_t>(i)] = d;
    return c;
}

// Card i starts hidden at the deck. Title, picture and description are children, so they move,
// scale and hide with the card.
Object* Carta(Engine& e, Object& root, int i, G& g) {
    Object* o = OggettoMondo(e, &root, "Carta" + std::to_string(i), G::kMazzo);
    Figura(*o, Percorso("Carta"), kCarta, 0);
    // The group orders the card as one block, so the texts of two overlapping cards do not mix.
    // The high content orders count only inside it.
    o->add<SortingGroup>()->sorting_order = Card::kOrdineCasa;
    auto* c = o->add<Collider>();
    c->size = kCarta;
    o->add<AudioSource>()->clip = "Audio/DisciplineScolastiche/Storia/LaLineaDelTempo/Carta";
    auto* card = o->add<Card>();
    card->gestore = &g;
    Object* titolo = OggettoMondo(e, o, "Titolo", {0, 1.5f});
    TestoMondo(*titolo, 0.25f, kBlu, true, kOrdineContenuto);
    // At 1.62 tall and centred on 0.3, the picture spans -0.51 to 1.11. That leaves room for the
    // title at 1.5 and the description at -1.2 within the card's half height of 1.975.
    Object* immagine = OggettoMondo(e, o, "Immagine", {0, 0.3f});
    Figura(*immagine, "", {2.7f, 1.62f}, kOrdineContenuto);
    Object* descrizione = OggettoMondo(e, o, "Descrizione", {0, -1.2f});
    TestoMondo(*descrizione, 0.155f, Color::rgb255(60, 66, 80), false, kOrdineContenuto);
    o->set_active(false);
    // The four arrays are parallel: index k must mean the same card in each.
    const auto k = static_cast<std::size_t>(i);
    g.cards[k] = o;
    g.titoloCard[k] = titolo;
    g.immagine[k] = immagine;
    g.descrizioneCard[k] = descrizione;
    return o;
}

} // namespace

void GestoreLaLineaDelTempo::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(246, 236, 214);
    Object* sfondo = OggettoMondo(e, &root, "Sfondo", {0, 0});
    Figura(*sfondo, Percorso("Sfondo"), {17.8f, 10}, -10);
    Object* linea = OggettoMondo(e, &root, "Linea", {0, kYLinea});
    Figura(*linea, Percorso("Linea"), {16.4f, 0.5f}, -1);
    Object* consegna = OggettoMondo(e, &root, "Consegna", {0, 4.55f});
    TestoMondo(*consegna, 0.36f, kBlu, true, 1)->text = "Trascina ogni evento sulla sua data";

    Object* oggetto = e.create_object("GestoreLaLineaDelTempo", &root);
    // The manager must exist before the loops below, since Casella and Carta write their objects
    // into its arrays and each card keeps a pointer to it.
    auto* g = oggetto->add<GestoreLaLineaDelTempo>();
    g->corretto = oggetto->add<AudioSource>();
    g->corretto->clip = "Audio/Corretto";
    g->errato = oggetto->add<AudioSource>();
    g->errato->clip = "Audio/Errato";
    for (int i = 0; i < 4; ++i)
        Casella(e, root, i, *g);
    // The deck is 0.2 larger than a card both ways, so a rim of 0.1 shows around the dealing back
    // centred on it.
    Object* mazzo = OggettoMondo(e, &root, "Mazzo", kMazzoX);
    Figura(*mazzo, Percorso("Mazzo"), {3.5f, 4.15f}, 0);
    for (int i = 0; i < 4; ++i)
        Carta(e, root, i, *g);
    Object* dorso = OggettoMondo(e, &root, "dorso", kMazzoX);
    // Order 10 is the highest among the world pictures placed here, above the cards and the
    // wrong-drop marker.
    Figura(*dorso, Percorso("Dorso"), kCarta, 10);
    dorso->add<Animation>()->add_clip_asset("LaLineaDelTempo/Dorso");
    dorso->set_active(false);
    g->dorso = dorso;

    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
