// The sheet quiz's layout, built in code at 1920 x 1080 reference units: the topic's background, the title
// and the leave button above, the page area, previous and next below, the feedback pictures, the zoom
// overlay, the subject's intro over everything, the leave popup and the page templates.

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "sheets/scheda/gestore_scheda.h"
#include "sheets/scheda/pagine_layout.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/video_introduzione.h"
#include "shell/widgets/disegno.h"

namespace nubio {

using namespace disegno;

namespace {

constexpr std::string_view kFeedback = "Immagini/DisciplineScolastiche/Schede/Feedback/";

// The radius of half the height rounds the ends fully, 46 for a button 92 high. The label is
// restyled through the button's first child, and the step is skipped if that child or its Text is
// absent.
Object* Bottone(Object& parent, std::string nome, const RectTransform& r, const std::string& etichetta,
                Color colore) {
    Object* b = make_button(parent, std::move(nome), r, etichetta, colore, kBianco);
    b->get<Image>()->corner_radius = r.size_delta.y / 2;
    if (Text* t = b->child(0) ? b->child(0)->get<Text>() : nullptr) {
        t->font_size = 38;
        t->bold = true;
    }
    return b;
}

void Barra(Object& canvas) {
    // Hung from the top edge: 20 units of gap plus 140 of height, so the bar ends 160 units down.
    // The page area's top margin in Costruisci depends on this.
    Object* barra = Carta(canvas, "Barra", RectTransform::at({0.5f, 1}, {0, -20}, {1840, 140}, {0.5f, 1}),
                          Color{1, 1, 1, 0.9f}, 40);
    barra->get<Image>()->raycast_target = false;
    Bottone(*barra, "indietroScenaButton", RectTransform::at({0, 0.5f}, {24, 0}, {220, 92}, {0, 0.5f}),
            "< Esci", kDarkBlue);
    Testo(*barra, "titoloScenaQuesiti", RectTransform::at({0.5f, 0.5f}, {0, 0}, {900, 90}), "", 56,
          TextAlign::Center, kOrange, true);
}

// The name also picks the picture: "FeedbackCorretto" gets "Corretto", and any other name gets
// "Errato". The object starts inactive, so it must be activated to be seen.
Object* Feedback(Object& canvas, std::string nome) {
    Object* f =
        make_image(canvas, nome, RectTransform::at({0.5f, 0.5f}, {0, -20}, {560, 560}),
                   std::string(kFeedback) + (nome == "FeedbackCorretto" ? "Corretto" : "Errato"), kBianco);
    f->get<Image>()->preserve_aspect = true;
    f->get<Image>()->raycast_target = false;
    f->set_active(false);
    return f;
}

// The layer stays active even when closed. Alpha 0 hides it and blocks_raycasts false lets touches
// through to the page below; without the second, an invisible full-screen button would swallow
// them.
void StratoZoom(Object& canvas) {
    Object* z = make_image(canvas, "Zoom", RectTransform::stretch(), {}, Color{0.05f, 0.1f, 0.2f, 0.82f});
    z->add<Button>();
    OpacityGroup* g = z->add<OpacityGroup>();
    g->alpha = 0;
    g->blocks_raycasts = false;
    Object* img =
        make_image(*z, "Immagine", RectTransform::at({0.5f, 0.5f}, {0, 30}, {860, 860}), {}, kBianco);
    img->get<Image>()->preserve_aspect = true;
    // The picture takes no touches, so a tap on it reaches the layer's own Button like a tap
    // beside it.
    img->get<Image>()->raycast_target = false;
    Testo(*z, "Chiudi", RectTransform::at({0.5f, 0}, {0, 40}, {900, 60}, {0.5f, 0}), "Tocca per chiudere", 34,
          TextAlign::Center, kBianco, true);
    Animation* a = z->add<Animation>();
    a->add_clip_asset("Schede/Zoom");
}

void Intro(Object& canvas) {
    Object* v = make_image(canvas, "video", RectTransform::stretch(), {}, kDarkBlue);
    // White at alpha 0 keeps the film image invisible over the dark blue panel until its colour is
    // changed.
    Object* filmato = make_image(*v, "Filmato", RectTransform::stretch(), {}, Color{1, 1, 1, 0});
    filmato->get<Image>()->preserve_aspect = true;
    filmato->get<Image>()->raycast_target = false;
    filmato->add<VideoIntroduzione>();
    Object* fascia = make_panel(*v, "Fascia", RectTransform::at({0.5f, 0}, {0, 90}, {1700, 200}, {0.5f, 0}));
    Object* titolo = Carta(*fascia, "Titolo", RectTransform::stretch(), Color{1, 1, 1, 0.94f}, 48);
    titolo->get<Image>()->raycast_target = false;
    // The title card starts fully transparent through its group, which covers the text inside it
    // as well.
    titolo->add<OpacityGroup>()->alpha = 0;
    Testo(*titolo, "Argomento", Margini(40, 40, 10, 10), "", 72, TextAlign::Center, kDarkBlue, true);
    Animation* a = titolo->add<Animation>();
    a->add_clip_asset("Schede/ApparizioneTitolo");
}

void PopupUscita(Object& canvas) {
    Object* p = CartaPopup(canvas, "PopUpAnnullaConferma", {900, 420});
    // The message is left empty here and has to be written before the popup is shown.
    Testo(*p, "Testo", DallAlto(50, 50, 800, 180), "", 40, TextAlign::Center, kDarkBlue, true);
    Bottone(*p, "Annulla", InBassoPopup(-200, 320), "Annulla", kDarkBlue);
    Bottone(*p, "Conferma", InBassoPopup(200, 320), "Esci", kOrange);
}

} // namespace

// Siblings are added from back to front, so the order of these calls is the stacking order. The
// intro covers the page area, the buttons, the feedback and the zoom; the dimming layer and the
// leave popup come after it. Moving a call changes what covers what.
void GestoreScheda::Costruisci(Engine& engine, Object& root) {
    Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
    make_image(*canvas, "Fondo", RectTransform::stretch(), {}, kSfondo)->get<Image>()->raycast_target = false;
    Object* sfondo = make_image(*canvas, "Sfondo", RectTransform::stretch(), {}, kBianco);
    sfondo->get<Image>()->raycast_target = false;
    Barra(*canvas);
    // The bar ends 160 units from the top and the lower buttons end 40 + 100 = 140 from the
    // bottom, so margins of 190 and 170 leave 30 units clear on both sides.
    make_panel(*canvas, "scenaQuesiti", Margini(60, 60, 190, 170));
    Object* indietro =
        Bottone(*canvas, "indietroQuesitoButton", RectTransform::at({0, 0}, {60, 40}, {300, 100}, {0, 0}),
                "< Indietro", kDarkBlue);
    // The quiz opens on its first page, which has nothing before it; PassoAvanti's mostraIndietro
    // tells when to bring the button into view.
    indietro->set_active(false);
    Bottone(*canvas, "avantiQuesitoButton", RectTransform::at({1, 0}, {-60, 40}, {300, 100}, {1, 0}),
            std::string(kAvanti), kOrange);
    Feedback(*canvas, "FeedbackCorretto");
    Feedback(*canvas, "FeedbackErrato");
    StratoZoom(*canvas);
    Intro(*canvas);
    esercizio_layout::CostruisciScurisci(*canvas);
    PopupUscita(*canvas);
    pagine_layout::CostruisciModelli(*canvas);
    // The controller is created after the canvas and its contents, and its AudioSource is added
    // before it on the same object.
    Object* gestore = engine.create_object("GestoreScheda", &root);
    gestore->add<AudioSource>()->clip = "Audio/Bottone";
    gestore->add<GestoreScheda>();
}

} // namespace nubio
