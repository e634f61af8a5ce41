// The main scene's layout, built in code at 1920 x 1080 reference units (y upwards).

#include "shell/interfaccia/interfaccia_layout.h"

#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_grid.h"
#include "engine/ui/widgets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/scurisci.h"

#include <memory>

namespace nubio {

using namespace disegno;

namespace {

// The forward clip of a panel button: it turns from light to orange with a white label and grows a little.
std::shared_ptr<AnimationClip> ClipBottonePannello() {
    // The clip is built anew on each call, so the panel buttons share no clip object.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "AnimazioneBottoniPannello";
    clip->wrap = WrapMode::Hold;
    const double t = 0.18;
    // An empty path addresses the object that carries the Animation, here the button, while "Text"
    // addresses its label child. Each track drives one channel, so a colour takes three of them.
    // The first key of each track must match the colours BottonePannello passes to Pulsante, or
    // the button would jump when the clip starts.
    clip->add_track("", TrackProperty::ColorR, {{0, kBluChiaro.r}, {t, kOrange.r}});
    clip->add_track("", TrackProperty::ColorG, {{0, kBluChiaro.g}, {t, kOrange.g}});
    clip->add_track("", TrackProperty::ColorB, {{0, kBluChiaro.b}, {t, kOrange.b}});
    // At 1.06 a 240 unit button is 254.4 wide; the extra 14.4 is less than the 24 of spacing
    // between buttons, so a grown button does not touch its neighbour.
    clip->add_track("", TrackProperty::ScaleX, {{0, 1}, {t, 1.06f}});
    clip->add_track("", TrackProperty::ScaleY, {{0, 1}, {t, 1.06f}});
    clip->add_track("Text", TrackProperty::ColorR, {{0, kDarkBlue.r}, {t, 1}});
    clip->add_track("Text", TrackProperty::ColorG, {{0, kDarkBlue.g}, {t, 1}});
    clip->add_track("Text", TrackProperty::ColorB, {{0, kDarkBlue.b}, {t, 1}});
    // The length equals the time of the last keys: CostruisciBarraSuperiore sets the clip's time
    // to this length to get the fully pressed look.
    clip->length = t;
    return clip;
}

// Makes one tab of the top bar and gives it the press clip without playing it. The size is fixed
// here because the row is measured for three such buttons.
Object* BottonePannello(Object& bar, std::string name, const std::string& label) {
    Object* o = Pulsante(bar, std::move(name), RectTransform::at({0, 0.5f}, {0, 0}, {240, 96}), label,
                         kBluChiaro, kDarkBlue, 32);
    // The open panel's button is not interactable; it keeps its colours instead of the faded look.
    o->get<Button>()->disabled_tint = {1, 1, 1, 1};
    auto* anim = o->add<Animation>();
    anim->add_clip(ClipBottonePannello());
    return o;
}

void CostruisciBarraSuperiore(Object& canvas) {
    // The bar takes y 900 to 1080, right above areaPannelli, which CostruisciInterfaccia makes 900
    // high. A change to either height must be made in both places.
    Object* bar = make_image(canvas, "barraSuperiore", Riquadro(0, 900, 1920, 180), {}, kBianco);
    Object* stripe = make_image(*bar, "Bordo", Riquadro(0, 0, 1920, 6), {}, kOrange);
    stripe->get<Image>()->raycast_target = false;

    // Left to right: back button (forms only), logo, panel buttons, sort button, profile badge; none of them
    // overlaps another whatever is shown.
    Testo(*bar, "Logo", Riquadro(240, 40, 220, 100), "Nubio", 60, TextAlign::Left, kOrange, true);
    // The pieces of the bar span, in x, 24 to 228 for this button, 240 to 460 for the logo, 470 to
    // 1280 for the tabs, 1300 to 1470 for the sort button and 1490 to 1900 for the badge. Widening
    // one means moving those after it.
    Object* back =
        Pulsante(*bar, "indietroButton", Riquadro(24, 45, 204, 90), "< Indietro", kDarkBlue, kBianco, 27);
    // Starts hidden, because the scene opens on the students panel and not on a form.
    back->set_active(false);

    Object* panels = make_panel(*bar, "barraPannelli", Riquadro(470, 30, 810, 120));
    // Three buttons of 240, two gaps of 24 and the side padding of 20 + 20 make 808 of the 810
    // units available, so a fourth button does not fit without new sizes.
    auto* row = panels->add<HorizontalLayout>();
    row->spacing = 24;
    // The buttons keep their own height of 96, which is also what the 120 of the panel leaves
    // after 12 + 12 of padding.
    row->control_child_height = false;
    row->padding = {20, 20, 12, 12};
    // The students panel is the one open when the scene opens: its button starts pressed.
    Object* studenti = BottonePannello(*panels, "pannelloStudentiButton", "Studenti");
    // The open panel's button cannot be pressed again; the other two stay interactable.
    studenti->get<Button>()->interactable = false;
    auto* anim = studenti->get<Animation>();
    // The time must be set before sampling: sample poses the button at the clip's current time.
    // Set to the end, 0.18, it gives the orange fill, white label and 1.06 scale without the
    // animation being played.
    anim->set_time("AnimazioneBottoniPannello", anim->length("AnimazioneBottoniPannello"));
    anim->sample("AnimazioneBottoniPannello");
    BottonePannello(*panels, "pannelloToolsButton", "Strumenti");
    BottonePannello(*panels, "pannelloSfideButton", "Sfide");

    Object* sort =
        Pulsante(*bar, "ordinaButton", Riquadro(1300, 48, 170, 84), "Ordina", kBianco, kDarkBlue, 30);
    // This replaces the white fill given to Pulsante, so the button stands out on the white bar.
    sort->get<Image>()->color = kBluChiaro;

    // Profile badge: under its child 0, child 0 holds the initials and child 1 the name and e-mail.
    Object* badge = make_image(*bar, "infoProfilo", Riquadro(1490, 25, 410, 130), {}, kBianco);
    badge->get<Image>()->style = ImageStyle::Rounded;
    badge->get<Image>()->corner_radius = 32;
    badge->get<Image>()->color = kSfondo;
    // The whole badge is one button; the circle and the two text lines inside it are given none of
    // their own.
    badge->add<Button>();
    // The order of creation gives the child numbers named above: Contenuto must be the first child
    // of the badge, and Cerchio must be made before Dati.
    Object* inner = make_panel(*badge, "Contenuto", RectTransform::stretch());
    // A radius of 50 on a 100 x 100 card makes a full circle.
    Object* circle = Carta(*inner, "Cerchio", Riquadro(15, 15, 100, 100), kOrange, 50);
    Testo(*circle, "Iniziali", RectTransform::stretch(), "", 40, TextAlign::Center, kBianco, true);
    Object* lines = make_panel(*inner, "Dati", Riquadro(128, 10, 272, 110));
    // Name and e-mail start empty. Wrapping is off so that a long name stays on its single line, y
    // 52 to 104, instead of running down into the e-mail at y 8 to 48.
    Testo(*lines, "NomeCompleto", Riquadro(0, 52, 272, 52), "", 30, TextAlign::Left, kDarkBlue, true)
        ->get<Text>()
        ->wrap = false;
    Testo(*lines, "Email", Riquadro(0, 8, 272, 40), "", 22, TextAlign::Left, kGrigioTesto)
        ->get<Text>()
        ->wrap = false;
}

// Builds the panel that is open at the start, the one scene panel not switched off here. It holds
// the scroll view and its grid but no student tiles; the only item put in the content is the
// button for a new student.
void CostruisciScenaStudenti(Object& area) {
    Object* panel = make_panel(area, "scenaStudenti", RectTransform::stretch());
    Testo(*panel, "Titolo", Riquadro(70, 800, 1000, 70), "I tuoi studenti", 44, TextAlign::Left, kDarkBlue,
          true);
    Testo(*panel, "Sottotitolo", Riquadro(70, 755, 1400, 44),
          "Tocca la scheda di uno studente per scegliere le attività", 28, TextAlign::Left, kGrigioTesto);
    Object* sv = make_scroll_view(*panel, "scrollStudenti", Riquadro(50, 20, 1830, 720), "");
    Object* content = scroll_content(*sv);
    content->set_name("contentStudenti");
    // Tiles only for the rows in view and a margin: a teacher may have thousands of students.
    auto* grid = content->add<VirtualGrid>();
    // The same two constants size the tile in CostruisciTileStudente, so cell and tile change
    // together.
    grid->cell_size = {GestoreInterfaccia::kLarghezzaCella, GestoreInterfaccia::kAltezzaCella};
    // Three columns whether or not the scrollbar shows: a count that followed the width left would jump
    // between two and three as students come and go.
    grid->columns = 3;
    grid->spacing = {24, 24};
    grid->padding = {16, 16, 16, 16};

    Object* add = Pulsante(*content, "nuovoStudenteButton", RectTransform::at({0, 1}, {0, 0}, {580, 160}),
                           "+  Nuovo studente", kBianco, kOrange, 34);
    add->get<Image>()->corner_radius = 28;
    // The button is a child of the scrolled content but not one of the counted cells; the grid
    // receives it separately as its trailing item.
    grid->trailing = add;
}

// Builds one tool card: a shadow, a white card, a coloured band with the title, a description and
// a strip that reads "Apri". The name goes to the card itself, which is the object that carries
// the Button.
void CartaStrumento(Object& parent, std::string name, float x, const std::string& title,
                    const std::string& text, Color color) {
    RectTransform r = Riquadro(x, 120, 520, 560);
    // The shadow takes the same rectangle and is made before the card, so that it lies behind it.
    // It is a sibling, so moving or hiding the card alone would leave it in place.
    Ombra(parent, r, 28);
    Object* card = Carta(parent, std::move(name), r, kBianco, 28);
    card->add<Button>();
    Object* band = Carta(*card, "Fascia", Riquadro(0, 420, 520, 140), color, 28);
    // The band does not take the pointer, so a press on it goes to the card's button underneath.
    band->get<Image>()->raycast_target = false;
    Testo(*band, "Titolo", Margini(30, 30, 10, 10), title, 38, TextAlign::Left, kBianco, true);
    Testo(*card, "Descrizione", Margini(34, 34, 170, 130), text, 30, TextAlign::TopLeft, kGrigioTesto);
    // It looks like a button but carries none: a press anywhere on the card does the same thing.
    // The radius of 42 is half the height of 84, which gives round ends.
    Object* go = Carta(*card, "Apri", Riquadro(34, 34, 452, 84), color, 42);
    go->get<Image>()->raycast_target = false;
    Testo(*go, "Testo", RectTransform::stretch(), "Apri", 32, TextAlign::Center, kBianco, true);
}

void CostruisciScenaTools(Object& area) {
    Object* panel = make_panel(area, "scenaTools", RectTransform::stretch());
    // Built hidden, as is scenaSfide, to agree with the top bar, where the students button starts
    // as the pressed one.
    panel->set_active(false);
    Testo(*panel, "Titolo", Riquadro(70, 800, 1200, 70), "Strumenti per l'insegnante", 44, TextAlign::Left,
          kDarkBlue, true);
    // The cards start at x 120, 700 and 1280: each step of 580 is a 520 wide card and a gap of 60.
    // The last one ends at 1800, which leaves 120 units on the right as on the left.
    CartaStrumento(
        *panel, "valutaStileDiApprendimentoButton", 120, "Stile di apprendimento",
        "Un questionario per conoscere come impara lo studente, con materiali didattici su misura.", kOrange);
    CartaStrumento(*panel, "mappeConcettualiButton", 700, "Mappe concettuali",
                   "Crea, salva ed esporta in PDF le mappe per le tue lezioni, con parole chiave suggerite.",
                   kDarkBlue);
    CartaStrumento(*panel, "codiciQRButton", 1280, "Codici QR",
                   "Trasforma i link ai video in codici QR da stampare e condividere con la classe.",
                   Color::rgb255(46, 125, 110));
}

void CostruisciScenaSfide(Object& area) {
    Object* panel = make_panel(area, "scenaSfide", RectTransform::stretch());
    panel->set_active(false);
}

Object* Chiudi(Object& parent, const RectTransform& rect) {
    Object* b = Pulsante(parent, "Chiudi", rect, "X", kBluChiaro, kDarkBlue, 34);
    // Half the height makes a square button round, as 70 gives 35. This needs a rectangle of fixed
    // size, since the size_delta of a stretched one is a difference from its parent and not a
    // height.
    b->get<Image>()->corner_radius = rect.size_delta.y / 2;
    return b;
}

void CostruisciPopupStudente(Object& canvas) {
    Object* p = CartaPopup(canvas, "popUpStudenteSelezionato", {980, 600});
    // The title starts empty, as the popup serves whichever student is selected.
    Testo(*p, "Titolo", Riquadro(60, 480, 760, 80), "", 44, TextAlign::Left, kDarkBlue, true);
    // Rectangles are measured inside the card: the button ends at x 950 and y 570 of 980 x 600, 30
    // units from both edges.
    Chiudi(*p, Riquadro(880, 500, 70, 70));
    // The two paths share the width evenly: 60 to 480 and 500 to 920, with a gap of 20 and margins
    // of 60.
    Pulsante(*p, "DisciplineScolasticheButton", Riquadro(60, 190, 420, 150), "Discipline scolastiche",
             kOrange, kBianco, 34);
    Pulsante(*p, "AbilitaStrumentaliButton", Riquadro(500, 190, 420, 150), "Abilità strumentali", kDarkBlue,
             kBianco, 34);
    Pulsante(*p, "modificaStudenteButton", Riquadro(60, 50, 260, 84), "Modifica", kBluChiaro, kDarkBlue, 30);
    Pulsante(*p, "eliminaStudenteButton", Riquadro(660, 50, 260, 84), "Elimina", kRossoTenue, kRossoTesto,
             30);
    Testo(*p, "Sottotitolo", Riquadro(60, 400, 860, 60), "Scegli un percorso da svolgere con lo studente", 30,
          TextAlign::Left, kGrigioTesto);
}

void CostruisciPopupOrdina(Object& canvas) {
    Object* p = CartaPopup(canvas, "popUpOrdina", {760, 800});
    Object* head = make_panel(*p, "Intestazione", Riquadro(0, 690, 760, 110));
    Testo(*head, "Titolo", Riquadro(50, 10, 560, 80), "Ordina studenti", 42, TextAlign::Left, kDarkBlue,
          true);
    Chiudi(*head, Riquadro(660, 20, 70, 70));
    Object* options = make_panel(*p, "Opzioni", Riquadro(50, 40, 660, 650));
    auto* col = options->add<VerticalLayout>();
    col->spacing = 18;
    // The position of a label is the number in its button's name, so "Età: dal più piccolo" is
    // Opzione4. Inserting a label renumbers those after it, and the array size and the loop bound
    // below must change together.
    const char* labels[14] = {"Nome (A-Z)",           "Nome (Z-A)",          "Cognome (A-Z)", "Cognome (Z-A)",
                              "Età: dal più piccolo", "Età: dal più grande", "Scuola (A-Z)",  "Scuola (Z-A)",
                              "Classe (I-V)",         "Classe (V-I)",        "Sezione (A-Z)", "Sezione (Z-A)",
                              "Prima la primaria",    "Prima la secondaria"};
    for (int i = 0; i < 14; ++i) {
        Object* b =
            Pulsante(*options, "Opzione" + std::to_string(i), RectTransform::at({0, 1}, {0, 0}, {660, 86}),
                     labels[i], kBluChiaro, kDarkBlue, 32);
        // Only the name, surname and age orders start visible. Six buttons of 86 with five gaps of
        // 18 take 606 of the 650 units of the panel; a seventh would need 710.
        b->set_active(i < 6);
    }
}

void CostruisciPopupProfilo(Object& canvas) {
    Object* p = CartaPopup(canvas, "popUpProfilo", {760, 560});
    Object* head = make_panel(*p, "Intestazione", Riquadro(0, 450, 760, 110));
    Testo(*head, "Titolo", Riquadro(50, 10, 560, 80), "Il tuo profilo", 42, TextAlign::Left, kDarkBlue, true);
    Chiudi(*head, Riquadro(660, 20, 70, 70));
    Pulsante(*p, "ContattaciButton", Riquadro(50, 160, 660, 96), "Scrivici una mail", kDarkBlue, kBianco, 32);
    Pulsante(*p, "LogOutButton", Riquadro(50, 45, 660, 96), "Esci dall'account", kOrange, kBianco, 32);
    // Both lines start empty; this builder has no profile data to put in them.
    Testo(*p, "NomeProfilo", Riquadro(50, 360, 660, 60), "", 34, TextAlign::Left, kDarkBlue, true);
    Testo(*p, "EmailProfilo", Riquadro(50, 300, 660, 50), "", 28, TextAlign::Left, kGrigioTesto);
}

std::shared_ptr<AnimationClip> ClipCaricamentoNubio() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "AnimazioneCaricamentoNubio";
    clip->wrap = WrapMode::Hold;
    // The splash stays opaque until 0.7, then fades out by 1.2. GroupAlpha acts on the
    // OpacityGroup that CostruisciCaricamentoNubio adds to the same object, so background, logo
    // and message fade as one.
    clip->add_track("", TrackProperty::GroupAlpha, {{0, 1}, {0.7, 1}, {1.2, 0}});
    // The logo grows by 0.15 in the first 0.6 and by 0.05 in the next, so it slows down while the
    // splash fades.
    clip->add_track("Logo", TrackProperty::ScaleX, {{0, 0.9f}, {0.6, 1.05f}, {1.2, 1.1f}});
    clip->add_track("Logo", TrackProperty::ScaleY, {{0, 0.9f}, {0.6, 1.05f}, {1.2, 1.1f}});
    // Off at the end, so the splash never stands between the teacher and the screen.
    clip->add_track("", TrackProperty::Active, {{0, 1}, {1.2, 0}});
    return clip;
}

void CostruisciCaricamentoNubio(Object& canvas) {
    Object* o = make_image(canvas, "caricamentoNubio", RectTransform::stretch(), {}, kOrange);
    o->add<OpacityGroup>();
    Object* logo = Testo(*o, "Logo", RectTransform::at({0.5f, 0.5f}, {0, 60}, {900, 200}), "Nubio", 150,
                         TextAlign::Center, kBianco, true);
    (void)logo;
    Testo(*o, "Messaggio", RectTransform::at({0.5f, 0.5f}, {0, -90}, {1200, 70}), "Preparo i contenuti...",
          38, TextAlign::Center, kBianco);
    auto* anim = o->add<Animation>();
    anim->add_clip(ClipCaricamentoNubio());
    // Starts off and its clip is not played here: building the scene does not show the splash.
    o->set_active(false);
}

} // namespace

void CostruisciInterfaccia(Engine& engine, Object& root) {
    // Children of the canvas are drawn in the order they are made, so the order of the calls below
    // is the stacking: panels, top bar, dimming, popups, then splash, toast and loading indicator.
    // Moving a call changes what covers what.
    Object* canvas = make_image(root, "Canvas", RectTransform::stretch(), {}, kSfondo);

    Object* area = make_panel(*canvas, "areaPannelli", Riquadro(0, 0, 1920, 900));
    CostruisciScenaStudenti(*area);
    CostruisciScenaTools(*area);
    CostruisciScenaSfide(*area);
    CostruisciBarraSuperiore(*canvas);

    Object* dim =
        make_image(*canvas, "ScurisciSfondo", RectTransform::stretch(), {}, Color{0.03f, 0.08f, 0.15f, 0});
    // The dimming image covers the whole screen even at its starting alpha of 0, so it must not
    // take the pointer or it would block the panels and the top bar beneath it.
    dim->get<Image>()->raycast_target = false;
    dim->add<Scurisci>();

    CostruisciPopupStudente(*canvas);
    CostruisciPopupOrdina(*canvas);
    CostruisciPopupProfilo(*canvas);

    // By now the panels, the top bar and the three popups exist under the canvas, so the
    // registry's builder can find them there.
    CostruisciRegistro(*canvas);

    CostruisciCaricamentoNubio(*canvas);
    // Over the top bar's tabs, not at the bottom where the forms keep their confirm buttons: the toast rises
    // from the foot of a band whose foot lies 220 units under the top of the screen.
    Object* zonaToast = make_panel(*canvas, "zonaToast", Riquadro(0, 860, 1920, 220));
    CreaToast(*zonaToast, "Toast");
    // Shown while the tiles are built; the tile sequence hides it.
    CreaCaricamento(*canvas, "caricamento")->set_active(true);

    // The controller sits beside the canvas, not in it, and is made last, when the objects built
    // above are already in place. Its AudioSource is added before GestoreInterfaccia so that the
    // component finds it on its own object.
    Object* controller = make_panel(root, "GestoreInterfaccia", RectTransform::stretch());
    auto* click = controller->add<AudioSource>();
    click->clip = "Audio/Click";
    controller->add<GestoreInterfaccia>();
}

} // namespace nubio
