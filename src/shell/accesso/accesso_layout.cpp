// The access scene's layout, built in code at 1920 x 1080 reference units (y upwards).

#include "shell/accesso/accesso_layout.h"

#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "shell/accesso/gestore_accesso.h"
#include "shell/platform/config.h"
#include "shell/platform/services.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/scurisci.h"

#include <array>
#include <memory>

namespace nubio {

using namespace disegno;

namespace {

// SchedaPromoN hands these out by a number from 1; the first entry is also what the carousel is
// built with.
constexpr std::array<SchedaPromo, 3> kSchede = {{
    {"Immagini/Interfaccia/Scheda1",
     "<b><size=20>LE CLASSI</size></b>\nOrganizza i tuoi\nalunni per classe."},
    {"Immagini/Interfaccia/Scheda2",
     "<b><size=20>TRAINING COGNITIVO</size></b>\nLavora sulle abilità\nstrumentali "
     "per i\ntuoi alunni con BES."},
    {"Immagini/Interfaccia/Scheda3",
     "<b><size=20>MATERIE</size></b>\nMigliora gli apprendimenti\nnelle diverse discipline."},
}};

// The login card's size and, without the carousel, its place in the middle of the screen.
constexpr float kLarghezzaCarta = 720;
// The carousel's panel takes this height too, so the two panels stay level when they stand side by
// side.
constexpr float kAltezzaCarta = 820;

// The access screen's cards float higher than the other screens', on a rounder shadow.
constexpr float kRaggioOmbra = 32;
const Vec2 kScartoOmbraAccesso{5, -8};

// A text link: a transparent button with a coloured label.
Object* Link(Object& parent, std::string name, const RectTransform& rect, const std::string& label,
             TextAlign align = TextAlign::Center, float size = 28, Color color = kOrange) {
    // White at alpha 0 hides the button's background and leaves the label as the visible part.
    Object* o = make_button(parent, std::move(name), rect, label, Color{1, 1, 1, 0}, color);
    if (Object* t = o->find_child("Text")) {
        auto* tx = t->get<Text>();
        tx->font_size = size;
        tx->bold = true;
        tx->alignment = align;
    }
    return o;
}

// `y` is the bottom edge of the input box, and the label sits 8 units above its top: with y = 480
// the box covers 480 to 568 and the label 576 to 616. The field is returned, not the label, so
// that the caller can attach an eye or a confirm button to it.
Object* Campo(Object& parent, std::string name, float y, const std::string& etichetta,
              const std::string& segnaposto, ContentType tipo) {
    Testo(parent, "Etichetta" + name, Riquadro(50, y + 96, 620, 40), etichetta, 28, TextAlign::Left,
          kDarkBlue, true);
    Object* f = make_input_field(parent, std::move(name), Riquadro(50, y, 620, 88), segnaposto, tipo);
    if (auto* img = f->get<Image>()) {
        img->style = ImageStyle::Rounded;
        img->corner_radius = 18;
    }
    return f;
}

// The eye at the right end of a password field: a picture button, child of the field's own parent. The
// field's text stops short of it.
Object* Occhio(Object& parent, std::string name, Object& campo, float y) {
    // The 60-unit eye is centred in the 88-unit box, (88 - 60) / 2 = 14. It spans x 600 to 660,
    // which leaves 10 units to the box's right edge at 670.
    Object* o = make_image(parent, std::move(name), Riquadro(600, y + 14, 60, 60),
                           "Immagini/Interfaccia/Visualizza1", kBianco);
    o->get<Image>()->preserve_aspect = true;
    o->add<Button>();
    // The typed text and the placeholder need the same inset, or the text would shift when typing
    // starts. The eye takes the last 70 units of the box, so 86 leaves a gap of 16 before it.
    for (const char* testo : {"Text", "Placeholder"})
        if (Object* t = campo.find(testo))
            t->rect() = inset(20, 86, 4, 4);
    return o;
}

// Return in a form's last field presses its confirm button.
void Conferma(Object& ultimoCampo, Object& pulsante) {
    if (auto* f = ultimoCampo.get<InputField>())
        f->submit = &pulsante;
}

// A page fills its parent, so sibling pages lie on the same area and the active flag decides which
// one is seen. Among siblings, just one should start active.
Object* Pagina(Object& parent, std::string name, bool attiva = true) {
    Object* p = make_panel(parent, std::move(name), RectTransform::stretch());
    p->set_active(attiva);
    return p;
}

// A title keeps to its one line above the text under it: a longer one takes a smaller size.
void Intestazione(Object& page, const std::string& titolo, const std::string& sottotitolo,
                  float dimensioneTitolo = 50) {
    Testo(page, "Titolo", Riquadro(50, 690, 620, 80), titolo, dimensioneTitolo, TextAlign::Left, kDarkBlue,
          true);
    Testo(page, "Sottotitolo", Riquadro(50, 610, 620, 80), sottotitolo, 27, TextAlign::TopLeft, kGrigioTesto);
}

// The sign-in page is the one page of the card that starts active. Its password field is kept in a
// variable because both the eye and the Return key are tied to it.
void CostruisciPaginaLogin(Object& card) {
    Object* p = Pagina(card, "paginaLogin");
    Intestazione(*p, "Accedi", "Bentornato! Inserisci le credenziali del tuo account Nubio.");
    Campo(*p, "emailSignIn", 480, "Email", "nome@scuola.it", ContentType::Standard);
    Object* password = Campo(*p, "passwordSignIn", 345, "Password", "La tua password", ContentType::Password);
    Occhio(*p, "occhioPasswordSignIn", *password, 345);
    make_toggle(*p, "toggleMemorizzaCredenziali", Riquadro(50, 265, 620, 56), "Ricorda le credenziali");
    if (Object* l = p->find("toggleMemorizzaCredenziali/Label"))
        l->get<Text>()->font_size = 27;
    // The button is created as the argument, so it exists before the field is pointed at it. The
    // email field gets no such link: Return submits from the password field.
    Conferma(*password,
             *Pulsante(*p, "buttonAccedi", Riquadro(50, 150, 620, 96), "Accedi", kOrange, kBianco, 38));
    Link(*p, "buttonPasswordDimenticata", Riquadro(50, 85, 620, 50), "Password dimenticata?",
         TextAlign::Center, 26);
    // The question is right-aligned and ends at x 420, the link is left-aligned and starts at 430,
    // so the two read as one sentence with a 10-unit gap.
    Testo(*p, "NuovoAccount", Riquadro(50, 25, 370, 50), "Non hai un account?", 26, TextAlign::Right,
          kGrigioTesto);
    Link(*p, "buttonRegistrati", Riquadro(430, 25, 240, 50), "Registrati", TextAlign::Left, 26);
}

// The reset pages live in a box that starts hidden. The request page is already active inside it,
// so showing the box is enough to show that page; the completed page has to be switched on
// separately.
void CostruisciReset(Object& card) {
    Object* box = Pagina(card, "contenitoreReset", false);
    Object* p = Pagina(*box, "paginaRichiediReset");
    Intestazione(
        *p, "Password dimenticata",
        "Scrivi l'email del tuo account: ti invieremo un messaggio per scegliere una nuova password.", 44);
    Object* email = Campo(*p, "emailRichiediReset", 400, "Email", "nome@scuola.it", ContentType::Standard);
    Conferma(*email, *Pulsante(*p, "buttonInviaReset", Riquadro(50, 230, 620, 96), "Invia email di reset",
                               kOrange, kBianco, 36));
    Pulsante(*p, "buttonIndietroRichiediReset", Riquadro(50, 100, 620, 96), "Indietro", kBluChiaro, kDarkBlue,
             34);

    Object* fatto = Pagina(*box, "paginaResetCompletato", false);
    // The first child is the confirmation label the reset fills.
    Testo(*fatto, "TestoResetCompletato", Riquadro(50, 380, 620, 220), "", 30, TextAlign::TopLeft, kDarkBlue);
    // Drawn higher than the label above but created after it, so that the label keeps its place as
    // first child.
    Testo(*fatto, "Titolo", Riquadro(50, 690, 620, 80), "Controlla la posta", 50, TextAlign::Left, kDarkBlue,
          true);
    Pulsante(*fatto, "buttonTornaAccesso", Riquadro(50, 130, 620, 96), "Torna all'accesso", kOrange, kBianco,
             36);
}

// Builds the four registration steps in a hidden box, on top of each other. Step 0 starts active,
// so showing the box opens the first step; moving on means switching one step off and the next one
// on.
void CostruisciRegistrazione(Object& card) {
    Object* box = Pagina(card, "registrazione", false);
    const char* titoli[4] = {"Crea un account", "I tuoi dati", "Email e password", "Quasi fatto!"};
    const char* testi[4] = {
        "Nubio è pensato per insegnanti e terapisti che lavorano con bambini e ragazzi.",
        "Come ti chiami? Il nome comparirà nel tuo profilo.",
        "Scegli l'email e la password con cui accederai.",
        "Per attivare il tuo account scrivici: ti risponderemo al più presto.",
    };
    for (int i = 0; i < 4; ++i) {
        // Steps are numbered from 0, so the names run from stepRegistrazione0 to
        // stepRegistrazione3, and the first three "Avanti" buttons carry the number of their own
        // step.
        Object* step = Pagina(*box, "stepRegistrazione" + std::to_string(i), i == 0);
        Intestazione(*step, titoli[i], testi[i]);
        // Steps 1 and 2 have input fields; steps 0 and 3 show just their heading, text and button.
        if (i == 1) {
            Campo(*step, "nomeReg", 470, "Nome", "Il tuo nome", ContentType::Name);
            Campo(*step, "cognomeReg", 330, "Cognome", "Il tuo cognome", ContentType::Name);
        } else if (i == 2) {
            Campo(*step, "emailReg", 470, "Email", "nome@scuola.it", ContentType::EmailAddress);
            Object* pass =
                Campo(*step, "passReg", 330, "Password", "Almeno 8 caratteri", ContentType::Password);
            Occhio(*step, "occhioPassReg", *pass, 330);
        }
        // The buttons keep clear of the second field: a gap as wide as between the two fields' boxes.
        if (i < 3)
            Pulsante(*step, "buttonAvantiRegistrazione" + std::to_string(i), Riquadro(50, 196, 620, 96),
                     "Avanti", kOrange, kBianco, 36);
        else
            Pulsante(*step, "buttonContattaciRegistrazione", Riquadro(50, 196, 620, 96), "Contattaci",
                     kOrange, kBianco, 36);
    }
    // A child of the box rather than of a step, so one button serves all four steps and stays in
    // place while they change. Its top edge, at 176, is 20 units below the step's own button.
    Pulsante(*box, "buttonIndietroRegistrazione", Riquadro(50, 80, 620, 96), "Indietro", kBluChiaro,
             kDarkBlue, 34);
}

// The promo card's animation, with keys as time and value. The empty path means the object that
// carries the animation. The card fades in while it slides from x 140 to 60, holds for 3 seconds,
// then fades out while it slides to -20: 80 units each way, always leftwards. The resting 60 is
// the x at which the carousel places the card, so a change there must be made here too.
std::shared_ptr<AnimationClip> ClipScheda() {
    // 0.25 s entrance, a hold up to 3.25 s, 0.25 s exit: the carousel's sequences rely on these marks.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(GestoreAccesso::kClipScheda);
    clip->wrap = WrapMode::Once;
    clip->add_track("", TrackProperty::GroupAlpha, {{0, 0}, {0.25, 1}, {3.25, 1}, {3.5, 0}});
    clip->add_track("", TrackProperty::AnchoredX, {{0, 140}, {0.25, 60}, {3.25, 60}, {3.5, -20}});
    // Equal to the time of the last key, so the clip ends as soon as the exit is complete.
    clip->length = 3.5;
    return clip;
}

// Builds the dark panel at the left, from x 150 to 910, which leaves 120 units before the login
// card at 1030. The brand and slogan are fixed on the panel, while the picture and text sit in one
// sliding card whose content can be replaced.
void CostruisciCarosello(Object& contenuto) {
    RectTransform r = Riquadro(150, 150, 760, kAltezzaCarta);
    Ombra(contenuto, r, kRaggioOmbra, kScartoOmbraAccesso);
    Object* promo = Carta(contenuto, "Promo", r, kDarkBlue, 40);
    // The cards slide in and out: nothing of them may show beyond the panel.
    promo->add<RectClip>();
    promo->get<Image>()->raycast_target = false;
    Testo(*promo, "Marchio", Riquadro(60, 690, 640, 90), "Nubio", 72, TextAlign::Left, kOrange, true);
    Testo(*promo, "Slogan", Riquadro(60, 640, 640, 50), "Il training cognitivo a portata di classe", 28,
          TextAlign::Left, kBianco);

    Object* scheda = make_panel(*promo, "Scheda", Riquadro(60, 140, 640, 470));
    // The card starts invisible, and the clip's alpha track brings it in. The group must be on the
    // same object as the animation, since that track has an empty path.
    scheda->add<OpacityGroup>()->alpha = 0;
    auto* anim = scheda->add<Animation>();
    anim->add_clip(ClipScheda());
    Object* cornice = Carta(*scheda, "Cornice", Riquadro(0, 170, 640, 280), kBianco, 28);
    cornice->get<Image>()->raycast_target = false;
    // The picture's own parent carries the clip, so the picture lies on the frame as its sibling.
    Object* img = make_image(*scheda, "imageScheda", Riquadro(20, 185, 600, 250),
                             std::string(kSchede[0].immagine), kBianco);
    img->get<Image>()->preserve_aspect = true;
    img->get<Image>()->raycast_target = false;
    // The card texts size their heading at 20: the label is drawn at twice its size to read well from afar.
    Object* testo = Testo(*scheda, "textScheda", Riquadro(0, 0, 320, 80), std::string(kSchede[0].testo), 17,
                          TextAlign::TopLeft, kBianco);
    // Doubling turns the 320 x 80 box into 640 x 160, the full width of the card and 10 units
    // short of the frame at 170. The 17-unit text reads as 34 and the heading's 20 as 40.
    testo->transform().scale = {2, 2, 1};
    // The scale works from the pivot: at the bottom left corner the label grows up and to the
    // right and stays inside the card.
    testo->rect().pivot = {0, 0};

    Object* punti = make_panel(*promo, "Indicatori", Riquadro(260, 50, 240, 50));
    // Each button is 70 wide on a step of 85, so they start at 0, 85 and 170 and the last ends at
    // 240, the width of the panel.
    for (int i = 0; i < 3; ++i) {
        // The names count from 1, as SchedaPromoN does. The transparent 70 x 50 image is the area
        // to press, larger than the 50 x 16 mark centred in it.
        Object* b = make_image(*punti, "buttonScheda" + std::to_string(i + 1), Riquadro(i * 85.f, 0, 70, 50),
                               {}, Color{1, 1, 1, 0});
        // A white tint leaves the colours as they are, so a button that is disabled does not look
        // dimmed.
        b->add<Button>()->disabled_tint = {1, 1, 1, 1};
        Carta(*b, "Indicatore", Riquadro(10, 17, 50, 16), kBianco, 8)->get<Image>()->raycast_target = false;
    }
}

// The bar is 1200 wide around `centro`: 960 gives 360 to 1560. The first link is aligned right and
// the second left, so both texts stay close to the dot between them whatever their length.
void CostruisciLink(Object& contenuto, float centro) {
    Object* barra = make_panel(contenuto, "Link", Riquadro(centro - 600, 40, 1200, 60));
    Link(*barra, "buttonApriDPA", Riquadro(0, 0, 768, 60), "Informativa sul trattamento dei dati",
         TextAlign::Right, 26, kDarkBlue);
    Testo(*barra, "Separatore", Riquadro(768, 0, 50, 60), "·", 30, TextAlign::Center, kGrigioTesto);
    Link(*barra, "buttonApriContattaci", Riquadro(818, 0, 300, 60), "Contattaci", TextAlign::Left, 26,
         kDarkBlue);
}

// Starts hidden, and is a child of the canvas rather than of the page content, so fading or
// dimming that content does not touch it.
void CostruisciPopupContattaci(Object& canvas) {
    Object* p =
        Carta(canvas, "popUpContattaci", RectTransform::at({0.5f, 0.5f}, {0, 0}, {860, 520}), kBianco, 36);
    p->set_active(false);
    const Config* c = services().config;
    // Without a configuration the address comes from a default-built Config. It is joined into the
    // message here, once, so a later change of the configuration does not reach the text.
    const std::string mail = c ? c->contact_mail : Config{}.contact_mail;
    Testo(*p, "Titolo", Riquadro(60, 400, 640, 80), "Contattaci", 48, TextAlign::Left, kDarkBlue, true);
    Testo(*p, "Messaggio", Riquadro(60, 200, 740, 180),
          "Hai una domanda o un suggerimento? Scrivici a " + mail + ": ti risponderemo al più presto.", 30,
          TextAlign::TopLeft, kGrigioTesto);
    // The third child closes the popup.
    Object* chiudi = Pulsante(*p, "Chiudi", Riquadro(760, 420, 70, 70), "X", kBluChiaro, kDarkBlue, 34);
    // Half of the 70-unit side, which makes the button a circle.
    chiudi->get<Image>()->corner_radius = 35;
    Pulsante(*p, "buttonScriviEmail", Riquadro(60, 60, 740, 96), "Scrivi una email", kOrange, kBianco, 36);
}

// The loading screen's entrance: it fades in over 0.4 seconds while the logo swells from 0.85 to
// 1.05 by 0.6, then drifts to 1.1 by 1.6. Hold keeps the last values, so the screen stays opaque
// until something else hides it. ScaleX and ScaleY have the same keys and must change together, or
// the logo would be stretched.
std::shared_ptr<AnimationClip> ClipCaricamento() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(GestoreAccesso::kClipCaricamento);
    clip->wrap = WrapMode::Hold;
    clip->add_track("", TrackProperty::GroupAlpha, {{0, 0}, {0.4, 1}, {1.6, 1}});
    clip->add_track("Logo", TrackProperty::ScaleX, {{0, 0.85f}, {0.6, 1.05f}, {1.6, 1.1f}});
    clip->add_track("Logo", TrackProperty::ScaleY, {{0, 0.85f}, {0.6, 1.05f}, {1.6, 1.1f}});
    return clip;
}

// Builds the full-screen loading page, hidden at first. The group is what the clip's alpha track
// fades, and the child's name "Logo" is the path of its scale tracks, so renaming it here alone
// would stop the logo's movement.
void CostruisciCaricamentoSfondo(Object& canvas) {
    Object* o = make_image(canvas, "CaricamentoSfondo", RectTransform::stretch(), {}, kOrange);
    o->add<OpacityGroup>();
    Testo(*o, "Logo", RectTransform::at({0.5f, 0.5f}, {0, 80}, {900, 200}), "Nubio", 150, TextAlign::Center,
          kBianco, true);
    // The second child's button opens the maker's web site.
    Pulsante(*o, "buttonSito", RectTransform::at({0.5f, 0}, {0, 90}, {560, 84}), "Visita il nostro sito",
             kBianco, kOrange, 32);
    Testo(*o, "Messaggio", RectTransform::at({0.5f, 0.5f}, {0, -70}, {1200, 70}),
          "Sto preparando il tuo spazio...", 38, TextAlign::Center, kBianco);
    o->add<Animation>()->add_clip(ClipCaricamento());
    o->set_active(false);
}

} // namespace

// `n` counts from 1: 3 gives the entry at index 2, while 0, 4 or a negative number falls back to
// the first card. The reference points into a constant table and stays valid.
const SchedaPromo& SchedaPromoN(int n) {
    return kSchede[static_cast<std::size_t>((n < 1 || n > 3) ? 0 : n - 1)];
}

// Builds the whole scene under one canvas. The page content goes in first, then the dimmer, the
// contact popup, the loading screen, the toast and the loading indicator as its siblings; this
// order is the stacking order, so a new layer must be inserted at its proper place.
void CostruisciAccesso(Object& root, bool conCarosello) {
    Object* canvas = make_image(root, "Canvas", RectTransform::stretch(), {}, kSfondo);
    canvas->get<Image>()->raycast_target = false;
    Object* contenuto = make_panel(*canvas, "Contenuto", RectTransform::stretch());
    // One group over the band, the cards and the links lets the page fade as a whole without
    // touching the layers built after it.
    contenuto->add<OpacityGroup>();

    // An orange band along the top gives the page the app's colours without crowding the card.
    make_image(*contenuto, "Fascia", Riquadro(0, 1064, 1920, 16), {}, kOrange)->get<Image>()->raycast_target =
        false;

    if (conCarosello)
        CostruisciCarosello(*contenuto);
    // Alone, the card is centred: (1920 - 720) / 2 = 600, so it covers 600 to 1320. Beside the
    // carousel it covers 1030 to 1750.
    const float x = conCarosello ? 1030 : (1920 - kLarghezzaCarta) / 2;
    const RectTransform r = Riquadro(x, 150, kLarghezzaCarta, kAltezzaCarta);
    Ombra(*contenuto, r, kRaggioOmbra, kScartoOmbraAccesso);
    Object* card = Carta(*contenuto, "CartaAccesso", r, kBianco, 40);
    card->get<Image>()->raycast_target = false;
    // The three builders fill the same card with overlapping pages; the sign-in page is the one
    // left active.
    CostruisciPaginaLogin(*card);
    CostruisciReset(*card);
    CostruisciRegistrazione(*card);
    CostruisciLink(*contenuto, 960);

    // Starts fully transparent and lets presses through, so the page beneath works until the
    // dimmer is used. It stands between the content and the popup so that it darkens the first and
    // not the second.
    Object* dim =
        make_image(*canvas, "ScurisciSfondo", RectTransform::stretch(), {}, Color{0.03f, 0.08f, 0.15f, 0});
    dim->get<Image>()->raycast_target = false;
    dim->add<Scurisci>();
    CostruisciPopupContattaci(*canvas);

    CostruisciCaricamentoSfondo(*canvas);
    CreaToast(*canvas, "Toast");
    CreaCaricamento(*canvas, "caricamento");
}

} // namespace nubio
