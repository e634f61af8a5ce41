// The frame of the sentence corrector's scene: top bar, set-up panels, popups, hidden exit, toast, veil.

#include "grammar/correttore/correttore_layout.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/liste/liste_layout.h"
#include "shell/esercizio/righe_anteprima.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"

#include <string>
#include <vector>

namespace nubio {

using namespace disegno;

namespace {

// The area's height follows from the bar's, 1080 - 140 = 940, and the bar is placed at that same
// y, so changing the bar's height moves both without an overlap.
constexpr float kAltezzaBarra = 140;
constexpr float kAltezzaArea = 1080 - kAltezzaBarra;
// The filter rows: the label on the left, the control from kXControllo.
constexpr float kLarghezzaRiga = 760;
// A 64-high control set 10 from the row's edge leaves 10 on the other side: 10 + 64 + 10 = 84.
constexpr float kAltezzaRiga = 84;
// The control starts at 330 and is 430 wide, which fills the 760-unit row exactly; the label stops
// 20 short of it, at 310.
constexpr float kXControllo = 330;
constexpr float kLarghezzaControllo = 430;

std::vector<std::string> Testi(auto const& testi) {
    return {testi.begin(), testi.end()};
}

// The corrector's cards carry their heading a little higher than the word screens'.
constexpr float kAltoTitolo = 26;

// Makes a row with its label and returns it so the caller can add the control. The position is 0,
// 0 because the column's layout places the rows.
Object* Riga(Object& contenuto, const std::string& nome, const std::string& etichetta) {
    Object* r = make_panel(contenuto, nome, Riquadro(0, 0, kLarghezzaRiga, kAltezzaRiga));
    Testo(*r, "Etichetta", DallAlto(0, 0, kXControllo - 20, kAltezzaRiga), etichetta, 30, TextAlign::Left,
          kDarkBlue, true);
    return r;
}

Object* Menu(Object& riga, const std::string& nome, const std::vector<std::string>& opzioni) {
    Object* menu = make_dropdown(riga, nome, DallAlto(kXControllo, 10, kLarghezzaControllo, 64), opzioni, 0);
    menu->get<Dropdown>()->item_height = 56;
    return menu;
}

Object* Campo(Object& parent, const std::string& nome, const RectTransform& r,
              const std::string& segnaposto) {
    Object* campo = make_input_field(parent, nome, r, segnaposto);
    // The inner text object is found by name; a field without one just keeps its default
    // alignment.
    campo->get<InputField>()->character_limit = 4;
    if (Object* t = campo->find_child("Text"))
        t->get<Text>()->alignment = TextAlign::Center;
    return campo;
}

// The filter column: content, error type, the substitution's letters, the double letter, errors per
// sentence, number of sentences; rows that do not apply are hidden and the others close up.
void Filtri(Object& pannello) {
    Object* card =
        SchedaConTitolo(pannello, "colonnaFiltri", Riquadro(40, 40, 840, 880), "Crea la lista", kAltoTitolo);
    Object* c = make_panel(*card, "contenutoFiltri", DallAlto(40, 110, kLarghezzaRiga, 560));
    // The layout stacks the rows but leaves their width alone. With one of the two optional rows
    // showing, five rows need 5 × 84 + 4 × 14 = 476 of the 560 units.
    auto* colonna = c->add<VerticalLayout>();
    colonna->spacing = 14;
    colonna->control_child_width = false;

    Menu(*Riga(*c, "rigaContenuto", "Tipo di errori"), "DropdownContenuto",
         Testi(correttore::kTestiContenuto));
    std::vector<std::string> tipi;
    for (std::string_view t : OpzioniTipo(0))
        tipi.emplace_back(t);
    Menu(*Riga(*c, "rigaTipoErrore", "Errore"), "DropdownTipoErrore", tipi);

    // The letters to replace at child 0 and the replacing ones at child 2, then the pairs' information
    // button.
    Object* coppie = make_panel(*c, "campoCoppie", Riquadro(0, 0, kLarghezzaRiga, kAltezzaRiga));
    // The controls end level with the dropdowns: 150 + 60 + 150 = 360, a gap of 16, then the
    // button from 376 to 430.
    Campo(*coppie, "lettereDa", DallAlto(kXControllo, 10, 150, 64), "da");
    Testo(*coppie, "Freccia", DallAlto(kXControllo + 150, 10, 60, 64), "→", 36, TextAlign::Center, kDarkBlue,
          true);
    Campo(*coppie, "lettereA", DallAlto(kXControllo + 210, 10, 150, 64), "a");
    Pulsante(*coppie, "infoButton", DallAlto(kXControllo + 376, 10, 54, 64), "i", kOrange, kBianco, 34);
    // The label is added last instead of through Riga, which would make it child 0 and push the
    // two fields off positions 0 and 2.
    Testo(*coppie, "Etichetta", DallAlto(0, 0, kXControllo - 20, kAltezzaRiga), "Lettere da cambiare", 30,
          TextAlign::Left, kDarkBlue, true);
    coppie->set_active(false);

    Object* lettera = make_panel(*c, "campoLettera", Riquadro(0, 0, kLarghezzaRiga, kAltezzaRiga));
    Testo(*lettera, "Etichetta", DallAlto(0, 0, kXControllo - 20, kAltezzaRiga), "Lettera doppia", 30,
          TextAlign::Left, kDarkBlue, true);
    // The caption starts as kQualsiasi, the same constant that names the wide button in the letter
    // popup.
    Pulsante(*lettera, "letteraDoppia", DallAlto(kXControllo, 10, kLarghezzaControllo, 64),
             std::string(ImpostazioniErrori::kQualsiasi), kBluChiaro, kDarkBlue, 30);
    lettera->set_active(false);

    Menu(*Riga(*c, "rigaNumeroErrori", "Errori in ogni frase"), "DropdownNumeroDiErrori",
         Testi(correttore::kTestiNumeroErrori));

    Object* numero = Riga(*c, "numeroDiFrasi", "Numero di frasi");
    // Three controls with gaps of 15 fill the 380 units: minus up to 90, the number from 105 to
    // 275, plus from 290.
    Object* controlli = make_panel(*numero, "Controlli", DallAlto(kXControllo, 10, 380, 64));
    Pulsante(*controlli, "Meno", Riquadro(0, 0, 90, 64), "−", kDarkBlue, kBianco, 36);
    Object* campo =
        make_input_field(*controlli, "Numero", Riquadro(105, 0, 170, 64), "", ContentType::IntegerNumber);
    // The count starts at 5, and the limit of three characters keeps a typed number at 999 or
    // less.
    campo->get<InputField>()->set_text_without_notify("5");
    campo->get<InputField>()->character_limit = 3;
    if (Object* t = campo->find_child("Text"))
        t->get<Text>()->alignment = TextAlign::Center;
    Pulsante(*controlli, "Più", Riquadro(290, 0, 90, 64), "+", kDarkBlue, kBianco, 36);

    Testo(
        *card, "Spiegazione", Riquadro(40, 40, kLarghezzaRiga, 170),
        "A destra ci sono le frasi che vedrà il bambino, già con gli errori. «Cambia» sostituisce una frase "
        "con un'altra, «Elimina» la toglie; «Cambia lista» sceglie frasi ed errori da capo.",
        26, TextAlign::BottomLeft, kGrigioTesto);
}

Object* CostruisciScenaFiltri(Object& area) {
    Object* p = make_panel(area, "ScenaFiltri", RectTransform::stretch());
    Filtri(*p);
    // The explanation in the filter card quotes this caption, so the two have to be reworded
    // together.
    righe_anteprima::CostruisciColonna(*p, "Cambia lista", 34);
    // Ends at 1600, 20 short of the canvas's forward button, and shares its bottom and height (36
    // and 88), so the two line up when both show.
    liste_layout::CostruisciBottoneSalva(*p, Riquadro(1320, 36, 280, 88));
    p->set_active(false);
    return p;
}

Object* CostruisciScenaImpostazioni(Object& area) {
    Object* p = make_panel(area, "ScenaImpostazioni", RectTransform::stretch());
    // A bottom at 150 keeps the card clear of the forward button, whose top is at 36 + 88 = 124;
    // the card's own top, 910, stays within the 940-unit area.
    Object* card = SchedaConTitolo(*p, "Scheda", Riquadro(40, 150, 1840, 760), "Impostazioni", kAltoTitolo);
    Object* c = make_panel(*card, "contenutoImpostazioni", DallAlto(40, 120, kLarghezzaRiga, 420));
    // Four rows need 4 × 84 + 3 × 20 = 396, within the panel's 420.
    auto* colonna = c->add<VerticalLayout>();
    colonna->spacing = 20;
    colonna->control_child_width = false;
    Menu(*Riga(*c, "rigaCompito", "Compito"), "DropdownCompito", Testi(correttore::kTestiCompito));
    Menu(*Riga(*c, "rigaGrafia", "Scrittura"), "DropdownGrafia", Testi(correttore::kTestiGrafia));
    Menu(*Riga(*c, "rigaShuffle", "Ordine delle frasi"), "DropdownShuffle", Testi(correttore::kTestiOrdine));
    Menu(*Riga(*c, "rigaDimensione", "Grandezza del quaderno"), "DropdownDimensione",
         Testi(correttore::kTestiDimensione));
    Object* nota = Carta(*card, "Nota", Riquadro(880, 60, 900, 560), kSfondo, 24);
    Testo(*nota, "Testo", Margini(40, 40, 36, 36),
          "<b>Correggi le parole</b>: il bambino tocca ogni parola sbagliata e la riscrive con la tastiera "
          "sullo schermo.\n\n<b>Trova le parole</b>: il bambino tocca ogni parola sbagliata, che si corregge "
          "da sola.\n\nGli errori di apostrofo si trovano soltanto, senza tastiera. Alla fine di ogni frase "
          "il bambino tocca «Ho finito» e vede una stella arancione per ogni errore corretto.",
          30, TextAlign::TopLeft, kGrigioTesto);
    p->set_active(false);
    return p;
}

void BarraSuperiore(Object& canvas) {
    Object* bar =
        make_image(canvas, "barraSuperiore", Riquadro(0, kAltezzaArea, 1920, kAltezzaBarra), {}, kBianco);
    make_image(*bar, "Bordo", Riquadro(0, 0, 1920, 6), {}, kOrange)->get<Image>()->raycast_target = false;
    Pulsante(*bar, "Indietro", Riquadro(40, 30, 230, 84), "< Indietro", kDarkBlue, kBianco, 30);
    Testo(*bar, "Titolo", Riquadro(310, 62, 1000, 60), "Correggi la frase", 46, TextAlign::Left, kDarkBlue,
          true);
    // Ends at 22 + 40 = 62, exactly where the title begins.
    Testo(*bar, "Sottotitolo", Riquadro(312, 22, 1000, 40), "", 28, TextAlign::Left, kGrigioTesto);
    // Left of the hidden exit's corner, which must stay free for the exit button.
    Pulsante(*bar, "buttonInfoGesture", Riquadro(1330, 30, 290, 84), "Come uscire", kBluChiaro, kDarkBlue,
             28);
}

// The letter chooser: title, the choice buttons named by their letters, the close button (third child).
void PopupLettere(Object& canvas) {
    Object* p = Carta(canvas, "PopUpStrutturaSillabicaDoppie",
                      RectTransform::at({0.5f, 0.5f}, {0, 0}, {1000, 500}), kBianco, 36);
    p->set_active(false);
    Testo(*p, "Titolo", RectTransform::at({0.5f, 1}, {0, -36}, {920, 60}, {0.5f, 1}), "Lettera doppia", 40,
          TextAlign::Center, kDarkBlue, true);
    // Two rows of eight cells: "Qualsiasi" takes two of them, then the fourteen consonants.
    Object* lettere = make_panel(*p, "Lettere", Riquadro(70, 150, 884, 182));
    // Counts cells, not buttons, because the wide button takes two.
    int cella = 0;
    for (std::string_view l : correttore::kLettereDoppie) {
        const bool qualsiasi = l == ImpostazioniErrori::kQualsiasi;
        const int larghe = qualsiasi ? 2 : 1;
        // Cells are 112 apart, 100 wide plus a gap of 12. The wide button at cell 0 covers 0 to
        // 212, so the next one starts at cell 2, x = 224; cell 8 goes back to x = 0 on the lower
        // row. A wide button at cell 7 would run past the edge.
        const float x = static_cast<float>(cella % 8) * 112, y = cella < 8 ? 98.f : 0.f;
        Pulsante(*lettere, std::string(l), Riquadro(x, y, larghe * 100.f + (larghe - 1) * 12.f, 84),
                 std::string(l), qualsiasi ? kOrange : kBluChiaro, qualsiasi ? kBianco : kDarkBlue,
                 qualsiasi ? 28 : 32);
        cella += larghe;
    }
    Pulsante(*p, "Chiudi", RectTransform::at({0.5f, 0}, {0, 40}, {260, 84}, {0.5f, 0}), "Chiudi", kDarkBlue,
             kBianco, 30);
}

} // namespace

// Builds everything under one canvas in layers: the panels, the bar and forward button, the
// dimming overlay, the popups, and last the exit button, toast and loading indicator. Keep this
// order, since it sets which siblings come after which.
Object* CostruisciSentenceCorrector(Engine& engine, Object& root) {
    (void)engine;
    Object* canvas = make_image(root, "Canvas", RectTransform::stretch(), {}, kSfondo);
    Object* area = make_panel(*canvas, "areaPannelli", Riquadro(0, 0, 1920, kAltezzaArea));
    Object* liste = liste_layout::CostruisciScenaListePaziente(*area, "contenitoreListe");
    // The forward button is hidden on the saved-lists panel: this one leads to the filter panel.
    Pulsante(*liste, "creaNuovaLista", Riquadro(1480, 36, 400, 88), "Crea una nuova lista", kOrange, kBianco,
             30);
    // This panel and the two after it start inactive, so whoever shows one has to activate it.
    CostruisciScenaFiltri(*area);
    CostruisciScenaImpostazioni(*area);
    CostruisciScenaGioco(*area);
    BarraSuperiore(*canvas);
    // A child of the canvas, not of a panel, so switching panels does not hide it. It starts
    // hidden because "creaNuovaLista" covers the same corner, from 1480 to 1880.
    Object* avanti =
        Pulsante(*canvas, "ButtonAvanti", Riquadro(1620, 36, 260, 88), "Avanti", kOrange, kBianco, 32);
    avanti->set_active(false);

    esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas);
    PopupLettere(*canvas);
    liste_layout::CostruisciPopupSalvaLista(*canvas);
    liste_layout::CostruisciPopupEliminaLista(*canvas);
    Object* gesto = esercizio_layout::CostruisciPopUpGesture(*canvas);
    // The popup comes from a shared builder, so its wording is replaced here for this scene; if a
    // path is not found, the text it was built with stays.
    if (Object* titolo = gesto->find("Contenuto/Titolo"))
        titolo->get<Text>()->text = "Come uscire dall'esercizio";
    if (Object* spiegazione = gesto->find("Contenuto/Spiegazione"))
        spiegazione->get<Text>()->text =
            "Durante l'esercizio il bambino non vede pulsanti per uscire. Per interromperlo, scorri il dito "
            "lungo il bordo superiore dello schermo, da sinistra a destra, senza tornare indietro: in alto a "
            "destra comparirà il pulsante «Esci».";
    esercizio_layout::CostruisciPopupRiprova(*canvas);

    // Kept in a variable because the toast and the loading indicator still have to be added after
    // it, before it is returned.
    Object* gestore = esercizio_layout::CostruisciUscitaNascosta(*canvas, correttore_layout::kGestore);
    CreaToast(*canvas, "Toast");
    CreaCaricamento(*canvas, "caricamento");
    return gestore;
}

} // namespace nubio
