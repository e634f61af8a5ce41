/*
 * Builds the shared pieces of the screens in two layers: small functions that turn corners,
 * margins or offsets into a RectTransform, and builders that create objects with them. The larger
 * builders reuse the smaller ones, so a change to Carta also reaches shadows, titled cards and
 * popups. No state is kept; each builder attaches its objects to the parent it is given.
 */
#include "shell/widgets/disegno.h"

#include "engine/object.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <utility>

namespace nubio::disegno {

RectTransform Riquadro(float x, float y, float w, float h) {
    return RectTransform::at({0, 0}, {x, y}, {w, h}, {0, 0});
}

RectTransform DallAlto(float x, float y, float w, float h) {
    // Y grows upwards, so a distance down from the top becomes negative: x 40, y 30 is placed at
    // (40, -30).
    return RectTransform::at({0, 1}, {x, -y}, {w, h}, {0, 1});
}

RectTransform Margini(float left, float right, float top, float bottom) {
    RectTransform r = RectTransform::stretch();
    // With stretched anchors size_delta is added to the parent's size, and the position moves the
    // centre. Margins of left 10, right 30, top 20 and bottom 40 give a size of (-40, -60) and a
    // shift of (-10, 10).
    r.size_delta = {-(left + right), -(top + bottom)};
    r.anchored_position = {(left - right) / 2, (bottom - top) / 2};
    return r;
}

Object* Carta(Object& parent, std::string name, const RectTransform& rect, Color color, float raggio) {
    Object* o = make_image(parent, std::move(name), rect, {}, color);
    auto* img = o->get<Image>();
    img->style = ImageStyle::Rounded;
    img->corner_radius = raggio;
    return o;
}

void Ombra(Object& parent, const RectTransform& rect, float raggio, Vec2 scarto) {
    // Works on a copy, since the caller goes on to use the same rectangle for the card.
    RectTransform r = rect;
    r.anchored_position = {r.anchored_position.x + scarto.x, r.anchored_position.y + scarto.y};
    Object* o = Carta(parent, "Ombra", r, Color{0, 0, 0, 0.10f}, raggio);
    o->get<Image>()->raycast_target = false;
}

Object* Testo(Object& parent, std::string name, const RectTransform& rect, const std::string& text,
              float size, TextAlign align, Color color, bool bold) {
    Object* o = make_text(parent, std::move(name), rect, text, size, align, color);
    auto* t = o->get<Text>();
    t->bold = bold;
    t->raycast_target = false;
    return o;
}

Object* SchedaConTitolo(Object& parent, std::string name, const RectTransform& rect,
                        const std::string& titolo, float alto) {
    // Created before the card so that it lies beneath it. It is the card's sibling, so moving or
    // hiding the returned card does not take the shadow along.
    Ombra(parent, rect, 28);
    Object* card = Carta(parent, std::move(name), rect, kBianco, 28);
    if (!titolo.empty())
        Testo(*card, "Intestazione", DallAlto(40, alto, rect.size_delta.x - 80, 56), titolo, 38,
              TextAlign::Left, kDarkBlue, true);
    return card;
}

Object* Pulsante(Object& parent, std::string name, const RectTransform& rect, const std::string& label,
                 Color color, Color label_color, float size) {
    Object* o = make_button(parent, std::move(name), rect, label, color, label_color);
    // Half the height makes a full pill: a height of 60 gives a corner of 30, while 120 gives 40
    // instead of 60.
    o->get<Image>()->corner_radius = std::min(rect.size_delta.y / 2, 40.f);
    // The label made by make_button is called "Text", unlike the "Testo" used elsewhere.
    if (Object* t = o->find_child("Text"))
        t->get<Text>()->font_size = size;
    return o;
}

Object* Pagina(Object& root) {
    Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
    make_image(*canvas, "Sfondo", RectTransform::stretch(), {}, kSfondo)->get<Image>()->raycast_target =
        false;
    return canvas;
}

Object* BarraSuperiore(Object& canvas, const std::string& titolo, const std::string& sottotitolo,
                       std::string nomeTitolo) {
    // The bar's bottom edge is at 1080 - 180 = 900, so it touches the top only in a parent 1080
    // high.
    Object* bar = make_image(canvas, "barraSuperiore", Riquadro(0, 1080 - kAltezzaBarra, 1920, kAltezzaBarra),
                             {}, kBianco);
    make_image(*bar, "Bordo", Riquadro(0, 0, 1920, 6), {}, kOrange)->get<Image>()->raycast_target = false;
    Object* back =
        make_button(*bar, "indietroButton", Riquadro(40, 45, 210, 90), "< Indietro", kDarkBlue, kBianco);
    back->get<Image>()->corner_radius = 40;
    Testo(*bar, std::move(nomeTitolo), Riquadro(290, 80, 580, 64), titolo, 46, TextAlign::Left, kDarkBlue,
          true);
    // Ends at 34 + 42 = 76, just below the title, which starts at 80.
    Testo(*bar, "Sottotitolo", Riquadro(292, 34, 580, 42), sottotitolo, 26, TextAlign::Left, kGrigioTesto);
    return bar;
}

Object* CartaPopup(Object& canvas, std::string name, Vec2 size) {
    Object* p = Carta(canvas, std::move(name), RectTransform::at({0.5f, 0.5f}, {0, 0}, size), kBianco, 36);
    p->set_active(false);
    return p;
}

RectTransform InBassoPopup(float x, float w, float y) {
    // The pivot is at the middle of the foot, so x places the button's centre: widths of 300 at
    // -170 and 170 leave a gap of 40.
    return RectTransform::at({0.5f, 0}, {x, y}, {w, 96}, {0.5f, 0});
}

} // namespace nubio::disegno
