// The concept-map scene's layout: the world (camera, A4 sheet, node and link containers, the two
// templates) and the canvas (menu, new-map form, style panel, the editor's bars, element menu, docked text
// fields, suggestions panel, popups, toast and loading indicator).

#include "teachertools/mappe/mappe_layout.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"
#include "teachertools/mappe/regole_mappe.h"
#include "teachertools/mappe/nodo.h"
#include "teachertools/mappe/ridimensiona_nodo.h"
#include "teachertools/materie.h"

#include <cmath>
#include <vector>

namespace nubio::mappe_layout {

using namespace disegno;
using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

namespace {

// Held as std::string so that a picture name can be appended with a plain +.
const std::string kCartella(mappe::kCartellaImmagini);
const std::string kAnteprime(mappe::kCartellaAnteprime);

// Drawing orders of the world: sheet, links, labels, nodes and their tools.
constexpr int kOrdineFoglio = -100;
constexpr int kOrdineLimiti = -90;
constexpr int kOrdineLinea = 0;
constexpr int kOrdineEtichetta = 1;
constexpr int kOrdineTestoEtichetta = 2;
// The highlight lies just below the body, so what shows of it is the rim that DisponiNodo adds, 30
// units on each side.
constexpr int kOrdineIlluminazione = 9;
constexpr int kOrdineCorpo = 10;
constexpr int kOrdineTesto = 11;
constexpr int kOrdineStrumenti = 20;
constexpr int kOrdineIcone = 21;

// Takes a fixed list of any element type that converts to a string and copies it into the vector
// the dropdowns need.
std::vector<std::string> Voci(auto const& elenco) {
    return std::vector<std::string>(std::begin(elenco), std::end(elenco));
}

// Reuses an Animation already on the object, so repeated calls add clips to one component. Names
// are relative to the MappeConcettuali folder: "ButtonClick" becomes
// "MappeConcettuali/ButtonClick".
void AggiungiClip(Object& o, std::initializer_list<const char*> nomi) {
    auto* a = o.get<Animation>() ? o.get<Animation>() : o.add<Animation>();
    for (const char* n : nomi)
        a->add_clip_asset(std::string("MappeConcettuali/") + n);
}

// Makes a form caption, not a link's label. The object's name contains the text, as in "Etichetta
// Scuola", so changing the wording also changes the name.
void Etichetta(Object& parent, float x, float y, float w, const std::string& testo) {
    Testo(parent, "Etichetta " + testo, Riquadro(x, y, w, 40), testo, 26, TextAlign::Left, kGrigioTesto,
          true);
}

Object* Scelta(Object& parent, std::string nome, const RectTransform& rect, std::vector<std::string> voci) {
    Object* o = make_dropdown(parent, std::move(nome), rect, voci, 0);
    o->get<Image>()->color = kSfondo;
    return o;
}

// Used by both the menu and the new-map form, which pass different object names so their dropdowns
// can be told apart. The captions start 92 above y, 8 units beyond the 84-high dropdowns. The
// columns run from 40 to 520 and from 560 to 1060, leaving 40 at each side of an 1100-wide card.
void MenuScuolaMateria(Object& parent, float y, const std::string& scuola, const std::string& materia) {
    Etichetta(parent, 40, y + 92, 480, "Scuola");
    Scelta(parent, scuola, Riquadro(40, y, 480, 84), Voci(materie::kScuole));
    Etichetta(parent, 560, y + 92, 500, "Materia");
    Scelta(parent, materia, Riquadro(560, y, 500, 84), Voci(materie::kMateriePrimaria));
}

// ---- the world ----

// A round world button of the node: a white disc with an icon, tinted, taking presses on its circle.
Object* BottoneMondo(Engine& engine, Object& genitore, std::string nome, const std::string& icona,
                     Color disco, float raggio, bool area = true) {
    // Everything scales from the radius: 48 gives a disc 96 wide, an icon 72 wide and a press
    // circle that ends exactly at the disc's edge. An empty icon name leaves a bare disc.
    Object* o = OggettoMondo(engine, &genitore, std::move(nome), {0, 0});
    Figura(*o, kCartella + "Cerchio", {raggio * 2, raggio * 2}, kOrdineStrumenti)->color = disco;
    if (!icona.empty()) {
        Object* i = OggettoMondo(engine, o, "Icona", {0, 0});
        Figura(*i, kCartella + icona, {raggio * 1.5f, raggio * 1.5f}, kOrdineIcone);
    }
    auto* c = o->add<Collider>();
    c->shape = Collider::Shape::Circle;
    c->radius = raggio;
    // Left out for the resize handle, which gets a RidimensionaNodo component instead.
    if (area)
        o->add<AreaTocco>();
    return o;
}

// The order in which children are created is a contract: DisponiNodo finds body, highlight, text,
// tools, badge, palette and handle by the indices 0 to 6. A new child belongs at the end, or every
// index after it must change there too.
Object* ModelloNodo(Engine& engine, Object& genitore) {
    Object* nodo = OggettoMondo(engine, &genitore, "ModelloNodo", {0, 0});
    auto* area = nodo->add<Collider>();
    area->size = mappe::kDimensioneNodo;
    nodo->add<Nodo>();
    AggiungiClip(*nodo,
                 {"ApparizioneToolsNodo", "ApparizioneGestioneModificaTesto", "ApparizionePaletteColori"});

    // 0: the body (its colour is the node's), 1: the highlight, 2: the text.
    Figura(*OggettoMondo(engine, nodo, "InputFieldNodo", {0, 0}), "", mappe::kDimensioneNodo, kOrdineCorpo);
    Object* luce = OggettoMondo(engine, nodo, "Illuminazione", {0, 0});
    Figura(*luce, "", mappe::kDimensioneNodo, kOrdineIlluminazione);
    // The highlight, tools, badge, palette and handle all start hidden, so a new copy shows just
    // its body and text.
    luce->set_active(false);
    Object* testo = OggettoMondo(engine, nodo, "Testo", {0, 0});
    auto* t = testo->add<WorldText>();
    t->font_size = 44;
    t->color = kDarkBlue;
    t->bold = true;
    t->sorting_order = kOrdineTesto;

    // 3: the tools ring (edit text, colour); the resize button is the handle at 6.
    Object* strumenti = OggettoMondo(engine, nodo, "Strumenti", {0, 0});
    // DisponiNodo puts child 0 left of the middle and child 1 right of it, so swapping these two
    // lines swaps the buttons on screen.
    BottoneMondo(engine, *strumenti, "ModificaTestoNodoButton", "ToolModificaTesto", kDarkBlue, 48);
    BottoneMondo(engine, *strumenti, "CambiaColoreSfondoButton", "ToolColore", kDarkBlue, 48);
    strumenti->set_active(false);

    // 4: the editing badge shown while the text is typed in the docked field.
    Object* modifica = OggettoMondo(engine, nodo, "GestioneModificaTesto", {0, 0});
    Object* badge = BottoneMondo(engine, *modifica, "Badge", "ToolModificaTesto", kOrange, 40);
    // BottoneMondo gives every disc a press circle. Here it is switched off, because the badge is
    // only a sign and must not take presses.
    badge->get<Collider>()->enabled = false;
    modifica->set_active(false);

    // 5: the palette of five colours.
    Object* palette = OggettoMondo(engine, nodo, "PaletteColori", {0, 0});
    // All five discs are created at the origin and spread out later by DisponiNodo. Each is named
    // after its palette index, "0" to "4", and its press radius of 42 is half the 84-wide disc.
    for (int i = 0; i < 5; ++i) {
        Object* b = OggettoMondo(engine, palette, std::to_string(i), {0, 0});
        Figura(*b, kCartella + "CerchioBordato", {84, 84}, kOrdineStrumenti)->color = mappe::ColorePalette(i);
        auto* c = b->add<Collider>();
        c->shape = Collider::Shape::Circle;
        c->radius = 42;
        b->add<AreaTocco>();
    }
    palette->set_active(false);

    // 6: the resize handle.
    Object* maniglia =
        BottoneMondo(engine, *nodo, "RidimensionaNodo", "ToolRidimensiona", kOrange, 40, false);
    maniglia->add<RidimensionaNodo>();
    maniglia->set_active(false);

    // Must come after all the children exist, because DisponiNodo silently skips those it cannot
    // find and they would stay at the origin.
    DisponiNodo(*nodo, mappe::kDimensioneNodo.x, mappe::kDimensioneNodo.y);
    // The template itself stays inactive, and a copy of an inactive object has to be activated by
    // whoever creates it.
    nodo->set_active(false);
    return nodo;
}

// The nesting is fixed: child 0 of the link is its label, and child 0 of the label is the text.
// EtichettaDi, TestoEtichetta and ScriviEtichetta all walk this path by index.
Object* ModelloCollegamento(Engine& engine, Object& genitore) {
    Object* o = OggettoMondo(engine, &genitore, "ModelloCollegamento", {0, 0});
    auto* linea = o->add<Line>();
    // Two coinciding points until ricalcolaPuntiLinea sets the real ends. Label placement requires
    // exactly two points.
    linea->points = {{0, 0, 0}, {0, 0, 0}};
    linea->start_width = linea->end_width = 10;
    linea->sorting_order = kOrdineLinea;
    Object* etichetta = OggettoMondo(engine, o, "Etichetta", {0, 0});
    // The 100 by 100 size is provisional; ScriviEtichetta replaces it with one that fits the text.
    Figura(*etichetta, "", {100, 100}, kOrdineEtichetta);
    Object* testo = OggettoMondo(engine, etichetta, "Testo", {0, 0});
    auto* t = testo->add<WorldText>();
    t->font_size = 36;
    t->color = kDarkBlue;
    t->bold = true;
    t->sorting_order = kOrdineTestoEtichetta;
    // A link without text shows only its line. CreaCollegamento and ModificaTestoCollegamento turn
    // the label on when it is needed.
    etichetta->set_active(false);
    o->set_active(false);
    return o;
}

// Builds the camera, sheet and containers under root, but hangs the templates under the last
// parameter, for which CostruisciScena passes the separate ModelliMappa object.
void Mondo(Engine& engine, Object& root, Object& controllore) {
    Object* camera = OggettoMondo(engine, &root, "MainCamera", {0, 1230});
    camera->transform().position.z = -10;
    auto* c = camera->add<Camera>();
    c->orthographic_size = 697;
    c->background = {1, 1, 1, 1};

    Object* foglio = OggettoMondo(engine, &root, "FoglioA4", {0, 0});
    // The sheet starts upright, short side across and long side down, with the first sheet style.
    Figura(*foglio, kCartella + kStiliFoglio[0], {mappe::kLatoCorto, mappe::kLatoLungo}, kOrdineFoglio);
    Object* limiti = OggettoMondo(engine, &root, "LimitiFoglio", {0, 0});
    Figura(*limiti, kCartella + "LimitiFoglio", {mappe::kLatoCorto, mappe::kLatoLungo}, kOrdineLimiti);
    limiti->set_active(false);
    // Links and nodes have separate containers because the order of the nodes' children is the
    // order in which a map is saved.
    OggettoMondo(engine, &root, "ListaCollegamentiTransform", {0, 0});
    OggettoMondo(engine, &root, "ListaNodiTransform", {0, 0});

    // The templates must stay out of the node container: ModelloNodo carries a Nodo component, so
    // NodiInOrdine would otherwise count it as a node of the map.
    Object* modelli = OggettoMondo(engine, &controllore, "Modelli", {0, 0});
    ModelloNodo(engine, *modelli);
    ModelloCollegamento(engine, *modelli);
}

// ---- the canvas ----

void PannelloMenu(Object& area) {
    // This panel is left active while the new-map, style and editor panels hide themselves, so it
    // is the one showing when the scene opens. Its cards span 40 to 1140 and 1180 to 1880 of the
    // 1920-wide area.
    Object* pannello = make_panel(area, "ScenaMenu", RectTransform::stretch());
    Object* p = SchedaConTitolo(*pannello, "Scheda", Riquadro(40, 40, 1100, 820), "");
    MenuScuolaMateria(*p, 650, "dropdownScuolaMenu", "dropdownMateriaMenu");
    ElencoMappe(*p);
    // Created hidden, so the notice does not show before the list of maps is known to be empty.
    Testo(*p, "nessunaMappa", Riquadro(60, 420, 980, 100),
          "Nessuna mappa salvata per questa scuola e questa materia.", 30, TextAlign::Left, kGrigioTesto)
        ->set_active(false);
    Pulsante(*p, "ButtonCreaMappa", Riquadro(40, 40, 460, 90), "+ Nuova mappa", kOrange, kBianco, 32);

    Object* anteprima = SchedaConTitolo(*pannello, "RiquadroAnteprima", Riquadro(1180, 40, 700, 820), "");
    AnteprimaMappa(*anteprima);
}

void PannelloNuovaMappa(Object& area) {
    Object* pannello = make_panel(area, "ScenaNuovaMappa", RectTransform::stretch());
    Object* p = SchedaConTitolo(*pannello, "Scheda", Riquadro(410, 60, 1100, 780), "Nuova mappa concettuale");
    MenuScuolaMateria(*p, 520, "dropdownScuolaCrea", "dropdownMateriaCrea");
    Etichetta(*p, 40, 420, 1020, "Argomento");
    Object* campo = make_input_field(*p, "argomentoMappa", Riquadro(40, 330, 1020, 84),
                                     "Di che cosa parla la mappa? (almeno 5 caratteri)");
    campo->get<Image>()->color = kSfondo;
    // The field enforces only the upper limit of 60 characters. The five-character minimum is just
    // stated in the placeholder here and has to be checked where the form is confirmed.
    campo->get<InputField>()->character_limit = 60;
    Testo(*p, "Spiegazione", Riquadro(40, 170, 1020, 120),
          "L'argomento dà il titolo alla mappa e serve a suggerirti le parole chiave.", 26, TextAlign::Left,
          kGrigioTesto);
    Pulsante(*p, "buttonAvanti", Riquadro(760, 40, 300, 90), "Avanti", kOrange, kBianco, 32);
    pannello->set_active(false);
}

// A preview: the sheet picture (turned for a landscape sheet), then "Elementi" with its link and two nodes.
Object* Anteprima(Object& parent, std::string nome, bool orizzontale) {
    Object* anteprima =
        make_panel(parent, std::move(nome), RectTransform::at({0.5f, 0.5f}, {0, -10}, {560, 560}));
    Object* carta = make_image(*anteprima, "Foglio", RectTransform::at({0.5f, 0.5f}, {0, 0}, {372, 526}),
                               kAnteprime + kStiliFoglio[0]);
    // The picture is always laid out upright, 372 by 526, and turned a quarter for landscape. The
    // nodes and link sit in a separate panel, so they do not turn with it.
    carta->transform().rotation.z = orizzontale ? 90 : 0;
    carta->get<Image>()->raycast_target = false;
    Object* elementi = make_panel(*anteprima, "Elementi", RectTransform::stretch());
    // The two nodes sit at opposite corners, further apart along the sheet's longer side.
    const Vec2 a = orizzontale ? Vec2{-140, 70} : Vec2{-70, 140};
    const Vec2 b = orizzontale ? Vec2{140, -70} : Vec2{70, -140};
    const Vec2 d = b - a;
    // The link is a thin image centred between the nodes, as long as their distance and turned to
    // their direction. In landscape the difference is (280, -140), which gives a length of about
    // 313 and an angle of about -26.6 degrees; 57.29578 converts radians to degrees.
    Object* linea =
        make_image(*elementi, "Collegamento", RectTransform::at({0.5f, 0.5f}, (a + b) / 2, {d.length(), 8}),
                   {}, *mappe::ColoreCollegamenti(0));
    linea->transform().rotation.z = std::atan2(d.y, d.x) * 57.29578f;
    linea->get<Image>()->raycast_target = false;
    for (Vec2 p : {a, b}) {
        Object* n = make_image(*elementi, "Nodo", RectTransform::at({0.5f, 0.5f}, p, {150, 112}),
                               kAnteprime + kStiliNodo[0]);
        n->get<Image>()->raycast_target = false;
    }
    return anteprima;
}

// The choices come from the same orientation, sheet and node lists that ScelteMappa hands to the
// map reader, so a style added to a list can be both chosen here and recognised when a stored map
// is opened.
void PannelloStile(Object& area) {
    Object* pannello = make_panel(area, "ScenaStile", RectTransform::stretch());
    Object* p = SchedaConTitolo(*pannello, "Scheda", Riquadro(40, 40, 1100, 820), "Stile della mappa");
    const struct {
        const char* etichetta;
        const char* nome;
        std::vector<std::string> voci;
    } righe[] = {
        {"Orientamento del foglio", "dropdownOrientamento", Voci(kOrientamenti)},
        {"Foglio", "dropdownStileFoglio", Voci(kStiliFoglio)},
        {"Nodi", "dropdownStileNodo", Voci(kStiliNodo)},
        {"Colore dei collegamenti", "dropdownColoreCollegamenti", Voci(kColori)},
    };
    // Rows go down by 130 from 560, so the four dropdowns sit at 560, 430, 300 and 170. A fifth
    // would land at 40, on the Inizia button's row.
    float y = 560;
    for (const auto& r : righe) {
        Etichetta(*p, 40, y + 92, 1020, r.etichetta);
        Scelta(*p, r.nome, Riquadro(40, y, 1020, 84), r.voci);
        y -= 130;
    }
    Pulsante(*p, "ButtonInizia", Riquadro(760, 40, 300, 90), "Inizia", kOrange, kBianco, 32);

    Object* anteprima =
        SchedaConTitolo(*pannello, "RiquadroAnteprima", Riquadro(1180, 40, 700, 820), "Anteprima");
    // Both orientations are built once, in the same place, and only one should be active at a
    // time; landscape is shown first.
    Anteprima(*anteprima, "OrientamentoOrizzontaleAnteprima", true);
    Anteprima(*anteprima, "OrientamentoVerticaleAnteprima", false)->set_active(false);
    pannello->set_active(false);
}

// A round UI tool button of the element menu: a white disc with an icon (child "Icona") and its click clip.
Object* BottoneMenu(Object& parent, std::string nome, const std::string& icona) {
    // All tool buttons start inactive at the centre of their parent, on top of one another, so
    // they need to be moved apart when shown.
    Object* b = make_button(parent, std::move(nome), RectTransform::at({0.5f, 0.5f}, {0, 0}, {120, 120}), "",
                            kBianco, kDarkBlue);
    // Half of the 120-wide button, which makes it a circle.
    b->get<Image>()->corner_radius = 60;
    Object* i = make_image(*b, "Icona", RectTransform::at({0.5f, 0.5f}, {0, 0}, {96, 96}), kCartella + icona);
    // The icon ignores presses so that they reach the button beneath it.
    i->get<Image>()->raycast_target = false;
    AggiungiClip(*b, {"ButtonClick"});
    b->set_active(false);
    return b;
}

// Returns the inner card, while the clip and the opacity belong to the outer container. Showing a
// bubble therefore means activating the container and raising its opacity from 0. It takes no
// presses at any opacity, so it does not block what lies under it.
Object* Fumetto(Object& parent, std::string contenitore, std::string nome, const RectTransform& rect,
                const std::string& testo, Color sfondo, const char* clip) {
    Object* c = make_panel(parent, std::move(contenitore), rect);
    auto* g = c->add<OpacityGroup>();
    g->alpha = 0;
    g->blocks_raycasts = false;
    g->interactable = false;
    Object* f = Carta(*c, std::move(nome), RectTransform::stretch(), sfondo, 24);
    f->get<Image>()->raycast_target = false;
    Testo(*f, "Testo", Margini(24, 24, 10, 10), testo, 28, TextAlign::Center, kBianco, true);
    AggiungiClip(*c, {clip});
    c->set_active(false);
    return f;
}

void Editor(Object& canvas) {
    Object* editor = make_panel(canvas, "ScenaModificaMappa", RectTransform::stretch());

    // The suggestions panel: shade, sliding panel and its tab.
    Object* ai = make_panel(*editor, "PannelloAI", RectTransform::stretch());
    // The shade covers the whole screen but starts fully transparent and deaf to presses,
    // otherwise it would swallow every touch on the map. Both its colour and raycast_target must
    // change for it to work as a shade.
    Object* velo = make_button(*ai, "Velo", RectTransform::stretch(), "", Color{0.03f, 0.08f, 0.15f, 0});
    velo->get<Image>()->corner_radius = 0;
    velo->get<Image>()->raycast_target = false;
    // The panel is 500 wide and centred 500 left of the screen's edge, so it starts completely out
    // of view. The tab below is 110 wide and centred at 55, flush with the edge.
    Object* scheda =
        Carta(*ai, "Pannello", RectTransform::at({0, 0.5f}, {-500, -20}, {500, 760}), kBianco, 30);
    Testo(*scheda, "TestoSuggerimenti", Margini(40, 40, 40, 40),
          "<b>Suggerimenti</b>\n<size=30>Le parole chiave per l'argomento compariranno qui.", 40,
          TextAlign::TopLeft, kDarkBlue);
    Object* linguetta = Pulsante(*ai, "Linguetta", RectTransform::at({0, 0.5f}, {55, 50}, {110, 220}), "Idee",
                                 kOrange, kBianco, 30);
    linguetta->get<Image>()->corner_radius = 30;

    esercizio_layout::CostruisciScurisci(*editor, "ScurisciSfondoModificaMappa");

    Object* barra = make_image(*editor, "Bottombar",
                               RectTransform::at({0.5f, 0}, {0, 40}, {1100, 90}, {0.5f, 0}), {}, kDarkBlue);
    barra->get<Image>()->style = ImageStyle::Rounded;
    // Half the bar's height of 90, which gives fully round ends.
    barra->get<Image>()->corner_radius = 45;
    Testo(*barra, "Suggerimenti", Margini(30, 30, 0, 0), "", 32, TextAlign::Center, kBianco, true);
    barra->set_active(false);

    // The element menu in the bottom-right corner, its tool buttons fanned out of it.
    Object* bottoni =
        make_panel(*editor, "BottoniElementi", RectTransform::at({1, 0}, {-140, 140}, {10, 10}));
    BottoneMenu(*bottoni, "ButtonToolsNodo", "ButtonNodi");
    BottoneMenu(*bottoni, "ButtonToolsCollegamento", "ButtonCollegamenti");
    BottoneMenu(*bottoni, "ButtonModificaTestoCollegamenti", "ButtonEtichetta");
    AggiungiClip(*bottoni, {"AnimazioneBottoni2Elementi", "AnimazioneBottoni3Elementi"});
    Object* menu =
        make_button(*editor, "MenuElementi", RectTransform::at({1, 0}, {-140, 140}, {150, 150}), "", kOrange);
    menu->get<Image>()->corner_radius = 75;
    Object* piu = make_image(*menu, "Icona", RectTransform::at({0.5f, 0.5f}, {0, 0}, {110, 110}),
                             kCartella + "MenuElementi");
    piu->get<Image>()->raycast_target = false;
    AggiungiClip(*menu, {"ButtonClick", "AnimazioneMenu"});
    Fumetto(*bottoni, "FumettoSuggerimento", "MessaggioSuggerimento",
            RectTransform::at({0.5f, 0.5f}, {-420, 330}, {520, 110}),
            "Scegli se modificare i nodi o i collegamenti", kDarkBlue, "AnimazioneSuggerimenti");
    // The error bubble has no text of its own; the message must be written before it is shown.
    Fumetto(*bottoni, "FumettoErrore", "MessaggioErrore",
            RectTransform::at({0.5f, 0.5f}, {-420, 0}, {460, 100}), "", kRossoTesto,
            "AnimazioneMessaggioErrore");

    // The docked fields where a node's text and a link's label are typed.
    Object* testo = Carta(*editor, "PannelloTestoNodo",
                          RectTransform::at({0.5f, 0}, {0, 150}, {1160, 130}, {0.5f, 0}), kBianco, 30);
    Object* campo =
        make_input_field(*testo, "campoTestoNodo", Riquadro(30, 22, 840, 86), "Scrivi il testo del nodo");
    campo->get<InputField>()->character_limit = 80;
    Pulsante(*testo, "ConfermaModificaTesto", Riquadro(890, 22, 120, 86), "OK", kOrange, kBianco, 32);
    Pulsante(*testo, "AnnullaModificaTesto", Riquadro(1020, 22, 120, 86), "Annulla", kBluChiaro, kDarkBlue,
             24);
    testo->set_active(false);
    Object* etichetta = Carta(*editor, "ModificaEtichetta",
                              RectTransform::at({0.5f, 0}, {0, 150}, {1000, 130}, {0.5f, 0}), kBianco, 30);
    Object* campoE = make_input_field(*etichetta, "campoEtichetta", Riquadro(30, 22, 800, 86),
                                      "Scrivi la parola del collegamento");
    // The limit of 40 applies to typing in this field. A label from a stored map reaches the link
    // through CreaCollegamento and TestoDigitato without passing through here.
    campoE->get<InputField>()->character_limit = 40;
    // There is no cancel button as there is for a node's text: OnValueChangedTestoCollegamento has
    // already put each change on the link's label by the time OK is pressed.
    Pulsante(*etichetta, "ConfermaEtichetta", Riquadro(850, 22, 120, 86), "OK", kOrange, kBianco, 32);
    etichetta->set_active(false);

    // The top bar: back, the map's topic, print.
    Object* top = make_image(*editor, "TopBar", RectTransform::at({0.5f, 1}, {0, 0}, {1920, 120}, {0.5f, 1}),
                             {}, kBianco);
    make_image(*top, "Bordo", Riquadro(0, 0, 1920, 6), {}, kOrange)->get<Image>()->raycast_target = false;
    Object* indietro =
        make_button(*top, "buttonIndietroEditor", Riquadro(30, 18, 210, 84), "< Mappe", kDarkBlue, kBianco);
    indietro->get<Image>()->corner_radius = 40;
    Testo(*top, "TitoloMappa", Riquadro(280, 20, 1280, 80), "", 40, TextAlign::Left, kDarkBlue, true);
    // Print starts hidden and has to be shown explicitly.
    Pulsante(*top, "buttonStampa", Riquadro(1660, 18, 230, 84), "Stampa", kOrange, kBianco, 32)
        ->set_active(false);

    editor->set_active(false);
}

} // namespace

// The node's origin is its top left corner, with the body extending right and down: a 300 by 200
// node has its centre at (150, -100). A resize therefore keeps that corner fixed. Missing children
// are skipped, and a change of size must go through here, or the press area and tools no longer
// match the body.
void DisponiNodo(Object& nodo, float w, float h) {
    const Vec3 centro{w / 2, -h / 2, 0};
    if (auto* c = nodo.get<Collider>()) {
        c->size = {w, h};
        c->offset = {w / 2, -h / 2};
    }
    if (Object* corpo = nodo.child(0)) {
        corpo->transform().position = centro;
        if (auto* s = corpo->get<Sprite>())
            s->size = {w, h};
    }
    if (Object* luce = nodo.child(1)) {
        luce->transform().position = centro;
        if (auto* s = luce->get<Sprite>())
            s->size = {w + 60, h + 60};
    }
    if (Object* testo = nodo.child(2))
        testo->transform().position = centro;
    if (Object* strumenti = nodo.child(3)) {
        if (Object* b = strumenti->child(0))
            b->transform().position = {w / 2 - 62, 70, 0};
        if (Object* b = strumenti->child(1))
            b->transform().position = {w / 2 + 62, 70, 0};
    }
    if (Object* modifica = nodo.child(4))
        modifica->transform().position = {w / 2, 60, 0};
    if (Object* palette = nodo.child(5))
        for (std::size_t i = 0; i < palette->child_count(); ++i)
            palette->child(i)->transform().position = {w / 2 + (static_cast<float>(i) - 2) * 96, 66, 0};
    if (Object* maniglia = nodo.child(6))
        maniglia->transform().position = {w, -h, 0};
}

// Passes the very lists that fill the style dropdowns, plus the link colour at index 0, which the
// previews also use.
mappe::SceltePermesse ScelteMappa() {
    return {kOrientamenti, kStiliFoglio, kStiliNodo, *mappe::ColoreCollegamenti(0)};
}

// Builds the world first and then the canvas from back to front, and returns the controller panel.
Object* CostruisciScena(Engine& engine, Object& root) {
    Object* controllore = make_panel(root, "GestoreMappeConcettuali", RectTransform::stretch());
    controllore->add<AudioSource>()->clip = "Audio/Click";
    Object* mondo = OggettoMondo(engine, &root, "Mondo", {0, 0});
    Mondo(engine, *mondo, *OggettoMondo(engine, &root, "ModelliMappa", {0, 0}));
    OggettiStampa(engine, *mondo);

    Object* canvas = Pagina(root);
    // Holds the menu, new-map and style panels. The editor is added to the canvas itself, so it
    // can cover the full height, including the top bar.
    Object* area = make_panel(*canvas, "areaPannelli", Riquadro(0, 0, 1920, 900));
    PannelloMenu(*area);
    PannelloNuovaMappa(*area);
    PannelloStile(*area);
    Object* barra = BarraSuperiore(*canvas, "Mappe concettuali", "Le mappe per le tue lezioni");
    // The shared top bar and its button get this scene's own names, distinct from the editor's
    // buttonIndietroEditor.
    barra->set_name("BarraIndietro");
    if (Object* indietro = barra->find_child("indietroButton"))
        indietro->set_name("ButtonIndietro");
    Editor(*canvas);

    // Created after the panels and the editor but before the popups, toast and loading indicator,
    // so it comes between them in the canvas's child order. Keep new popups below this line.
    esercizio_layout::CostruisciScurisci(*canvas, "ScurisciSfondoUI");
    PopUpStampa(*canvas);
    PopupArchivio(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas, "PopUpNotifica");
    Object* zonaToast = make_panel(*canvas, "zonaToast", Riquadro(0, 0, 1920, 300));
    CreaToast(*zonaToast, "Toast");
    CreaCaricamento(*canvas, "Caricamento");
    // The controller was created first but must end up as the last child of root, so it is moved
    // once everything else exists.
    controllore->set_as_last_sibling();
    return controllore;
}

} // namespace nubio::mappe_layout
