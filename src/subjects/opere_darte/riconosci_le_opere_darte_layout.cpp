// The scene of the artworks exercise: a museum of three floors at the right (floor "0" at the bottom), each
// a box-shaped drop area whose child 0 is its epoch label, children 1..3 its display slots (transparent
// until filled, each with its reveal clip) and child 4 its shutter (clip "Serranda"); at the left the
// platform (clip "Piattaforma", coming in from the left) carrying the artwork piece "Opera" and the plaque
// with the work's title; the kit's hint button (top left), overlay, retry popup and loading indicator.
#include "subjects/opere_darte/riconosci_le_opere_darte_layout.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/widgets/disegno.h"
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte.h"
#include "subjects/opere_darte/opera.h"

#include <string>

namespace nubio {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;
using G = GestoreRiconosciLeOpereDarte;
namespace ol = opere_darte_layout;

namespace {

std::string Arte(const char* nome) {
    return std::string(G::kCartella) + nome;
}

WorldText* TestoMondo(Object& o, const std::string& testo, float dimensione, Color colore, int ordine) {
    auto* t = o.add<WorldText>();
    t->text = testo;
    t->font_size = dimensione;
    t->color = colore;
    t->bold = true;
    t->sorting_order = ordine;
    return t;
}

void Museo(Engine& e, Object& root, G& g, Opera& opera) {
    Object* museo = OggettoMondo(e, &root, "Museo", {ol::kXMuseo, 0});
    // The façade behind the floors, the pediment and the steps.
    Figura(*museo, "", {ol::kLarghezzaPiano + 0.5f, 3 * ol::kAltezzaPiano + 0.4f}, -10)->color =
        Color::rgb255(226, 214, 190);
    Object* frontone =
        OggettoMondo(e, museo, "Frontone", {0, ol::kYPiani[2] + ol::kAltezzaPiano / 2 + 0.45f});
    Figura(*frontone, Arte("Frontone"), {ol::kLarghezzaPiano + 1.0f, 0.9f}, -9);
    for (int k = 0; k < 3; ++k) {
        const float y = ol::kYPiani[static_cast<std::size_t>(k)];
        Object* piano = OggettoMondo(e, museo, std::to_string(k), {0, y});
        Figura(*piano, "", {ol::kLarghezzaPiano, ol::kAltezzaPiano - 0.2f}, -8)->color =
            Color::rgb255(250, 246, 236);
        auto* area = piano->add<Collider>();
        area->size = {ol::kLarghezzaPiano, ol::kAltezzaPiano};
        // Child 0: the epoch label on its sign.
        Object* insegna = OggettoMondo(e, piano, "Epoca", {ol::kXInsegna, 0});
        Figura(*insegna, Arte("Insegna"), {2.3f, 2.1f}, -6);
        g.epoca[static_cast<std::size_t>(k)] =
            TestoMondo(*insegna, "", 0.32f, Color::rgb255(255, 255, 255), -5);
        // Children 1..3: the slots, each in its frame.
        for (int s = 0; s < 3; ++s) {
            const float x = ol::kXSlot[static_cast<std::size_t>(s)];
            Object* cornice =
                OggettoMondo(e, museo, "Cornice" + std::to_string(k) + std::to_string(s), {x, y});
            Figura(*cornice, Arte("Cornice"), {ol::kLatoSlot + 0.3f, ol::kLatoSlot + 0.3f}, -7);
            Object* slot = OggettoMondo(e, piano, "Slot" + std::to_string(s + 1), {x, 0});
            Figura(*slot, "", {ol::kLatoSlot, ol::kLatoSlot}, -4)->color = Color{1, 1, 1, 0};
            auto* a = slot->add<Animation>();
            a->add_clip_asset("RiconosciLeOpereDarte/ComparsaOpera");
        }
        // Child 4: the shutter over the slots, rolled up until the hint closes it.
        Object* serranda = OggettoMondo(e, piano, "Serranda", {ol::kXSerranda, ol::kAltezzaPiano / 2});
        Figura(*serranda, Arte("Serranda"), {ol::kLarghezzaSerranda, ol::kAltezzaPiano - 0.2f}, -2);
        serranda->transform().scale = {1, 0, 1};
        auto* a = serranda->add<Animation>();
        a->add_clip_asset("RiconosciLeOpereDarte/Serranda");
        g.serrande[static_cast<std::size_t>(k)] = a;
        opera.piani[static_cast<std::size_t>(k)] = piano;
    }
    // The floor slabs between the storeys.
    for (int k = 0; k <= 3; ++k) {
        Object* solaio = OggettoMondo(
            e, museo, "Solaio" + std::to_string(k),
            {0, ol::kYPiani[0] - ol::kAltezzaPiano / 2 + static_cast<float>(k) * ol::kAltezzaPiano});
        Figura(*solaio, "", {ol::kLarghezzaPiano + 0.5f, 0.16f}, -3)->color = Color::rgb255(150, 120, 90);
    }
}

} // namespace

void G::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(204, 226, 240);
    Object* pavimento = OggettoMondo(e, &root, "Pavimento", {0, -4.75f});
    Figura(*pavimento, "", {40, 0.9f}, -20)->color = Color::rgb255(176, 150, 120);

    Object* oggetto = e.create_object("RiconosciLeOpereDarte", &root);
    auto* g = oggetto->add<G>();
    g->audio = oggetto->add<AudioSource>();

    // The platform with the piece and the plaque; out of view at the left until a work comes.
    Object* piattaforma = OggettoMondo(e, &root, "Piattaforma", {ol::kXPiattaformaFuori, ol::kYPiattaforma});
    Object* base = OggettoMondo(e, piattaforma, "Base", {0, -0.4f - ol::kAltezzaBase / 2});
    Figura(*base, Arte("Piattaforma"), {ol::kLarghezzaBase, ol::kAltezzaBase}, 10);
    Object* targa = OggettoMondo(e, piattaforma, "Targa", {0, -1.0f});
    Figura(*targa, Arte("Targa"), {ol::kLarghezzaBase - 0.3f, 0.8f}, 11);
    g->insegnaOpera = TestoMondo(*targa, "", 0.26f, Color::rgb255(60, 40, 10), 12);
    auto* ap = piattaforma->add<Animation>();
    ap->add_clip_asset("RiconosciLeOpereDarte/Piattaforma");
    g->piattaforma = ap;

    Object* pezzo = OggettoMondo(e, piattaforma, "Opera", {0, G::kLatoOpera / 2 - 0.4f});
    g->immagineOpera = Figura(*pezzo, "", {G::kLatoOpera, G::kLatoOpera}, 20);
    auto* area = pezzo->add<Collider>();
    area->size = {G::kLatoOpera, G::kLatoOpera};
    area->enabled = false;
    auto* opera = pezzo->add<Opera>();
    opera->gestore = g;
    opera->suono = pezzo->add<AudioSource>();
    opera->suono->clip = std::string(G::kSuonoPresa);
    auto* posa = pezzo->add<Animation>();
    posa->add_clip_asset("RiconosciLeOpereDarte/PosaOpera");
    posa->set_default_clip(std::string(Opera::kClipPosa));
    opera->animazionePosa = posa;
    g->opera = opera;
    Museo(e, root, *g, *opera);

    // The interface: the hint button at the top left, away from the museum's roof.
    esercizio_layout::CostruisciTelaioGioco(root, RectTransform::at({0, 1}, {100, -100}, {140, 140}));
}

} // namespace nubio
