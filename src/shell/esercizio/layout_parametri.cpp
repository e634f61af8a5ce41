/*
 * Builds a parameter screen from separate calls that share no state beyond the objects themselves.
 * CostruisciPagina comes first and returns the cards; the row functions then place a label and a
 * control in the settings card by row index, CostruisciAnteprima fills the other card, and
 * CostruisciFinale goes last because later siblings are drawn on top. Positions are measured from
 * the lower left corner, so a row's place is worked out down from the card's actual height.
 */
#include "shell/esercizio/layout_parametri.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"

#include <algorithm>

namespace nubio::layout_parametri {

using namespace disegno;

namespace {

// The cards lie between the top bar and the start button's band; a settings card of more rows than fit
// there reaches down beside the start button, which sits under the preview card.
constexpr float kBasso = 200;
// Level with the bottom edge of the start button, which CostruisciFinale places at y 50.
constexpr float kBassoMinimo = 50;
constexpr float kAltoCarte = 1080 - kAltezzaBarra - 20;
constexpr float kAltezzaCarte = kAltoCarte - kBasso;
// Labels span x 50 to 460, controls 470 to 870 and information buttons 900 to 972, inside a card
// 1000 wide. Changing one of these means checking the others.
constexpr float kXControllo = 470;
constexpr float kLarghezzaControllo = 400;
constexpr float kAltezzaControllo = 84;
// Space above the first row and below the last.
constexpr float kMargineRighe = 40;

// The vertical centre of row `riga` inside the settings card (rows go in from its top).
float Centro(const Object& card, int riga) {
    // The card's own height is read because CostruisciPagina may have made it taller than
    // kAltezzaCarte. Row 0 is centred 40 + 75 = 115 below the top edge, row 1 at 265, and so on in
    // steps of 150.
    const float altezza = card.is_ui() ? card.rect().size_delta.y : kAltezzaCarte;
    return altezza - kMargineRighe - kAltezzaRiga / 2 - riga * kAltezzaRiga;
}

void Etichetta(Object& card, int riga, const std::string& testo, const std::string& nome) {
    // With no name given, the name is built from the label text, so two rows with the same text
    // would get labels of the same name.
    Testo(card, nome.empty() ? "Etichetta " + testo : nome, Riquadro(50, Centro(card, riga) - 40, 410, 80),
          testo, 32, TextAlign::Left, kDarkBlue, true);
}

Object* Rotondo(Object& parent, const std::string& nome, const RectTransform& r, const std::string& etichetta,
                Color fondo, Color testo) {
    Object* b = Pulsante(parent, nome, r, etichetta, fondo, testo, 40);
    // Half the height gives a full circle on a square rectangle: 72 x 72 gets a radius of 36.
    b->get<Image>()->corner_radius = r.size_delta.y / 2;
    return b;
}

} // namespace

Pagina CostruisciPagina(Object& root, const std::string& titolo, const std::string& sottotitolo,
                        const std::string& nomeTitolo, int righe) {
    Pagina p;
    // The qualifier is needed: in this namespace plain Pagina means the struct, which hides the
    // function of the same name.
    p.canvas = disegno::Pagina(root);
    BarraSuperiore(*p.canvas, titolo, sottotitolo, nomeTitolo);
    const float altezzaRighe = 2 * kMargineRighe + static_cast<float>(righe) * kAltezzaRiga;
    // The card keeps its bottom at kBasso while the rows fit, then moves down just as far as they
    // need, but not below kBassoMinimo. Four rows need 80 + 600 = 680, five need 830. Rows are not
    // shrunk once that limit is reached.
    const float basso = std::max(kBassoMinimo, std::min(kBasso, kAltoCarte - altezzaRighe));
    const RectTransform sinistra = Riquadro(70, basso, 1000, kAltoCarte - basso);
    const RectTransform destra = Riquadro(1110, kBasso, 740, kAltezzaCarte);
    // Each shadow is made before its card so that it lies behind it.
    Ombra(*p.canvas, sinistra, 32);
    p.impostazioni = Carta(*p.canvas, "Impostazioni", sinistra, kBianco, 32);
    p.impostazioni->get<Image>()->raycast_target = false;
    Ombra(*p.canvas, destra, 32);
    p.anteprima = Carta(*p.canvas, "Anteprima", destra, kBianco, 32);
    p.anteprima->get<Image>()->raycast_target = false;
    return p;
}

Object* BottoneInfo(Object& parent, const std::string& nome, float y) {
    // Here y is the row's centre, as Centro gives it, so half of the button's 72 is taken off to
    // get the lower edge.
    return Rotondo(parent, nome, Riquadro(900, y - 36, 72, 72), "i", kBluChiaro, kDarkBlue);
}

Object* RigaScelta(Object& impostazioni, int riga, const std::string& etichetta,
                   const std::string& nomeScelta, const std::vector<std::string>& opzioni,
                   const std::string& nomeInfo, const std::string& nomeEtichetta) {
    Etichetta(impostazioni, riga, etichetta, nomeEtichetta);
    Object* d = make_dropdown(impostazioni, nomeScelta,
                              Riquadro(kXControllo, Centro(impostazioni, riga) - kAltezzaControllo / 2,
                                       kLarghezzaControllo, kAltezzaControllo),
                              opzioni, 0);
    d->get<Image>()->color = kSfondo;
    if (!nomeInfo.empty())
        BottoneInfo(impostazioni, nomeInfo, Centro(impostazioni, riga));
    return d;
}

Object* RigaTesto(Object& impostazioni, int riga, const std::string& etichetta, const std::string& nomeTesto,
                  const std::string& testo, const std::string& nomeInfo) {
    Etichetta(impostazioni, riga, etichetta, {});
    // The text is inset by 24 and its width cut by the same amount, so its right edge stays at
    // 870, in line with the other controls.
    Object* t =
        Testo(impostazioni, nomeTesto,
              Riquadro(kXControllo + 24, Centro(impostazioni, riga) - 40, kLarghezzaControllo - 24, 80),
              testo, 34, TextAlign::Left, kDarkBlue, true);
    if (!nomeInfo.empty())
        BottoneInfo(impostazioni, nomeInfo, Centro(impostazioni, riga));
    return t;
}

Object* RigaContatore(Object& impostazioni, int riga, const std::string& etichetta,
                      const std::string& nomeGruppo, const std::string& nomeCampo, const std::string& valore,
                      int cifre, ContentType tipo) {
    Etichetta(impostazioni, riga, etichetta, {});
    const float h = kAltezzaControllo;
    // With h = 84 in a group 400 wide, the minus covers 0 to 84, the field 100 to 300 and the plus
    // 316 to 400, which leaves gaps of 16.
    Object* gruppo =
        make_panel(impostazioni, nomeGruppo,
                   Riquadro(kXControllo, Centro(impostazioni, riga) - h / 2, kLarghezzaControllo, h));
    // Child order is what the steppers read (the value second); the minus sits at the left on screen.
    Rotondo(*gruppo, "Più", Riquadro(kLarghezzaControllo - h, 0, h, h), "+", kOrange, kBianco);
    Object* campo = make_input_field(*gruppo, nomeCampo,
                                     Riquadro(h + 16, 0, kLarghezzaControllo - 2 * h - 32, h), "", tipo);
    campo->get<Image>()->color = kSfondo;
    auto* f = campo->get<InputField>();
    f->character_limit = cifre;
    // Sets the starting value without telling the field's listeners, so building the screen does
    // not look like an edit by the user.
    f->set_text_without_notify(valore);
    if (Object* testo = campo->find_child("Text"))
        if (auto* t = testo->get<Text>()) {
            t->alignment = TextAlign::Center;
            t->bold = true;
            t->font_size = 36;
        }
    Rotondo(*gruppo, "Meno", Riquadro(0, 0, h, h), "−", kOrange, kBianco);
    return campo;
}

Object* RigaCampo(Object& impostazioni, int riga, const std::string& etichetta, const std::string& nome,
                  const std::string& etichettaCampo, const std::string& nomeInfo,
                  const std::string& nomeEtichetta) {
    Etichetta(impostazioni, riga, etichetta, nomeEtichetta);
    Object* b = Pulsante(impostazioni, nome,
                         Riquadro(kXControllo, Centro(impostazioni, riga) - kAltezzaControllo / 2,
                                  kLarghezzaControllo, kAltezzaControllo),
                         etichettaCampo, kSfondo, kDarkBlue, 30);
    b->get<Image>()->corner_radius = 16;
    if (!nomeInfo.empty())
        BottoneInfo(impostazioni, nomeInfo, Centro(impostazioni, riga));
    return b;
}

Intervallo RigaIntervallo(Object& impostazioni, int riga, const std::string& etichetta,
                          const std::string& nomeGruppoDa, const std::string& nomeGruppoA,
                          const std::string& nomeValoreDa, const std::string& nomeValoreA, int da, int a) {
    Etichetta(impostazioni, riga, etichetta, {});
    const float h = 64;
    // Each group is a minus, a value and a plus of 64 each, 192 in all.
    const float larghezza = 2 * h + 64;
    const float y = Centro(impostazioni, riga);
    Intervallo r;
    // Returns the value text rather than the group, since that is what Intervallo hands to the
    // caller. The start values are shown as given, without checking that da is at most a.
    auto gruppo = [&](const std::string& nome, const std::string& nomeValore, float x, const char* più,
                      const char* meno, int valore) {
        Object* g = make_panel(impostazioni, nome, Riquadro(x, y - h / 2, larghezza, h));
        // Child order is what the steppers read (the value second); the minus sits at the left on screen.
        Rotondo(*g, più, Riquadro(larghezza - h, 0, h, h), "+", kOrange, kBianco);
        Object* v = Testo(*g, nomeValore, Riquadro(h, 0, larghezza - 2 * h, h), std::to_string(valore), 36,
                          TextAlign::Center, kDarkBlue, true);
        Rotondo(*g, meno, Riquadro(0, 0, h, h), "−", kOrange, kBianco);
        return v;
    };
    // "da" and "a" between the groups; the row ends where the other rows' information buttons do.
    const float xDa = kXControllo + 44;
    // The first group covers 514 to 706, the "a" fills the 46 up to 752, and the second group ends
    // at 944, so there is no room left for an information button.
    const float xA = xDa + larghezza + 46;
    Testo(impostazioni, "da", Riquadro(kXControllo, y - 30, 44, 60), "da", 30, TextAlign::Left, kGrigioTesto);
    r.da = gruppo(nomeGruppoDa, nomeValoreDa, xDa, "PiùDa", "MenoDa", da);
    Testo(impostazioni, "a", Riquadro(xDa + larghezza, y - 30, 46, 60), "a", 30, TextAlign::Center,
          kGrigioTesto);
    r.a = gruppo(nomeGruppoA, nomeValoreA, xA, "PiùA", "MenoA", a);
    return r;
}

void CostruisciAnteprima(Object& anteprima) {
    // kAltezzaCarte can be used directly because the preview card keeps that height however many
    // rows the settings card has.
    Testo(anteprima, "Titolo", Riquadro(40, kAltezzaCarte - 96, 660, 60), "Anteprima del gioco", 36,
          TextAlign::Left, kDarkBlue, true);
    const RectTransform schermo = Riquadro(30, 210, 680, 382);
    Object* fondo = Carta(anteprima, "Schermo", schermo, kBluChiaro, 24);
    fondo->get<Image>()->raycast_target = false;
    Object* immagine = make_image(*fondo, "immagineGioco", Margini(40, 40, 30, 30), {}, kBianco);
    immagine->get<Image>()->preserve_aspect = true;
    immagine->get<Image>()->raycast_target = false;
    // Shares the screen card's rectangle and is made after it, so it lies over the picture. Its
    // colour starts with alpha 0, which leaves the picture visible until the colour is changed.
    Object* video = make_image(anteprima, "video", schermo, {}, Color{1, 1, 1, 0});
    video->get<Image>()->preserve_aspect = true;
    video->get<Image>()->raycast_target = false;
    Testo(anteprima, "nomeGioco", Riquadro(30, 140, 680, 56), "", 34, TextAlign::Center, kDarkBlue, true);
    Pulsante(anteprima, "buttonInfoGesture", Riquadro(30, 30, 680, 88), "Come uscire da un gioco", kBluChiaro,
             kDarkBlue, 30);
}

void CostruisciFinale(Object& canvas) {
    // Right edge at 1850, flush with the preview card, and top at 160, below kBasso. A lengthened
    // settings card ends at x 1070 and so cannot reach it.
    Pulsante(canvas, "iniziaButton", Riquadro(1490, 50, 360, 110), "Inizia", kOrange, kBianco, 44);
    esercizio_layout::CostruisciScurisci(canvas);
    esercizio_layout::CostruisciPopUp(canvas);
    esercizio_layout::CostruisciPopUpGesture(canvas);
    // Made after the popups, so the toast and the loading indicator show even over an open one.
    CreaToast(canvas, "Toast");
    CreaCaricamento(canvas, "caricamento");
}

} // namespace nubio::layout_parametri
