// The layout of "Comprensione", built in code at 1920 x 1080 reference units (y upwards), every panel
// anchored to the page so that other window shapes keep it whole.

#include "reading/comprensione/comprensione_layout.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "reading/comprensione/regole_comprensione.h"
#include "reading/comune/brano_esempio.h"
#include "reading/comune/layout_brani.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"

#include <string>
#include <vector>

namespace nubio {

using namespace disegno;
namespace lb = layout_brani;
using lb::Colonna;
using lb::DallAlto;
using lb::Fascia;
using lb::FasciaBarra;
using lb::InBassoADestra;
using lb::InBassoASinistra;

namespace {

// The settings' left column: one row per dropdown, the row the dropdown's parent.
void RigaScelta(Object& colonna, const std::string& riga, float y, const std::string& etichetta,
                const std::string& nome, const std::vector<std::string>& opzioni) {
    // The label takes the top 44 units of the row and the dropdown 50 to 126, inside the row's
    // 130. As both hang from the row, the screen can hide a setting with its label by hiding the
    // dropdown's parent.
    Object* r = make_panel(colonna, riga, Fascia(y, 130, 40));
    Testo(*r, "Etichetta", DallAlto(0, 0, 560, 44), etichetta, 30, TextAlign::Left, kGrigioTesto, true);
    RectTransform campo = Fascia(50, 76, 0);
    make_dropdown(*r, nome, campo, opzioni, 0);
}

// The panel has the five choices on the left and a live preview on the right. Rows begin 140 units
// apart (104, 244, 384, 524, 664), so a sixth would begin at 804.
void PannelloImpostazioni(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaImpostazioni", false);
    Object* opzioni = lb::Carta(*p, "cartaOpzioni", lb::ColonnaSinistra());
    Testo(*opzioni, "Intestazione", DallAlto(40, 28, 560, 60), "Come presentare il brano", 36,
          TextAlign::Left, kDarkBlue, true);
    const std::vector<std::string> colori = {"Nero", "Bianco", "Grigio", "Rosso", "Verde", "Blu"};
    // The screen receives only the index of the chosen option, so the order of these texts is part
    // of their meaning. The dropdown's name has an accented letter and must match, byte for byte,
    // the name the screen searches for.
    RigaScelta(*opzioni, "rigaPresentazione", 104, "Presentazione", "DropdownModalitàDiPresentazione",
               {"Da leggere", "Solo ascolto", "Da leggere e ascoltare"});
    // Index 0 restores the sample text as written and index 1 shows it in capitals.
    RigaScelta(*opzioni, "rigaGrafia", 244, "Carattere", "DropdownGrafia",
               {"Come è scritto", "Tutto maiuscolo"});
    RigaScelta(*opzioni, "rigaDimensione", 384, "Dimensione del testo", "DropdownDimensione",
               {"Media", "Piccola", "Grande"});
    RigaScelta(*opzioni, "rigaColoreTesto", 524, "Colore del testo", "DropdownColoreTesto", colori);
    // This list starts with white and the text colours start with black, so resetting both
    // dropdowns to 0 gives black on white and not one colour on itself.
    RigaScelta(*opzioni, "rigaColoreSfondo", 664, "Colore dello sfondo", "DropdownColoreSfondo",
               {"Bianco", "Nero", "Grigio", "Rosso", "Verde", "Blu"});

    Object* anteprima = lb::CartaAnteprima(*p, "cartaAnteprimaImpostazioni");
    // A thin frame keeps a white preview visible on the white card.
    disegno::Carta(*anteprima, "Cornice", Margini(36, 36, 96, 156), kBluChiaro, 24)
        ->get<Image>()
        ->raycast_target = false;
    // Each margin is 4 units larger than the frame's (40 against 36, 100 against 96, 160 against
    // 156), which leaves a 4-unit border of the frame in view.
    Object* sfondo = disegno::Carta(*anteprima, "sfondoAnteprimaImpostazioni", Margini(40, 40, 100, 160),
                                    Color{1, 1, 1, 1}, 20);
    sfondo->get<Image>()->raycast_target = false;
    Object* vista = lb::TestoScorrevole(*sfondo, "anteprimaImpostazioniScroll", "testoAnteprimaImpostazioni",
                                        Margini(16, 16, 16, 16), 25, Color{0, 0, 0, 1});
    // Until the lettering is first changed the preview shows the sample story as written.
    vista->find_descendant("testoAnteprimaImpostazioni")->get<Text>()->text = std::string(kBranoEsempio);
    // The listening picture shares the background with the sample text; the presentation setting
    // shows one and hides the other.
    lb::ImmagineAscolto(*sfondo, RectTransform::at({0.5f, 0.5f}, {0, 0}, {420, 420}));
    lb::Bottone(*anteprima, "iniziaButton", InBassoADestra(40, 36, 360, 100), "Inizia");
}

// The title and the passage start empty, as they depend on the passage chosen. The card stops 140
// units above the bottom, which leaves 20 above the lower row, whose top is at 10 + 110 = 120.
void PannelloBrano(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaMostraBrano", false);
    // The passage's title takes the screen title's place in the top bar.
    Testo(*p, "titoloBranoDaMostrare", FasciaBarra(), "", 46, TextAlign::Center, kDarkBlue, true);
    Object* carta = lb::Carta(*p, "cartaBrano", Margini(0, 0, 0, 140));
    Object* sfondo =
        disegno::Carta(*carta, "sfondoBranoDaMostrare", Margini(24, 24, 24, 24), Color{1, 1, 1, 1}, 22);
    // The background is only a surface to colour and must not catch taps or drags.
    sfondo->get<Image>()->raycast_target = false;
    lb::TestoScorrevole(*sfondo, "branoScroll", "testoBranoDaMostrare", Margini(24, 16, 20, 20), 25,
                        Color{0, 0, 0, 1});
    lb::ImmagineAscolto(*sfondo, RectTransform::at({0.5f, 0.5f}, {0, 0}, {440, 460}));
    // The speech buttons' row: the parent of playButton.
    Object* riga = make_panel(*p, "rigaVoce", InBassoASinistra(0, 10, 700, 110));
    Testo(*riga, "Etichetta", InBassoASinistra(0, 0, 330, 110), "Lettura ad alta voce", 30, TextAlign::Left,
          kGrigioTesto, true);
    // Play covers 350 to 450 and stop 470 to 570, to the right of a label that ends at 330.
    lb::BottoneVoce(*riga, "playButton", InBassoASinistra(350, 5, 100, 100), true);
    lb::BottoneVoce(*riga, "stopButton", InBassoASinistra(470, 5, 100, 100), false);
    lb::Bottone(*p, "vaiAlleDomandeButton", InBassoADestra(0, 10, 440, 110), "Vai alle domande");
}

// The panel stacks the counter, the question card and a grid of four answers. The counter's text
// here is only a sample of its form.
void PannelloDomande(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaMostraDomande", false);
    // Child 0: the counter.
    Testo(*p, "contatoreDomande", Fascia(-100, 70, 20), "Domanda 1/5", 38, TextAlign::Left, kOrange, true);
    Object* carta = lb::Carta(*p, "cartaDomanda", Fascia(0, 250, 0));
    lb::TestoScorrevole(*carta, "domandaScroll", "testoDomanda", Margini(32, 24, 20, 20), 40, kDarkBlue,
                        true);
    // The grid begins 276 units down, 26 below the end of the 250-unit question card, and ends 130
    // above the bottom to clear the next button.
    Object* griglia = make_panel(*p, "Risposte", Margini(0, 0, 276, 130));
    // Two by two, each answer a quarter of the area less a gap.
    for (int i = 0; i < 4; ++i) {
        RectTransform r;
        // The remainder picks the column and i < 2 the upper row, as y grows upwards: i = 0 gives
        // (0, 0.5), top left; i = 1 gives (0.5, 0.5), top right; i = 2 gives (0, 0), bottom left;
        // i = 3 gives (0.5, 0), bottom right.
        const float x = static_cast<float>(i % 2) * 0.5f;
        const float y = i < 2 ? 0.5f : 0.f;
        r.anchor_min = {x, y};
        r.anchor_max = {x + 0.5f, y + 0.5f};
        // With the anchors spanning a quarter, a negative size makes the button 28 units smaller
        // than that quarter both ways, whatever the window's shape.
        r.size_delta = {-28, -28};
        // The names run from Risposta1 to Risposta4, and the screen looks the buttons up by these
        // numbers.
        lb::BottoneRisposta(*griglia, "Risposta" + std::to_string(i + 1), r, lb::kSpriteSbagliata);
    }
    lb::Bottone(*p, "avantiDomandaButton", InBassoADestra(0, 10, 380, 110), "Avanti");
}

// The form for writing a passage comes from the shared layout; only the step on to the questions
// is added here.
void PannelloNuovoBrano(Object& canvas) {
    Object* p = lb::PannelloNuovoBrano(canvas);
    lb::Bottone(*p, "aggiungiDomandeButton", InBassoADestra(0, 10, 520, 110), "Aggiungi le domande");
}

// One question slot: its button selects the question; child 0 the label, whose child 0 is the marker.
void SlotDomanda(Object& lista, int n) {
    Object* slot =
        disegno::Carta(lista, "slotDomanda" + std::to_string(n), DallAlto(0, 0, 700, 216), kBluChiaro, 22);
    auto* b = slot->add<Button>();
    b->disabled_tint = Color::rgb255(255, 240, 222);
    // The left margin of 40 leaves room for the selection marker, which is placed outside the
    // label's own area.
    Object* etichetta =
        Testo(*slot, "Etichetta", Margini(40, 24, 14, 10), "", 26, TextAlign::TopLeft, kDarkBlue);
    etichetta->get<Text>()->line_spacing = 1.1f;
    // The marker's left edge lies 30 units left of the label, so it covers 10 to 22 of the slot's
    // width. Being the label's child, it is hidden along with the slot.
    Object* marcatore = disegno::Carta(
        *etichetta, "Selezione", RectTransform::at({0, 0.5f}, {-30, 0}, {12, 150}, {0, 0.5f}), kOrange, 6);
    // A tap on the marker has to reach the slot's button beneath it.
    marcatore->get<Image>()->raycast_target = false;
    marcatore->set_active(false);
    // Slots are made once and start hidden; the number shown is what tells the screen whether any
    // question has been entered.
    slot->set_active(false);
}

void ModuloDomanda(Object& pannello) {
    // The form takes the question list's place; child 0 its title, child 1 the scroll view of its fields.
    Object* modulo = disegno::Carta(pannello, "ScenaCreaModificaDomanda", Colonna(0, 0.58f), kBianco, 32);
    // The form fills the same column as the question list, so just one of the two may be visible
    // at a time.
    modulo->set_active(false);
    Testo(*modulo, "titoloScenaCreaModificaDomanda", DallAlto(40, 24, 900, 60), "Nuova domanda", 38,
          TextAlign::Left, kDarkBlue, true);
    Object* vista = make_scroll_view(*modulo, "moduloScroll", Margini(24, 24, 92, 140), "vertical");
    vista->get<Image>()->color = kBianco;
    Object* contenuto = scroll_content(*vista);
    // Without a vertical layout on the content, the spacing and padding are simply left as they
    // are.
    if (auto* v = contenuto->get<VerticalLayout>()) {
        v->spacing = 4;
        v->padding = {16, 16, 4, 12};
    }
    struct Campo {
        const char* nome;
        const char* etichetta;
        const char* suggerimento;
    };
    // The order here is the order on the form, and each name is the one the screen uses to find
    // the field.
    const Campo campi[] = {
        {"campoTestoDomanda", "Domanda", "Scrivi la domanda…"},
        {"campoRispostaCorretta", "Risposta corretta", "La risposta giusta…"},
        {"campoAlternativa1", "Altra risposta 1", "Una risposta sbagliata…"},
        {"campoAlternativa2", "Altra risposta 2", "Una risposta sbagliata…"},
        {"campoAlternativa3", "Altra risposta 3", "Una risposta sbagliata…"},
    };
    for (const Campo& c : campi) {
        // Wrapping the name in a string compares the characters; comparing two char pointers would
        // compare addresses. The right answer's label is orange so that it stands out from the
        // three wrong ones.
        const bool giusta = std::string(c.nome) == "campoRispostaCorretta";
        Testo(*contenuto, std::string("Etichetta_") + c.nome, DallAlto(0, 0, 100, 38), c.etichetta, 27,
              TextAlign::BottomLeft, giusta ? kOrange : kGrigioTesto, true);
        make_input_field(*contenuto, c.nome, DallAlto(0, 0, 100, 70), c.suggerimento);
    }
    lb::Bottone(*modulo, "confermaCreaModificaDomandaButton", InBassoADestra(40, 36, 320, 96), "Conferma");
}

// The children's order matters: the screen takes child 1 as the question list when it leaves the
// form. A new element therefore has to go after the list, or that index has to change too.
void PannelloAggiungiDomande(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaAggiungiDomande", false);
    // Child 0: the header, its child 0 the passage's title.
    Object* testata = make_panel(*p, "Testata", FasciaBarra());
    Testo(*testata, "titoloAggiungiDomande", RectTransform::stretch(), "", 44, TextAlign::Center, kDarkBlue,
          true);
    // Child 1: the question list, hidden while the form is shown.
    Object* elenco = make_panel(*p, "elencoDomande", Colonna(0, 0.58f));
    Object* carta = lb::Carta(*elenco, "cartaDomande", Margini(0, 0, 0, 140));
    Testo(*carta, "Intestazione", DallAlto(40, 24, 700, 56), "Domande del brano", 36, TextAlign::Left,
          kDarkBlue, true);
    // The limits in this text are written out by hand, so they have to be changed together with
    // the rules they describe.
    Testo(*carta, "Suggerimento", DallAlto(40, 78, 800, 40), "Ne servono almeno 5 (al massimo 15).", 26,
          TextAlign::Left, kGrigioTesto);
    Object* vista = make_scroll_view(*carta, "domandeScroll", Margini(24, 24, 130, 24), "vertical");
    vista->get<Image>()->color = kBianco;
    Object* lista = scroll_content(*vista);
    // The screen finds the slots' parent by this name, so it has to replace the one the scroll
    // view gave it.
    lista->set_name("contentDomandeDaAggiungere");
    if (auto* v = lista->get<VerticalLayout>()) {
        v->spacing = 14;
        v->padding = {36, 8, 8, 8};
    }
    // The slots come before the new-question button, so the button stays below the last visible
    // question. When collecting the slots the screen skips that button and takes every other
    // child, so anything else added to this list would count as a slot.
    for (int i = 0; i < regole_comprensione::kPostiDomanda; ++i)
        SlotDomanda(*lista, i);
    lb::Bottone(*lista, "nuovaDomandaButton", DallAlto(0, 0, 700, 96), "+ Nuova domanda", false);
    // The action row of a selected question: the parent of the delete button.
    Object* azioni = make_panel(*elenco, "azioniDomanda", InBassoASinistra(0, 10, 520, 110));
    // The two buttons cover 0 to 250 and 266 to 516, which fits the 520-unit row with a 16-unit
    // gap.
    lb::Bottone(*azioni, "selezionaDomandaDaAggiungere", InBassoASinistra(0, 5, 250, 100), "Modifica", false);
    lb::Bottone(*azioni, "eliminaDomandaDaAggiungereButton", InBassoASinistra(266, 5, 250, 100), "Elimina",
                false);
    // There is nothing to edit or delete until a question is selected.
    azioni->set_active(false);
    lb::Bottone(*elenco, "salvaNuovoBranoButton", InBassoADestra(0, 10, 330, 110), "Salva il brano");
    // The form is a child of this panel, not of the list, or hiding the list would hide the form
    // as well. The columns end at 0.58 and restart at 0.6 for the passage, a gap of 2% of the
    // width.
    ModuloDomanda(*p);
    // The passage, beside the questions and the form.
    Object* anteprima = lb::Carta(*p, "cartaAnteprimaNuovoBrano", Colonna(0.6f, 1));
    Testo(*anteprima, "Intestazione", DallAlto(40, 24, 600, 56), "Il brano", 36, TextAlign::Left, kDarkBlue,
          true);
    lb::TestoScorrevole(*anteprima, "anteprimaNuovoBranoScroll", "testoAnteprimaNuovoBrano",
                        Margini(24, 24, 96, 24), 26, kGrigioTesto);
}

} // namespace

// The panels are all built at once and then shown or hidden, never rebuilt when the teacher moves
// between them. The object names are the contract with the screen's code, which finds its parts by
// name.
void CostruisciComprensione(Object& root) {
    Object* canvas = lb::Pagina(root);
    lb::BarraSuperiore(*canvas, "titoloComprensione", "Comprensione del testo");
    Object* lista = lb::PannelloLista(*canvas, true);
    // The new-passage button goes inside the list's card, so the shared list panel must have a
    // direct child named cartaElenco.
    lb::Bottone(*lista->find_child("cartaElenco"), "nuovoBranoButton", InBassoASinistra(40, 36, 560, 96),
                "+ Nuovo brano");
    PannelloImpostazioni(*canvas);
    PannelloBrano(*canvas);
    PannelloDomande(*canvas);
    PannelloNuovoBrano(*canvas);
    PannelloAggiungiDomande(*canvas);
    // The popups and the toast come after the panels, as they have to appear above whichever one
    // is open.
    lb::PopupMessaggio(*canvas);
    lb::PopUpTitolo(*canvas, "Come si intitola il brano?");
    lb::PopUpConferma(*canvas);
    CreaToast(*canvas);
}

} // namespace nubio
