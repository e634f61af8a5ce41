#pragma once

#include "engine/transform.h"

#include <string>

namespace nubio {

class Object;
class Scurisci;

// The layout pieces a game, an exercise or a parameter screen builds its popups from, with the children
// the kit's pieces look for. Each is made as the last child of `canvas` (so it lies over what came before)
// and starts hidden. Texts are the app's own; a screen may rewrite them.
namespace esercizio_layout {

// The dimming overlay "ScurisciSfondo": a full-screen dark picture with its Scurisci, transparent and letting
// taps through until switched on. Build it after the screen's content and before its popups.
Scurisci* CostruisciScurisci(Object& canvas, std::string nome = "ScurisciSfondo");

// The message popup "PopUp": child 0 the header (child 0 the title text, child 1 the close button "Chiudi"),
// child 1 the message text, long enough for the longest instructions.
Object* CostruisciPopUp(Object& canvas, std::string nome = "PopUp");

// Fits the message popup's height to its message (between a short note and nearly the whole screen).
void AdattaPopUp(Object* popup);

// The gesture help "popUpGesture": child 0 the card (child 0 the explanation, child 1 the close button), and
// the picture of the swipe along the top edge.
Object* CostruisciPopUpGesture(Object& canvas, std::string nome = "popUpGesture");

// The retry popup "popUpRiprova": child 0 the content (child 0 the message, child 1 the give-up button
// "Esci senza salvare"), child 1 the title "Salvataggio non riuscito", child 2 the retry button "Riprova".
Object* CostruisciPopupRiprova(Object& canvas, std::string nome = "popUpRiprova");

// The interface every trial game lays over its world, as the canvas "Canvas" under root: the hint button
// at `suggerimento` (by default 140 x 140 at the top-right corner), the overlay, the retry popup and the
// loading indicator "caricamento", in that order. Gives the canvas.
Object* CostruisciTelaioGioco(Object& root,
                              const RectTransform& suggerimento = RectTransform::at({1, 1}, {-100, -100},
                                                                                    {140, 140}));

// The hidden exit's button of an exercise with a hidden exit: the controller's own object, named `nome`, a
// card with the label "Testo" ("Esci") in the top-right corner, inside the arming zone of the swipe (x > W -
// W/6, y > H/1.25), so the tap that presses it also ends with a release in that zone. Transparent and not
// taking touches until the swipe arms it (the ComandoNascosto of shell/widgets, configured for an exercise,
// fades it); it carries the click.
Object* CostruisciUscitaNascosta(Object& canvas, std::string nome);

// The hidden top-edge button of a screen meant for the child, as the FIRST child of the overlay `velo`
// (which makes it tappable exactly while the overlay is on): a card "Esci" named `nome` (the scene its tap
// opens) in the top-right corner, inside the arming zone of a swipe with sevenths (x > W - W/7,
// y > H/1.25), transparent until the swipe arms it; it carries the ComandoNascosto and the click.
Object* CostruisciComandoNascosto(Object& velo, std::string nome);

// The hint button "Suggerimento" of a trial game at `rect`: a round button with a light bulb, carrying the
// clip "ApparizioneSuggerimento" (forwards it grows into view, backwards it shrinks away; at time 0 it has
// no size, so nothing can touch it). The trial frame binds it.
Object* CostruisciSuggerimento(Object& parent, const RectTransform& rect);

} // namespace esercizio_layout
} // namespace nubio
