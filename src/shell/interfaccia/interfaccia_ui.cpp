#include "shell/interfaccia/interfaccia_ui.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_grid.h"
#include "engine/ui/widgets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/widgets/disegno.h"

#include <algorithm>

namespace nubio::ui {

bool BarraVerticaleVisibile(Object* griglia) {
    Object* sv = Antenato(griglia, 2);
    auto* view = sv ? sv->get<ScrollView>() : nullptr;
    return view && view->vertical_scrollbar_visible();
}

void EvidenziaTile(Object* tile, bool selezionato) {
    if (!tile)
        return;
    Interagibile(tile, !selezionato);
    Mostra(tile->child(2), selezionato);
}

void ContaCelle(VirtualGrid* griglia, const std::vector<std::string>& ids) {
    if (griglia)
        griglia->set_count(static_cast<int>(ids.size()));
}

void MostraCella(VirtualGrid* griglia, const std::vector<std::string>& ids, const std::string& id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (griglia && it != ids.end())
        griglia->reveal(static_cast<int>(it - ids.begin()));
}

void EvidenziaCella(std::string& evidenziato, Object* contenuto, const std::string& id, bool selezionato) {
    if (selezionato)
        evidenziato = id;
    else if (evidenziato == id)
        evidenziato.clear();
    EvidenziaTile(FiglioVivo(contenuto, id), selezionato);
}

namespace {

using disegno::kBianco;

// A band across the parent: left/right margins in units, bottom/top as fractions of the height.
RectTransform Fascia(float left, float right, float y0, float y1) {
    RectTransform r;
    r.anchor_min = {0, y0};
    r.anchor_max = {1, y1};
    r.pivot = {0.5f, 0.5f};
    r.size_delta = {-(left + right), 0};
    r.anchored_position = {(left - right) / 2, 0};
    return r;
}

Object* Immagine(Object& parent, std::string name, const RectTransform& rect, Color color, float radius,
                 bool hit = false) {
    Object* o = disegno::Carta(parent, std::move(name), rect, color, radius);
    o->get<Image>()->raycast_target = hit;
    return o;
}

Object* Riga(Object& parent, std::string name, const RectTransform& rect, float size, bool bold) {
    Object* o = make_text(parent, std::move(name), rect, "", size, TextAlign::Left, kDarkBlue);
    auto* t = o->get<Text>();
    t->bold = bold;
    t->wrap = false;
    t->raycast_target = false;
    return o;
}

} // namespace

Object* CostruisciTileStudente(Object& parent, const std::string& nome) {
    Object* tile = make_panel(
        parent, nome,
        RectTransform::at({0, 1}, {0, 0},
                          {GestoreInterfaccia::kLarghezzaCella, GestoreInterfaccia::kAltezzaCella}));
    auto* hit = tile->add<Image>();
    hit->color = {1, 1, 1, 0};
    auto* button = tile->add<Button>();
    // While selected the tile is disabled; the highlight shows it, so the card keeps its colours.
    button->disabled_tint = {1, 1, 1, 1};

    disegno::Ombra(*tile, RectTransform::stretch(), 28);
    Object* card = Immagine(*tile, "Scheda", RectTransform::stretch(), kBianco, 28);

    RectTransform foto = RectTransform::at({0, 0.5f}, {22, 0}, {116, 116}, {0, 0.5f});
    Object* picture = make_image(*card, "Foto", foto, {}, kBianco);
    picture->get<Image>()->style = ImageStyle::Rounded;
    picture->get<Image>()->corner_radius = 58;
    picture->get<Image>()->raycast_target = false;
    picture->get<Image>()->preserve_aspect = true;
    Riga(*card, "Nome", Fascia(160, 20, 0.58f, 0.92f), 34, true);
    Riga(*card, "Sesso", Fascia(160, 20, 0.32f, 0.58f), 28, false);
    Riga(*card, "Età", Fascia(160, 20, 0.08f, 0.32f), 28, false);

    // The orange edge and the badge mark the tile; nothing is laid over the card itself, whose texts a
    // tint would grey as if the tile were disabled.
    Object* highlight = Immagine(*tile, "Selezione", RectTransform::stretch(), Color{1, 1, 1, 0}, 28);
    Object* strip =
        Immagine(*highlight, "Bordo", RectTransform::at({0, 0.5f}, {0, 0}, {14, 140}, {0, 0.5f}), kOrange, 7);
    (void)strip;
    // Bottom right, beside the short sex and age lines: at the top it would cover the end of a long name.
    Object* badge = Immagine(*highlight, "Etichetta", RectTransform::at({1, 0}, {-16, 14}, {170, 40}, {1, 0}),
                             kOrange, 20);
    Object* label =
        make_text(*badge, "Testo", RectTransform::stretch(), "Selezionato", 22, TextAlign::Center, kBianco);
    label->get<Text>()->bold = true;
    label->get<Text>()->raycast_target = false;
    highlight->set_active(false);
    return tile;
}

} // namespace nubio::ui
