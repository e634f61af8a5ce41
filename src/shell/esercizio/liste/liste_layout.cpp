// The saved-lists panel's layout: the rows and the preview, the save popup, the delete confirmation.

#include "shell/esercizio/liste/liste_layout.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/widgets/disegno.h"

namespace nubio::liste_layout {

using namespace disegno;

namespace {

// Rows of the list and their gap.
constexpr float kAltezzaRiga = 84;
// Names longer than this stay readable and within what the back end keeps.
constexpr int kLunghezzaNome = 100;

// The row template: a button named by the list's id at run time.
void ModelloRiga(Object& pannello) {
    Object* riga = Carta(pannello, "modelloRigaLista", Riquadro(0, 0, 1000, kAltezzaRiga), kSfondo, 18);
    auto* b = riga->add<Button>();
    // The selected row takes no taps, yet it must not look greyed out: its mark says it is the chosen one.
    b->disabled_tint = b->normal_tint;
    // A radius of 15 makes the 30 x 30 mark a circle. It ends at x 56, clear of the label, which
    // starts at 80.
    Object* segno =
        Carta(*riga, "Segno", RectTransform::at({0, 0.5f}, {26, 0}, {30, 30}, {0, 0.5f}), kOrange, 15);
    // The row's decorations take no pointer hits, so a tap on them still reaches the row's button.
    segno->get<Image>()->raycast_target = false;
    Object* etichetta = make_panel(*riga, "Etichetta", Margini(80, 24, 0, 0));
    Testo(*etichetta, "Nome", RectTransform::stretch(), "", 32, TextAlign::Left, kDarkBlue, true);
    // Made after the label and so drawn over it; the low alpha of 0.12 keeps the name readable.
    // The radius of 18 matches the row's own corners.
    Object* marca =
        make_image(*riga, "Evidenziazione", RectTransform::stretch(), {}, Color{1.0f, 0.573f, 0.012f, 0.12f});
    marca->get<Image>()->style = ImageStyle::Rounded;
    marca->get<Image>()->corner_radius = 18;
    marca->get<Image>()->raycast_target = false;
    // A child of the highlight, so switching Evidenziazione on or off takes the edge bar with it.
    Object* bordo =
        Carta(*marca, "Bordo", RectTransform::at({0, 0}, {0, 0}, {10, kAltezzaRiga}, {0, 0}), kOrange, 5);
    bordo->get<Image>()->raycast_target = false;
    marca->set_active(false);
    // The template itself stays hidden; it exists to be copied for real rows.
    riga->set_active(false);
}

} // namespace

Object* CostruisciScenaListePaziente(Object& area, const std::string& contenitore) {
    Object* p = make_panel(area, "ScenaListePaziente", RectTransform::stretch());

    Object* elenco =
        SchedaConTitolo(*p, "Elenco", Riquadro(40, 150, 1100, 760), "Liste salvate dello studente");
    Object* sv = make_scroll_view(*elenco, "scrollListePaziente", Riquadro(30, 30, 1040, 620), "vertical");
    Object* righe = scroll_content(*sv);
    // The scroll view's content takes the caller's name, so the code that fills the list can find
    // the row container by it.
    righe->set_name(contenitore);
    if (auto* v = righe->get<VerticalLayout>()) {
        v->spacing = 12;
        v->padding = {12, 12, 12, 12};
    }
    // Shown by the panel when it knows there is no list.
    Testo(*elenco, "nessunaListaSalvata", Riquadro(60, 560, 980, 60),
          "Nessuna lista salvata per questo studente.", 30, TextAlign::Left, kGrigioTesto)
        ->set_active(false);

    Object* anteprima = SchedaConTitolo(*p, "Anteprima", Riquadro(1180, 150, 700, 760), "Anteprima");
    Testo(*anteprima, "nomeListaSelezionata", Riquadro(40, 600, 620, 56), "", 34, TextAlign::Left, kOrange,
          true);
    // The preview card is stacked from the bottom: the button bar at 30 to 126, this scroll area
    // at 150 to 590, and the selected list's name from 600.
    Object* svAnteprima =
        make_scroll_view(*anteprima, "scrollAnteprima", Riquadro(30, 150, 640, 440), "vertical");
    Object* testo = Testo(*scroll_content(*svAnteprima), "anteprimaListaSelezionata", Riquadro(0, 0, 600, 80),
                          "", 32, TextAlign::TopLeft, kDarkBlue);
    testo->get<Text>()->line_spacing = 1.1f;
    // Starts visible while the button bar below starts hidden: together they are the state with no
    // list selected, and both have to be switched when a selection is made or cleared.
    Testo(*anteprima, "messaggioNessunaLista", Riquadro(60, 300, 580, 160),
          "Tocca una lista a sinistra per vederne gli elementi.", 30, TextAlign::Center, kGrigioTesto);
    Object* barra = make_panel(*anteprima, "barraListaSelezionata", Riquadro(30, 30, 640, 96));
    Pulsante(*barra, "buttonUsaQuestaLista", Riquadro(0, 0, 390, 96), "Usa questa lista", kOrange, kBianco,
             32);
    Pulsante(*barra, "buttonEliminaLista", Riquadro(410, 0, 230, 96), "Elimina", kRossoTenue, kRossoTesto,
             32);
    barra->set_active(false);

    // Put under the panel and not in the row container, where the vertical layout and any count of
    // rows would meet it.
    ModelloRiga(*p);
    return p;
}

Object* CostruisciPopupSalvaLista(Object& canvas) {
    Object* p = CartaPopup(canvas, "PopUpSalvaLista", {1100, 580});
    // The margins run left, right, top, bottom, so in a popup 580 high the title gets 580 - 52 -
    // 460 = 68, the explanation 110 and the field 100. A new popup height changes all three.
    Testo(*p, "Titolo", Margini(64, 64, 52, 460), "Salva la lista", 48, TextAlign::Left, kDarkBlue, true);
    Testo(*p, "Etichetta", Margini(64, 64, 130, 340),
          "Dai un nome alla lista (almeno tre caratteri): la ritroverai tra le liste salvate dello studente.",
          30, TextAlign::TopLeft, kGrigioTesto);
    Pulsante(*p, "Annulla", InBassoPopup(-230, 400), "Annulla", kBluChiaro, kDarkBlue, 34);
    Object* campo = make_input_field(*p, "nomeLista", Margini(64, 64, 250, 230), "Nome della lista");
    // The field enforces the upper limit as the user types; the minimum of three characters is
    // just wording at this point.
    if (auto* f = campo->get<InputField>())
        f->character_limit = kLunghezzaNome;
    Pulsante(*p, "Conferma", InBassoPopup(230, 400), "Salva", kOrange, kBianco, 34);
    return p;
}

Object* CostruisciPopupEliminaLista(Object& canvas) {
    Object* p = CartaPopup(canvas, "PopUpEliminaLista", {1000, 500});
    // Starts empty, so the question has to be written before the popup is shown.
    Testo(*p, "Testo", Margini(64, 64, 70, 190), "", 40, TextAlign::Center, kDarkBlue, true);
    // Annulla and Conferma are also the names used in the save popup, so look them up from the
    // popup returned here, not from the canvas.
    Pulsante(*p, "Annulla", InBassoPopup(-220, 380), "Annulla", kBluChiaro, kDarkBlue, 34);
    Pulsante(*p, "Conferma", InBassoPopup(220, 380), "Elimina", kRossoTesto, kBianco, 34);
    return p;
}

Object* CostruisciBottoneSalva(Object& parent, const RectTransform& rect) {
    // The caller chooses the place, in the parent's coordinates, while name and look stay the same
    // wherever the button is used.
    return Pulsante(parent, "ButtonSalva", rect, "Salva lista", kBluChiaro, kDarkBlue, 30);
}

} // namespace nubio::liste_layout
