// The learning-style screen's layout: the results, the questionnaire one statement at a time, the teaching
// material, and their popups.

#include "teachertools/questionario/questionario_layout.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"

namespace nubio::questionario_layout {

using namespace disegno;

namespace {

const Color kBluOpzione = Color::rgb255(18, 53, 91);

// Fills the area under the top bar with two cards. This is the one view not switched off here, so
// the screen opens on it. Across the 1920 units: a 40 margin, a 1180 card, a 40 gap, a 620 card
// from 1260 to 1880, and 40 again.
void Valutazione(Object& area) {
    Object* v = make_panel(area, "scenaValutazione", RectTransform::stretch());
    Object* risultati = SchedaConTitolo(*v, "Risultati", Riquadro(40, 40, 1180, 820), "");
    Testo(*risultati, "titoloValutazione", Riquadro(50, 720, 1080, 64), "Valutazione", 44, TextAlign::Left,
          kDarkBlue, true);
    // Heights count up from the bottom of the card. This message spans 260 to 560 and overlaps the
    // percentages at 24 to 534, so the two must not be shown together. The student picker starts
    // at 560, right above, and can stay up with the message.
    Testo(*risultati, "testoNessunQuestionario", Riquadro(80, 260, 1020, 300), "", 40, TextAlign::Center,
          kGrigioTesto);
    // Shown only when the screen opens with no student picked: the teacher picks one here.
    Object* scelta = make_panel(*risultati, "sceltaStudente", Riquadro(50, 560, 1080, 140));
    Testo(*scelta, "Etichetta", Riquadro(0, 96, 1080, 40), "Studente", 26, TextAlign::Left, kGrigioTesto,
          true);
    // Built with no options, so the list has to be filled before the picker is of use.
    Object* studente = make_dropdown(*scelta, "dropdownStudente", Riquadro(0, 0, 640, 84), {}, 0);
    studente->get<Image>()->color = kSfondo;
    scelta->set_active(false);
    Object* content = make_panel(*risultati, "contentPercentualiValutazioni", Riquadro(50, 24, 1080, 510));
    Object* testo = Testo(*content, "testoPercentualiValutazione", RectTransform::stretch(), "", 26,
                          TextAlign::TopLeft, kDarkBlue);
    testo->get<Text>()->line_spacing = 1.05f;
    content->set_active(false);

    Object* azioni = SchedaConTitolo(*v, "Azioni", Riquadro(1260, 40, 620, 820), "Cosa vuoi fare?");
    Object* blocco = make_panel(*azioni, "Blocco", Riquadro(40, 380, 540, 330));
    Testo(
        *blocco, "Spiegazione", RectTransform::stretch(),
        "Il questionario ha 40 affermazioni sulle abitudini di studio: per ognuna scegli quanto descrive lo "
        "studente. Il risultato resta salvato e si può ripetere.",
        28, TextAlign::TopLeft, kGrigioTesto);
    Pulsante(*azioni, "svolgiQuestionario", Riquadro(40, 220, 540, 110), "Svolgi il questionario", kOrange,
             kBianco, 32);
    Pulsante(*azioni, "generaMaterialeDidattico", Riquadro(40, 80, 540, 110), "Genera materiale didattico",
             kBluChiaro, kDarkBlue, 30);
}

// Hangs from the canvas and not from the panel area, so it stretches over the full page, the strip
// of the top bar included, and carries its own back and forward buttons. It starts hidden.
void Questionario(Object& canvas) {
    Object* q = make_panel(canvas, "scenaQuestionario", RectTransform::stretch());
    Object* domande = SchedaConTitolo(*q, "ScenaMostraDomande", Riquadro(80, 200, 1760, 800), "");
    // Must stay the first child added to this card, because the counter is found by position and
    // not by its name. The text is a placeholder for the first statement.
    Testo(*domande, "Contatore", Riquadro(60, 700, 800, 60), "Domanda 1/40", 34, TextAlign::Left, kOrange,
          true);
    Object* sv = make_scroll_view(*domande, "scrollDomanda", Riquadro(60, 480, 1640, 200), "vertical");
    Object* testo = Testo(*scroll_content(*sv), "testoDomanda", Riquadro(0, 0, 1560, 80), "", 44,
                          TextAlign::TopLeft, kDarkBlue, true);
    // The text starts 80 high and grows with its content inside the 200 high scroll view, so a
    // long statement scrolls instead of being cut.
    testo->get<Text>()->fit_height = true;
    for (int i = 0; i < 4; ++i) {
        // Each option is 395 wide and the step is 415, which leaves gaps of 20. The options start
        // at 60, 475, 890 and 1305, and the last ends at 1700, level with the right edge of the
        // statement above.
        const float x = 60 + i * 415;
        Object* opzione = Pulsante(*domande, "Alternativa" + std::to_string(i), Riquadro(x, 170, 395, 220),
                                   "", kBluOpzione, kBianco, 34);
        // The button's label is called "Text" when built, while the controller looks for "Testo"
        // under each option. Without the new name the answers' wording could not be set.
        if (Object* etichetta = opzione->find_child("Text"))
            etichetta->set_name("Testo");
    }
    Pulsante(*q, "indietroButton", Riquadro(80, 60, 320, 100), "< Indietro", kBluChiaro, kDarkBlue, 32);
    Pulsante(*q, "avantiDomandaButton", Riquadro(1520, 60, 320, 100), "Avanti", kOrange, kBianco, 34);
    q->set_active(false);
}

// Takes the same area as the results view, so one has to be hidden when the other is shown. The
// form on the left gathers subject, difficulty and topic; the card on the right holds either the
// hint or the generated text.
void Materiale(Object& area) {
    Object* m = make_panel(area, "scenaGeneraMaterialeDidattico", RectTransform::stretch());
    Object* modulo = SchedaConTitolo(*m, "Modulo", Riquadro(40, 40, 620, 820), "Materiale didattico");
    Testo(*modulo, "Etichetta Materia", Riquadro(40, 660, 540, 40), "Materia", 26, TextAlign::Left,
          kGrigioTesto, true);
    Object* materia = make_dropdown(*modulo, "dropdownMateria", Riquadro(40, 570, 540, 84), {}, 0);
    materia->get<Image>()->color = kSfondo;
    Testo(*modulo, "Etichetta Difficoltà", Riquadro(40, 520, 540, 40), "Difficoltà", 26, TextAlign::Left,
          kGrigioTesto, true);
    Object* difficolta = make_dropdown(*modulo, "dropdownDifficolta", Riquadro(40, 430, 540, 84), {}, 0);
    difficolta->get<Image>()->color = kSfondo;
    Testo(*modulo, "Etichetta Argomento", Riquadro(40, 380, 540, 40), "Argomento", 26, TextAlign::Left,
          kGrigioTesto, true);
    Object* argomento = make_input_field(*modulo, "inputfieldArgomento", Riquadro(40, 290, 540, 84),
                                         "Per esempio: il ciclo dell'acqua");
    argomento->get<Image>()->color = kSfondo;
    // Caps the topic at 120 characters.
    if (auto* f = argomento->get<InputField>())
        f->character_limit = 120;
    Pulsante(*modulo, "generaButton", Riquadro(40, 60, 540, 100), "Genera", kOrange, kBianco, 34);

    Object* testo = SchedaConTitolo(*m, "Testo", Riquadro(700, 40, 1180, 820), "");
    Testo(*testo, "testoCompilaICampi", Riquadro(80, 260, 1020, 300),
          "Scegli la materia, la difficoltà e l'argomento, poi tocca \"Genera\": il testo terrà conto dello "
          "stile di apprendimento dello studente.",
          32, TextAlign::Center, kGrigioTesto);
    // Covers heights 30 to 790 of the card, over the hint at 260 to 560. It therefore starts
    // hidden, and the hint has to go when the text appears.
    Object* sv =
        make_scroll_view(*testo, "contentMaterialeDidattico", Riquadro(30, 30, 1120, 760), "vertical");
    Object* materiale = Testo(*scroll_content(*sv), "testoMaterialeDidattico", Riquadro(0, 0, 1040, 80), "",
                              30, TextAlign::TopLeft, kDarkBlue);
    materiale->get<Text>()->fit_height = true;
    sv->set_active(false);
    m->set_active(false);
}

// Button names such as "Chiudi" occur in more than one popup, so they must be searched for inside
// their own popup. Paired buttons sit at mirrored offsets from the centre: at 220 either side with
// a width of 380, the inner edges are at -30 and 30, a gap of 60.
void Popups(Object& canvas) {
    Object* annulla = CartaPopup(canvas, "PopUpAnnullaConferma", {1000, 460});
    // Left empty here, so the question has to be written before the popup is shown.
    Testo(*annulla, "Testo", Margini(64, 64, 70, 180), "", 40, TextAlign::Center, kDarkBlue, true);
    Pulsante(*annulla, "Resta", InBassoPopup(-220, 380, 48), "Resta", kBluChiaro, kDarkBlue, 34);
    Pulsante(*annulla, "Esci", InBassoPopup(220, 380, 48), "Esci", kRossoTesto, kBianco, 34);

    Object* riprova = CartaPopup(canvas, "PopUpRiprova", {1000, 460});
    Testo(*riprova, "Testo", Margini(64, 64, 70, 180), "Non è stato possibile comunicare con il server.", 38,
          TextAlign::Center, kDarkBlue, true);
    Pulsante(*riprova, "Chiudi", InBassoPopup(-220, 380, 48), "Chiudi", kBluChiaro, kDarkBlue, 34);
    Pulsante(*riprova, "Riprova", InBassoPopup(220, 380, 48), "Riprova", kOrange, kBianco, 34);

    Object* pin = CartaPopup(canvas, "PopUpPin", {900, 520});
    Testo(*pin, "Titolo", Margini(64, 64, 56, 400), "Inserisci il PIN", 44, TextAlign::Left, kDarkBlue, true);
    Testo(*pin, "Spiegazione", Margini(64, 64, 130, 320),
          "Il PIN per la generazione AI ti è stato dato con l'account.", 28, TextAlign::TopLeft,
          kGrigioTesto);
    // The password type masks what is typed. The margins are left, right, top and bottom: in a
    // popup 520 high, 220 above and 210 below leave a field 90 high, clear of the explanation that
    // ends at 200.
    Object* campo =
        make_input_field(*pin, "campoPin", Margini(64, 64, 220, 210), "PIN", ContentType::Password);
    campo->get<Image>()->color = kSfondo;
    Pulsante(*pin, "Chiudi", InBassoPopup(-200, 340, 48), "Annulla", kBluChiaro, kDarkBlue, 34);
    Pulsante(*pin, "Conferma", InBassoPopup(200, 340, 48), "Conferma", kOrange, kBianco, 34);
}

} // namespace

// Builds the whole tree and returns the object meant for the controller, without adding the
// controller itself. The calls go from the views to what must lie over them: the overlay, the
// popups, the toast and the loading sign come last, so keep new views before them.
Object* CostruisciScena(Engine& engine, Object& root) {
    (void)engine;
    Object* canvas = Pagina(root);
    Object* area = make_panel(*canvas, "areaPannelli", Riquadro(0, 0, 1920, 900));
    Valutazione(*area);
    Materiale(*area);
    Object* barra = BarraSuperiore(*canvas, "Questionario", "Stile di apprendimento e materiale didattico");
    // The bar's back button comes with the same name as the one in the questionnaire. Renaming it
    // keeps the two apart when the controller looks them up by name.
    if (Object* indietro = barra->find_child("indietroButton"))
        indietro->set_name("indietroTopBarButton");
    Questionario(*canvas);
    esercizio_layout::CostruisciScurisci(*canvas, "ScurisciSfondo");
    Popups(*canvas);
    Object* zonaToast = make_panel(*canvas, "zonaToast", Riquadro(0, 0, 1920, 300));
    CreaToast(*zonaToast, "Toast");
    CreaCaricamento(*canvas, "caricamento");
    // Added to the root and not to the canvas, so the views are not its children and a search for
    // them has to start higher up.
    Object* controller = make_panel(root, "GestoreValutazioneStileApprendimento", RectTransform::stretch());
    controller->add<AudioSource>()->clip = "Audio/Click";
    return controller;
}

} // namespace nubio::questionario_layout
