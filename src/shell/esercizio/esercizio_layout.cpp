/*
 * Builds the popups, overlay, hint button and hidden exit buttons of the exercise screens out of
 * engine objects. Popups start inactive, the hint button starts at zero scale and the exit buttons
 * are transparent, so other code has to bring them into view. Screens reach the inner pieces by
 * child index, which makes the order of the building calls part of the contract. Sibling order
 * also decides what lies over what, so the game frame builds its overlay before the retry popup.
 */
#include "shell/esercizio/esercizio_layout.h"

#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/scurisci.h"

#include <algorithm>
#include <memory>

namespace nubio::esercizio_layout {

using namespace disegno;

namespace {

// A popup is a white card in the middle of the screen; its own children are the pieces the screens find by
// index, so nothing else (not even a shadow) comes before them. The overlay behind it sets it apart.
Object* Scheda(Object& canvas, std::string nome, float w, float h) {
    RectTransform r = RectTransform::at({0.5f, 0.5f}, {0, 0}, {w, h});
    Object* popup = disegno::Carta(canvas, std::move(nome), r, kBianco, 36);
    // The card is inactive from the moment it exists, while its builder goes on adding children;
    // opening it is left to the screen.
    popup->set_active(false);
    return popup;
}

// A band across the top of the parent, `altezza` high, whatever the parent's height.
RectTransform FasciaAlta(float altezza) {
    // Both anchors sit on the parent's top edge, so the width follows the parent (size_delta.x 0)
    // and the height stays fixed. A popup header therefore keeps its 140 when AdattaPopUp changes
    // the popup's height.
    RectTransform r;
    r.anchor_min = {0, 1};
    r.anchor_max = {1, 1};
    r.pivot = {0.5f, 1};
    r.size_delta = {0, altezza};
    r.anchored_position = {0, 0};
    return r;
}

Object* BottoneChiudi(Object& parent) {
    RectTransform r = RectTransform::at({1, 1}, {-32, -32}, {84, 84}, {1, 1});
    Object* b = Pulsante(parent, "Chiudi", r, "X", kBluChiaro, kDarkBlue, 36);
    // Half of the 84 side, which makes the button a circle.
    b->get<Image>()->corner_radius = 42;
    return b;
}

} // namespace

Scurisci* CostruisciScurisci(Object& canvas, std::string nome) {
    Object* o =
        make_image(canvas, std::move(nome), RectTransform::stretch(), {}, Color{0.03f, 0.08f, 0.15f, 0});
    // The picture covers the whole canvas, so as a touch target it would block what was built
    // before it.
    o->get<Image>()->raycast_target = false;
    return o->add<Scurisci>();
}

// The header must stay child 0 and the message child 1: AdattaPopUp takes the text from child 1,
// and the parameter screens bind the close button as child 1 of child 0.
Object* CostruisciPopUp(Object& canvas, std::string nome) {
    Object* popup = Scheda(canvas, std::move(nome), 1300, 700);
    Object* intestazione = make_panel(*popup, "Intestazione", FasciaAlta(140));
    // The right margin of 150 keeps the title clear of the close button, which reaches 32 + 84 =
    // 116 in from that edge.
    Testo(*intestazione, "Titolo", Margini(64, 150, 20, 0), "", 50, TextAlign::Left, kDarkBlue, true);
    BottoneChiudi(*intestazione);
    Object* messaggio =
        Testo(*popup, "Messaggio", Margini(64, 64, 160, 56), "", 34, TextAlign::TopLeft, kGrigioTesto);
    messaggio->get<Text>()->line_spacing = 1.15f;
    return popup;
}

// Measures the text and adds its margins plus 8 of slack, leaving the width alone. A text 300 high
// gives 524; one 100 high gives 324, raised to 380; one 800 high gives 1024, cut to 940. A null
// popup, or one whose child 1 holds no text, is left as it is.
void AdattaPopUp(Object* popup) {
    Object* messaggio = popup ? popup->child(1) : nullptr;
    Text* t = messaggio ? messaggio->get<Text>() : nullptr;
    if (!t)
        return;
    // The message sits 160 below the popup's top and 56 above its bottom.
    const float altezza = std::clamp(t->preferred_height() + 160 + 56 + 8, 380.f, 940.f);
    popup->set_rect_size({popup->rect_size().x, altezza});
}

Object* CostruisciPopUpGesture(Object& canvas, std::string nome) {
    Object* popup = Scheda(canvas, std::move(nome), 1300, 700);
    Object* carta = make_panel(*popup, "Contenuto", RectTransform::stretch());
    // The bottom margin of 330 keeps the explanation above the picture, whose top lies 56 + 250 =
    // 306 from the popup's bottom.
    Testo(
        *carta, "Spiegazione", Margini(64, 64, 160, 330),
        "Durante un gioco il bambino non vede pulsanti per uscire. Per interromperlo, scorri il dito lungo "
        "il "
        "bordo superiore dello schermo, da sinistra a destra, senza tornare indietro: comparirà il pulsante "
        "per uscire.",
        34, TextAlign::TopLeft, kGrigioTesto);
    // Added before the title so that it is child 1 of the panel, the index the close handler is
    // bound to.
    BottoneChiudi(*carta);
    Testo(*carta, "Titolo", Margini(64, 150, 20, 560), "Come uscire da un gioco", 50, TextAlign::Left,
          kDarkBlue, true);
    // A small screen with the finger's path along its top edge, from the left corner to the right one.
    Object* schermo = disegno::Carta(
        *popup, "Schermo", RectTransform::at({0.5f, 0}, {0, 56}, {760, 250}, {0.5f, 0}), kBluChiaro, 24);
    schermo->get<Image>()->raycast_target = false;
    // The strip is 728 wide: the small screen's 760 less 16 on each side. Like the other cards of
    // the drawing it takes no touches.
    Object* bordo = disegno::Carta(*schermo, "Bordo", RectTransform::at({0, 1}, {16, -16}, {728, 56}, {0, 1}),
                                   kBianco, 16);
    bordo->get<Image>()->raycast_target = false;
    Object* traccia = disegno::Carta(*bordo, "Traccia",
                                     RectTransform::at({0, 0.5f}, {60, 0}, {580, 12}, {0, 0.5f}), kOrange, 6);
    traccia->get<Image>()->raycast_target = false;
    Object* inizio = disegno::Carta(
        *bordo, "Inizio", RectTransform::at({0, 0.5f}, {36, 0}, {40, 40}, {0, 0.5f}), kDarkBlue, 20);
    inizio->get<Image>()->raycast_target = false;
    Testo(*bordo, "Freccia", RectTransform::at({1, 0.5f}, {-16, 0}, {90, 72}, {1, 0.5f}), "→", 44,
          TextAlign::Center, kOrange, true);
    Testo(*schermo, "Didascalia", Margini(24, 24, 96, 24), "Da sinistra a destra, lungo il bordo in alto", 30,
          TextAlign::Center, kDarkBlue);
    return popup;
}

Object* CostruisciPopupRiprova(Object& canvas, std::string nome) {
    Object* popup = Scheda(canvas, std::move(nome), 1100, 560);
    Object* contenuto = make_panel(*popup, "Contenuto", RectTransform::stretch());
    Testo(*contenuto, "Messaggio", Margini(64, 64, 150, 190), "", 36, TextAlign::TopLeft, kGrigioTesto);
    // The two buttons sit side by side without touching: this one ends at 64 + 440 = 504 and the
    // retry button begins at 1100 - 504 = 596. Both reach 156 above the bottom, below the
    // message's margin of 190.
    Pulsante(*contenuto, "Esci senza salvare", RectTransform::at({0, 0}, {64, 56}, {440, 100}, {0, 0}),
             "Esci senza salvare", kBluChiaro, kDarkBlue, 34);
    Testo(*popup, "Titolo", Margini(64, 64, 44, 420), "Salvataggio non riuscito", 48, TextAlign::Left,
          kDarkBlue, true);
    Pulsante(*popup, "Riprova", RectTransform::at({1, 0}, {-64, 56}, {440, 100}, {1, 0}), "Riprova", kOrange,
             kBianco, 34);
    return popup;
}

Object* CostruisciUscitaNascosta(Object& canvas, std::string nome) {
    // On a 1920 x 1080 canvas the arming zone begins at x 1600 and y 864, so a card starting at
    // 1650 and 910 lies within it.
    Object* o = Carta(canvas, std::move(nome), Riquadro(1650, 910, 230, 130), Color{1, 1, 1, 0}, 30);
    o->get<Image>()->raycast_target = false;
    // Two switches keep the unseen button from being pressed: the image takes no touches and the
    // button is not interactable. Both have to be turned on for a tap to work.
    o->add<Button>()->interactable = false;
    Testo(*o, "Testo", RectTransform::stretch(), "Esci", 40, TextAlign::Center, kOrange.with_alpha(0), true);
    o->add<AudioSource>()->clip = "Audio/Bottone";
    return o;
}

Object* CostruisciComandoNascosto(Object& velo, std::string nome) {
    // Right of x 1680 and above 200 from the top on the 1920 x 1080 canvas: inside the arming zone.
    Object* o = Carta(velo, std::move(nome), Riquadro(1690, 890, 200, 150), Color{1, 1, 1, 0}, 30);
    o->get<Image>()->raycast_target = false;
    o->add<Button>();
    Testo(*o, "Testo", RectTransform::stretch(), "Esci", 44, TextAlign::Center, kOrange.with_alpha(0), true);
    o->add<AudioSource>()->clip = "Audio/Bottone";
    o->add<ComandoNascosto>(ModoComandoNascosto::BordoAlto());
    // Being moved to the front of the child list shifts the index of whatever the overlay already
    // holds, and puts the card beneath its siblings.
    o->set_as_first_sibling();
    return o;
}

Object* CostruisciSuggerimento(Object& parent, const RectTransform& rect) {
    Object* b = Pulsante(parent, "Suggerimento", rect, "", kBianco, kDarkBlue, 30);
    // Half the height gives round ends, and a full circle when the rectangle is square: 140 x 140
    // gets a radius of 70.
    b->get<Image>()->corner_radius = rect.size_delta.y / 2;
    Object* lampadina =
        make_image(*b, "Lampadina", Margini(14, 14, 14, 14), "Immagini/Esercizio/Suggerimento", kBianco);
    lampadina->get<Image>()->preserve_aspect = true;
    // The bulb lies over the button, so it must leave the touches to it.
    lampadina->get<Image>()->raycast_target = false;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "ApparizioneSuggerimento";
    clip->wrap = WrapMode::Hold;
    // Both axes share the same keys, so the button keeps its shape while it grows to 1.12 at 0.25
    // s and settles at 1 by 0.35 s.
    clip->add_track("", TrackProperty::ScaleX, {{0, 0}, {0.25, 1.12f}, {0.35, 1}});
    clip->add_track("", TrackProperty::ScaleY, {{0, 0}, {0.25, 1.12f}, {0.35, 1}});
    auto* anim = b->add<Animation>();
    anim->add_clip(clip);
    // Matches the clip's first key, so the button has no size before the clip has been played.
    b->transform().scale = {0, 0, 1};
    return b;
}

Object* CostruisciTelaioGioco(Object& root, const RectTransform& suggerimento) {
    Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
    // The hint button comes first so that the overlay dims it too, while the retry popup and the
    // loading indicator lie over the overlay.
    CostruisciSuggerimento(*canvas, suggerimento);
    CostruisciScurisci(*canvas);
    CostruisciPopupRiprova(*canvas);
    CreaCaricamento(*canvas);
    return canvas;
}

} // namespace nubio::esercizio_layout
