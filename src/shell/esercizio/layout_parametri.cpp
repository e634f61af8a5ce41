#include "shell/esercizio/layout_parametri.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"

namespace nubio::layout_parametri {

using namespace disegno;

namespace {

// The cards lie between the top bar and the start button's band.
constexpr float kBasso = 200;
constexpr float kAltezzaCarte = 1080 - kAltezzaBarra - 20 - kBasso;
constexpr float kXControllo = 470;
constexpr float kLarghezzaControllo = 400;
constexpr float kAltezzaControllo = 84;

// The vertical centre of row `riga` inside the settings card.
float Centro(int riga) {
    return kAltezzaCarte - 40 - kAltezzaRiga / 2 - riga * kAltezzaRiga;
}

void Etichetta(Object& card, int riga, const std::string& testo, const std::string& nome) {
    Testo(card, nome.empty() ? "Etichetta " + testo : nome, Riquadro(50, Centro(riga) - 40, 410, 80), testo,
          32, TextAlign::Left, kDarkBlue, true);
}

Object* Rotondo(Object& parent, const std::string& nome, const RectTransform& r, const std::string& etichetta,
                Color fondo, Color testo) {
    Object* b = Pulsante(parent, nome, r, etichetta, fondo, testo, 40);
    b->get<Image>()->corner_radius = r.size_delta.y / 2;
    return b;
}

} // namespace

Pagina CostruisciPagina(Object& root, const std::string& titolo, const std::string& sottotitolo,
                        const std::string& nomeTitolo) {
    Pagina p;
    p.canvas = disegno::Pagina(root);
    BarraSuperiore(*p.canvas, titolo, sottotitolo, nomeTitolo);
    const RectTransform sinistra = Riquadro(70, kBasso, 1000, kAltezzaCarte);
    const RectTransform destra = Riquadro(1110, kBasso, 740, kAltezzaCarte);
    Ombra(*p.canvas, sinistra, 32);
    p.impostazioni = Carta(*p.canvas, "Impostazioni", sinistra, kBianco, 32);
    p.impostazioni->get<Image>()->raycast_target = false;
    Ombra(*p.canvas, destra, 32);
    p.anteprima = Carta(*p.canvas, "Anteprima", destra, kBianco, 32);
    p.anteprima->get<Image>()->raycast_target = false;
    return p;
}

Object* BottoneInfo(Object& parent, const std::string& nome, float y) {
    return Rotondo(parent, nome, Riquadro(900, y - 36, 72, 72), "i", kBluChiaro, kDarkBlue);
}

Object* RigaScelta(Object& impostazioni, int riga, const std::string& etichetta,
                   const std::string& nomeScelta, const std::vector<std::string>& opzioni,
                   const std::string& nomeInfo, const std::string& nomeEtichetta) {
    Etichetta(impostazioni, riga, etichetta, nomeEtichetta);
    Object* d = make_dropdown(
        impostazioni, nomeScelta,
        Riquadro(kXControllo, Centro(riga) - kAltezzaControllo / 2, kLarghezzaControllo, kAltezzaControllo),
        opzioni, 0);
    d->get<Image>()->color = kSfondo;
    if (!nomeInfo.empty())
        BottoneInfo(impostazioni, nomeInfo, Centro(riga));
    return d;
}

Object* RigaTesto(Object& impostazioni, int riga, const std::string& etichetta, const std::string& nomeTesto,
                  const std::string& testo, const std::string& nomeInfo) {
    Etichetta(impostazioni, riga, etichetta, {});
    Object* t = Testo(impostazioni, nomeTesto,
                      Riquadro(kXControllo + 24, Centro(riga) - 40, kLarghezzaControllo - 24, 80), testo, 34,
                      TextAlign::Left, kDarkBlue, true);
    if (!nomeInfo.empty())
        BottoneInfo(impostazioni, nomeInfo, Centro(riga));
    return t;
}

Object* RigaContatore(Object& impostazioni, int riga, const std::string& etichetta,
                      const std::string& nomeGruppo, const std::string& nomeCampo, const std::string& valore,
                      int cifre) {
    Etichetta(impostazioni, riga, etichetta, {});
    const float h = kAltezzaControllo;
    Object* gruppo = make_panel(impostazioni, nomeGruppo,
                                Riquadro(kXControllo, Centro(riga) - h / 2, kLarghezzaControllo, h));
    // Child order is what the steppers read (the value second); the minus sits at the left on screen.
    Rotondo(*gruppo, "Più", Riquadro(kLarghezzaControllo - h, 0, h, h), "+", kOrange, kBianco);
    Object* campo =
        make_input_field(*gruppo, nomeCampo, Riquadro(h + 16, 0, kLarghezzaControllo - 2 * h - 32, h), "",
                         ContentType::IntegerNumber);
    campo->get<Image>()->color = kSfondo;
    auto* f = campo->get<InputField>();
    f->character_limit = cifre;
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

void CostruisciAnteprima(Object& anteprima) {
    Testo(anteprima, "Titolo", Riquadro(40, kAltezzaCarte - 96, 660, 60), "Anteprima del gioco", 36,
          TextAlign::Left, kDarkBlue, true);
    const RectTransform schermo = Riquadro(30, 210, 680, 382);
    Object* fondo = Carta(anteprima, "Schermo", schermo, kBluChiaro, 24);
    fondo->get<Image>()->raycast_target = false;
    Object* immagine = make_image(*fondo, "immagineGioco", Margini(40, 40, 30, 30), {}, kBianco);
    immagine->get<Image>()->preserve_aspect = true;
    immagine->get<Image>()->raycast_target = false;
    Object* video = make_image(anteprima, "video", schermo, {}, Color{1, 1, 1, 0});
    video->get<Image>()->preserve_aspect = true;
    video->get<Image>()->raycast_target = false;
    Testo(anteprima, "nomeGioco", Riquadro(30, 140, 680, 56), "", 34, TextAlign::Center, kDarkBlue, true);
    Pulsante(anteprima, "buttonInfoGesture", Riquadro(30, 30, 680, 88), "Come uscire da un gioco", kBluChiaro,
             kDarkBlue, 30);
}

void CostruisciFinale(Object& canvas) {
    Pulsante(canvas, "iniziaButton", Riquadro(1490, 50, 360, 110), "Inizia", kOrange, kBianco, 44);
    esercizio_layout::CostruisciScurisci(canvas);
    esercizio_layout::CostruisciPopUp(canvas);
    esercizio_layout::CostruisciPopUpGesture(canvas);
    CreaToast(canvas, "Toast");
    CreaCaricamento(canvas, "caricamento");
}

} // namespace nubio::layout_parametri
