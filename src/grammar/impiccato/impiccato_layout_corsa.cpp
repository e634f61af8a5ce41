// The run panel of hangman: a night sky with its stars and the planet with its astronaut, the lives badge,
// the hint button and the energy bar along the top, the word panel in the middle and the keyboard below.

#include "grammar/impiccato/impiccato_layout.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/tastiera.h"
#include "shell/widgets/disegno.h"

#include <string>

namespace nubio::impiccato_layout {

using namespace disegno;

namespace {

const std::string kCartella = "Immagini/Abilità strumentali/Lettura/Impiccato/";
const std::string kCartellaSuoni = "Audio/Abilità strumentali/Lettura/Impiccato/";

// Reads the clips of the run from assets/clips/Impiccato/ onto the object's Animation.
Animation* Clip(Object& o, std::initializer_list<const char*> nomi) {
    auto* a = o.get<Animation>() ? o.get<Animation>() : o.add<Animation>();
    for (const char* nome : nomi)
        a->add_clip_asset(std::string("Impiccato/") + nome);
    return a;
}

Object* Figura(Object& parent, const std::string& nome, const RectTransform& rect,
               const std::string& immagine) {
    Object* o = make_image(parent, nome, rect, kCartella + immagine, kBianco);
    o->get<Image>()->preserve_aspect = true;
    o->get<Image>()->raycast_target = false;
    return o;
}

// The stars over the sky, each a child the stars' clip makes twinkle.
void Stelle(Object& pannello) {
    Object* stelle = make_panel(pannello, "Stelle", RectTransform::stretch());
    struct Posto {
        float x, y, lato;
        const char* immagine;
    };
    const Posto posti[] = {{120, 700, 70, "Stella"},    {330, 520, 50, "Stellina"},
                           {260, 300, 64, "Stella"},    {90, 140, 44, "Stellina"},
                           {1450, 820, 46, "Stellina"}, {760, 860, 40, "Stellina"},
                           {1840, 120, 56, "Stella"},   {1500, 60, 40, "Stellina"},
                           {420, 820, 44, "Stellina"},  {1350, 560, 36, "Stellina"}};
    int i = 0;
    for (const Posto& p : posti)
        Figura(*stelle, "Stella" + std::to_string(i++),
               RectTransform::at({0, 0}, {p.x, p.y}, {p.lato, p.lato}), p.immagine);
    Clip(*stelle, {"AnimazioneStelle"});
    stelle->set_active(false);
}

// The planet: its first child the astronaut standing on it (its third child the rain cloud of a defeat),
// its second child the planet's picture, which a victory lights up.
void Pianeta(Object& pannello) {
    // Sizes follow the pictures' own proportions.
    Object* pianeta = make_panel(pannello, "Pianeta", RectTransform::at({0, 0}, {1700, 300}, {340, 194}));
    Object* astronauta =
        make_panel(*pianeta, "Astronauta", RectTransform::at({0.5f, 1}, {0, 9}, {170, 192}, {0.5f, 0}));
    Figura(*astronauta, "Figura", RectTransform::stretch(), "Astronauta");
    Figura(*astronauta, "Scintille", RectTransform::at({1, 1}, {10, -10}, {150, 145}), "Scintille")
        ->set_active(false);
    Figura(*astronauta, "Nuvola", RectTransform::at({0.5f, 1}, {10, 0}, {150, 144}, {0.5f, 0}), "Nuvola")
        ->set_active(false);
    Figura(*pianeta, "Mondo", RectTransform::stretch(), "Pianeta");
    Clip(*pianeta, {"AnimazioneCorrettaImpiccato", "AnimazioneErrataImpiccato"});
    pianeta->add<AudioSource>();
    pianeta->set_active(false);
}

// The lives badge: its picture and the number of lives left over it.
void Vite(Object& pannello) {
    Object* vite = make_panel(pannello, "UIVite", Riquadro(50, 900, 150, 140));
    Figura(*vite, "Immagine", RectTransform::stretch(), "Vite");
    Object* numero = Testo(*vite, "Numero", RectTransform::at({0.5f, 0.5f}, {0, 6}, {150, 80}), "", 54,
                           TextAlign::Center, kBianco, true);
    (void)numero;
    Clip(*vite, {"ApparizioneUI", "ApparizioneVita", "AnimazioneVita"});
    vite->set_active(false);
}

// The hint button: the light bulb, with the hints left in a small badge.
void Suggerimenti(Object& pannello) {
    Object* b =
        Pulsante(pannello, "UISuggerimenti", Riquadro(240, 905, 130, 130), "", kBianco, kDarkBlue, 30);
    b->get<Image>()->corner_radius = 65;
    Object* lampadina =
        make_image(*b, "Lampadina", Margini(16, 16, 16, 16), "Immagini/Esercizio/Suggerimento", kBianco);
    lampadina->get<Image>()->preserve_aspect = true;
    lampadina->get<Image>()->raycast_target = false;
    Object* tondo = Carta(*b, "Badge", RectTransform::at({1, 0}, {-10, 12}, {56, 56}), kOrange, 28);
    tondo->get<Image>()->raycast_target = false;
    Testo(*tondo, "Numero", RectTransform::stretch(), "", 32, TextAlign::Center, kBianco, true);
    Clip(*b, {"ApparizioneUI"});
    b->set_active(false);
}

// The energy bar: its first child the fill (which carries the bar's sound), then the lightning icon.
void BarraEnergia(Object& pannello) {
    Object* barra = Carta(pannello, "UIBarraEnergia", Riquadro(560, 940, 800, 76), Color{1, 1, 1, 0.22f}, 38);
    barra->get<Image>()->raycast_target = false;
    Object* fill = Carta(*barra, "Riempimento", RectTransform::at({0, 0.5f}, {90, 0}, {0, 52}, {0, 0.5f}),
                         Color::rgb255(255, 196, 0), 26);
    fill->get<Image>()->raycast_target = false;
    fill->add<AudioSource>()->clip = kCartellaSuoni + "Energia";
    Figura(*barra, "Icona", RectTransform::at({0, 0.5f}, {46, 0}, {56, 72}), "Energia");
    Clip(*barra, {"ApparizioneUI"});
    barra->set_active(false);
}

// The word panel: 18 letter slots, laid out by the controller for each word's length.
void Parola(Object& pannello) {
    Object* p = Carta(pannello, "UIParola", RectTransform::at({0.5f, 0}, {0, 560}, {500, 100}, {0.5f, 0}),
                      kBianco, 24);
    p->get<Image>()->raycast_target = false;
    for (int i = 0; i < 18; ++i) {
        Object* posto = Testo(*p, "Lettera" + std::to_string(i), Riquadro(0, 0, 57, 100), "_", 64,
                              TextAlign::Center, kDarkBlue, true);
        posto->get<Text>()->rich_text = false;
        posto->set_active(false);
    }
    Clip(*p, {"ApparizioneParola"});
    p->set_active(false);
}

void TastieraCorsa(Object& pannello) {
    DefinizioneTastiera d;
    for (const std::string& riga : kRigheTastiera)
        d.righe.push_back(tastiera::Lettere(riga));
    d.tasto = {124, 118};
    d.spazio = {16, 16};
    d.dimensioneTesto = 60;
    d.sfondo = Color{1, 1, 1, 0.12f};
    Object* t = tastiera::Costruisci(pannello, "Tastiera",
                                     RectTransform::at({0.5f, 0}, {0, 40}, {1040, 440}, {0.5f, 0}), d);
    t->get<Image>()->raycast_target = false;
    tastiera::ImpostaMaiuscole(t, true);
    // A key's own colours (grey when pressed, red when wrong) show as they are, not dimmed when disabled.
    for (Object* tasto : tastiera::Tasti(t))
        tasto->get<Button>()->disabled_tint = Color{1, 1, 1, 1};
    Clip(*t, {"ApparizioneTastiera"});
    t->set_active(false);
}

} // namespace

void CostruisciCorsa(Object& canvas) {
    Object* p = make_image(canvas, "scenaImpiccato", RectTransform::stretch(), kCartella + "Cielo", kBianco);
    p->get<Image>()->raycast_target = false;
    Stelle(*p);
    Pianeta(*p);
    Vite(*p);
    Suggerimenti(*p);
    BarraEnergia(*p);
    Parola(*p);
    TastieraCorsa(*p);
    p->set_active(false);
}

} // namespace nubio::impiccato_layout
