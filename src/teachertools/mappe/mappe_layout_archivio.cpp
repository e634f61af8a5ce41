// The concept-map scene's stored-map pieces: the list's entry template, the selected map's preview, the
// delete confirmation and the unsaved-changes popup.

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/widgets/disegno.h"
#include "teachertools/mappe/mappe_layout.h"

namespace nubio::mappe_layout {

using namespace disegno;

void ElencoMappe(Object& scheda) {
    Testo(scheda, "testoLeMieMappe", Riquadro(40, 570, 1020, 50), "Le mie mappe", 32, TextAlign::Left,
          kDarkBlue, true)
        ->set_active(false);
    Object* sv = make_scroll_view(scheda, "scrollMappe", Riquadro(30, 150, 1040, 410), "vertical");
    Object* voci = scroll_content(*sv);
    voci->set_name("LeMieMappeTransform");
    if (auto* v = voci->get<VerticalLayout>()) {
        v->spacing = 12;
        v->padding = {12, 12, 12, 12};
    }
    // The entry template: a button whose first child is its caption.
    Object* voce = Carta(scheda, "modelloVoceMappa", Riquadro(0, 0, 1000, 90), kSfondo, 18);
    voce->add<Button>();
    Object* titolo = Testo(*voce, "Titolo", Margini(80, 24, 0, 0), "", 32, TextAlign::Left, kDarkBlue, true);
    titolo->get<Text>()->raycast_target = false;
    Object* segno =
        Carta(*voce, "Segno", RectTransform::at({0, 0.5f}, {26, 0}, {30, 30}, {0, 0.5f}), kOrange, 15);
    segno->get<Image>()->raycast_target = false;
    voce->set_active(false);
}

void AnteprimaMappa(Object& riquadro) {
    Testo(riquadro, "testoSelezionaMappaConcettuale", Riquadro(60, 300, 580, 200),
          "Scegli una mappa per vederne l'anteprima, oppure creane una nuova.", 30, TextAlign::Center,
          kGrigioTesto);
    Object* a = make_panel(riquadro, "anteprimaMappaSelezionata", RectTransform::stretch());
    Testo(*a, "etichettaMappaSelezionata", Riquadro(50, 700, 600, 50), "Mappa selezionata", 28,
          TextAlign::Left, kGrigioTesto);
    Testo(*a, "argomentoMappaSelezionata", Riquadro(50, 560, 600, 140), "", 40, TextAlign::TopLeft, kDarkBlue,
          true);
    // A small sheet with the map's nodes drawn as boxes, filled in when a map is selected.
    Object* foglio = Carta(*a, "FoglioAnteprima", Riquadro(50, 220, 600, 320), kSfondo, 12);
    foglio->get<Image>()->raycast_target = false;
    make_panel(*foglio, "NodiAnteprima", RectTransform::stretch());
    Testo(*a, "dettagliMappaSelezionata", Riquadro(50, 160, 600, 50), "", 26, TextAlign::Center,
          kGrigioTesto);
    Pulsante(*a, "eliminaMappaSelezionata", Riquadro(50, 40, 260, 90), "Elimina", kBluChiaro, kRossoTesto,
             32);
    Pulsante(*a, "apriMappaSelezionata", Riquadro(340, 40, 310, 90), "Apri", kOrange, kBianco, 32);
    a->set_active(false);
}

void PopupArchivio(Object& canvas) {
    // First child the question, second the cancel button, third the confirm button.
    Object* elimina = CartaPopup(canvas, "PopUpOperazioneMappa", {1000, 520});
    Testo(*elimina, "Testo", Margini(64, 64, 70, 190), "", 40, TextAlign::Center, kDarkBlue);
    Pulsante(*elimina, "Annulla", InBassoPopup(-220, 380), "Annulla", kBluChiaro, kDarkBlue, 34);
    Pulsante(*elimina, "Conferma", InBassoPopup(220, 380), "Elimina", kRossoTesto, kBianco, 34);

    // First child the message, second "Non salvare", third "Salva".
    Object* indietro = CartaPopup(canvas, "PopUpModificaMappaIndietro", {1000, 520});
    Testo(*indietro, "Messaggio", Margini(64, 64, 70, 190), "", 40, TextAlign::Center, kDarkBlue);
    Pulsante(*indietro, "NonSalvare", InBassoPopup(-220, 380), "", kBluChiaro, kDarkBlue, 34);
    Pulsante(*indietro, "Salva", InBassoPopup(220, 380), "", kOrange, kBianco, 34);
}

} // namespace nubio::mappe_layout
