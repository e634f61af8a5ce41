// The registry's panels and popups on the main scene, built in code at 1920 x 1080 reference units (y
// upwards): the class grid of the challenges panel with its filters, the student form, the class form with
// its member picker, the teams screen, the class popup and the delete confirmation.

#include "shell/interfaccia/gestore_interfaccia_registro_layout.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/virtual_grid.h"
#include "engine/ui/widgets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/interfaccia/interfaccia_layout.h"
#include "shell/interfaccia/interfaccia_ui.h"
#include "shell/widgets/disegno.h"

namespace nubio {

using namespace disegno;

namespace {

const Vec2 kCella{GestoreInterfaccia::kLarghezzaCella, GestoreInterfaccia::kAltezzaCella};
// A picker tile of the teams screen: the name on top, the red and the blue switch under it.
const Vec2 kTileSceltaSquadra{313, 100};
const Color kRossoSquadra{1, 0, 0, 1};
const Color kAzzurroSquadra{0, 0.6901961f, 0.9411765f, 1};

// A label above a form field.
void Etichetta(Object& parent, float x, float y, const std::string& text) {
    Testo(parent, "Etichetta " + text, Riquadro(x, y, 640, 44), text, 28, TextAlign::Left, kGrigioTesto,
          true);
}

Object* Campo(Object& parent, std::string name, float x, float y, const std::string& placeholder) {
    Object* o = make_input_field(parent, std::move(name), Riquadro(x, y, 640, 84), placeholder);
    o->get<Image>()->color = Color::rgb255(241, 244, 249);
    return o;
}

Object* Scelta(Object& parent, std::string name, float x, float y, const std::vector<std::string>& options) {
    Object* o = make_dropdown(parent, std::move(name), Riquadro(x, y, 640, 84), options, 0);
    o->get<Image>()->color = Color::rgb255(241, 244, 249);
    return o;
}

// A grid in a scroll view whose content gets the given name.
// A scroll view over a grid of `colonne` columns of cells `cella` that makes tiles only for the rows in view;
// returns its content, named `content`.
Object* Griglia(Object& parent, const std::string& scroll, const std::string& content,
                const RectTransform& rect, Vec2 cella, int colonne) {
    Object* sv = make_scroll_view(parent, scroll, rect, "");
    Object* c = scroll_content(*sv);
    c->set_name(content);
    auto* grid = c->add<VirtualGrid>();
    grid->cell_size = cella;
    grid->spacing = {24, 24};
    grid->padding = {16, 16, 16, 16};
    grid->columns = colonne;
    return c;
}

// A filter button: child 1 is the frame whose sprite shows the state, with the badge (child 0, holding the
// initial) and the label (child 1).
Object* BottoneFiltro(Object& parent, const std::string& name, float x, const std::string& iniziale) {
    Object* o = make_image(parent, name, Riquadro(x, 800, 300, 80), {}, Color{1, 1, 1, 0});
    o->add<Button>();
    make_panel(*o, "Spazio", RectTransform::stretch());
    Object* cornice = Carta(*o, "Cornice", RectTransform::stretch(), kDarkBlue, 40);
    cornice->get<Image>()->sprite = "Immagini/Interfaccia/Button";
    cornice->get<Image>()->raycast_target = false;
    Object* badge = Carta(*cornice, "Icona", Riquadro(14, 12, 56, 56), kBianco, 28);
    badge->get<Image>()->raycast_target = false;
    Testo(*badge, "Iniziale", RectTransform::stretch(), iniziale, 30, TextAlign::Center, kDarkBlue, true);
    Testo(*cornice, "Etichetta", Margini(84, 16, 0, 0), name, 30, TextAlign::Left, kBianco, true);
    o->set_active(false);
    return o;
}

void CostruisciClassi(Object& area, Object& scenaSfide) {
    Testo(scenaSfide, "Titolo", Riquadro(70, 800, 900, 70), "Le tue classi", 44, TextAlign::Left, kDarkBlue,
          true);
    Testo(scenaSfide, "Sottotitolo", Riquadro(70, 755, 1100, 44),
          "Tocca una classe per modificarla o per formare le squadre di una sfida", 28, TextAlign::Left,
          kGrigioTesto);
    // Three columns whether or not the scrollbar shows, as the students' grid.
    Object* content =
        Griglia(scenaSfide, "scrollClassi", "contentClassi", Riquadro(50, 20, 1830, 720), kCella, 3);
    auto* grid = content->get<VirtualGrid>();
    Object* add = Pulsante(*content, "Nuova classe", RectTransform::at({0, 1}, {0, 0}, kCella),
                           "+  Nuova classe", kBianco, kOrange, 34);
    add->get<Image>()->corner_radius = 28;
    grid->trailing = add;
    // The filters sit on the challenges panel's parent so the class form can hide them on its own.
    BottoneFiltro(area, "Primaria", 1250, "P");
    BottoneFiltro(area, "Secondaria", 1580, "S");
}

void CostruisciFormStudente(Object& area) {
    Object* panel = make_panel(area, "scenaCreaModificaStudente", RectTransform::stretch());
    panel->set_active(false);
    Object* card = Carta(*panel, "Scheda", RectTransform::at({0.5f, 0.5f}, {0, 0}, {880, 840}), kBianco, 36);
    Testo(*card, "titoloScenaCreaModificaStudente", Riquadro(60, 740, 760, 70), "Nuovo studente", 44,
          TextAlign::Left, kDarkBlue, true);
    Etichetta(*card, 120, 680, "Nome");
    Campo(*card, "campoNome", 120, 594, "Nome dello studente");
    Etichetta(*card, 120, 540, "Cognome");
    Campo(*card, "campoCognome", 120, 454, "Cognome dello studente");
    Etichetta(*card, 120, 400, "Sesso");
    Scelta(*card, "campoSesso", 120, 314, {"Scegli il sesso", "Maschio", "Femmina"});
    Etichetta(*card, 120, 260, "Data di nascita");
    Object* data = Campo(*card, "campoDataDiNascita", 120, 174, "gg/mm/aaaa");
    data->get<InputField>()->character_limit = 10;
    // Return in the form's last field confirms it.
    data->get<InputField>()->submit = Pulsante(*card, "confermaCreaModificaStudenteButton",
                                               Riquadro(240, 40, 400, 96), "Conferma", kOrange, kBianco, 34);
}

void CostruisciFormClasse(Object& area) {
    Object* panel = make_panel(area, "scenaCreaClasse", RectTransform::stretch());
    panel->set_active(false);
    Testo(*panel, "titoloScenaCreaModificaClasse", Riquadro(70, 800, 900, 70), "Nuova classe", 44,
          TextAlign::Left, kDarkBlue, true);
    Object* card = Carta(*panel, "Dati", Riquadro(50, 30, 760, 750), kBianco, 36);
    Etichetta(*card, 60, 670, "Scuola");
    Campo(*card, "campoScuola", 60, 584, "Nome della scuola");
    Etichetta(*card, 60, 520, "Anno");
    Scelta(*card, "campoAnno", 60, 434, {"Scegli l'anno", "I", "II", "III", "IV", "V"});
    Etichetta(*card, 60, 370, "Ordinamento");
    Scelta(*card, "campoOrdinamento", 60, 284, {"Scegli l'ordinamento", "Primaria", "Secondaria"});
    Etichetta(*card, 60, 220, "Sezione");
    Object* sezione = Campo(*card, "campoSezione", 60, 134, "Per esempio A");
    sezione->get<InputField>()->submit =
        Pulsante(*card, "confermaClasseButton", Riquadro(180, 24, 400, 90), "Conferma", kOrange, kBianco, 34);

    Object* picker = Carta(*panel, "Studenti", Riquadro(840, 30, 1040, 830), kBianco, 36);
    Testo(*picker, "Titolo", Riquadro(40, 750, 960, 56), "Scegli gli studenti della classe", 34,
          TextAlign::Left, kDarkBlue, true);
    Testo(*picker, "Sottotitolo", Riquadro(40, 705, 960, 40),
          "Tocca uno studente per aggiungerlo o toglierlo", 26, TextAlign::Left, kGrigioTesto);
    // Two columns of narrower tiles, sized so that they fit beside the scrollbar too.
    Griglia(*picker, "scrollStudentiNuovaClasse", "contentStudentiNuovaClasse", Riquadro(20, 20, 1000, 670),
            {GestoreInterfaccia::kLarghezzaTileSceltaMembro, GestoreInterfaccia::kAltezzaCella}, 2);
}

// The teams screen in columns: the class's students on the left (picker tiles in a scrolling grid, so a class
// of any size stays reachable), then the red and the blue team. A scroll view's viewport leaves 38 units of
// its width to its border and scrollbar: two picker tiles with their gaps, or one team tile, fit the rest.
constexpr float kColonnaY = 150;
constexpr float kColonnaAltezza = 610;
constexpr float kFasciaAltezza = 64;
constexpr float kXStudenti = 20;
constexpr float kLarghezzaStudenti = 700;
constexpr float kXRossa = 740;
constexpr float kXAzzurra = 1330;
constexpr float kLarghezzaSquadra = GestoreInterfaccia::kLarghezzaTileSquadra + 50;

// A column: its heading band on top and under it a scroll view whose content gets the name `lista`; returns
// that content.
Object* Colonna(Object& panel, const std::string& name, float x, float larghezza, const std::string& titolo,
                Color colore, const std::string& lista, const std::string& layout) {
    Object* col = make_panel(panel, name, Riquadro(x, kColonnaY, larghezza, kColonnaAltezza));
    Object* sv = make_scroll_view(*col, "scroll" + name,
                                  Riquadro(0, 0, larghezza, kColonnaAltezza - kFasciaAltezza - 16), layout);
    Object* content = scroll_content(*sv);
    content->set_name(lista);
    Object* band =
        Carta(*col, "Intestazione", Riquadro(0, kColonnaAltezza - kFasciaAltezza, larghezza, kFasciaAltezza),
              colore, 32);
    band->get<Image>()->raycast_target = false;
    Testo(*band, "Titolo", RectTransform::stretch(), titolo, 34, TextAlign::Center, kBianco, true);
    return content;
}

// A team column: child 0 the scroll view whose content is the team list, then its heading.
void ColonnaSquadra(Object& panel, const std::string& name, float x, const std::string& titolo, Color colore,
                    const std::string& lista) {
    Object* content = Colonna(panel, name, x, kLarghezzaSquadra, titolo, colore, lista, "vertical");
    auto* v = content->get<VerticalLayout>();
    v->spacing = 16;
    v->control_child_width = false;
    v->padding = {6, 6, 6, 6};
}

void CostruisciSquadre(Object& area) {
    Object* panel = make_panel(area, "scenaCreaSquadre", RectTransform::stretch());
    panel->set_active(false);
    Object* head = make_panel(*panel, "Intestazione", Riquadro(0, 770, 1920, 130));
    Testo(*head, "Titolo", Riquadro(70, 50, 1200, 70), "Forma le squadre", 44, TextAlign::Left, kDarkBlue,
          true);
    Testo(*head, "Sottotitolo", Riquadro(70, 10, 1780, 44),
          "A sinistra scegli per ogni studente la squadra rossa o azzurra, oppure usa le squadre casuali", 28,
          TextAlign::Left, kGrigioTesto);
    // Children 1 and 2 are the red and the blue column: the screen finds the team lists there.
    ColonnaSquadra(*panel, "colonnaRossa", kXRossa, "Squadra rossa", kRossoSquadra, "listaSquadraRossa");
    ColonnaSquadra(*panel, "colonnaAzzurra", kXAzzurra, "Squadra azzurra", kAzzurroSquadra,
                   "listaSquadraAzzurra");
    Object* studenti = Colonna(*panel, "colonnaStudenti", kXStudenti, kLarghezzaStudenti,
                               "Studenti della classe", kDarkBlue, "listaSceltaSquadre", "grid");
    auto* grid = studenti->get<GridLayout>();
    grid->cell_size = kTileSceltaSquadra;
    grid->spacing = {12, 12};
    grid->padding = {12, 12, 12, 12};
    grid->columns = 2;
    Pulsante(*panel, "assegnazioneCasualeButton",
             Riquadro(kXStudenti + (kLarghezzaStudenti - 420) / 2, 30, 420, 96), "Squadre casuali", kDarkBlue,
             kBianco, 32)
        ->set_active(false);
    Pulsante(*panel, "confermaSquadreButton",
             Riquadro((kXRossa + kXAzzurra + kLarghezzaSquadra - 420) / 2, 30, 420, 96), "Inizia la sfida",
             kOrange, kBianco, 32);
}

void CostruisciPopupClasse(Object& canvas) {
    Object* p = CartaPopup(canvas, "popUpClasseSelezionata", {980, 560});
    Testo(*p, "Titolo", Riquadro(60, 440, 760, 80), "", 44, TextAlign::Left, kDarkBlue, true);
    Object* chiudi = Pulsante(*p, "Chiudi", Riquadro(880, 460, 70, 70), "X", kBluChiaro, kDarkBlue, 34);
    chiudi->get<Image>()->corner_radius = 35;
    Testo(*p, "Sottotitolo", Riquadro(60, 370, 860, 60), "Che cosa vuoi fare con questa classe?", 30,
          TextAlign::Left, kGrigioTesto);
    Pulsante(*p, "iniziaSfidaButton", Riquadro(60, 180, 860, 150), "Forma le squadre per una sfida", kOrange,
             kBianco, 36);
    Pulsante(*p, "modificaClasseButton", Riquadro(60, 50, 260, 84), "Modifica", kBluChiaro, kDarkBlue, 30);
    Pulsante(*p, "eliminaClasseButton", Riquadro(660, 50, 260, 84), "Elimina", kRossoTenue, kRossoTesto, 30);
}

void CostruisciPopupElimina(Object& canvas) {
    // As tall as its longest message (three lines) over the buttons, so no empty band sits above it.
    Object* p = CartaPopup(canvas, "popUpEliminazioneRimozione", {900, 390});
    Testo(*p, "Messaggio", Riquadro(60, 170, 780, 180), "", 36, TextAlign::Center, kDarkBlue, true);
    Pulsante(*p, "Annulla", Riquadro(60, 50, 360, 96), "Annulla", kBluChiaro, kDarkBlue, 32);
    Pulsante(*p, "Conferma", Riquadro(480, 50, 360, 96), "Elimina", kRossoTesto, kBianco, 32);
}

} // namespace

void CostruisciRegistro(Object& canvas) {
    Object* area = canvas.find_child("areaPannelli");
    if (!area) {
        area = &canvas;
    }
    Object* sfide = area->find_child("scenaSfide");
    if (!sfide) {
        sfide = make_panel(*area, "scenaSfide", RectTransform::stretch());
        sfide->set_active(false);
    }
    CostruisciClassi(*area, *sfide);
    CostruisciFormStudente(*area);
    CostruisciFormClasse(*area);
    CostruisciSquadre(*area);
    CostruisciPopupClasse(canvas);
    CostruisciPopupElimina(canvas);
}

Object* CostruisciTileClasse(Object& contenitore, const std::string& nome) {
    Object* tile =
        make_image(contenitore, nome, RectTransform::at({0, 1}, {0, 0}, kCella), {}, Color{1, 1, 1, 0});
    tile->add<Button>();
    Object* ombra = Carta(*tile, "Ombra", Margini(4, -4, 6, -6), Color{0, 0, 0, 0.10f}, 28);
    ombra->get<Image>()->raycast_target = false;
    Object* card = Carta(*tile, "Scheda", RectTransform::stretch(), kBianco, 28);
    Object* icona =
        Carta(*card, "Icona", RectTransform::at({0, 0.5f}, {24, 0}, {100, 100}, {0, 0.5f}), kOrange, 24);
    icona->get<Image>()->raycast_target = false;
    Testo(*icona, "Simbolo", RectTransform::stretch(), "ABC", 28, TextAlign::Center, kBianco, true);
    Testo(*card, "Scuola", Riquadro(148, 96, 410, 48), "", 32, TextAlign::Left, kDarkBlue, true)
        ->get<Text>()
        ->wrap = false;
    Testo(*card, "Classe", Riquadro(148, 50, 410, 40), "", 28, TextAlign::Left, kDarkBlue)
        ->get<Text>()
        ->wrap = false;
    Testo(*card, "Studenti", Riquadro(148, 12, 410, 40), "", 28, TextAlign::Left, kGrigioTesto)
        ->get<Text>()
        ->wrap = false;
    Object* ordine = make_panel(*card, "Ordinamento", Riquadro(0, 0, 10, 10));
    Testo(*ordine, "Marcatore", RectTransform::stretch(), "1", 10)->set_active(false);
    Object* evidenza =
        Carta(*tile, "Evidenziazione", RectTransform::stretch(), kOrange.with_alpha(0.25f), 28);
    evidenza->get<Image>()->raycast_target = false;
    evidenza->set_active(false);
    return tile;
}

Object* CostruisciTileSceltaSquadra(Object& contenitore, const std::string& nome, const std::string& testo) {
    Object* tile =
        Carta(contenitore, nome, RectTransform::at({0, 1}, {0, 0}, kTileSceltaSquadra), kBluChiaro, 24);
    Object* label =
        Testo(*tile, "Nome", Riquadro(14, 54, 285, 38), testo, 24, TextAlign::Left, kDarkBlue, true);
    label->get<Text>()->wrap = false;
    ui::ScriviTestoAdattato(label, testo, 24, 16);
    Object* rossa = make_toggle(*tile, "Rossa", Riquadro(10, 6, 140, 46), "Rossa");
    // White boxes: the toggle's own field colour is the tile's colour and would hide them.
    rossa->find("Background")->get<Image>()->color = disegno::kBianco;
    rossa->find("Background/Checkmark")->get<Image>()->color = kRossoSquadra;
    rossa->find_child("Label")->get<Text>()->font_size = 22;
    Object* azzurra = make_toggle(*tile, "Azzurra", Riquadro(154, 6, 152, 46), "Azzurra");
    azzurra->find("Background")->get<Image>()->color = disegno::kBianco;
    azzurra->find("Background/Checkmark")->get<Image>()->color = kAzzurroSquadra;
    azzurra->find_child("Label")->get<Text>()->font_size = 22;
    return tile;
}

} // namespace nubio
