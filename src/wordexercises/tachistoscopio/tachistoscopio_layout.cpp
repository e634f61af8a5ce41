// The settings, style and run panels of the tachistoscope.

#include "wordexercises/tachistoscopio/tachistoscopio_layout.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/widgets/disegno.h"
#include "wordexercises/parole_layout.h"
#include "wordexercises/tachistoscopio/regole_impostazioni.h"

#include <string>
#include <vector>

namespace nubio::tachistoscopio_layout {

using namespace disegno;

namespace {

// A row's columns: the label takes 0 to 430 and the control 450 to 900, inside a row of 920. With
// the list placed 40 from the left of a 1000 wide card, 40 also remains on the right.
constexpr float kLarghezzaRiga = 920;
constexpr float kAltezzaRiga = 84;
constexpr float kXControllo = 450;
constexpr float kLarghezzaControllo = 450;
constexpr float kAltezzaControllo = 64;

// A card of the panel; taps on it reach nothing, so it need not catch them.
Object* Scheda(Object& parent, const std::string& nome, const RectTransform& rect,
               const std::string& titolo) {
    Object* card = SchedaConTitolo(parent, nome, rect, titolo);
    card->get<Image>()->raycast_target = false;
    return card;
}

// The list of rows under a card's heading; hidden rows give their place to the next.
Object* ListaRighe(Object& card, const std::string& nome) {
    // On the 870 high cards the list gets 750. The traditional mode's seven rows need 7 x 84 + 6 x
    // 8 = 636 and fit; all eight settings rows together would need 820, but no mode shows them
    // all.
    const float h = card.rect().size_delta.y - 120;
    Object* lista = make_panel(card, nome, DallAlto(40, 110, kLarghezzaRiga, h));
    auto* v = lista->add<VerticalLayout>();
    v->spacing = 8;
    return lista;
}

// The label keeps the height of a single row even when `altezza` is larger, so in a taller row it
// stays level with the first control instead of sliding to the middle.
Object* Riga(Object& lista, const std::string& nome, const std::string& etichetta,
             float altezza = kAltezzaRiga) {
    Object* r = make_panel(lista, nome, Riquadro(0, 0, kLarghezzaRiga, altezza));
    Testo(*r, "Etichetta", DallAlto(0, 0, kXControllo - 20, kAltezzaRiga), etichetta, 30, TextAlign::Left,
          kDarkBlue, true);
    return r;
}

Object* Menu(Object& riga, const std::string& nome, const std::vector<std::string>& opzioni,
             float larghezza = kLarghezzaControllo, float y = 10) {
    // A `y` of 10 centres the 64 high control in the 84 high row.
    Object* menu =
        make_dropdown(riga, nome, DallAlto(kXControllo, y, larghezza, kAltezzaControllo), opzioni, 0);
    menu->get<Dropdown>()->item_height = 56;
    return menu;
}

// The order matters: index 0 is No and index 1 is Sì, and Menu builds its dropdowns with 0.
const std::vector<std::string> kNoSì = {"No", "Sì"};

// A time row: its label (child 0), the field (child 1), then "Meno" and "Più"; shown as - value +.
Object* RigaTempo(Object& parent, const std::string& nome, const std::string& etichetta,
                  const std::string& valore, const RectTransform& rect) {
    // From the left, the minus button spans 450 to 534, the field 546 to 776 and the plus button
    // 788 to 872, with gaps of 12.
    Object* r = make_panel(parent, nome, rect);
    Testo(*r, "Etichetta", DallAlto(0, 0, kXControllo - 20, kAltezzaRiga), etichetta, 30, TextAlign::Left,
          kDarkBlue, true);
    // The field is made before the minus button, although it stands to its right, to keep the
    // child positions given above.
    Object* campo = make_input_field(*r, "Campo", DallAlto(kXControllo + 96, 10, 230, kAltezzaControllo), "",
                                     ContentType::IntegerNumber);
    auto* f = campo->get<InputField>();
    f->set_text_without_notify(valore);
    // Five characters are enough for 12000, the highest bound of the time steppers. This limits
    // the length and not the value, since 99999 fits as well.
    f->character_limit = 5;
    if (Object* t = campo->find_child("Text"))
        t->get<Text>()->alignment = TextAlign::Center;
    Pulsante(*r, "Meno", DallAlto(kXControllo, 10, 84, kAltezzaControllo), "−", kDarkBlue, kBianco, 36);
    Pulsante(*r, "Più", DallAlto(kXControllo + 338, 10, 84, kAltezzaControllo), "+", kDarkBlue, kBianco, 36);
    return r;
}

// The preview's caption, under the picture it explains (outside it, so the picture's colours never hide it).
void Didascalia(Object& anteprima, const std::string& testo) {
    const Vec2 d = anteprima.rect().size_delta;
    // Anchored to the picture's bottom edge and hung from its own top edge, 20 below. Under a 440
    // high picture placed at 110 the caption runs from 570 to 680, inside the 740 high card.
    Object* t = Testo(anteprima, "Didascalia", RectTransform::at({0.5f, 0}, {0, -20}, {d.x, 110}, {0.5f, 1}),
                      testo, 26, TextAlign::Top, kGrigioTesto);
    t->get<Text>()->wrap = true;
}

// A hand of the manual preview: transparent until the preview shows it, a press clip played after its
// pictures.
void Mano(Object& anteprima, const std::string& nome, const RectTransform& rect) {
    // Hidden by an alpha of 0 and not by deactivation, so the object stays active with its first
    // picture already set.
    Object* mano = make_image(anteprima, nome, rect, tachistoscopio::FotogrammaMano(1), Color{1, 1, 1, 0});
    auto* img = mano->get<Image>();
    img->raycast_target = false;
    img->preserve_aspect = true;
    mano->add<Animation>()->add_clip_asset("Tachistoscopio/AnimazioneMano");
}

void Impostazioni(Object& area) {
    Object* p = make_panel(area, "ScenaImpostazioni", RectTransform::stretch());
    Object* card =
        Scheda(*p, "schedaImpostazioni", Riquadro(40, 40, 1000, 870), "Presentazione degli stimoli");
    Object* lista = ListaRighe(*card, "listaImpostazioni");

    // The rows are created in the order that RigheMostrate uses for its eight flags; adding or
    // moving one here means changing that table and kRigheImpostazioni too.
    Object* modo = Riga(*lista, "rigaModalità", "Modalità");
    // Narrower than the other menus to leave room for the information button, which spans 836 to
    // 900 and so ends where the full-width controls end.
    Menu(*modo, "DropdownModalitàPresentazione",
         {std::string(tachistoscopio::kTradizionale), std::string(tachistoscopio::kManuale)}, 360);
    Pulsante(*modo, "infoModalità", DallAlto(kXControllo + 386, 10, 64, 64), "i", kOrange, kBianco, 34);

    // The starting times lie within the bounds given by Regole: 1000 in 100 to 12000, and 500 in 0
    // to 12000.
    RigaTempo(*lista, "campoTempo", "Esposizione (ms)", "1000", Riquadro(0, 0, kLarghezzaRiga, kAltezzaRiga));
    RigaTempo(*lista, "campoIntertempo", "Intervallo (ms)", "500",
              Riquadro(0, 0, kLarghezzaRiga, kAltezzaRiga));
    // The label is the text EtichettaMetronomo gives while the metronome is off, in step with the
    // dropdown's first option, No.
    Menu(*Riga(*lista, "rigaMetronomo", "Metronomo: -"), "DropdownMetronomo", kNoSì);
    Menu(*Riga(*lista, "rigaVerifica", "Verifica delle risposte"), "campoModalitàVerifica", kNoSì);
    Menu(*Riga(*lista, "rigaPrestimolo", "Asterisco prima (0,5 s)"), "DropdownPrestimolo", kNoSì);
    Menu(*Riga(*lista, "rigaShuffle", "Ordine casuale"), "DropdownShuffle", kNoSì);
    // Two rows and the list's spacing of 8 make 176, so the time row nested below lines up like a
    // list row of its own. Being a child of this row, it does not count as a ninth row of the
    // list.
    Object* manuale = Riga(*lista, "rigaTempoManuale", "Durata dello stimolo", 2 * kAltezzaRiga + 8);
    Menu(*manuale, "DropdownTempoManuale", {"Fino al tocco", "Tempo stabilito"});
    // Starts hidden because the first option, "Fino al tocco", needs no time. The row around it
    // keeps its height either way.
    RigaTempo(*manuale, "campoTempoManuale", "Tempo (ms)", "1000",
              DallAlto(0, kAltezzaRiga + 8, kLarghezzaRiga, kAltezzaRiga))
        ->set_active(false);

    Object* destra = Scheda(*p, "schedaAnteprima", Riquadro(1080, 170, 800, 740), "Anteprima");
    Object* schermo = make_image(*destra, "AnteprimaImpostazioni", DallAlto(40, 110, 720, 440), {}, kSfondo);
    schermo->get<Image>()->corner_radius = 20;
    schermo->get<Image>()->style = ImageStyle::Rounded;
    Didascalia(*schermo, "«Esempio» e «Prova» si alternano con i tempi scelti. In modalità manuale la mano "
                         "mostra dove toccare: a destra lo stimolo successivo, a sinistra il precedente.");
    // Empty at first; size 54 and black are what DimensioneTesto and ColoreTesto give for option
    // 0.
    Testo(*schermo, "Testo", RectTransform::stretch(), "", 54, TextAlign::Center, Color{0, 0, 0, 1});
    // The hands mirror each other in the 720 wide picture: the left one spans 40 to 240 and the
    // right one 480 to 680, each 40 from its edge.
    Mano(*schermo, "TouchSx", Riquadro(40, 20, 200, 200));
    Mano(*schermo, "TouchDx", Riquadro(480, 20, 200, 200));
    // The three panels overlap in the same area, so each one is built inactive.
    p->set_active(false);
}

void Stile(Object& area) {
    Object* p = make_panel(area, "ScenaStile", RectTransform::stretch());
    Object* card = Scheda(*p, "schedaStile", Riquadro(40, 40, 1000, 870), "Stile degli stimoli");
    Object* lista = ListaRighe(*card, "listaStile");
    // In the four style menus the position of an option is its meaning: it must match the cases of
    // ApplicaGrafia, DimensioneTesto, ColoreTesto and ColoreSfondo.
    Menu(*Riga(*lista, "rigaGrafia", "Lettere"), "campoGrafia",
         {"Iniziale maiuscola", "Tutte maiuscole", "Tutte minuscole"});
    // The medium size comes first, so the indexes do not follow the sizes: 0 is 54, 1 is 44 and 2
    // is 64.
    Menu(*Riga(*lista, "rigaDimensione", "Dimensione del testo"), "campoDimensione",
         {"Media", "Piccola", "Grande"});
    Menu(*Riga(*lista, "rigaColoreTesto", "Colore del testo"), "campoColoreTesto",
         {"Nero", "Bianco", "Grigio", "Rosso", "Verde", "Blu"});
    // White and black are swapped compared with the text menu, so the same first option in both
    // gives black on white and not an equal pair.
    Menu(*Riga(*lista, "rigaColoreSfondo", "Colore dello sfondo"), "campoColoreSfondo",
         {"Bianco", "Nero", "Grigio", "Rosso", "Verde", "Blu"});

    Object* destra = Scheda(*p, "schedaAnteprimaStile", Riquadro(1080, 170, 800, 740), "Anteprima");
    // A thin frame, so a white background still shows its edge on the white card.
    make_image(*destra, "Cornice", DallAlto(36, 106, 728, 448), {}, kBluChiaro);
    // Lies over the frame and is 4 smaller on every side, which leaves the frame visible as a thin
    // border.
    Object* anteprima = make_image(*destra, "AnteprimaStile", DallAlto(40, 110, 720, 440), {}, kBianco);
    Didascalia(*anteprima, "Così lo stimolo apparirà sullo schermo durante l'esercizio.");
    Testo(*anteprima, "Testo", RectTransform::stretch(), "Esempio", 54, TextAlign::Center, Color{0, 0, 0, 1});
    p->set_active(false);
}

// The run surface covers the whole screen (the top bar is hidden during a run): the child sees only the
// stimulus and the progress bar.
void Corsa(Object& area) {
    Object* p = make_image(area, "MostraLista", Riquadro(0, 0, 1920, 1080), {}, kBianco);
    Testo(*p, "Stimolo", RectTransform::stretch(), "", 54, TextAlign::Center, Color{0, 0, 0, 1});
    // Anchor and pivot are both the lower left corner, so a change of width moves only the right
    // end.
    Object* barra =
        make_image(*p, "BarraProgresso", RectTransform::at({0, 0}, {0, 0}, {1920, 28}, {0, 0}), {}, kBianco);
    barra->get<Image>()->raycast_target = false;
    barra->set_active(false);
    // The two halves a tap is told by (the run reads the tap's x; these give a finger, and a flow, a place).
    make_image(*p, "metàSinistra", Riquadro(0, 0, 960, 1080), {}, Color{1, 1, 1, 0});
    // The halves meet at x 960 and together cover the surface; an alpha of 0 keeps the stimulus
    // visible through them.
    make_image(*p, "metàDestra", Riquadro(960, 0, 960, 1080), {}, Color{1, 1, 1, 0});
    p->set_active(false);
}

} // namespace

// Each call adds a complete new set of objects under `area`, so it is meant for an area that does
// not hold them yet.
void CostruisciPannelli(Object& area) {
    Impostazioni(area);
    Stile(area);
    Corsa(area);
    // The sound hangs directly from the area and not from a panel, so switching the panels on and
    // off does not deactivate its source.
    Object* suono = make_panel(area, "metronomo", Riquadro(0, 0, 1, 1));
    suono->add<AudioSource>()->clip = "Audio/Tachistoscopio/Metronomo";
}

} // namespace nubio::tachistoscopio_layout
