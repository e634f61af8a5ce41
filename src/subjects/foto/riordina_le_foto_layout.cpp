// The scene of the photo ordering: a backdrop, the four frames (placed by the exercise for 2, 3 or 4 photos),
// the four photos (each a draggable piece with a trail, the clips "Apparizione" and "AnimazioneSuggerimento"
// and its position label as child 0), the girl with her clip "AnimazioneErrore", and the kit's interface.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "subjects/foto/foto.h"
#include "subjects/foto/gestore_riordina_le_foto.h"
#include "subjects/foto/regole_foto.h"

namespace nubio {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;
using G = GestoreRiordinaLeFoto;

// Builds the scene with room for the largest trial, four photos. The controller is made before the
// frames and photos, so that the loop can store them in its arrays and point each photo back to
// it. The same index joins a frame, a photo and the photo's name.
void GestoreRiordinaLeFoto::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = Color::rgb255(244, 236, 224);
    Object* sfondo = OggettoMondo(e, &root, "Sfondo", {0, 0});
    Figura(*sfondo, std::string(kCartella) + "Sfondo", {17.8f, 10}, -10);
    Object* consegna = OggettoMondo(e, &root, "Consegna", {-2, 4.5f});
    auto* t = consegna->add<WorldText>();
    t->text = "Metti le foto in ordine, dalla più vecchia";
    t->font_size = 0.36f;
    t->bold = true;
    t->color = Color::rgb255(18, 53, 91);

    Object* oggetto = e.create_object("GestoreRiordinaLeFoto", &root);
    auto* g = oggetto->add<GestoreRiordinaLeFoto>();
    g->audio = oggetto->add<AudioSource>();
    // The four-photo places are -6.25, -3.5, -0.75 and 2, which is 2.75 apart for frames 2.7 wide:
    // a wider frame would soon overlap its neighbour.
    const std::vector<float> x = foto::XCornici(4);
    for (std::size_t i = 0; i < 4; ++i) {
        // The name is state, not a label: "true" marks the frame as free, and the search for a
        // free frame relies on it.
        Object* c = OggettoMondo(e, &root, "true", {x[i], foto::kYCornici});
        Figura(*c, std::string(kCartella) + "Cornice", {2.7f, 2.7f}, 0);
        g->Cornice[i] = c;
        Object* f = OggettoMondo(e, &root, std::to_string(i), {x[i], foto::kYFoto});
        Figura(*f, "", {2.3f, 2.3f}, Foto::kOrdineCasa);
        // The same size as the picture, so the whole photo can be grabbed; resize the two
        // together.
        f->add<Collider>()->size = {2.3f, 2.3f};
        auto* scia = f->add<Trail>();
        scia->time = 0.25f;
        scia->start_width = 0.5f;
        scia->start_color = {1, 0.8f, 0.4f, 0.5f};
        scia->end_color = {1, 0.9f, 0.6f, 0};
        scia->enabled = false;
        auto* a = f->add<Animation>();
        a->add_clip_asset("RiordinaLeFoto/Apparizione");
        a->add_clip_asset("RiordinaLeFoto/AnimazioneSuggerimento");
        f->add<Foto>()->gestore = g;
        Object* etichetta = OggettoMondo(e, f, "Etichetta", {0.85f, 0.85f});
        Figura(*etichetta, std::string(kCartella) + "Etichetta", {0.9f, 0.9f}, 8);
        auto* et = etichetta->add<WorldText>();
        et->font_size = 0.42f;
        et->bold = true;
        et->color = {1, 1, 1, 1};
        // One above the tag's own picture, which is drawn at 8, so that the text is not covered.
        et->sorting_order = 9;
        // The tag is switched off on its own, apart from the photo, so showing the photo for a
        // trial does not reveal its position as well.
        etichetta->set_active(false);
        f->set_active(false);
        g->FotoOggetti[i] = f;
    }
    Object* bambina = OggettoMondo(e, &root, "bambina", {6.6f, -1.6f});
    Figura(*bambina, std::string(kCartella) + "Bambina0", {3, 3.6f}, 0);
    bambina->add<Animation>()->add_clip_asset("RiordinaLeFoto/AnimazioneErrore");
    g->bambina = bambina;

    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
