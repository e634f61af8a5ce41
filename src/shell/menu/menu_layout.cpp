// The two menu layouts, built in code at 1920 x 1080 reference units (y upwards).

#include "shell/menu/menu_layout.h"

#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/menu/gestore_discipline_scolastiche.h"
#include "shell/menu/menu_esercizi.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/disegno.h"

#include <memory>
#include <string>
#include <vector>

namespace nubio {

using namespace disegno;

namespace {

// Geometry of the page: a tab column on the left, the panels on the right, below the top bar.
constexpr float kXLinguette = 70;
// The column spans x 70 to 450 and leaves a gap of 30 before the panels at 480.
constexpr float kLarghezzaLinguetta = 380;
constexpr float kXPannelli = 480;
// 480 + 1400 = 1880, a margin of 40 on the 1920-wide page and the same right edge as the student's
// badge (1500 + 380).
constexpr float kLarghezzaPannelli = 1400;
// Width and height serve both the tile's own rectangle and the grid's cell, which have to agree.
// The offsets inside CreaTile() and Badge() are written for 300 x 290 and do not follow a change
// here.
constexpr float kLarghezzaTile = 300;
constexpr float kAltezzaTile = 290;

// The forward tab clip: the marker slides out to the left of the tab and becomes opaque.
std::shared_ptr<AnimationClip> ClipLinguetta() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(MenuEsercizi::kClipLinguetta);
    // The marker has to stay in its end pose once the clip is over, since it shows which tab is
    // selected.
    clip->wrap = WrapMode::Hold;
    // In seconds. ApriScenaPannello() waits for this length twice, once for each tab, so the
    // panels swap after about 0.4 s.
    const double t = 0.2;
    // The track finds its target by name: "Indicatore" has to match the marker object made in
    // CostruisciLinguette().
    clip->add_track("Indicatore", TrackProperty::AnchoredX,
                    {{0, 0}, {t, MenuEsercizi::kPosizioneIndicatore.x}});
    clip->add_track("Indicatore", TrackProperty::AnchoredY,
                    {{0, 0}, {t, MenuEsercizi::kPosizioneIndicatore.y}});
    // The last key is exactly 1, the value PreparaCambioLinguetta() compares with before it sets
    // the backward clip to its end.
    clip->add_track("Indicatore", TrackProperty::ColorA, {{0, 0}, {t, 1}});
    clip->length = t;
    return clip;
}

// One exercise button as plain data: bottone becomes the object name, nome the visible label and
// immagine the picture's sprite. The pointers own nothing; the tables below fill them with string
// literals, which live as long as the program.
struct Tile {
    const char* bottone;
    const char* nome;
    const char* immagine;
    // School orders of the school-subjects tiles: "1", "2" or both; empty for the other menu.
    std::vector<const char*> ordini;
};

// Here nome is an object name, not a label: "ProblemSolving" gives the panel
// "ScenaProblemSolving", while titolo holds the heading "Problem solving". The tile list may be
// empty, and the panel then gets a notice instead.
struct Pannello {
    const char* nome;
    const char* titolo;
    const char* descrizione;
    std::vector<Tile> tile;
};

// The top bar with the selected student's badge at its right.
Object* BarraConStudente(Object& canvas, const std::string& titolo, const std::string& sottotitolo) {
    Object* bar = disegno::BarraSuperiore(canvas, titolo, sottotitolo);

    // The student the exercises are for: initials in a circle, first name and surname beside it.
    Object* badge = Carta(*bar, "profiloPaziente", Riquadro(1500, 25, 380, 130), kSfondo, 32);
    // A radius of 50 on a 100 x 100 card makes it a circle.
    Object* cerchio = Carta(*badge, "Cerchio", Riquadro(15, 15, 100, 100), kOrange, 50);
    Testo(*cerchio, "siglaProfiloPaziente", RectTransform::stretch(), "", 40, TextAlign::Center, kBianco,
          true);
    // The two labels inside must be created first name first, because RiempiIntestazione() takes
    // them by index. They start empty and are filled when the menu starts.
    Object* nomi = make_panel(*badge, "nomeECognomeProfiloPaziente", Riquadro(132, 12, 236, 106));
    Testo(*nomi, "Nome", Riquadro(0, 54, 236, 50), "", 32, TextAlign::Left, kDarkBlue, true);
    Testo(*nomi, "Cognome", Riquadro(0, 4, 236, 48), "", 28, TextAlign::Left, kDarkBlue);
    // The note covers the same rectangle as the two names. It stays inactive until
    // RiempiIntestazione() finds no student, in which case both name labels are hidden.
    Testo(*badge, std::string(MenuEsercizi::kSegnapostoStudente), Riquadro(132, 12, 236, 106),
          "Nessuno studente\nselezionato", 23, TextAlign::Left, kGrigioTesto, true)
        ->set_active(false);
    return bar;
}

} // namespace

// Stacks the tabs from the top down in a column just tall enough for them. The order of voci is
// the order on screen, and its first entry is built as the selected tab.
Object* CostruisciLinguette(Object& canvas, const std::vector<LinguettaMenu>& voci, float altezza,
                            float spazio, const std::string& nomeColonna) {
    const float alto = 1080 - kAltezzaBarra - 40;
    // The top edge stays at alto and the column grows downwards. Eight tabs of 88 with gaps of 16
    // take 8 * 104 - 16 = 816 units; ten of 70 with gaps of 12 take 808.
    Object* colonna = make_panel(canvas, nomeColonna,
                                 Riquadro(kXLinguette, alto - voci.size() * (altezza + spazio) + spazio,
                                          kLarghezzaLinguetta, voci.size() * (altezza + spazio) - spazio));
    const float h = colonna->rect().size_delta.y;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        // Pannelli() likewise activates its first entry, so both lists must begin with the same
        // name, and the menu's PannelloPredefinito() has to return it.
        const bool predefinita = i == 0;
        // y is the tab's bottom edge within the column. With h = 816, height 88 and gap 16, the
        // first tab sits at 728 and the eighth at 816 - 704 - 112 = 0.
        Object* tab =
            Carta(*colonna, voci[i].nome,
                  Riquadro(0, h - (i + 1) * altezza - i * spazio, kLarghezzaLinguetta, altezza), kBianco, 22);
        auto* b = tab->add<Button>();
        // The selected tab is not interactable: it turns a warm cream instead of fading out.
        b->disabled_tint = Color::rgb255(255, 240, 222);
        b->interactable = !predefinita;

        // Anchor and pivot are both the middle of the tab's left edge, so x alone slides the
        // marker out: at -25, with a width of 14, it covers -25 to -11, clear of the tab.
        RectTransform rm = RectTransform::at({0, 0.5f}, {0, 0}, {14, altezza * 0.62f}, {0, 0.5f});
        // Created before the label because Indicatore() takes the tab's child 0 as the marker.
        Object* marker = Carta(*tab, "Indicatore", rm, MenuEsercizi::kColoreIndicatore.with_alpha(0), 7);
        // Taps on the marker must not stop at it, or part of the tab would not respond.
        marker->get<Image>()->raycast_target = false;
        // The default tab starts in the pose the forward clip ends in, because no clip plays for
        // it at the opening.
        if (predefinita) {
            marker->rect().anchored_position = MenuEsercizi::kPosizioneIndicatore;
            marker->get<Image>()->color = MenuEsercizi::kColoreIndicatore;
        }
        Testo(*tab, "Text", Margini(34, 16, 4, 4), voci[i].etichetta, 30, TextAlign::Left, kDarkBlue, true);

        auto* anim = tab->add<Animation>();
        anim->add_clip(ClipLinguetta());
        // ApriScenaPannello() calls play() without a name, so the clip has to be the default one
        // as well as being added.
        anim->set_default_clip(std::string(MenuEsercizi::kClipLinguetta));
    }
    return colonna;
}

namespace {

// A school-order badge: its first child holds the code the filter reads, the second the visible word.
void Badge(Object& tile, const char* nome, const std::string& codice, float x) {
    // Any code other than "1" gets the secondary school's word and colour.
    const bool primaria = codice == "1";
    // y 246 plus height 34 ends at 280, 10 below the tile's top edge.
    Object* badge = Carta(tile, nome, Riquadro(x, 246, 132, 34), primaria ? kOrange : kDarkBlue, 17);
    badge->get<Image>()->raycast_target = false;
    // Kept inactive because it is data for the filter, not something to show; it must still be
    // created first to stay child 0.
    Testo(*badge, "Codice", RectTransform::stretch(), codice, 20)->set_active(false);
    Testo(*badge, "Etichetta", RectTransform::stretch(), primaria ? "Primaria" : "Secondaria", 19,
          TextAlign::Center, kBianco, true);
}

// An exercise tile: child 0 the picture, child 1 the name, then the school-order badges.
void CreaTile(Object& griglia, const Tile& t) {
    // The position is left at 0, 0 because the grid's layout places its children.
    Object* tile =
        Carta(griglia, t.bottone, RectTransform::at({0, 1}, {0, 0}, {kLarghezzaTile, kAltezzaTile}, {0, 1}),
              kBianco, 26);
    // The button has no action yet: a tap does something only once the menu has passed it to
    // CollegaEsercizio().
    tile->add<Button>();
    // Without school-order badges the picture sits in the middle of the room above the name.
    const RectTransform posto = t.ordini.empty() ? Riquadro(20, 116, 260, 140) : Riquadro(20, 94, 260, 140);
    Object* img = make_image(*tile, "Immagine", posto, t.immagine, kBianco);
    img->get<Image>()->style = ImageStyle::Rounded;
    img->get<Image>()->corner_radius = 18;
    img->get<Image>()->preserve_aspect = true;
    // The picture covers much of the tile, so it lets taps through to the tile's button.
    img->get<Image>()->raycast_target = false;
    Testo(*tile, "Nome", Riquadro(12, 12, 276, 76), t.nome, 28, TextAlign::Center, kDarkBlue, true);
    // The first code goes under the name "Ordine" whichever school it stands for: a tile with only
    // "2" has its "Secondaria" badge here. Codes after the second are not drawn.
    if (!t.ordini.empty())
        Badge(*tile, "Ordine", t.ordini[0], 14);
    // The first badge spans x 14 to 146 and the second 154 to 286, which leaves 14 units on either
    // side of the 300-wide tile.
    if (t.ordini.size() > 1)
        Badge(*tile, "Ordine2", t.ordini[1], 154);
}

// The panels: one card per tab, child 0 its heading, child 1 the scroll view whose content's first
// child is the grid of tiles.
void Pannelli(Object& canvas, const std::vector<Pannello>& voci, float altezza, float larghezzaTesti) {
    // The area starts 40 above the page's bottom. With the height both callers pass, its top is at
    // 1080 - kAltezzaBarra - 40, level with the top of the tab column.
    Object* area = make_panel(canvas, "scenePannelli", Riquadro(kXPannelli, 40, kLarghezzaPannelli, altezza));
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Pannello& p = voci[i];
        // The "Scena" prefix is a contract with RipristinaPannello(), which builds the same name
        // from the remembered tab. The panels must also stay siblings, since it searches beside
        // the default one.
        Object* pannello = Carta(*area, std::string("Scena") + p.nome, RectTransform::stretch(), kBianco, 32);
        // The panels all fill the same area, so just one may be active at a time; later switches
        // hide the old one before showing the new.
        pannello->set_active(i == 0);

        // The bottom margin is derived from the panel's height so that the heading keeps a strip
        // of 110 units, from 20 to 130 below the top. The scroll view starts at 136, just under
        // it.
        Object* testa = make_panel(*pannello, "Intestazione", Margini(44, 44, 20, altezza - 130));
        Testo(*testa, "Titolo", Riquadro(0, 48, larghezzaTesti, 60), p.titolo, 40, TextAlign::Left, kDarkBlue,
              true);
        Testo(*testa, "Descrizione", Riquadro(0, 6, larghezzaTesti, 42), p.descrizione, 28, TextAlign::Left,
              kGrigioTesto);

        Object* scroll = make_scroll_view(*pannello, "Esercizi", Margini(24, 24, 136, 20), "vertical");
        Object* content = scroll_content(*scroll);
        if (auto* v = content->get<VerticalLayout>())
            v->padding = {20, 20, 10, 16};
        // The height of 300 is only a starting value, as fit_height is set on the grid below.
        Object* griglia =
            make_panel(*content, "Griglia", RectTransform::at({0, 1}, {0, 0}, {1300, 300}, {0, 1}));
        auto* g = griglia->add<GridLayout>();
        g->cell_size = {kLarghezzaTile, kAltezzaTile};
        // A row of n tiles takes n * 300 + (n - 1) * 34 units: 968 for three.
        g->spacing = {34, 34};
        g->fit_height = true;
        for (const Tile& t : p.tile)
            CreaTile(*griglia, t);
        // Added after the heading and the scroll view, so those keep their places as child 0 and
        // child 1. The empty grid is still built, which gives every panel the same structure.
        if (p.tile.empty())
            Testo(*pannello, "Vuoto", Margini(60, 60, 240, 120),
                  "Gli esercizi di quest'area arriveranno presto.\nIntanto puoi scegliere un'altra area a "
                  "sinistra.",
                  32, TextAlign::Center, kGrigioTesto);
    }
}

// A filter or sheets button: child 0 its shadow, child 1 its face with an icon (child 0) and a label (child
// 1).
Object* BottoneComposto(Object& parent, const std::string& nome, const RectTransform& rect,
                        const std::string& sprite, Color faccia, const std::string& lettera,
                        const std::string& etichetta, float raggio) {
    // The button's own picture is a faint halo, so that the button counts as shown to taps and scripts.
    Object* o = Carta(parent, nome, rect, Color{0, 0, 0, 0.04f}, raggio);
    o->add<Button>();
    // The shadow comes before the face, which fixes the child order that code reading the face by
    // index relies on.
    Ombra(*o, RectTransform::stretch(), raggio);
    Object* f = Carta(*o, "Faccia", RectTransform::stretch(), faccia, raggio);
    // An empty sprite leaves the face a plain rounded card, as the sheets button does.
    f->get<Image>()->sprite = sprite;
    // A framed sprite keeps its own corners: clipping it to another radius would notch them.
    if (!sprite.empty())
        f->get<Image>()->style = ImageStyle::Sliced;
    // The face covers the whole button, so taps have to pass through it to the object that carries
    // the Button.
    f->get<Image>()->raycast_target = false;
    // The icon is a circle 12 units short of the top and bottom edges: a button 80 high gives 56,
    // one 92 high gives 68. It starts at x 14 and the label at lato + 30, so the gap between them
    // is always 16.
    const float lato = rect.size_delta.y - 24;
    Object* icona =
        Carta(*f, "Icona", RectTransform::at({0, 0.5f}, {14, 0}, {lato, lato}, {0, 0.5f}), kBianco, lato / 2);
    icona->get<Image>()->raycast_target = false;
    Testo(*icona, "Lettera", RectTransform::stretch(), lettera, 28, TextAlign::Center, kDarkBlue, true);
    Testo(*f, "Etichetta", Margini(lato + 30, 14, 4, 4), etichetta, 30, TextAlign::Left, kBianco, true);
    return o;
}

// The table is built once, at the first call, and handed out by reference. Each panel's first
// string has to equal a tab's object name in CostruisciAbilitàStrumentali(). Tile names are lookup
// keys too and follow no single pattern: "sentenceCorrector" has no "Button" ending.
const std::vector<Pannello>& PannelliStrumentali() {
    static const std::vector<Pannello> p = {
        {"Lettura",
         "Lettura",
         "Velocità, accuratezza e comprensione della lettura.",
         {{"tachistoscopioButton", "Tachistoscopio", "Immagini/Menu/Tachistoscopio", {}},
          {"readerButton", "Lettura guidata", "Immagini/Menu/LetturaGuidata", {}},
          {"comprensioneButton", "Comprensione del testo", "Immagini/Menu/Comprensione", {}}}},
        {"Scrittura",
         "Scrittura",
         "Scrivere parole, ortografia e correzione delle frasi.",
         {{"dorurirButton", "Scrivi le parole", "Immagini/Menu/ScriviLeParole", {}},
          {"impiccatoButton", "L'impiccato", "Immagini/Menu/Impiccato", {}},
          {"sentenceCorrector", "Correggi la frase", "Immagini/Menu/CorreggiLaFrase", {}}}},
        {"Calcolo",
         "Calcolo",
         "Quantità, conteggio e prerequisiti del numero.",
         {{"countingButton", "Conta e quantità", "Immagini/Menu/Conta", {}},
          {"preverbaleButton", "Abilità preverbali", "Immagini/Menu/Preverbale", {}}}},
        {"ProblemSolving",
         "Problem solving",
         "Pianificare le mosse per raggiungere un obiettivo.",
         {{"carsButton", "Pianificazione", "Immagini/Menu/Pianificazione", {}}}},
        {"Metacognizione", "Metacognizione", "Riflettere su come si impara e su come si ricorda.", {}},
        {"Autonomie",
         "Autonomie",
         "Mettere in ordine la casa: ogni oggetto nella sua stanza.",
         {{"riordinaButton", "Riordina la casa", "Immagini/Menu/Riordina", {}}}},
        {"FunzioniEsecutive",
         "Funzioni esecutive",
         "Memoria di lavoro e attenzione.",
         {{"memoriaDiLavoroButton", "Memoria di lavoro", "Immagini/Menu/MemoriaDiLavoro", {}},
          {"attenzioneButton", "Attenzione", "Immagini/Menu/Attenzione", {}}}},
        {"Riassunto", "Riassunto", "Cogliere e riordinare le informazioni principali di un testo.", {}},
    };
    return p;
}

// Same structure as the table above, but here each tile lists its school orders, "1" for Primaria
// and "2" for Secondaria. CreaTile() turns them into badges in the order given, and a non-empty
// list also moves the picture down.
const std::vector<Pannello>& PannelliDiscipline() {
    static const std::vector<Pannello> p = {
        {"Arte",
         "Arte",
         "Linee e colori, opere d'arte e disegni a pixel.",
         {{"EsprimersiEComunicareButton",
           "Esprimersi e comunicare",
           "Immagini/Menu/EsprimersiEComunicare",
           {"1"}},
          {"RiconosciLeOpereDarte",
           "Riconosci le opere d'arte",
           "Immagini/Menu/RiconosciLeOpereDarte",
           {"1", "2"}},
          {"PixelArtButton", "Pixel art", "Immagini/Menu/PixelArt", {"1"}}}},
        {"Geografia",
         "Geografia",
         "I territori e l'orientamento nello spazio.",
         {{"RiconosciITerritoriButton",
           "Riconosci i territori",
           "Immagini/Menu/RiconosciITerritori",
           {"1", "2"}},
          {"OrientamentoButton", "Orientamento", "Immagini/Menu/Orientamento", {"1"}}}},
        {"Italiano",
         "Italiano",
         "Raccontare, leggere brani e analizzare la lingua.",
         {{"CantastorieButton", "Cantastorie", "Immagini/Menu/Cantastorie", {"1"}},
          {"analisiLinguisticaButton", "Analisi linguistica", "Immagini/Menu/AnalisiLinguistica", {"1", "2"}},
          {"EpicaButton", "Epica", "Immagini/Menu/Epica", {"2"}},
          {"letteraturaButton", "Letteratura", "Immagini/Menu/Letteratura", {"2"}}}},
        {"Inglese",
         "Inglese",
         "Leggere e pronunciare parole in inglese.",
         {{"ReadingSpeakingButton", "Reading & speaking", "Immagini/Menu/ReadingSpeaking", {"1", "2"}}}},
        {"Francese",
         "Francese",
         "Leggere e pronunciare parole in francese.",
         {{"LectureParlerButton", "Lecture & parler", "Immagini/Menu/LectureParler", {"2"}}}},
        {"Spagnolo",
         "Spagnolo",
         "Leggere e pronunciare parole in spagnolo.",
         {{"LecturaHablarButton", "Lectura & hablar", "Immagini/Menu/LecturaHablar", {"2"}}}},
        {"Matematica",
         "Matematica",
         "Numeri, quantità e sequenze da mettere in ordine.",
         {{"numeriButton", "Numeri", "Immagini/Menu/Numeri", {"1"}},
          {"riordinaLaSequenzaButton", "Riordina la sequenza", "Immagini/Menu/RiordinaLaSequenza", {"1"}}}},
        {"Scienze",
         "Scienze",
         "Gli animali e le loro caratteristiche.",
         {{"ClassificaGliAnimaliButton",
           "Classifica gli animali",
           "Immagini/Menu/ClassificaGliAnimali",
           {"1"}}}},
        {"Storia",
         "Storia",
         "La linea del tempo e l'ordine degli eventi.",
         {{"LaLineaDelTempoButton", "La linea del tempo", "Immagini/Menu/LaLineaDelTempo", {"1", "2"}},
          {"RiordinaLeFotoButton", "Riordina le foto", "Immagini/Menu/RiordinaLeFoto", {"1"}}}},
        {"Geometria",
         "Geometria",
         "Le figure geometriche da riconoscere.",
         {{"RiconosciLeFigureButton", "Riconosci le figure", "Immagini/Menu/RiconosciLeFigure", {"1", "2"}}}},
    };
    return p;
}

} // namespace

// The tab list and the panel table are separate and are joined only by name, so a new area needs
// an entry in both, with the same object name.
void CostruisciAbilitàStrumentali(Object& root) {
    Object* canvas = Pagina(root);
    BarraConStudente(*canvas, "Abilità strumentali", "Scegli un'area e poi l'esercizio");
    CostruisciLinguette(*canvas,
                        {{"Lettura", "Lettura"},
                         {"Scrittura", "Scrittura"},
                         {"Calcolo", "Calcolo"},
                         {"ProblemSolving", "Problem solving"},
                         {"Metacognizione", "Metacognizione"},
                         {"Autonomie", "Autonomie"},
                         {"FunzioniEsecutive", "Funzioni esecutive"},
                         {"Riassunto", "Riassunto"}},
                        88, 16);
    // The height leaves 40 units under the top bar and 40 at the bottom of the page. No button
    // shares the card's top edge here, so the heading texts may take 1300 units.
    Pannelli(*canvas, PannelliStrumentali(), 1080 - kAltezzaBarra - 80, 1300);
    CreaCaricamento(*canvas);
}

void CostruisciDisciplineScolastiche(Object& root) {
    using G = GestoreDisciplineScolastiche;
    Object* canvas = Pagina(root);
    Object* bar = BarraConStudente(*canvas, "Discipline scolastiche", "Scegli una materia e poi l'esercizio");
    // Ten tabs have to fit where the other menu has eight, hence the lower height of 70 and the
    // gap of 12.
    CostruisciLinguette(*canvas,
                        {{"Arte", "Arte"},
                         {"Geografia", "Geografia"},
                         {"Italiano", "Italiano"},
                         {"Inglese", "Inglese"},
                         {"Francese", "Francese"},
                         {"Spagnolo", "Spagnolo"},
                         {"Matematica", "Matematica"},
                         {"Scienze", "Scienze"},
                         {"Storia", "Storia"},
                         {"Geometria", "Geometria"}},
                        70, 12);

    // The heading texts are narrower than in the other menu, 820 instead of 1300, because the
    // sheets button shares the top of the card.
    Pannelli(*canvas, PannelliDiscipline(), 1080 - kAltezzaBarra - 80, 820);

    // The school-order filters sit in the top bar; the sheets button on the subject card, whose sheets it
    // counts.
    Testo(*bar, "OrdineDiScuola", Riquadro(884, 124, 480, 34), "Ordine di scuola", 24, TextAlign::Left,
          kGrigioTesto, true);
    // The filters span x 884 to 1134 and 1150 to 1450, which leaves 50 units before the student's
    // badge at 1500. Both start with the same sprite and colour.
    BottoneComposto(*bar, "Primaria", Riquadro(884, 34, 250, 80), std::string(G::kSpriteAcceso), G::kBluScuro,
                    "P", "Primaria", 40);
    BottoneComposto(*bar, "Secondaria", Riquadro(1150, 34, 300, 80), std::string(G::kSpriteAcceso),
                    G::kBluScuro, "S", "Secondaria", 40);
    // Found by name, so Pannelli() has to run first: it creates this object.
    Object* area = canvas->find_child("scenePannelli");
    // A child of the area and not of one panel, so it stays in place when the panels swap. It
    // spans x 856 to 1356, which keeps the heading's margin of 44 at the right, and its top is 116
    // - 92 = 24 units below the card's. The label starts with a count of 0.
    BottoneComposto(*area, "schedeDidatticheButton",
                    Riquadro(kLarghezzaPannelli - 44 - 500, 1080 - kAltezzaBarra - 80 - 116, 500, 92), {},
                    kOrange, "?", G::TestoSchede(0), 46);
    CreaCaricamento(*canvas);
}

} // namespace nubio
