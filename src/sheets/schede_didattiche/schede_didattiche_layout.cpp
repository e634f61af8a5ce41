// The sheet picker's layout, built in code at 1920 x 1080 reference units: the school order and year on the
// left, the topics (then a topic's sheets and the chosen sheet's description) on the right.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "sheets/schede_didattiche/gestore_schede_didattiche.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/widgets/disegno.h"

namespace nubio {

using namespace disegno;

namespace {

// Shared by the list items and the preview box, so a change here recolours both.
const Color kAzzurroVoce = Color::rgb255(236, 243, 252);

// The list-item template: a button; child 1's child 0 its label, child 2 the selection mark.
void VoceLista(Object& canvas) {
    // 370 x 110 is the cell size of the topic grid; the sheet grid gives its items cells 10 units
    // lower.
    Object* v =
        Carta(canvas, "VoceLista", RectTransform::at({0, 1}, {0, 0}, {370, 110}, {0, 1}), kAzzurroVoce, 24);
    Button* b = v->add<Button>();
    // White as a tint changes no colour, so an item whose button is disabled keeps its look.
    b->disabled_tint = {1, 1, 1, 1};
    // The order of creation fixes the child positions: icon 0, label 1, mark 2. Code that reaches
    // the label or the mark by index breaks if a child is added in between.
    Object* icona =
        Carta(*v, "Icona", RectTransform::at({0, 0.5f}, {20, 0}, {18, 60}, {0, 0.5f}), kOrange, 9);
    icona->get<Image>()->raycast_target = false;
    // The left margin of 54 clears the icon, which ends at 20 + 18 = 38, and leaves a gap of 16.
    Object* etichetta = make_panel(*v, "Etichetta", Margini(54, 20, 6, 6));
    Object* t =
        Testo(*etichetta, "Testo", RectTransform::stretch(), "", 30, TextAlign::Left, kDarkBlue, true);
    (void)t;
    // Corner radius 26 is half of 52, which makes the mark a disc.
    Object* selezione =
        Carta(*v, "Selezione", RectTransform::at({1, 0.5f}, {-14, 0}, {52, 52}, {1, 0.5f}), kOrange, 26);
    selezione->get<Image>()->raycast_target = false;
    Testo(*selezione, "Segno", RectTransform::stretch(), "✓", 32, TextAlign::Center, kBianco, true);
    selezione->set_active(false);
    // The template itself must not appear on the page, so it is switched off once complete.
    v->set_active(false);
}

// Makes a scroll view with a grid of fixed cells and renames its content object, so that the list
// can be found by its own name. It returns the outer view, not the content that holds the items.
Object* Griglia(Object& parent, std::string nome, std::string nomeContenuto, const RectTransform& rect,
                Vec2 cella, int colonne) {
    Object* vista = make_scroll_view(parent, std::move(nome), rect, "grid");
    // Alpha 0 lets the card behind the list show through.
    vista->get<Image>()->color = Color{1, 1, 1, 0};
    Object* contenuto = scroll_content(*vista);
    contenuto->set_name(std::move(nomeContenuto));
    if (auto* g = contenuto->get<GridLayout>()) {
        g->cell_size = cella;
        // Three topic columns need 3 x 370 + 2 x 22 + 2 x 10 = 1174 units, which just fits the
        // 1240 - 60 = 1180 of the topic list. Wider cells or gaps would overflow it.
        g->spacing = {22, 20};
        g->columns = colonne;
        g->padding = {10, 10, 10, 10};
    }
    return vista;
}

void Filtri(Object& canvas) {
    const RectTransform r = Riquadro(70, 60, 500, 820);
    // The shadow is created before the card so that it lies behind it.
    Ombra(canvas, r, 32);
    Object* c = Carta(canvas, "Filtri", r, kBianco, 32);
    c->get<Image>()->raycast_target = false;
    Testo(*c, "EtichettaMateria", DallAlto(40, 40, 420, 44), "Materia", 30, TextAlign::Left, kGrigioTesto,
          true);
    Testo(*c, "testoMateria", DallAlto(40, 86, 420, 64), "", 46, TextAlign::Left, kOrange, true);
    Testo(*c, "EtichettaOrdinamento", DallAlto(40, 210, 420, 44), "Ordine di scuola", 30, TextAlign::Left,
          kDarkBlue, true);
    // The option order carries meaning: index 0 is the primary school, as OpzioniAnno expects.
    make_dropdown(*c, "campoOrdinamento", DallAlto(40, 262, 420, 84), {"Primaria", "Secondaria"}, 0);
    Testo(*c, "EtichettaAnno", DallAlto(40, 400, 420, 44), "Classe", 30, TextAlign::Left, kDarkBlue, true);
    // The five years match the preselected "Primaria"; the other order has only three, so the
    // options depend on the dropdown above.
    make_dropdown(*c, "campoAnno", DallAlto(40, 452, 420, 84), {"I", "II", "III", "IV", "V"}, 0);
    Testo(*c, "Spiegazione", DallAlto(40, 590, 420, 200),
          "Scegli l'ordine di scuola e la classe: sulla destra compaiono gli argomenti della materia.", 27,
          TextAlign::TopLeft, kGrigioTesto);
}

// The card starts at 610, 40 units right of the filter card's edge (70 + 500), and ends at 1850,
// leaving the same 70 units at the right as at the left.
void Argomenti(Object& canvas) {
    const RectTransform r = Riquadro(610, 60, 1240, 820);
    Ombra(canvas, r, 32);
    Object* p = Carta(canvas, "scenaListaArgomenti", r, kBianco, 32);
    p->get<Image>()->raycast_target = false;
    Testo(*p, "testoNessunArgomento", DallAlto(44, 36, 1150, 60), "Scegli un argomento di ", 38,
          TextAlign::Left, kDarkBlue, true);
    // The top margin of 120 keeps the list below the heading, which ends at 36 + 60 = 96.
    Griglia(*p, "listaArgomenti", "contentListaArgomenti", Margini(30, 30, 120, 30), {370, 110}, 3);
}

// Takes exactly the place of the topic card and starts hidden, so only one of the two should be
// shown at a time. It has no shadow of its own: the one made in Argomenti hangs on the canvas, not
// on the topic card, and serves both.
void Schede(Object& canvas) {
    const RectTransform r = Riquadro(610, 60, 1240, 820);
    Object* p = Carta(canvas, "scenaListaSchedeDidattiche", r, kBianco, 32);
    p->get<Image>()->raycast_target = false;
    Testo(*p, "Intestazione", DallAlto(44, 36, 460, 60), "Schede", 38, TextAlign::Left, kDarkBlue, true);
    Griglia(*p, "listaSchede", "contentListaSchedeDidattiche",
            RectTransform::at({0, 0}, {30, 30}, {440, 660}, {0, 0}), {370, 100}, 1);
    // The box begins at 1240 - 30 - 720 = 490, 20 units right of the sheet list, which ends at 30
    // + 440 = 470.
    Object* destra = Carta(*p, "RiquadroAnteprima", RectTransform::at({1, 0}, {-30, 30}, {720, 760}, {1, 0}),
                           kAzzurroVoce, 28);
    destra->get<Image>()->raycast_target = false;
    // This message and the preview panel fill the same box; the panel starts hidden, so the
    // message has the box to itself at first.
    Testo(*destra, "testoNessunaSchedaDidattica", Margini(40, 40, 40, 40), "", 36, TextAlign::Center,
          kGrigioTesto, true);
    // The preview panel: the description in a scroll view and the start button.
    Object* anteprima = make_panel(*destra, "pannelloAnteprima", RectTransform::stretch());
    Testo(*anteprima, "TitoloAnteprima", DallAlto(36, 30, 640, 54), "Descrizione della scheda", 34,
          TextAlign::Left, kDarkBlue, true);
    // The bottom margin of 160 keeps the text above the start button, whose top is at 36 + 100 =
    // 136.
    Object* vista = make_scroll_view(*anteprima, "anteprimaScroll", Margini(20, 20, 100, 160), "vertical");
    vista->get<Image>()->color = Color{1, 1, 1, 0};
    Object* contenuto = scroll_content(*vista);
    if (auto* v = contenuto->get<VerticalLayout>())
        v->padding = {16, 24, 8, 16};
    Object* testo = make_text(*contenuto, "anteprimaSchedaSelezionata", DallAlto(0, 0, 100, 50), "", 32,
                              TextAlign::TopLeft, kDarkBlue);
    auto* t = testo->get<Text>();
    // The text grows with its description, which gives the view something to scroll when it is
    // long.
    t->fit_height = true;
    t->line_spacing = 1.2f;
    t->raycast_target = false;
    Object* inizia =
        Pulsante(*anteprima, "buttonInizia", RectTransform::at({0.5f, 0}, {0, 36}, {380, 100}, {0.5f, 0}),
                 "Inizia", kOrange, kBianco, 40);
    // Half of the button's height of 100, for fully round ends.
    inizia->get<Image>()->corner_radius = 50;
    anteprima->set_active(false);
    p->set_active(false);
}

} // namespace

// Pages come first, then the overlay, then the popup, so that each later layer is drawn over the
// earlier ones. The controller is added last, under the root and not the canvas, when the objects
// it works with exist.
void GestoreSchedeDidattiche::Costruisci(Engine& engine, Object& root) {
    Object* canvas = disegno::Pagina(root);
    BarraSuperiore(*canvas, "Schede didattiche", "Scegli la classe, l'argomento e la scheda", "Titolo");
    Filtri(*canvas);
    Argomenti(*canvas);
    Schede(*canvas);
    VoceLista(*canvas);
    esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas);
    Object* suoni = engine.create_object("bottoni", canvas);
    suoni->add<AudioSource>()->clip = "Audio/Bottone";
    Object* gestore = engine.create_object("GestoreSchedeDidattiche", &root);
    gestore->add<GestoreSchedeDidattiche>();
}

} // namespace nubio
