#pragma once

#include "engine/math.h"
#include "engine/transform.h"
#include "shell/widgets/disegno.h"

#include <string>
#include <vector>

namespace nubio {

class Object;

// The drawing pieces the reading screens' layouts share, in the app's look (light page, white cards,
// orange and dark blue). Every piece is made as the last child of its parent; the names are the ones the
// controllers find.
namespace layout_brani {

// Height of the top bar, reference units.
inline constexpr float kAltezzaBarra = 150;

// ---- rectangles ----
// Anchored at the parent's top-left corner: x to the right, y down from the top (the drawing pieces' own).
using disegno::DallAlto;
// Anchored at the parent's bottom-left / bottom-right corner, x inwards, y up.
RectTransform InBassoASinistra(float x, float y, float w, float h);
RectTransform InBassoADestra(float x, float y, float w, float h);
// A band across the parent's width at `y` from the top, `h` tall, inset `lato` at both sides.
RectTransform Fascia(float y, float h, float lato);
// The top bar's band seen from a panel below it, inset 300 at both sides: where the screen's title stands.
RectTransform FasciaBarra();
// The left column of a panel, `larghezza` wide over the whole height: the card of a list or of settings.
RectTransform ColonnaSinistra(float larghezza = 640);
// A column between two fractions of the parent's width, over its whole height.
RectTransform Colonna(float da, float a);

// The page: "Canvas" over the whole screen with the light background.
Object* Pagina(Object& root);

// The top bar "barraSuperiore", anchored at the top over the whole width: child 0 the screen title (object
// `nomeTitolo`), child 1 the back button (object `nomeIndietro`). A third item goes after them where a screen
// has one.
Object* BarraSuperiore(Object& canvas, std::string nomeTitolo, const std::string& titolo,
                       std::string nomeIndietro = "indietroButton");

// A panel filling the page below the top bar, with the page's margins; hidden unless `visibile`.
Object* Pannello(Object& canvas, std::string nome, bool visibile);

// A white card with a soft shadow.
Object* Carta(Object& parent, std::string nome, const RectTransform& rect);
// The card right of the left column with its heading "Intestazione" ("Anteprima"): where a panel previews
// the passage as the chosen settings show it.
Object* CartaAnteprima(Object& pannello, std::string nome);

// The passage list "ScenaListaBrani": on the left a card with the heading, the list (content
// "contentListaBrani", entries made from the hidden template "elementoBrano": child 0 the icon, child 1
// holding the title text, child 2 the selection marker) and, with `spazioPulsante`, room below it for one
// button (made by the screen under the card, the panel's child 0); on the right a card with
// "messaggioNessunBrano" and the selection panel (title "titoloBranoSelezionato", preview
// "anteprimaBranoSelezionato" three levels below its scroll view, "buttonEliminaBrano" and
// "buttonUsaQuestoBrano").
Object* PannelloLista(Object& canvas, bool spazioPulsante, std::string nome = "ScenaListaBrani",
                      std::string contenuto = "contentListaBrani");

// A scroll view whose text (object `nomeTesto`, three levels below the view: view / Viewport / Content /
// text) fits its height, so a long passage scrolls. The view itself draws nothing: the colour behind it
// shows.
Object* TestoScorrevole(Object& parent, std::string nomeVista, std::string nomeTesto,
                        const RectTransform& rect, float dimensione, Color colore, bool grassetto = false);

// The listening picture "imageSoloUditivo": headphones and the words "Ascolta il brano".
Object* ImmagineAscolto(Object& parent, const RectTransform& rect);

// An answer button: a rounded dark-blue picture with its Button; child 0 the answer text
// "testoAlternativeDomande" (white, wrapped), whose child 0 is the marker picture `spriteMarcatore`,
// hidden.
Object* BottoneRisposta(Object& parent, std::string nome, const RectTransform& rect,
                        const std::string& spriteMarcatore);

// A round speech button (play or stop) of size `lato` with a drawn symbol.
Object* BottoneVoce(Object& parent, std::string nome, const RectTransform& rect, bool play);

// The new-passage panel "ScenaNuovoBrano" (hidden): child 0 the passage's title in the top bar's band, a card
// with the multi-line text field "testoNuovoBrano", and below it the file button "sfogliaButton". The screen
// adds its own forward button. Gives the panel.
Object* PannelloNuovoBrano(Object& canvas);

// The title popup "PopUpNuovoBrano" (hidden): child 0 its heading, child 1 the question, child 2 "Annulla",
// child 3 the title field "campoTitoloNuovoBrano", then, with categories, the dropdown
// "campoCategoriaNuovoBrano", then "Conferma".
Object* PopUpTitolo(Object& canvas, const std::string& domanda,
                    const std::vector<std::string>& categorie = {});

// The confirmation popup "PopUpAnnullaConferma" (hidden): child 0 its text, child 1 "No", child 2 "Sì".
Object* PopUpConferma(Object& canvas);

// The dimming overlay and the message popup "PopUp", over everything made before them.
void PopupMessaggio(Object& canvas);

// A plain button of the pages: orange (or light blue when not `primario`) with a bold label.
Object* Bottone(Object& parent, std::string nome, const RectTransform& rect, const std::string& etichetta,
                bool primario = true);

// Sprites of the pieces above.
inline constexpr const char* kSpriteBrano = "Immagini/Lettura/Brano";
inline constexpr const char* kSpriteBranoPersonale = "Immagini/Lettura/BranoPersonale";
inline constexpr const char* kSpriteAscolto = "Immagini/Lettura/Ascolto";
inline constexpr const char* kSpriteSbagliata = "Immagini/Lettura/Sbagliata";
inline constexpr const char* kSpriteGiusta = "Immagini/Lettura/Giusta";

} // namespace layout_brani
} // namespace nubio
