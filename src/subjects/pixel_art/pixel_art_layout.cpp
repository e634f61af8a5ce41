// The two pixel-art scenes. The chooser: the kit's parameter page with the model dropdown and, in the preview
// card, the 16 x 16 preview "Quadro" of UI cells. The exercise: on a light background the model "Esempio"
// (small, on the left) and the drawing grid "Quadro" (large, on the right), each 16 rows "Riga0".."Riga15"
// of 16 sprite cells over a grey frame that shows as the grid's lines; under the model the palette of ten
// round colour buttons and the brush; the finish button at the bottom right; the overlay with the hidden
// top-edge button as its first child.
#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/attesa_lavoro.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "subjects/pixel_art/gestore_pixel_art.h"
#include "subjects/pixel_art/gestore_pixel_art_parametri.h"
#include "subjects/pixel_art/pixel.h"
#include "subjects/pixel_art/regole_pixel_art.h"

#include <memory>
#include <string>

namespace nubio {
namespace {

using namespace disegno;
using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr int kLato = pixel_art::kLato;
// The grids in the world (10 units high): centre and cell side.
const Vec2 kCentroEsempio{-5.2f, 0.9f};
constexpr float kPassoEsempio = 0.34f;
const Vec2 kCentroQuadro{2.5f, -0.1f};
constexpr float kPassoQuadro = 0.5f;
// A cell fills this share of its step; the frame behind shows in the gaps.
constexpr float kRiempimento = 0.92f;
const Color kCornice = Color::rgb255(120, 130, 145);

// A grid of 16 rows of 16 sprite cells centred on `centro`, over its frame; row 0 at the top.
Object* GrigliaMondo(Engine& e, Object& root, const std::string& nome, Vec2 centro, float passo,
                     Color inizio) {
    Object* griglia = OggettoMondo(e, &root, nome, centro);
    const float lato = passo * kLato;
    Object* cornice = OggettoMondo(e, &root, nome + "Cornice", centro);
    Figura(*cornice, "", {lato + passo * 0.3f, lato + passo * 0.3f}, 0)->color = kCornice;
    for (int r = 0; r < kLato; ++r) {
        Object* riga =
            OggettoMondo(e, griglia, "Riga" + std::to_string(r), {0, lato / 2 - passo * (r + 0.5f)});
        for (int c = 0; c < kLato; ++c) {
            Object* cella = OggettoMondo(e, riga, std::to_string(c), {-lato / 2 + passo * (c + 0.5f), 0});
            Figura(*cella, "", {passo * kRiempimento, passo * kRiempimento}, 1)->color = inizio;
        }
    }
    return griglia;
}

std::shared_ptr<AnimationClip> ClipScelto() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(GestorePixelArt::kClipBottone);
    clip->wrap = WrapMode::Hold;
    for (TrackProperty p : {TrackProperty::ScaleX, TrackProperty::ScaleY})
        clip->add_track("", p, {{0, 1}, {0.1, 1.2}, {0.25, 1}});
    return clip;
}

std::shared_ptr<AnimationClip> ClipPennello() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(GestorePixelArt::kClipPennello);
    clip->wrap = WrapMode::Hold;
    clip->add_track("", TrackProperty::RotationZ, {{0, 0}, {0.12, -18}, {0.3, 14}, {0.45, 0}});
    return clip;
}

} // namespace

void GestorePixelArt::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = kSfondo;
    Object* oggetto = e.create_object("GestorePixelArt", &root);
    GestorePixelArt* g = oggetto->add<GestorePixelArt>();
    g->attesa = oggetto->add<AttesaLavoro>();
    g->eventi = &e.events();
    g->Esempio = GrigliaMondo(e, root, "Esempio", kCentroEsempio, kPassoEsempio, pixel_art::GrigioModello());
    g->Quadro = GrigliaMondo(e, root, "Quadro", kCentroQuadro, kPassoQuadro, pixel_art::Palette().front());
    for (int r = 0; r < kLato; ++r)
        for (int c = 0; c < kLato; ++c) {
            Object* cella = Cella(g->Quadro, r, c);
            cella->add<Collider>()->size = {kPassoQuadro, kPassoQuadro};
            cella->add<Pixel>()->gestore = g;
        }

    Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
    Testo(*canvas, "titoloEsempio", Riquadro(98, 945, 600, 56), "Modello", 40, TextAlign::Center, kDarkBlue,
          true);
    Testo(*canvas, "titoloQuadro", Riquadro(930, 975, 600, 56), "Il tuo disegno", 40, TextAlign::Center,
          kDarkBlue, true);
    // The palette: two rows of five round buttons, each carrying its colour as its image's colour.
    Object* tavolozza = Carta(*canvas, "Tavolozza", Riquadro(40, 80, 600, 230), kBianco, 30);
    const std::vector<Color>& colori = pixel_art::Palette();
    for (size_t i = 0; i < colori.size(); ++i) {
        const float x = 20 + static_cast<float>(i % 5) * 114;
        const float y = i < 5 ? 120 : 14;
        Object* bordo = Carta(*tavolozza, "Bordo" + std::to_string(i), Riquadro(x, y, 96, 96), kCornice, 48);
        bordo->get<Image>()->raycast_target = false;
        Object* b =
            Pulsante(*tavolozza, "Colore" + std::to_string(i),
                     RectTransform::at({0, 0}, {x + 48, y + 48}, {88, 88}), "", colori[i], kBianco, 10);
        b->get<Image>()->corner_radius = 44;
        auto* a = b->add<Animation>();
        a->add_clip(ClipScelto());
        ui::SuTocco(b, b->name(), [g] { g->ScegliColore(); });
        g->tavolozza.push_back(b);
    }
    // The brush: a wooden handle and a round tip in the brush colour.
    Object* pennello = make_panel(*canvas, "Pennello", RectTransform::at({0, 0}, {715, 205}, {110, 230}));
    Object* manico = Carta(*pennello, "Manico", Riquadro(41, 0, 28, 150), Color::rgb255(161, 110, 60), 14);
    manico->get<Image>()->raycast_target = false;
    Object* ghiera = Carta(*pennello, "Ghiera", Riquadro(37, 140, 36, 30), Color::rgb255(176, 184, 196), 6);
    ghiera->get<Image>()->raycast_target = false;
    Object* punta = Carta(*pennello, "puntaPennello", Riquadro(25, 160, 60, 70), colori.front(), 30);
    punta->get<Image>()->raycast_target = false;
    auto* animazione = pennello->add<Animation>();
    animazione->add_clip(ClipPennello());
    g->puntaPennello = punta;
    g->Pennello = animazione;
    g->fineButton =
        Pulsante(*canvas, "fineButton", Riquadro(1680, 40, 220, 110), "Ho finito", kOrange, kBianco, 40);
    ui::SuTocco(g->fineButton, "fineButton", [g] { g->verificaCorrettezza(); });

    Scurisci* velo = esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciComandoNascosto(*velo->object(), std::string(kScenaParametri));
    // Touches wait behind the loading indicator while the model is read.
    g->attesa->caricamento = CreaCaricamento(*canvas);
}

void GestorePixelArtParametri::Costruisci(Engine& e, Object& root) {
    CostruisciSchermata(e, root, DescrizioneDiPixelArt());
    // The preview card shows the model's cells in place of a video.
    if (Object* schermo = root.find_descendant("Schermo")) {
        const float lato = 340;
        const float passo = lato / kLato;
        Object* quadro =
            make_panel(*schermo, "Quadro", RectTransform::at({0.5f, 0.5f}, {0, 0}, {lato, lato}));
        for (int r = 0; r < kLato; ++r) {
            Object* riga = make_panel(*quadro, "Riga" + std::to_string(r),
                                      Riquadro(0, lato - passo * static_cast<float>(r + 1), lato, passo));
            for (int c = 0; c < kLato; ++c) {
                Object* cella = make_image(*riga, std::to_string(c),
                                           Riquadro(passo * static_cast<float>(c), 0, passo, passo), {},
                                           pixel_art::GrigioModello());
                cella->get<Image>()->raycast_target = false;
            }
        }
        if (Object* immagine = schermo->find_child("immagineGioco"))
            immagine->set_active(false);
    }
    ui::ScriviTesto(root.find_descendant("nomeGioco"), "Pixel art");
    e.create_object("GestorePixelArtParametri", &root)->add<GestorePixelArtParametri>();
}

} // namespace nubio
