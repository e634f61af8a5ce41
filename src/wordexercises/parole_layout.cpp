// The frame of the word exercises' set-up scene: top bar, panels, popups, hidden exit, toast, loading veil.

#include "wordexercises/parole_layout.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/liste/liste_layout.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/scurisci.h"
#include "wordexercises/regole_filtri.h"

#include <string>

namespace nubio {

using namespace disegno;

namespace {

// Leaves 1080 - 140 = 940 units for the panels. As y runs upwards, 940 is also the bar's lower
// edge.
constexpr float kAltezzaBarra = 140;
// The area of the panels, below the top bar.
constexpr float kAltezzaArea = 1080 - kAltezzaBarra;

// Builds the bar from the variant's title. The subtitle starts empty, and the orange line along
// the lower edge takes no touches.
void BarraSuperiore(Object& canvas, const VariantiParole& v) {
    Object* bar =
        make_image(canvas, "barraSuperiore", Riquadro(0, kAltezzaArea, 1920, kAltezzaBarra), {}, kBianco);
    make_image(*bar, "Bordo", Riquadro(0, 0, 1920, 6), {}, kOrange)->get<Image>()->raycast_target = false;
    Pulsante(*bar, "Indietro", Riquadro(40, 30, 230, 84), "< Indietro", kDarkBlue, kBianco, 30);
    Testo(*bar, "Titolo", Riquadro(310, 62, 1000, 60), std::string(v.titolo), 46, TextAlign::Left, kDarkBlue,
          true);
    Testo(*bar, "Sottotitolo", Riquadro(312, 22, 1000, 40), "", 28, TextAlign::Left, kGrigioTesto);
    // Left of the hidden exit's corner, which must stay free for the exit button.
    Pulsante(*bar, "buttonInfoGesture", Riquadro(1330, 30, 290, 84), "Come uscire", kBluChiaro, kDarkBlue,
             28);
}

// A popup card centred on the screen, inactive; its children in the order each popup documents.
Object* Popup(Object& canvas, const std::string& nome, Vec2 dimensione) {
    // Starts out inactive and without children. The popup code finds parts by index, so each
    // builder must add its title first.
    Object* p = Carta(canvas, nome, RectTransform::at({0.5f, 0.5f}, {0, 0}, dimensione), kBianco, 32);
    p->set_active(false);
    return p;
}

Object* TitoloPopup(Object& popup, const std::string& testo) {
    // The title is 80 narrower than the card: 1100 on a card of 1180. It hangs from the top edge,
    // so the card's height does not matter.
    const Vec2 d = popup.rect().size_delta;
    return Testo(popup, "Titolo", RectTransform::at({0.5f, 1}, {0, -36}, {d.x - 80, 60}, {0.5f, 1}), testo,
                 40, TextAlign::Center, kDarkBlue, true);
}

// Sits 40 above the card's lower edge; x shifts it sideways from the centre.
Object* BottoneChiudi(Object& popup, const std::string& nome, const std::string& testo, float x = 0) {
    return Pulsante(popup, nome, RectTransform::at({0.5f, 0}, {x, 40}, {260, 84}, {0.5f, 0}), testo,
                    kDarkBlue, kBianco, 30);
}

// A structure popup: title, the groups of structure buttons with "TUTTE" last, close button.
void PopupStrutture(Object& canvas, const std::string& nome) {
    Object* p = Popup(canvas, nome, {1180, 770});
    TitoloPopup(*p, "");
    Object* gruppi = make_panel(*p, "Strutture", Riquadro(50, 150, 1080, 460));
    for (std::size_t g = 0; g < kGruppiStrutture.size(); ++g) {
        // Rows are laid from the top down: group 0 at y = 368, group 3 at y = 92, which leaves y =
        // 0 free for the row with "TUTTE".
        Object* riga =
            make_panel(*gruppi, "Gruppo" + std::to_string(g), Riquadro(0, 460 - (g + 1) * 92.f, 1080, 80));
        float x = 0;
        for (std::string_view codice : kGruppiStrutture[g]) {
            // Empty entries only pad the shorter groups of the table; they make no button and take
            // up no space.
            if (codice.empty())
                continue;
            // The code is both the name and the label, and the label is what gets compared with
            // the offered structures, so it must not be prettified.
            Object* b = Pulsante(*riga, std::string(codice), Riquadro(x, 0, 168, 76), std::string(codice),
                                 kBluChiaro, kDarkBlue, 30);
            // A structure no word has is plainly out of reach, not merely a shade darker.
            b->get<Button>()->disabled_tint = Color{1, 1, 1, 0.3f};
            // A button of 168 and a gap of 12. Six of them end at 5 * 180 + 168 = 1068, within the
            // row's 1080.
            x += 180;
        }
    }
    // A group like the others, inside the same parent, so AbilitaStrutture reaches this button
    // too.
    Object* tutte = make_panel(*gruppi, "GruppoTutte", Riquadro(0, 0, 1080, 80));
    Pulsante(*tutte, std::string(kTUTTE), Riquadro(0, 0, 348, 76), std::string(kTUTTE), kOrange, kBianco, 30);
    BottoneChiudi(*p, "Chiudi", "Chiudi");
    Testo(*p, "Spiegazione", Riquadro(50, 622, 1080, 40),
          "C = consonante, V = vocale. Le strutture sbiadite non si possono scegliere.", 26,
          TextAlign::Center, kGrigioTesto);
}

void PopupDoppie(Object& canvas) {
    Object* p = Popup(canvas, "PopUpStrutturaSillabicaDoppie", {1000, 500});
    TitoloPopup(*p, "Consonante doppia");
    Object* lettere = make_panel(*p, "Lettere", Riquadro(70, 150, 860, 200));
    // The grid places the buttons, which is why they are all given the same rectangle. "Tutte" and
    // the 14 letters make 15 buttons, in rows of 8 and 7.
    auto* griglia = lettere->add<GridLayout>();
    griglia->cell_size = {100, 84};
    griglia->spacing = {12, 14};
    griglia->columns = 8;
    Pulsante(*lettere, std::string(kTutte), Riquadro(0, 0, 100, 84), std::string(kTutte), kOrange, kBianco,
             26);
    for (std::string_view l : kLettereDoppie)
        Pulsante(*lettere, std::string(l), Riquadro(0, 0, 100, 84), std::string(l), kBluChiaro, kDarkBlue,
                 32);
    BottoneChiudi(*p, "Chiudi", "Chiudi");
}

} // namespace

Object* Pannello(Object& area, const std::string& nome, bool attivo) {
    Object* p = make_panel(area, nome, RectTransform::stretch());
    p->set_active(attivo);
    return p;
}

// Gives the card, not the panel: the hidden object that has to be activated is the panel around
// it.
Object* PannelloVuoto(Object& area, const std::string& nome, const std::string& titolo) {
    Object* p = Pannello(area, nome, false);
    return SchedaConTitolo(*p, "Scheda", Riquadro(40, 150, 1840, 760), titolo);
}

// For n = 2 this gives "2ª sillaba". ApriPopupNSillaba turns the name into the popup's title and
// reads the position from it, so the digit must stay in front.
std::string NomeSceltore(int n) {
    return std::to_string(n) + "ª sillaba";
}

// Sibling order follows the order of creation: panels, top bar and forward button first, then the
// dimming overlay, the popups, the hidden exit, the toast and the loading indicator. Keep the
// overlay between the panels and the popups when adding something.
Object* CostruisciScenaParole(Engine& engine, Object& root, const VariantiParole& v,
                              const CostruttorePannelli& pannelli) {
    (void)engine;
    Object* canvas = make_image(root, "Canvas", RectTransform::stretch(), {}, kSfondo);
    Object* area = make_panel(*canvas, "areaPannelli", Riquadro(0, 0, 1920, kAltezzaArea));
    // The forward button is hidden on the saved-lists panel: this one leads to the filter panel.
    Object* liste = liste_layout::CostruisciScenaListePaziente(*area, std::string(v.contenitoreListe));
    Pulsante(*liste, "creaNuovaLista", Riquadro(1480, 36, 400, 88), "Crea una nuova lista", kOrange, kBianco,
             30);
    // Left of the forward button: the list shown on the filter panel can be saved for the student.
    liste_layout::CostruisciBottoneSalva(*CostruisciScenaFiltri(*area, v), Riquadro(1320, 36, 280, 88));
    // A screen that passes its own builder must make all of these panels itself. Without one,
    // empty panels stand in, the style panel only for variants that have it and the run panel
    // under the variant's own name.
    if (pannelli) {
        pannelli(*area);
    } else {
        PannelloVuoto(*area, "ScenaImpostazioni", "Impostazioni");
        if (v.pannelloStile)
            PannelloVuoto(*area, "ScenaStile", "Stile");
        Pannello(*area, std::string(v.pannelloGioco), false);
    }
    BarraSuperiore(*canvas, v);
    Object* avanti =
        Pulsante(*canvas, "ButtonAvanti", Riquadro(1620, 36, 260, 88), "Avanti", kOrange, kBianco, 32);
    // Starts hidden and has to be activated when a panel needs it.
    avanti->set_active(false);

    esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas);
    PopupDoppie(*canvas);
    // Three separate popups of the same make, one each for words, syllables and non-words, so each
    // keeps its own title and button states.
    PopupStrutture(*canvas, "PopUpNSillaba");
    PopupStrutture(*canvas, "PopUpSillaba");
    PopupStrutture(*canvas, "PopUpNonParole");
    liste_layout::CostruisciPopupSalvaLista(*canvas);
    liste_layout::CostruisciPopupEliminaLista(*canvas);
    Object* gesto = esercizio_layout::CostruisciPopUpGesture(*canvas);
    // The gesture popup comes from the shared exercise layout, so its wording is replaced here. If
    // a path is not found, that text stays as built.
    if (Object* titolo = gesto->find("Contenuto/Titolo"))
        titolo->get<Text>()->text = "Come uscire dall'esercizio";
    if (Object* spiegazione = gesto->find("Contenuto/Spiegazione"))
        spiegazione->get<Text>()->text = "Durante l'esercizio il bambino non vede pulsanti per uscire. Per "
                                         "interromperlo, scorri il dito lungo "
                                         "il bordo superiore dello schermo, da sinistra a destra, senza "
                                         "tornare indietro: in alto a destra "
                                         "comparirà il pulsante «Esci».";
    esercizio_layout::CostruisciPopupRiprova(*canvas);

    // The object of the hidden exit carries the variant's controller name and is what the caller
    // receives to attach the controller to.
    Object* gestore = esercizio_layout::CostruisciUscitaNascosta(*canvas, std::string(v.gestore));
    CreaToast(*canvas, "Toast");
    CreaCaricamento(*canvas, "caricamento");
    return gestore;
}

} // namespace nubio
