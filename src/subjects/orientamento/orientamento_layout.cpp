// The scene of the shop grid: a street board of 5 x 5 cells (named "1A".."5E", each a shop layer with its
// picture and a highlight layer) with the column letters above and the row numbers on the left, the billboard
// with the target shop, the location button, and over the kit's overlay the grid popup: its header (child 0),
// its keys (child 1: the group "Lettere" with "A".."E", the group "Numeri" with "1".."5") and its close
// button (child 2).
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/widgets/disegno.h"
#include "subjects/orientamento/gestore_orientamento.h"

#include <string>

namespace nubio {
namespace {

using namespace disegno;
namespace o = orientamento;

// The board, 1920 x 1080 reference: cells of 152 with streets of 14 between them.
constexpr float kTabelloneX = 210;
constexpr float kTabelloneY = 50;
constexpr float kMargine = 22;
constexpr float kCella = 152;
constexpr float kPasso = 166;
// Two margins, five cells and four streets: 44 + 760 + 56 = 860. Placed at y = 50 the board ends
// at 910, which leaves room for the column letters centred at 958.
constexpr float kTabellone = 2 * kMargine + o::kLato * kCella + (o::kLato - 1) * (kPasso - kCella);

const Color kStrada = Color::rgb255(128, 138, 150);
const Color kMarciapiede = Color::rgb255(236, 239, 226);
const Color kFondo = Color::rgb255(206, 230, 198);
const Color kVerdeScelta = Color::rgb255(46, 160, 67);

// Makes a picture that takes no taps, so it cannot block a control that lies under it.
Object* Immagine(Object& parent, std::string nome, const RectTransform& rect, const std::string& sprite,
                 Color colore = {1, 1, 1, 1}) {
    Object* o = make_image(parent, std::move(nome), rect, sprite, colore);
    o->get<Image>()->raycast_target = false;
    return o;
}

// cx and cy give the centre. The radius of 38 is half the side of 76, which turns the card into a
// disc.
void Etichetta(Object& parent, std::string nome, float cx, float cy, const std::string& testo) {
    Object* tondo =
        Carta(parent, std::move(nome), RectTransform::at({0, 0}, {cx, cy}, {76, 76}), kOrange, 38);
    tondo->get<Image>()->raycast_target = false;
    Testo(*tondo, "Text", RectTransform::stretch(), testo, 50, TextAlign::Center, kBianco, true);
}

// Builds the cells the controller works on. It finds them by index, row after row, and by name,
// and it finds a cell's layers by position: the shop layer must stay child 0 and the highlight
// child 1. Changing the order of creation here breaks those lookups.
void Griglia(Object& scena, GestoreOrientamento& g) {
    Object* tabellone =
        Carta(scena, "Tabellone", Riquadro(kTabelloneX, kTabelloneY, kTabellone, kTabellone), kStrada, 30);
    tabellone->get<Image>()->raycast_target = false;
    Object* matrice = make_panel(*tabellone, "MatriceNegozi", RectTransform::stretch());
    for (int r = 0; r < o::kLato; ++r)
        for (int c = 0; c < o::kLato; ++c) {
            const float x = kMargine + static_cast<float>(c) * kPasso;
            // Heights are measured from the bottom, so row 0 gets the largest y: 860 - 22 - 152 =
            // 686. Each row lies 166 lower, and row 4 ends at 22, exactly the margin.
            const float y = kTabellone - kMargine - kCella - static_cast<float>(r) * kPasso;
            Object* cella =
                Carta(*matrice, o::NomeCella(r, c), Riquadro(x, y, kCella, kCella), kMarciapiede, 16);
            cella->get<Image>()->raycast_target = false;
            Object* negozio = make_panel(*cella, "Negozio", Margini(6, 6, 6, 6));
            Immagine(*negozio, "Immagine", RectTransform::stretch(), "")->get<Image>()->preserve_aspect =
                true;
            // An inactive shop layer is what marks a cell as empty; Run activates the layers of
            // the cells it fills.
            negozio->set_active(false);
            // The highlight starts with the plain cell picture. LoadRunErrato changes the picture
            // only on the target's cell and restores it afterwards.
            Immagine(*cella, "Illuminazione", RectTransform::stretch(),
                     std::string(GestoreOrientamento::kIlluminazioneCella), GestoreOrientamento::kPercorso)
                ->set_active(false);
        }
    g.MatriceNegozi = matrice;
    // The letters over the columns and the numbers left of the rows.
    for (int c = 0; c < o::kLato; ++c)
        Etichetta(scena, std::string("Colonna") + o::kColonne[static_cast<std::size_t>(c)],
                  kTabelloneX + kMargine + kCella / 2 + static_cast<float>(c) * kPasso,
                  kTabelloneY + kTabellone + 48, std::string(1, o::kColonne[static_cast<std::size_t>(c)]));
    // Each number is centred on its row: 812 for the first, which is the board's 50 plus the
    // cell's 686 plus half a cell, then 166 less per row.
    for (int r = 0; r < o::kLato; ++r)
        Etichetta(scena, "Riga" + std::to_string(r + 1), kTabelloneX - 52,
                  kTabelloneY + kTabellone - kMargine - kCella / 2 - static_cast<float>(r) * kPasso,
                  std::to_string(r + 1));
}

void Cartellone(Object& scena, GestoreOrientamento& g) {
    Object* b = Immagine(scena, "Cartellone", RectTransform::at({0, 0}, {1500, 560}, {420, 460}),
                         std::string(GestoreOrientamento::kCartella) + "Cartellone");
    Testo(*b, "Didascalia", Riquadro(-80, 468, 580, 72), "Cerca questo negozio!", 40, TextAlign::Center,
          kDarkBlue, true);
    g.negozioTarget = Immagine(*b, "negozioTarget", RectTransform::at({0, 0}, {210, 281}, {270, 270}), "");
    g.negozioTarget->get<Image>()->preserve_aspect = true;
    auto* a = b->add<Animation>();
    a->add_clip_asset("Orientamento/ApparizioneCartellone");
    // The controller only plays the clip and switches the object on and off; it never sets the
    // scale, so the billboard's growth from zero is left to the clip.
    b->transform().scale = {0, 0, 1};
    b->set_active(false);
    g.cartellone = b;
}

void Location(Object& scena, GestoreOrientamento& g) {
    Object* b = make_button(scena, "locationButton", RectTransform::at({0, 0}, {1500, 190}, {200, 200}), "",
                            kBianco, kDarkBlue);
    b->get<Image>()->sprite = std::string(GestoreOrientamento::kCartella) + "ButtonLocation";
    b->get<Image>()->preserve_aspect = true;
    Testo(*b, "Didascalia", Riquadro(-120, -70, 440, 64), "Dove si trova?", 36, TextAlign::Center, kDarkBlue,
          true);
    b->add<AudioSource>()->clip = "Audio/Bottone";
    auto* a = b->add<Animation>();
    // Both clips are needed by name: the first brings the button in and, played backwards, takes
    // it out; the second runs while the button waits for a tap.
    a->add_clip_asset("Orientamento/ApparizioneButtonLocation");
    a->add_clip_asset("Orientamento/LoopButtonLocation");
    b->transform().scale = {0, 0, 1};
    b->set_active(false);
    g.locationButton = b;
}

// The mark of a chosen key: a green disc with a tick on its top-right corner, hidden until it is chosen.
void Segno(Object& tasto) {
    // The controller looks the mark up by the name "Scelta" on the tapped key, and clears it on
    // every key when the popup opens.
    Object* segno = Carta(tasto, "Scelta", RectTransform::at({1, 1}, {-8, -8}, {56, 56}), kVerdeScelta, 28);
    segno->get<Image>()->raycast_target = false;
    Testo(*segno, "Text", RectTransform::stretch(), "\u2713", 36, TextAlign::Center, kBianco, true);
    segno->set_active(false);
}

// The controller reaches the parts by position, so a new part must be added after the existing
// children, never between them. The same holds for the two key groups, where letters come before
// numbers.
Object* PopupGriglia(Object& canvas) {
    constexpr float kL = 1200;
    constexpr float kA = 660;
    Object* p = Carta(canvas, "popUpGriglia", RectTransform::at({0.5f, 0.5f}, {0, 0}, {kL, kA}), kBianco, 36);
    Object* intestazione = make_panel(*p, "Intestazione", RectTransform::stretch());
    Testo(*intestazione, "Titolo", Riquadro(60, kA - 100, kL - 220, 70),
          "In quale casella si trova il negozio?", 44, TextAlign::Left, kDarkBlue, true);
    Testo(*intestazione, "TitoloLettere", Riquadro(145, 452, 600, 50), "Lettera", 34, TextAlign::Left,
          kGrigioTesto, true);
    Testo(*intestazione, "TitoloNumeri", Riquadro(145, 232, 600, 50), "Numero", 34, TextAlign::Left,
          kGrigioTesto, true);
    Object* tasti = make_panel(*p, "Tasti", RectTransform::stretch());
    Object* lettere = make_panel(*tasti, "Lettere", RectTransform::stretch());
    Object* numeri = make_panel(*tasti, "Numeri", RectTransform::stretch());
    for (int i = 0; i < o::kLato; ++i) {
        // Five keys of 150 at steps of 190 end at 145 + 760 + 150 = 1055, which leaves the same
        // 145 free at the right of the 1200 wide card.
        const float x = 145 + static_cast<float>(i) * 190;
        const std::string lettera(1, o::kColonne[static_cast<std::size_t>(i)]);
        // A key's name is the answer it gives: number and letter are joined and looked up as a
        // cell name, so the names must match the ones NomeCella gives.
        Segno(*Pulsante(*lettere, lettera, Riquadro(x, 306, 150, 140), lettera, kOrange, kBianco, 72));
        Segno(*Pulsante(*numeri, std::to_string(i + 1), Riquadro(x, 86, 150, 140), std::to_string(i + 1),
                        kDarkBlue, kBianco, 72));
    }
    Object* chiudi =
        Pulsante(*p, "Chiudi", Riquadro(kL - 124, kA - 118, 84, 84), "X", kBluChiaro, kDarkBlue, 36);
    chiudi->get<Image>()->corner_radius = 42;
    p->set_active(false);
    return p;
}

} // namespace

// Creates the controller first, then the parts, whose pointers are stored in it as they are built.
// Inizia relies on these pointers to connect the taps.
void GestoreOrientamento::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = kFondo;
    Object* oggetto = e.create_object("Orientamento", &root);
    auto* g = oggetto->add<GestoreOrientamento>();
    g->audio = oggetto->add<AudioSource>();

    Object* canvas = esercizio_layout::CostruisciTelaioGioco(root);
    Object* scena = make_panel(*canvas, "Scena", RectTransform::stretch());
    // The frame has already put its own parts on the canvas, so the scene is moved to the front of
    // the list to be drawn behind them.
    scena->set_as_first_sibling();
    Immagine(*scena, "Sfondo", RectTransform::stretch(), "", kFondo);
    Griglia(*scena, *g);
    Cartellone(*scena, *g);
    Location(*scena, *g);
    // Over the overlay, under the retry popup and the loading indicator.
    g->popUpGriglia = PopupGriglia(*canvas);
    // The popup was added last, so moving it to the place after the overlay does not shift the
    // overlay itself. The overlay then darkens the scene but not the popup.
    if (Object* velo = canvas->find_child("ScurisciSfondo"))
        g->popUpGriglia->set_sibling_index(velo->sibling_index() + 1);
}

} // namespace nubio
