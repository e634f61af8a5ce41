// The linguistic analysis scene: top bar, filter screen, run panel, popups, hidden exit.

#include "grammar/analisi/analisi_layout.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "grammar/analisi/codici_analisi.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/righe_anteprima.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/widgets/disegno.h"

#include <string>
#include <vector>

namespace nubio {

using namespace disegno;
using namespace analisi_layout;

namespace {

// The bar and the area below it share the 1080 units of height: 140 for the bar leaves 940 for the
// panels, and changing the bar resizes the area with it.
constexpr float kAltezzaBarra = 140;
constexpr float kAltezzaArea = 1080 - kAltezzaBarra;
// The filter rows: the label on the left, the control from kXControllo.
constexpr float kLarghezzaRiga = 760;
constexpr float kAltezzaRiga = 96;
// The control column starts at 250 and is 510 wide, which together fill the 760 of the row; change
// one of the three and the others must follow.
constexpr float kXControllo = 250;
constexpr float kLarghezzaControllo = 510;
const Color kVerde = Color::rgb255(76, 175, 80);

// Copies a fixed table of texts into the vector of owned strings that Menu takes.
template <class Testi> std::vector<std::string> Voci(const Testi& testi) {
    return {testi.begin(), testi.end()};
}

// The row is placed at 0, 0 because the vertical layout of its parent stacks the rows. The label
// stops 16 units short of the control column, so it has 234 units of width.
Object* Riga(Object& contenuto, const std::string& nome, const std::string& etichetta) {
    Object* r = make_panel(contenuto, nome, Riquadro(0, 0, kLarghezzaRiga, kAltezzaRiga));
    Testo(*r, "Etichetta", DallAlto(0, 0, kXControllo - 16, kAltezzaRiga), etichetta, 30, TextAlign::Left,
          kDarkBlue, true);
    return r;
}

// Starts on entry 0. The 12 units above a control 72 high leave 12 below it in a row of 96, which
// centres it.
Object* Menu(Object& riga, const std::string& nome, const std::vector<std::string>& voci) {
    Object* menu = make_dropdown(riga, nome, DallAlto(kXControllo, 12, kLarghezzaControllo, 72), voci, 0);
    menu->get<Dropdown>()->item_height = 60;
    return menu;
}

// The filter card: class, analysis, element, number of sentences, and a word on what the list shows.
void Filtri(Object& pannello) {
    Object* card = SchedaConTitolo(pannello, "colonnaFiltri", Riquadro(40, 40, 840, 880), "Scegli le frasi");
    Object* c = make_panel(*card, "contenutoFiltri", DallAlto(40, 120, kLarghezzaRiga, 460));
    // Four rows of 96 with three gaps of 16 take 432 units, which fits the 460 of the panel; a
    // fifth row would need a taller panel.
    auto* colonna = c->add<VerticalLayout>();
    colonna->spacing = 16;
    // The rows keep the width that Riga gave them instead of being resized by the layout.
    colonna->control_child_width = false;

    Menu(*Riga(*c, "rigaClasse", "Classe"), "DropdownClasse", Voci(analisi::kVociClasse));
    // The entries the cascade gives for the first class and its first analysis.
    Menu(*Riga(*c, "rigaTipoAnalisi", "Analisi"), "DropdownTipoAnalisi", analisi::VociTipoAnalisi(0));
    // This list must match the analysis selected at the start, the grammatical one, because an
    // element's position in the list is also its row in that analysis's table.
    Menu(*Riga(*c, "rigaElemento", "Elemento da trovare"), "DropdownElementoTestuale",
         analisi::VociElementi(analisi::kGrammaticale));

    Object* numero = Riga(*c, "numeroDiFrasi", "Numero di frasi");
    // The pieces fill the 380 units exactly: a button of 96, a gap of 14, the field of 160,
    // another gap of 14 and the second button of 96.
    Object* controlli = make_panel(*numero, "Controlli", DallAlto(kXControllo, 12, 380, 72));
    Pulsante(*controlli, "Meno", Riquadro(0, 0, 96, 72), "−", kDarkBlue, kBianco, 40);
    Object* campo =
        make_input_field(*controlli, "Numero", Riquadro(110, 0, 160, 72), "", ContentType::IntegerNumber);
    // Sets the starting count without raising a change event, as no user has typed anything yet.
    campo->get<InputField>()->set_text_without_notify("5");
    campo->get<InputField>()->character_limit = 3;
    if (Object* t = campo->find_child("Text"))
        t->get<Text>()->alignment = TextAlign::Center;
    Pulsante(*controlli, "Più", Riquadro(284, 0, 96, 72), "+", kDarkBlue, kBianco, 40);

    // Measured from the card's bottom, this text reaches up to 240, while the rows' panel ends at
    // 300 (880 less 120 less 460), so the two stay 60 units apart.
    Testo(*card, "Spiegazione", Riquadro(40, 40, kLarghezzaRiga, 200),
          "A destra ci sono le frasi che vedrà il bambino. In ogni frase dovrà toccare tutte le parti "
          "dell'elemento scelto; con «Tutti» ogni frase chiede uno dei suoi elementi. «Cambia» sostituisce "
          "una frase, «Elimina» la toglie, «Cambia frasi» le sceglie da capo.",
          28, TextAlign::BottomLeft, kGrigioTesto);
}

void ScenaFiltri(Object& area) {
    Object* p = make_panel(area, "ScenaFiltri", RectTransform::stretch());
    Filtri(*p);
    righe_anteprima::CostruisciColonna(*p, "Cambia frasi", 36);
}

// A feedback card over the sentence: a picture and a word.
void Feedback(Object& pannello, const std::string& nome, const std::string& immagine,
              const std::string& testo, Color colore, Color sfondo) {
    // Inside the 440 units of height the picture takes 40 to 300 from the top and the word the
    // lowest 126, which leaves 14 between them; a larger picture or text needs a taller card.
    const RectTransform r = RectTransform::at({0.5f, 0.5f}, {0, 40}, {640, 440});
    Object* f = make_panel(pannello, nome, r);
    Ombra(*f, RectTransform::stretch(), 40);
    // A tinted card, so it stands out over the white sheet of the sentence.
    Object* carta = Carta(*f, "Carta", RectTransform::stretch(), sfondo, 40);
    carta->get<Image>()->raycast_target = false;
    Object* img = make_image(
        *carta, "Immagine", RectTransform::at({0.5f, 1}, {0, -40}, {260, 260}, {0.5f, 1}), immagine, kBianco);
    img->get<Image>()->preserve_aspect = true;
    img->get<Image>()->raycast_target = false;
    Testo(*carta, "Testo", RectTransform::at({0.5f, 0}, {0, 36}, {560, 90}, {0.5f, 0}), testo, 60,
          TextAlign::Center, colore, true);
    // Built hidden: a feedback card appears only when it is activated for an answer.
    f->set_active(false);
}

void ScenaGioco(Object& area) {
    Object* p = make_panel(area, "ScenaGioco", RectTransform::stretch());
    // The source gets no clip here, so whatever plays through it has to supply the sound first.
    p->add<AudioSource>();

    const RectTransform rc = Riquadro(150, 750, 1620, 150);
    Ombra(*p, rc, 32);
    Object* consegna = Carta(*p, "Consegna", rc, kBianco, 32);
    consegna->get<Image>()->raycast_target = false;
    // The instruction text's object name is the target code of the sentence on screen.
    Testo(*consegna, "testoConsegna", DallAlto(60, 20, 1180, 110), "", 50, TextAlign::Left, kDarkBlue, true);
    // The button is anchored to the right edge and begins at 1300 (1620 less 40 less 280), clear
    // of the instruction text, which ends at 1240.
    Pulsante(*consegna, "buttonAscoltaConsegna", RectTransform::at({1, 0.5f}, {-40, 0}, {280, 96}, {1, 0.5f}),
             "Ascolta", kBluChiaro, kDarkBlue, 34);

    const RectTransform rf = Riquadro(150, 200, 1620, 510);
    Ombra(*p, rf, 32);
    Object* foglio = Carta(*p, "Foglio", rf, kBianco, 32);
    foglio->get<Image>()->raycast_target = false;
    AspettoRighe a;
    // The row count comes from the header's constant, so code that fills the sentence area can
    // rely on the same number of rows as is built here.
    a.righe = kRigheFrase;
    a.altezzaRiga = 76;
    a.dimensioneTesto = 52;
    a.spazio = 18;
    a.margine = 14;
    righe_parole::Costruisci(*foglio, "ScenaMostraFrase", DallAlto(70, 40, 1480, 430), a);

    // The right edge lies 150 units in, level with the sheet's edge at 1770, and the top at 170
    // stays below the sheet, which starts at 200.
    Object* gruppo =
        make_panel(*p, "ConfermaFrase", RectTransform::at({1, 0}, {-150, 50}, {380, 120}, {1, 0}));
    Pulsante(*gruppo, "buttonConfermaFrase", RectTransform::at({0.5f, 0.5f}, {0, 0}, {380, 120}), "Ho finito",
             kOrange, kBianco, 42);
    // The clip is attached to the group, not to the button inside it. Only the asset path carries
    // the folder; kClipConferma itself is the bare clip name.
    auto* clip = gruppo->add<Animation>();
    clip->add_clip_asset(std::string("AnalisiLinguistica/") + kClipConferma);
    gruppo->set_active(false);

    const std::string cartella = "Immagini/DisciplineScolastiche/Italiano/AnalisiLinguistica/";
    Feedback(*p, "FeedbackCorretto", cartella + "Corretto", "Bravo!", kVerde, Color::rgb255(232, 246, 233));
    Feedback(*p, "FeedbackErrato", cartella + "Errato", "Riproviamo!", kOrange, Color::rgb255(255, 241, 222));
    // The run panel starts hidden while ScenaFiltri stays active, so the scene opens on the
    // filters.
    p->set_active(false);
}

void BarraSuperiore(Object& canvas) {
    // The bar's lower edge sits at kAltezzaArea, right on top of the panels' area; the positions
    // of its children count from the bar's own corner.
    Object* bar =
        make_image(canvas, "barraSuperiore", Riquadro(0, kAltezzaArea, 1920, kAltezzaBarra), {}, kBianco);
    make_image(*bar, "Bordo", Riquadro(0, 0, 1920, 6), {}, kOrange)->get<Image>()->raycast_target = false;
    Object* indietro = make_panel(*bar, "Indietro", Riquadro(40, 30, 230, 84));
    Pulsante(*indietro, "buttonIndietro", Riquadro(0, 0, 230, 84), "< Indietro", kDarkBlue, kBianco, 30);
    Testo(*bar, "Titolo", Riquadro(310, 62, 1000, 60), "Analisi linguistica", 46, TextAlign::Left, kDarkBlue,
          true);
    Testo(*bar, "Sottotitolo", Riquadro(312, 22, 1000, 40), "Trova le parti della frase", 28, TextAlign::Left,
          kGrigioTesto);
    // Left of the hidden exit's corner, which must stay free for the exit button.
    Pulsante(*bar, "buttonInfoGesture", Riquadro(1330, 30, 290, 84), "Come uscire", kBluChiaro, kDarkBlue,
             28);
}

// The hidden exit: the controller's own object, a button inside the top-right arming zone (x > W - W/6,
// y > H/1.25), so the tap that presses it also ends with a release in that zone.
Object* UscitaNascosta(Object& canvas) {
    // In reference units the arming zone is x above 1600 and y above 864. This rectangle covers
    // 1650 to 1880 and 910 to 1040, so it lies wholly inside; keep it there when moving or
    // resizing it.
    Object* o = Carta(canvas, kGestore, Riquadro(1650, 910, 230, 130), Color{1, 1, 1, 0}, 30);
    // Hidden here means active but with zero alpha on card and text, no hit testing and a button
    // that can't be pressed. Revealing the exit takes all of these changes, since restoring the
    // colours alone leaves it dead to taps.
    o->get<Image>()->raycast_target = false;
    o->add<Button>()->interactable = false;
    Testo(*o, "Testo", RectTransform::stretch(), "Esci", 40, TextAlign::Center,
          Color{1.0f, 0.573f, 0.012f, 0}, true);
    return o;
}

} // namespace

Object* CostruisciAnalisiLinguistica(Object& root) {
    Object* canvas = make_image(root, "Canvas", RectTransform::stretch(), {}, kSfondo);
    Object* area = make_panel(*canvas, "areaPannelli", Riquadro(0, 0, 1920, kAltezzaArea));
    ScenaFiltri(*area);
    ScenaGioco(*area);
    BarraSuperiore(*canvas);
    // A child of the canvas, not of either panel, so switching panels doesn't hide it. It shares
    // the strip from x 1620 to 1770 with the confirm group, which is inactive at this point.
    Pulsante(*canvas, "ButtonAvanti", Riquadro(1620, 36, 260, 88), "Avanti", kOrange, kBianco, 32);
    // A panel of one unit that only carries the click sound.
    Object* click = make_panel(*canvas, "bottoni", Riquadro(0, 0, 1, 1));
    click->add<AudioSource>()->clip = "Audio/Bottone";

    esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas);
    Object* gesto = esercizio_layout::CostruisciPopUpGesture(*canvas);
    // The shared gesture popup comes with its own wording, replaced here for this exercise. If a
    // piece isn't found under that path, the popup keeps the text it was built with.
    if (Object* titolo = gesto->find("Contenuto/Titolo"))
        titolo->get<Text>()->text = "Come uscire dall'esercizio";
    if (Object* spiegazione = gesto->find("Contenuto/Spiegazione"))
        spiegazione->get<Text>()->text =
            "Durante l'esercizio il bambino non vede pulsanti per uscire. Per interromperlo, scorri il dito "
            "lungo il bordo superiore dello schermo, da sinistra a destra, senza tornare indietro: in alto a "
            "destra comparirà il pulsante «Esci».";
    return UscitaNascosta(*canvas);
}

} // namespace nubio
