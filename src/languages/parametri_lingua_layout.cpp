// The parameter screen of a picture-word game: the kit's page with the settings rows (hints, trial count,
// school level for English, class, category), the preview card with the instructions button, and the
// category popup: its frame (title and close button) first, then one group of category buttons per class
// and level, named "0".."7" (or per class, "0".."2"), each button named by its category index and labelled
// with the category's key.
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "languages/gestore_parametri_lingua.h"
#include "shell/esercizio/layout_parametri.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/ui.h"

#include <string>

namespace nubio {
namespace {

using namespace disegno;

// The popup: three columns of category buttons under the frame's title.
constexpr float kLarghezzaPopup = 1320;
constexpr float kAltezzaPopup = 860;
constexpr float kColonne = 3;
constexpr float kLarghezzaTasto = 380;
constexpr float kAltezzaTasto = 78;
constexpr float kPassoRiga = 96;

Object* PopupCategorie(Object& canvas, const lingue::TabellaCategorie& tabella, int gruppi) {
    Object* popup =
        Carta(canvas, "popupCategoria",
              RectTransform::at({0.5f, 0.5f}, {0, 0}, {kLarghezzaPopup, kAltezzaPopup}), kBianco, 32);
    Object* cornice = make_panel(*popup, "Cornice", RectTransform::stretch());
    Testo(*cornice, "Titolo", Riquadro(50, kAltezzaPopup - 110, 900, 70), "Scegli la categoria", 40,
          TextAlign::Left, kDarkBlue, true);
    Object* chiudi =
        Pulsante(*cornice, "Chiudi", Riquadro(kLarghezzaPopup - 130, kAltezzaPopup - 116, 84, 84), "X",
                 kBluChiaro, kDarkBlue, 36);
    chiudi->get<Image>()->corner_radius = 42;
    for (int g = 0; g < gruppi; ++g) {
        Object* gruppo = make_panel(*popup, std::to_string(g), Margini(40, 40, 140, 30));
        const float altezza = kAltezzaPopup - 170;
        for (size_t i = 0; i < tabella.categorie.size(); ++i) {
            const float colonna = static_cast<float>(i % static_cast<size_t>(kColonne));
            const float riga = static_cast<float>(i / static_cast<size_t>(kColonne));
            Pulsante(*gruppo, std::to_string(i),
                     Riquadro(20 + colonna * (kLarghezzaTasto + 40),
                              altezza - kAltezzaTasto - riga * kPassoRiga, kLarghezzaTasto, kAltezzaTasto),
                     tabella.categorie[i].chiave, kSfondo, kDarkBlue, 30);
        }
        gruppo->set_active(g == 0);
    }
    popup->set_active(false);
    return popup;
}

} // namespace

void GestoreParametriLingua::CostruisciLayout(Engine& engine, Object& root, const lingue::VarianteLingua& v) {
    CostruisciSchermata(engine, root, DescrizioneDi(v));
    // The instructions button beside the preview card's title, and a picture of the game behind the video.
    if (Object* anteprima = root.find_descendant("Anteprima")) {
        Object* istruzioni = layout_parametri::BottoneInfo(*anteprima, "istruzioniButton", 0);
        istruzioni->rect() = Riquadro(740 - 72 - 30, 600, 72, 72);
    }
    if (Object* immagine = root.find_descendant("immagineGioco"))
        if (Image* img = immagine->get<Image>())
            img->sprite = v.radiceImmagini + "Animali/" +
                          (v.lingua == "Inglese"    ? "Cat"
                           : v.lingua == "Francese" ? "Chat"
                                                    : "Gato");
    ui::ScriviTesto(root.find_descendant("nomeGioco"), v.scenaGioco);
    Object* canvas = root.find_child("Canvas");
    Object* popup =
        PopupCategorie(*canvas, *v.tabella, v.conLivello ? kGruppiConLivello : kGruppiSenzaLivello);
    // Over the overlay with the other popups, under the toast and the loading indicator.
    if (Object* toast = root.find_descendant("Toast"))
        popup->set_sibling_index(toast->sibling_index());
}

} // namespace nubio
