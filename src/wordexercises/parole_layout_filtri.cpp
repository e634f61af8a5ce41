// The filter panel of the word exercises: the filter rows on the left, the item list on the right.

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/widgets/disegno.h"
#include "wordexercises/parole_layout.h"
#include "wordexercises/regole_filtri.h"

#include <string>
#include <vector>

namespace nubio {

using namespace disegno;

namespace {

// A control starts at x = 410 and is 500 wide, so it ends at 910 and leaves 20 of the 930-wide row
// free on the right.
constexpr float kLarghezzaRiga = 930;
constexpr float kAltezzaRiga = kAltezzaRigaFiltro;
constexpr float kXControllo = 410;
constexpr float kLarghezzaControllo = 500;

// The label takes kAltezzaRiga, not altezza, so that in a taller row it stays level with the first
// line of controls. Every row is created at origin (0, 0); its place in the panel is not decided
// here.
Object* Riga(Object& contenuto, const std::string& nome, const std::string& etichetta,
             float altezza = kAltezzaRiga) {
    Object* r = make_panel(contenuto, nome, Riquadro(0, 0, kLarghezzaRiga, altezza));
    Testo(*r, "Etichetta", DallAlto(20, 0, kXControllo - 30, kAltezzaRiga), etichetta, 30, TextAlign::Left,
          kDarkBlue, true);
    return r;
}

Object* Menu(Object& riga, const std::string& nome, const std::vector<std::string>& opzioni) {
    Object* menu = make_dropdown(riga, nome, DallAlto(kXControllo, 10, kLarghezzaControllo, 64), opzioni, 0);
    // Short items, so the class list (the longest) opens below its dropdown on the upper half of the panel.
    menu->get<Dropdown>()->item_height = 50;
    return menu;
}

Object* Tasto(Object& parent, const std::string& nome, const RectTransform& r, const std::string& testo) {
    return Pulsante(parent, nome, r, testo, kDarkBlue, kBianco, 36);
}

// A count row: its label, then a row of three controls "Meno", the count field, "Più".
void Contatore(Object& contenuto, const std::string& nome, TipoContenuto tipo) {
    // The option text is used as it stands, so the label of the pairs reads "Numero di Coppie
    // minime".
    Object* r = Riga(contenuto, nome, "Numero di " + std::string(TestoContenuto(tipo)));
    // The three controls fill the 380 exactly: button 0 to 90, field 105 to 275, button 290 to
    // 380, with gaps of 15.
    Object* controlli = make_panel(*r, "Controlli", DallAlto(kXControllo, 10, 380, 64));
    // The label is the minus sign U+2212, not the ASCII hyphen; a text comparison with "-" would
    // not match it.
    Tasto(*controlli, "Meno", Riquadro(0, 0, 90, 64), "−");
    Object* campo =
        make_input_field(*controlli, "Numero", Riquadro(105, 0, 170, 64), "", ContentType::IntegerNumber);
    // The starting count goes in without a change notification, because it is part of building the
    // panel and not a user's edit.
    campo->get<InputField>()->set_text_without_notify("10");
    // Three characters make 999 the largest count that can be typed.
    campo->get<InputField>()->character_limit = 3;
    if (Object* t = campo->find_child("Text"))
        t->get<Text>()->alignment = TextAlign::Center;
    Tasto(*controlli, "Più", Riquadro(290, 0, 90, 64), "+");
}

// The syllable range: "da" and "a", each a number between its "Meno" and "Più".
void Intervallo(Object& contenuto) {
    Object* r = Riga(contenuto, "rigaIntervallo", "Numero di sillabe");
    // Builds one end of the range. The button names come from cutting the six letters "valore" off
    // nome: "valoreDa" gives "MenoDa" and "PiùDa". A new name must keep that prefix, and one
    // shorter than six characters would make substr throw.
    auto estremo = [&](const std::string& nome, const std::string& etichetta, float x, const char* valore) {
        Object* e = make_panel(*r, nome, DallAlto(x, 10, 240, 64));
        Testo(*e, "Etichetta", Riquadro(0, 0, 40, 64), etichetta, 28, TextAlign::Left, kGrigioTesto);
        Tasto(*e, "Meno" + nome.substr(6), Riquadro(40, 0, 64, 64), "−");
        // The number has the same name as the panel around it, so the name alone does not tell the
        // two objects apart.
        Testo(*e, nome, Riquadro(108, 0, 60, 64), valore, 34, TextAlign::Center, kDarkBlue, true);
        Tasto(*e, "Più" + nome.substr(6), Riquadro(172, 0, 64, 64), "+");
    };
    // The ends start at 1 and 3. They differ, which agrees with the structure choosers being built
    // hidden.
    estremo("valoreDa", "da", kXControllo, "1");
    // The second end starts at 670 and is 240 wide, so it finishes at 910 like the full-width
    // controls.
    estremo("valoreA", "a", kXControllo + 260, "3");
}

// A structure control: heading, information row, one chooser per position (hidden until da equals a).
void ControlloStrutture(Object& contenuto, const std::string& nome, int posizioni,
                        const std::string& etichetta) {
    // The row starts with the height of its heading line only, while the choosers are placed below
    // that line. Whoever shows choosers must also make the row taller to enclose them: three of
    // them need kAltezzaRiga + 3 * kAltezzaSceltore.
    Object* c = Riga(contenuto, nome, etichetta, kAltezzaRiga);
    Object* info = make_panel(*c, "Informazioni", DallAlto(kXControllo, 10, kLarghezzaControllo, 64));
    Pulsante(*info, "buttonInfo", Riquadro(0, 0, 64, 64), "i", kOrange, kBianco, 34);
    Testo(*info, "Testo", Riquadro(80, 0, 420, 64), "Scegli un solo numero di sillabe (es. da 3 a 3)", 24,
          TextAlign::Left, kGrigioTesto);
    // Positions count from 1, as in StrutturaSillaba, and each chooser lies one kAltezzaSceltore
    // below the previous one; the 4 taken off its height is the gap between them.
    for (int n = 1; n <= posizioni; ++n) {
        Object* s = make_panel(
            *c, NomeSceltore(n),
            DallAlto(0, kAltezzaRiga + (n - 1) * kAltezzaSceltore, kLarghezzaRiga, kAltezzaSceltore - 4));
        Testo(*s, "Posizione", Riquadro(60, 0, kXControllo - 70, kAltezzaSceltore - 4), NomeSceltore(n), 28,
              TextAlign::Left, kGrigioTesto);
        // The label doubles as the value: PassaTestParola skips a position whose label is still
        // kTutte.
        Object* b = Pulsante(*s, "Scegli", Riquadro(kXControllo, 4, kLarghezzaControllo, 64),
                             std::string(kTutte), kBluChiaro, kDarkBlue, 30);
        // The button is disabled as well as hidden, so activating the chooser does not by itself
        // make it clickable.
        b->get<Button>()->interactable = false;
        s->set_active(false);
    }
}

// The second line of this row holds two alternatives in the same rectangle, the doubled-letter
// button and the phoneme panel. Exactly one of them should be active at a time, or they overlap;
// the extra 80 of height makes room for that line.
void TipoCoppia(Object& contenuto) {
    Object* r = Riga(contenuto, "rigaTipoCoppia", "Tipo di coppia", kAltezzaRiga + 80);
    Menu(*r, "campoDoppieFonemi", {"Doppie", "Fonemi"});
    Object* lettera = Pulsante(*r, "letteraDoppie", DallAlto(kXControllo, 90, kLarghezzaControllo, 64),
                               std::string(kTutte), kBluChiaro, kDarkBlue, 30);
    (void)lettera;
    Object* fonemi = make_panel(*r, "fonemi", DallAlto(kXControllo, 90, kLarghezzaControllo, 64));
    make_input_field(*fonemi, "primoFonema", Riquadro(0, 0, 180, 64), "p");
    Testo(*fonemi, "Barra", Riquadro(184, 0, 40, 64), "/", 34, TextAlign::Center, kDarkBlue, true);
    make_input_field(*fonemi, "secondoFonema", Riquadro(228, 0, 180, 64), "b");
    Pulsante(*fonemi, "infoFonemi", Riquadro(436, 0, 64, 64), "i", kOrange, kBianco, 34);
    // "Doppie" is the first option of the kind dropdown, so the phoneme panel starts hidden and
    // the letter button visible.
    fonemi->set_active(false);
    // What the control under the kind stands for; the pair kind switch rewrites it.
    Testo(*r, "Didascalia", DallAlto(40, 90, kXControllo - 50, 64), "Consonante doppia", 26, TextAlign::Left,
          kGrigioTesto);
}

// Creates the rows in the order of RigaFiltro. Rows that depend on the content type are all built
// here and left active, so the visibility given by RigaVisibile still has to be applied to them.
void Filtri(Object& panel, const VariantiParole& v) {
    Object* sv = make_scroll_view(panel, "scrollFiltri", Riquadro(40, 40, 1000, 880), "vertical");
    sv->get<Image>()->color = kBianco;
    Object* c = scroll_content(*sv);
    c->set_name("contenutoFiltri");

    Object* contenuto = Riga(*c, "rigaContenuto", "Contenuto della lista");
    // The options come from kTestiContenuto in enum order, so the dropdown's index can be passed
    // directly to TipoDaValore.
    Menu(*contenuto, "contenutoDellaLista", {kTestiContenuto.begin(), kTestiContenuto.end()});
    Contatore(*c, "numeroDiParole", TipoContenuto::Parole);
    Contatore(*c, "numeroDiCoppieMinime", TipoContenuto::CoppieMinime);
    Contatore(*c, "numeroDiSillabe", TipoContenuto::Sillabe);
    Contatore(*c, "numeroDiNonParole", TipoContenuto::NonParole);
    Intervallo(*c);

    // The three optional classes are appended last, so the first seven keep the same index on
    // every screen. The texts are capitalised while PassaTestParola compares exactly with
    // lower-case values, so a choice has to be lower-cased before it becomes a filter, and "Tutte"
    // has to become empty.
    std::vector<std::string> classi = {"Tutte",    "Nome",    "Verbo",       "Aggettivo",
                                       "Avverbio", "Pronome", "Preposizione"};
    // The writing exercise never offers the classes it always leaves out.
    if (!v.esclusioniFisse)
        classi.insert(classi.end(), {"Articolo", "Congiunzione", "Interiezione"});
    Menu(*Riga(*c, "rigaClasse", "Classe grammaticale"), "campoClasseGrammaticale", classi);
    // The three optional rows depend on the same flags as RigaPresente; the two places must change
    // together, or a row would be reported present without having been built.
    if (v.filtroFrequenza)
        Menu(*Riga(*c, "rigaFrequenza", "Frequenza d'uso"), "campoFrequenza",
             {"Tutte", "Alta", "Media", "Bassa"});
    if (v.filtroAccentoTonico)
        Menu(*Riga(*c, "rigaAccentoTonico", "Accento tonico"), "campoSillabaAccentata",
             {"Tutte", "Tronca", "Piana", "Sdrucciola", "Bisdrucciola"});
    // The option order matches FiltriParole::accento: 0 any, 1 with accent, 2 without.
    if (v.filtroAccento)
        Menu(*Riga(*c, "rigaAccento", "Accento grafico"), "campoAccento",
             {"Tutte", "Con accento", "Senza accento"});

    Object* sillaba = Riga(*c, "strutturaOrtograficaSillaba", "Struttura della sillaba");
    Object* scelta =
        make_panel(*sillaba, "Struttura della sillaba", DallAlto(kXControllo, 10, kLarghezzaControllo, 64));
    Pulsante(*scelta, "Scegli", Riquadro(0, 0, kLarghezzaControllo, 64), std::string(kTutte), kBluChiaro,
             kDarkBlue, 30);

    // Both controls carry the same label and the same chooser names, and only the row name
    // separates them. RigaVisibile shows the first for non-words and the second for words, never
    // both.
    ControlloStrutture(*c, "strutturaOrtograficaNonParole", v.sillabeMassime, "Struttura delle sillabe");
    ControlloStrutture(*c, "campoStrutturaOrtografica", v.sillabeMassime, "Struttura delle sillabe");

    // The row is shared by words and non-words and starts with the label for words; a switch to
    // non-words has to rewrite it from EtichettaIniziale.
    Object* iniziale = Riga(*c, "rigaIniziale", std::string(EtichettaIniziale(TipoContenuto::Parole)));
    make_input_field(*iniziale, "campoInizialeDelleParole",
                     DallAlto(kXControllo, 10, kLarghezzaControllo, 64), "Lettere iniziali");
    TipoCoppia(*c);
}

// The item list: its title, the rows below it, the change-list button (third) beside the title.
void Lista(Object& panel) {
    // The shadow and the card share this rectangle, so they stay aligned when it changes. The
    // shadow is added first, to lie behind the card.
    const RectTransform r = Riquadro(1080, 150, 800, 770);
    Ombra(panel, r, 28);
    Object* colonna = Carta(panel, "colonnaLista", r, kBianco, 28);
    Object* titolo = make_panel(*colonna, "listaDiParole", DallAlto(40, 24, 460, 70));
    // The title starts empty; TitoloLista makes the text with the counts.
    Testo(*titolo, "Titolo", RectTransform::stretch(), "", 36, TextAlign::Left, kDarkBlue, true);
    Object* sv = make_scroll_view(*colonna, "scrollParole", Riquadro(20, 20, 760, 640), "vertical");
    scroll_content(*sv)->set_name("contenitoreParole");
    // The button starts at 516, just past the title's right edge at 500, and ends at 766 inside
    // the 800-wide card.
    Pulsante(*colonna, "cambiaListaButton", DallAlto(516, 24, 250, 70), "Cambia lista", kOrange, kBianco, 28);
}

// The item-row template: the item's text, then the change and delete buttons.
void ModelloRiga(Object& panel) {
    // The template hangs from the panel and not from "contenitoreParole", so it is not among the
    // list's own rows. Its last button ends at 686 of 690, and the row fits the 760-wide scroll
    // view.
    Object* riga = Carta(panel, std::string(kModelloRiga), Riquadro(0, 0, 690, 76), kSfondo, 18);
    Testo(*riga, "Testo", Riquadro(24, 0, 390, 76), "", 34, TextAlign::Left, kDarkBlue, true);
    Pulsante(*riga, "Cambia", Riquadro(418, 10, 130, 56), "Cambia", kBluChiaro, kDarkBlue, 26);
    Pulsante(*riga, "Elimina", Riquadro(556, 10, 130, 56), "Elimina", kRossoTenue, kRossoTesto, 26);
    riga->set_active(false);
}

} // namespace

// Returns the whole scene inactive, so the caller has to activate it. The row template is switched
// off separately and therefore stays hidden when the scene is shown.
Object* CostruisciScenaFiltri(Object& area, const VariantiParole& v) {
    Object* p = make_panel(area, "ScenaFiltri", RectTransform::stretch());
    Filtri(*p, v);
    Lista(*p);
    ModelloRiga(*p);
    p->set_active(false);
    return p;
}

} // namespace nubio
