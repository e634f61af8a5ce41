// The scene "Cards": the green table, the deck at the left (five backs over a pile), the opponent's row of
// five cards along the top (each with its face as first child), the model card in the middle, the child's
// five hand cards along the bottom, the two feedback faces beside the middle, the hint button, and the
// kit's overlay, retry popup and loading indicator.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/preverbale/cards/carta.h"
#include "games/preverbale/cards/dorso.h"
#include "games/preverbale/cards/gestore_cards.h"
#include "games/preverbale/cards/regole_cards.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr const char* kCartella = "Immagini/Abilità strumentali/Calcolo/Preverbale/Cards/";
std::string Immagine(const std::string& nome) {
    return std::string(kCartella) + nome;
}

// A card's size, and where its five figure slots lie on it (corners and middle).
const Vec2 kCarta{1.7f, 2.4f};
const Vec2 kSlot[cards::kSlot] = {{-0.42f, 0.64f}, {0.42f, 0.64f}, {0, 0}, {-0.42f, -0.64f}, {0.42f, -0.64f}};
constexpr float kFigura = 0.62f;
// Where the deck stands, and the feedback faces.
const Vec2 kMazzo{-6.3f, 0};
constexpr float kXEmoticon = 2.7f;
// Drawing orders (a card's figures one above it): the backs travel over every card, a sliding card and its
// figures over the model's.
constexpr int kOrdineAvversario = 2;
constexpr int kOrdineModello = 2;
constexpr int kOrdineFaccia = 4;
constexpr int kOrdineMano = 6;
constexpr int kOrdineDorso = 9;
constexpr int kOrdineEmoticon = 11;

// A face-up card: the face picture, its Carta, and five hidden figure slots drawn over it.
Object* Faccia(Engine& e, Object* genitore, std::string nome, Vec2 p, int ordine, Object* emoticons) {
    Object* c = OggettoMondo(e, genitore, std::move(nome), p);
    Figura(*c, Immagine("Fronte"), kCarta, ordine);
    c->add<Carta>()->Emoticons = emoticons;
    for (int i = 0; i < cards::kSlot; ++i) {
        Object* slot = OggettoMondo(e, c, "Figura" + std::to_string(i), kSlot[i]);
        Figura(*slot, Immagine("Cuore"), {kFigura, kFigura}, ordine + 1);
        slot->set_active(false);
    }
    c->set_active(false);
    return c;
}

// A card back with its Dorso and its turning sound.
Object* Retro(Engine& e, Object* genitore, std::string nome, Vec2 p, int ordine) {
    Object* d = OggettoMondo(e, genitore, std::move(nome), p);
    Figura(*d, Immagine("Dorso"), kCarta, ordine);
    d->add<AudioSource>()->clip = "Audio/AbilitaStrumentali/Calcolo/Cards/Gira";
    d->add<Dorso>();
    return d;
}

} // namespace

void GestoreCards::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(28, 110, 70);
    Figura(*OggettoMondo(e, &root, "Tavolo", {0, 0}), Immagine("Tavolo"), {20, 12.5f}, -20);

    Object* gioco = e.create_object("GestoreCards", &root);
    auto* g = gioco->add<GestoreCards>();
    g->audio = gioco->add<AudioSource>();
    g->imgSemi = {Immagine("Cuore"), Immagine("Stella"), Immagine("Quadrifoglio")};
    g->imgEmoticon = {Immagine("Felice"), Immagine("Triste")};

    g->Emoticons = OggettoMondo(e, &root, "Emoticons", {0, 0});
    for (float x : {-kXEmoticon, kXEmoticon})
        Figura(*OggettoMondo(e, g->Emoticons, x < 0 ? "Sinistra" : "Destra", {x, 0}), g->imgEmoticon[0],
               {1.5f, 1.5f}, kOrdineEmoticon);
    g->Emoticons->set_active(false);

    // The deck: a pile that stays, and the five backs that travel from it.
    Figura(*OggettoMondo(e, &root, "Pila", kMazzo), Immagine("Mazzo"), {kCarta.x * 1.12f, kCarta.y * 1.1f},
           1);
    g->Mazzo = OggettoMondo(e, &root, "Mazzo", kMazzo);
    for (int k = 0; k < 5; ++k)
        Retro(e, g->Mazzo, "Dorso" + std::to_string(k), {0, 0}, kOrdineDorso);

    // The opponent's row: backs that turn over to show their face on a timeout.
    g->Avversario = OggettoMondo(e, &root, "Avversario", {0, 0});
    for (int k = 0; k < 5; ++k) {
        Object* a = Retro(e, g->Avversario, "Avversario" + std::to_string(k), {0, cards::kYAvversario},
                          kOrdineAvversario);
        Object* faccia = Faccia(e, a, "Faccia", {0, 0}, kOrdineFaccia, g->Emoticons);
        faccia->set_active(false);
        a->set_active(false);
    }

    g->Carta = Faccia(e, &root, "Carta", {0, 0}, kOrdineModello, g->Emoticons);

    // The hand: each card can be tapped once it has turned up.
    g->Mano = OggettoMondo(e, &root, "Mano", {0, 0});
    for (int k = 0; k < 5; ++k) {
        Object* m =
            Faccia(e, g->Mano, "Mano" + std::to_string(k), {0, cards::kYMano}, kOrdineMano, g->Emoticons);
        auto* area = m->add<Collider>();
        area->size = kCarta;
        area->enabled = false;
        m->add<AreaTocco>();
    }

    // The hint button plays its own sound when used.
    Object* canvas = esercizio_layout::CostruisciTelaioGioco(root);
    canvas->find_child("Suggerimento")->add<AudioSource>()->clip =
        "Audio/AbilitaStrumentali/Calcolo/Suggerimento";
}

} // namespace nubio
