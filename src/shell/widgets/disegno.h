#pragma once

#include "engine/math.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <string>

namespace nubio {

class Object;

// The drawing pieces the screen layouts build from, so the access screen, the main screen with its registry
// and the exercise menus keep one palette and one way of rounding, shading and labelling.
namespace disegno {

inline const Color kSfondo = Color::rgb255(241, 244, 249);
inline const Color kBianco{1, 1, 1, 1};
inline const Color kGrigioTesto = Color::rgb255(84, 98, 117);
inline const Color kBluChiaro = Color::rgb255(226, 233, 243);
inline const Color kRossoTenue = Color::rgb255(252, 230, 230);
inline const Color kRossoTesto = Color::rgb255(200, 56, 56);

// The shadow's offset most screens use; the access screen's cards float higher.
inline const Vec2 kScartoOmbra{4, -6};

// Bottom-left corner (x, y) and size inside the parent, anchored at the parent's bottom-left.
RectTransform Riquadro(float x, float y, float w, float h);

// Top-left corner (x, y down from the parent's top) and size, anchored at the parent's top-left: rows whose
// height changes keep their children in place.
RectTransform DallAlto(float x, float y, float w, float h);

// Stretched over the parent, inset by the four margins.
RectTransform Margini(float left, float right, float top, float bottom);

// A rounded plain picture.
Object* Carta(Object& parent, std::string name, const RectTransform& rect, Color color, float raggio);

// A soft shadow under a card: the same rectangle, dark and faint, moved by `scarto`; it never takes taps, so
// the card above it gets them.
void Ombra(Object& parent, const RectTransform& rect, float raggio, Vec2 scarto = kScartoOmbra);

// A white card with its shadow and, with a title, a bold heading "Intestazione" in its top-left corner (the
// panels of the word exercises and their saved lists), `alto` down from the card's top.
Object* SchedaConTitolo(Object& parent, std::string name, const RectTransform& rect,
                        const std::string& titolo, float alto = 30);

// A text that lets taps through to what lies under it.
Object* Testo(Object& parent, std::string name, const RectTransform& rect, const std::string& text,
              float size, TextAlign align = TextAlign::Left, Color color = kDarkBlue, bool bold = false);

// A button rounded into a pill up to a corner of 40, so tall buttons stay rectangles with soft corners. Its
// label is bold, as every button's.
Object* Pulsante(Object& parent, std::string name, const RectTransform& rect, const std::string& label,
                 Color color, Color label_color, float size);

// A popup card: white, rounded, in the middle of the screen at the given size, hidden until shown.
Object* CartaPopup(Object& canvas, std::string name, Vec2 size);

// A popup's button row: a button of width w whose centre is x from the popup's centre, y above its foot.
RectTransform InBassoPopup(float x, float w, float y = 56);

// Height of the top bar of the menus and the parameter screens.
inline constexpr float kAltezzaBarra = 180;

// A full-screen page under root: "Canvas" with the light background "Sfondo" that lets taps through.
Object* Pagina(Object& root);

// The top bar "barraSuperiore" of a page (1920 x 1080 reference): the back button "indietroButton", the
// title (an object named `nomeTitolo`) and the subtitle "Sottotitolo", over an orange rule.
Object* BarraSuperiore(Object& canvas, const std::string& titolo, const std::string& sottotitolo,
                       std::string nomeTitolo = "Titolo");

} // namespace disegno
} // namespace nubio
