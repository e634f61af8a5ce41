// The scene of a picture-word game: a sky over a lawn, two rows of five round targets (each a tap area with
// its picture on it and, on the picture, the marker that points out the right target after a wrong tap),
// the word line at the bottom, and the kit's hint button, overlay, retry popup and loading indicator.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "languages/gestore_gioco_lingua.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/widgets/disegno.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

constexpr const char* kCartella = "Immagini/DisciplineScolastiche/Lingue/";
constexpr const char* kSuoni = "Audio/DisciplineScolastiche/Lingue/";

// The targets' centres: two rows of five, over the word line.
constexpr float kPassoX = 3.25f;
constexpr float kRigaAlta = 2.05f;
constexpr float kRigaBassa = -1.55f;
constexpr float kLatoBersaglio = 2.9f;
constexpr float kRaggio = 1.4f;
constexpr float kLatoOggetto = 2.0f;

} // namespace

void GestoreGiocoLingua::Costruisci(Engine& e, Object& root, GestoreGiocoLingua* (*crea)(Object&)) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(168, 216, 246);
    Object* prato = OggettoMondo(e, &root, "Prato", {0, -3.9f});
    Figura(*prato, "", {40, 4.2f}, -20)->color = Color::rgb255(126, 196, 110);

    Object* oggetto = e.create_object("Gioco", &root);
    GestoreGiocoLingua* g = crea(*oggetto);
    g->tocco = oggetto->add<AudioSource>();
    g->tocco->clip = std::string(kSuoni) + "Tocco";
    auto suono = [&](const char* nome, const std::string& clip) {
        auto* s = e.create_object(nome, oggetto)->add<AudioSource>();
        s->clip = clip;
        return s;
    };
    g->parola = suono("parola", "");
    g->corretto = suono("corretto", "Audio/Corretto");
    g->errato = suono("errato", "Audio/Errato");

    Object* bersagli = OggettoMondo(e, &root, "Bersagli", {0, 0});
    for (int i = 0; i < kBersagli; ++i) {
        const float x = (static_cast<float>(i % 5) - 2) * kPassoX;
        const float y = i < 5 ? kRigaAlta : kRigaBassa;
        Object* b = OggettoMondo(e, bersagli, "Bersaglio" + std::to_string(i), {x, y});
        Figura(*b, std::string(kCartella) + "Bersaglio", {kLatoBersaglio, kLatoBersaglio}, kOrdineBersaglio);
        auto* c = b->add<Collider>();
        c->shape = Collider::Shape::Circle;
        c->radius = kRaggio;
        auto* a = b->add<Animation>();
        a->add_clip_asset("Lingue/Salita");
        a->add_clip_asset("Lingue/Colpo");
        a->set_default_clip(std::string(kClipSalita));
        b->add<AudioSource>()->clip = std::string(kSuoni) + "Pop";
        // Lying flat until its first rise: nothing shows and nothing can be hit before the first trial.
        b->transform().rotation.x = 90;
        Object* o = OggettoMondo(e, b, "Oggetto" + std::to_string(i), {0, 0});
        Figura(*o, "", {kLatoOggetto, kLatoOggetto}, kOrdineOggetto)->color = Color{1, 1, 1, 1};
        o->add<Animation>()->add_clip_asset("Lingue/Oscillazione");
        Object* m = OggettoMondo(e, o, "Indicatore", {0, 1.75f});
        Figura(*m, std::string(kCartella) + "Indicatore", {0.9f, 0.9f}, 6)->color = Color{1, 1, 1, 0};
        m->add<Animation>()->add_clip_asset("Lingue/Indicatore");
        g->Bersagli[static_cast<size_t>(i)] = b;
        g->Oggetti[static_cast<size_t>(i)] = o;
        g->animazioneBersaglio[static_cast<size_t>(i)] = a;
    }

    Object* canvas = esercizio_layout::CostruisciTelaioGioco(root);
    // The word line on a dark band at the bottom, under the overlay and the popups.
    Object* banda = disegno::Carta(*canvas, "BandaParola", RectTransform::at({0.5f, 0}, {0, 95}, {900, 130}),
                                   Color{0.07f, 0.2f, 0.36f, 0.92f}, 30);
    banda->set_as_first_sibling();
    g->display = disegno::Testo(*banda, "display", RectTransform::stretch(), "", 64, TextAlign::Center,
                                Color{1, 1, 1, 1}, true);
}

} // namespace nubio
