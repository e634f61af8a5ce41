// The QR-code screen's layout: the list or the create form on the left, the preview on the right.

#include "teachertools/codici_qr/codici_qr_layout.h"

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
#include "teachertools/materie.h"

#include <vector>

namespace nubio::codici_qr_layout {

using namespace disegno;

namespace {

constexpr float kAltezzaRiga = 84;
// A title fits a row and the preview's heading; a description the two preview boxes and a little more.
constexpr int kLunghezzaTitolo = 80;
constexpr int kLunghezzaDescrizione = 250;
constexpr int kLunghezzaLink = 500;

// Copies a list of any string-like entries into owned strings, the form the dropdown helper takes.
std::vector<std::string> Voci(auto const& elenco) {
    return std::vector<std::string>(elenco.begin(), elenco.end());
}

void Etichetta(Object& parent, float x, float y, float w, const std::string& testo) {
    // The object's name includes its text, so labels under one parent can be told apart, such as
    // "Etichetta Scuola" and "Etichetta Materia".
    Testo(parent, "Etichetta " + testo, Riquadro(x, y, w, 40), testo, 26, TextAlign::Left, kGrigioTesto,
          true);
}

Object* Scelta(Object& parent, std::string nome, const RectTransform& rect, std::vector<std::string> voci) {
    Object* o = make_dropdown(parent, std::move(nome), rect, voci, 0);
    o->get<Image>()->color = kSfondo;
    return o;
}

// Makes a field in the form's colours; limite caps the typed characters, and the object is
// returned so that the caller can adjust it further.
Object* Campo(Object& parent, std::string nome, const RectTransform& rect, const std::string& suggerimento,
              int limite) {
    Object* o = make_input_field(parent, std::move(nome), rect, suggerimento);
    o->get<Image>()->color = kSfondo;
    if (auto* f = o->get<InputField>())
        f->character_limit = limite;
    return o;
}

// The two menus of a school and its subjects, labelled, side by side at height y.
void MenuScuolaMateria(Object& parent, float y, const std::string& scuola, const std::string& materia) {
    // Heights grow upwards: the menu is 84 high, so a label at y + 92 sits 8 above it. The label
    // is 40 high, and the pair takes 132 from y.
    Etichetta(parent, 40, y + 92, 480, "Scuola");
    Scelta(parent, scuola, Riquadro(40, y, 480, 84), Voci(materie::kScuole));
    Etichetta(parent, 560, y + 92, 500, "Materia");
    // The subjects start as the primary-school list and both menus start on entry 0; nothing here
    // ties the subjects to the chosen school.
    Scelta(parent, materia, Riquadro(560, y, 500, 84), Voci(materie::kMateriePrimaria));
}

void PannelloLista(Object& area) {
    // The panel holds its card and the card's shadow, so hiding the panel hides both.
    Object* pannello = make_panel(area, "ScenaListaCodiciQR", RectTransform::stretch());
    Object* p = SchedaConTitolo(*pannello, "Scheda", Riquadro(40, 40, 1100, 820), "");
    MenuScuolaMateria(*p, 650, "dropdownScuolaMenu", "dropdownMateriaMenu");
    Testo(*p, "testoIMieiCodiciQr", Riquadro(40, 570, 1020, 50), "I miei codici QR", 32, TextAlign::Left,
          kDarkBlue, true)
        ->set_active(false);
    // Seen at 150 to 560 on the card. With 12 of padding and spacing and rows of 84, four whole
    // rows need 12 + 4 * 84 + 3 * 12 = 384 of the 410 available.
    Object* sv = make_scroll_view(*p, "scrollCodici", Riquadro(30, 150, 1040, 410), "vertical");
    Object* righe = scroll_content(*sv);
    righe->set_name("ContenitoreCodici");
    if (auto* v = righe->get<VerticalLayout>()) {
        v->spacing = 12;
        v->padding = {12, 12, 12, 12};
    }
    // Lies over the scroll area, at 420 to 520, so it is meant for an empty list; it starts
    // hidden, like the heading above the rows.
    Testo(*p, "nessunCodiceQR", Riquadro(60, 420, 980, 100),
          "Nessun codice QR salvato per questa scuola e questa materia.", 30, TextAlign::Left, kGrigioTesto)
        ->set_active(false);
    Pulsante(*p, "ButtonNuovoCodiceQR", Riquadro(40, 40, 440, 90), "+ Nuovo codice QR", kOrange, kBianco, 32);

    // The row template: a button whose label shows the code's title.
    Object* riga = Carta(*p, "modelloRigaCodice", Riquadro(0, 0, 1000, kAltezzaRiga), kSfondo, 18);
    riga->add<Button>();
    // Anchored to the middle of the row's left edge, the dot covers 26 to 56, clear of the label
    // that starts at 80; a radius of 15 on a side of 30 makes it round.
    Object* segno =
        Carta(*riga, "Segno", RectTransform::at({0, 0.5f}, {26, 0}, {30, 30}, {0, 0.5f}), kOrange, 15);
    // Lets a press on the dot go through to the row's button.
    segno->get<Image>()->raycast_target = false;
    Object* etichetta = make_panel(*riga, "Etichetta", Margini(80, 24, 0, 0));
    Testo(*etichetta, "Titolo", RectTransform::stretch(), "", 32, TextAlign::Left, kDarkBlue, true);
    // The template stays inactive and outside ContenitoreCodici, so it neither shows nor takes a
    // place among the rows; a copy must be activated to be seen.
    riga->set_active(false);
}

// Fills the same place as the list panel, so only one of the two should be active at a time.
void PannelloNuovo(Object& area) {
    Object* pannello = make_panel(area, "ScenaNuovoCodiceQR", RectTransform::stretch());
    Object* p = SchedaConTitolo(*pannello, "Scheda", Riquadro(40, 40, 1100, 820), "Nuovo codice QR");
    // Labels here stand 6 above their field: 604 + 84 = 688, then the label at 694. Moving a field
    // means moving its label as well.
    Etichetta(*p, 40, 694, 1020, "Titolo");
    Campo(*p, "campoTitolo", Riquadro(40, 604, 1020, 84), "Il titolo del video", kLunghezzaTitolo);
    Etichetta(*p, 40, 556, 1020, "Link del video YouTube");
    Campo(*p, "campoLinkYoutube", Riquadro(40, 466, 1020, 84), "https://www.youtube.com/watch?v=...",
          kLunghezzaLink);
    Etichetta(*p, 40, 418, 1020, "Descrizione");
    Object* descrizione = Campo(*p, "campoDescrizione", Riquadro(40, 242, 1020, 170),
                                "Che cosa mostra il video", kLunghezzaDescrizione);
    if (auto* f = descrizione->get<InputField>())
        f->multi_line = true;
    // The typed text and the placeholder get the same size and corner, so the words do not jump
    // from the middle to the top when typing starts.
    for (const char* parte : {"Text", "Placeholder"}) {
        if (Object* o = descrizione->find_child(parte); o && o->get<Text>()) {
            o->get<Text>()->font_size = 26;
            o->get<Text>()->alignment = TextAlign::TopLeft;
        }
    }
    // Tightly placed: the menus' labels end at 110 + 92 + 40 = 242, just where the description
    // field begins, and the save button ends at 98, 12 below the menus.
    MenuScuolaMateria(*p, 110, "dropdownScuolaCrea", "dropdownMateriaCrea");
    Pulsante(*p, "ButtonSalva", Riquadro(760, 14, 300, 84), "Salva", kOrange, kBianco, 32);
    // Hidden at the start, so the screen opens on the list.
    pannello->set_active(false);
}

void Anteprima(Object& area) {
    // The left card ends at 1140 and this one covers 1180 to 1880, which keeps 40 between the
    // cards and 40 to the right edge of the 1920 area.
    Object* carta = SchedaConTitolo(area, "RiquadroAnteprima", Riquadro(1180, 40, 700, 820), "");
    Testo(*carta, "TestoNessunCodiceQR", Riquadro(60, 170, 580, 200),
          "Qui vedrai il codice QR scelto e la sua descrizione.", 30, TextAlign::Center, kGrigioTesto);
    Object* pane = make_panel(*carta, "scenaAnteprima", RectTransform::stretch());
    Testo(*pane, "AnteprimaTitolo", Riquadro(40, 740, 620, 56), "Anteprima", 36, TextAlign::Center, kOrange,
          true);
    // The white card is 10 larger than the code's image on each side, so the code keeps a light
    // border around it.
    Object* sfondoQr = Carta(*pane, "SfondoQR", Riquadro(190, 400, 320, 320), kBianco, 12);
    sfondoQr->get<Image>()->raycast_target = false;
    // There is no picture yet and the alpha is 0, so no blank square shows; code that sets the
    // picture must also raise the alpha.
    Object* qr = make_image(*pane, "texture", Riquadro(200, 410, 300, 300), {}, Color{1, 1, 1, 0});
    qr->get<Image>()->raycast_target = false;
    // The description is split over two boxes, 130 and 110 high with 10 between them, so a long
    // one has to be divided before it is written here.
    Testo(*pane, "Descrizione1", Riquadro(40, 250, 620, 130), "", 24, TextAlign::TopLeft, kDarkBlue);
    Testo(*pane, "Descrizione2", Riquadro(40, 130, 620, 110), "", 24, TextAlign::TopLeft, kDarkBlue);
    // This button and the next are hidden on their own besides the pane, so showing the pane does
    // not bring them up; each has to be activated too.
    Pulsante(*pane, "ButtonStampa", Riquadro(40, 30, 300, 84), "Stampa", kOrange, kBianco, 32)
        ->set_active(false);
    Pulsante(*pane, "buttonEliminaCodice", Riquadro(360, 30, 300, 84), "Elimina", kRossoTenue, kRossoTesto,
             32)
        ->set_active(false);
    pane->set_active(false);
}

} // namespace

// Builds the page, then the popups, and returns only the controller's object. The other parts are
// reachable by their names, so renaming one here breaks code that looks it up.
Object* CostruisciScena(Engine& engine, Object& root) {
    (void)engine;
    Object* canvas = Pagina(root);
    Object* area = make_panel(*canvas, "areaPannelli", Riquadro(0, 0, 1920, 900));
    PannelloLista(*area);
    PannelloNuovo(*area);
    Anteprima(*area);
    Object* barra = BarraSuperiore(*canvas, "Codici QR", "I video da condividere con la classe");
    // The shared bar gives its back button another name; this screen's name replaces it, and a bar
    // without that button is left alone.
    if (Object* indietro = barra->find_child("indietroButton"))
        indietro->set_name("ButtonIndietro");

    esercizio_layout::CostruisciScurisci(*canvas, "ScurisciSfondoUI");

    Object* salva = CartaPopup(*canvas, "PopUpSalvaCodice", {900, 420});
    Testo(*salva, "Testo", Margini(64, 64, 70, 190), "Codice QR salvato.", 40, TextAlign::Center, kDarkBlue,
          true);
    Pulsante(*salva, "Chiudi", InBassoPopup(0, 380), "Chiudi", kBluChiaro, kDarkBlue, 34);

    Object* elimina = CartaPopup(*canvas, "PopUpEliminaCodice", {1000, 500});
    // The text is empty here, unlike the save popup's fixed one, so it must be written before the
    // popup is shown.
    Testo(*elimina, "Testo", Margini(64, 64, 70, 190), "", 40, TextAlign::Center, kDarkBlue);
    // Centres 220 to either side and a width of 380 leave 60 between the two buttons.
    Pulsante(*elimina, "Annulla", InBassoPopup(-220, 380), "Annulla", kBluChiaro, kDarkBlue, 34);
    Pulsante(*elimina, "Conferma", InBassoPopup(220, 380), "Elimina", kRossoTesto, kBianco, 34);

    esercizio_layout::CostruisciPopUp(*canvas, "PopUpNotifica");

    Object* zonaToast = make_panel(*canvas, "zonaToast", Riquadro(0, 0, 1920, 300));
    CreaToast(*zonaToast, "Toast");
    CreaCaricamento(*canvas, "Caricamento");

    // Placed on the root beside the canvas, so hiding the canvas leaves it active; only its click
    // sound is added here.
    Object* controller = make_panel(root, "GestoreCodiciQR", RectTransform::stretch());
    controller->add<AudioSource>()->clip = "Audio/Click";
    return controller;
}

} // namespace nubio::codici_qr_layout
