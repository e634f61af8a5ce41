// The settings panel of hangman and the pieces over both panels (exit layer, overlay, popups, loading
// indicator, sounds).

#include "grammar/impiccato/impiccato_layout.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/righe_anteprima.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/scurisci.h"

namespace nubio::impiccato_layout {

using namespace disegno;

namespace {

// The settings card and its rows.
constexpr float kAltezzaCarta = 1080 - kAltezzaBarra - 80;
// Eight rows of 86 take 688 units below the 110 kept for the heading. A control 70 high leaves 8
// above and below it in its row.
constexpr float kAltezzaRiga = 86;
// Controls span x 470 to 870: clear of the label, which ends at 460, and of the info button, which
// starts at 900.
constexpr float kXControllo = 470;
constexpr float kLarghezzaControllo = 400;
constexpr float kAltezzaControllo = 70;

// The shadow is added to the parent, not to the card, so it does not shift the card's child
// positions, on which the word list's title depends.
Object* Scheda(Object& parent, const std::string& nome, const RectTransform& rect) {
    Ombra(parent, rect, 32);
    Object* card = Carta(parent, nome, rect, kBianco, 32);
    card->get<Image>()->raycast_target = false;
    return card;
}

// Row i of the settings card (from the top, under its heading), with its label.
Object* Riga(Object& card, int i, const std::string& nome, const std::string& etichetta) {
    // y counts up from the card's bottom, so a higher i gives a lower row: row 0 sits 196 below
    // the top edge and row 7 sits 798 below it.
    const float y = kAltezzaCarta - 110 - static_cast<float>(i + 1) * kAltezzaRiga;
    Object* riga = make_panel(card, nome, Riquadro(0, y, 1000, kAltezzaRiga));
    Testo(*riga, "Etichetta", Riquadro(50, 8, 410, kAltezzaRiga - 16), etichetta, 32, TextAlign::Left,
          kDarkBlue, true);
    return riga;
}

Object* Rotondo(Object& parent, const std::string& nome, const RectTransform& r,
                const std::string& etichetta) {
    Object* b = Pulsante(parent, nome, r, etichetta, kOrange, kBianco, 40);
    // Half the height as radius gives a true circle only when the rectangle is square, as the
    // steppers pass it.
    b->get<Image>()->corner_radius = r.size_delta.y / 2;
    return b;
}

Object* Informazione(Object& riga, const std::string& nome) {
    // At 68 high in a row of 86, the button has 9 units above and below; the radius of 34 is half
    // its side.
    Object* b =
        Pulsante(riga, nome, Riquadro(900, (kAltezzaRiga - 68) / 2, 68, 68), "i", kBluChiaro, kDarkBlue, 36);
    b->get<Image>()->corner_radius = 34;
    return b;
}

// The first option is preselected unless the caller passes another index. For class and frequency
// the manager sets no filter at index 0, so the order of the options matters.
Object* Scelta(Object& riga, const std::string& nome, const std::vector<std::string>& opzioni,
               int scelta = 0) {
    Object* d = make_dropdown(
        riga, nome,
        Riquadro(kXControllo, (kAltezzaRiga - kAltezzaControllo) / 2, kLarghezzaControllo, kAltezzaControllo),
        opzioni, scelta);
    d->get<Image>()->color = kSfondo;
    return d;
}

// A stepper: a group whose children are the plus button (child 0), the field (child 1) and the minus button
// (child 2), shown as - value +.
void Contatore(Object& riga, const std::string& gruppo, const std::string& campo, std::string_view valore,
               const std::string& più, const std::string& meno) {
    // With h at 70, minus covers x 0 to 70, the field 86 to 314 and plus 330 to 400, with gaps of
    // 16. The children are created in the order plus, field, minus, which differs from their order
    // on screen and must be kept.
    const float h = kAltezzaControllo;
    Object* g =
        make_panel(riga, gruppo, Riquadro(kXControllo, (kAltezzaRiga - h) / 2, kLarghezzaControllo, h));
    Rotondo(*g, più, Riquadro(kLarghezzaControllo - h, 0, h, h), "+");
    Object* f = make_input_field(*g, campo, Riquadro(h + 16, 0, kLarghezzaControllo - 2 * h - 32, h), "",
                                 ContentType::IntegerNumber);
    f->get<Image>()->color = kSfondo;
    auto* input = f->get<InputField>();
    // Two characters are enough for the manager's highest limit, 99.
    input->character_limit = 2;
    // Set without notifying, so that filling in the starting value does not run the handlers for a
    // user's edit.
    input->set_text_without_notify(std::string(valore));
    // The text child may be missing; then the field just keeps its default look.
    if (Text* t = f->find_child("Text") ? f->find_child("Text")->get<Text>() : nullptr) {
        t->alignment = TextAlign::Center;
        t->bold = true;
        t->font_size = 36;
    }
    Rotondo(*g, meno, Riquadro(0, 0, h, h), "−");
}

// The letter range "da - v + a - v +": two groups with their plus button, value label and minus button.
void Intervallo(Object& riga) {
    // Smaller buttons than the other steppers, because two groups must fit in one row. Each group
    // is 64 + 64 + 64 = 192 wide and sits 11 units from the row's bottom.
    const float h = 64;
    const float larghezza = 2 * h + 64;
    const float y = (kAltezzaRiga - h) / 2;
    auto gruppo = [&](const std::string& nome, const std::string& valore, float x, const char* più,
                      const char* meno, int v) {
        // Same child order as in Contatore: plus, value, minus. Here the value is a plain label,
        // so the range changes only through the buttons.
        Object* g = make_panel(riga, nome, Riquadro(x, y, larghezza, h));
        Rotondo(*g, più, Riquadro(larghezza - h, 0, h, h), "+");
        Testo(*g, valore, Riquadro(h, 0, larghezza - 2 * h, h), std::to_string(v), 36, TextAlign::Center,
              kDarkBlue, true);
        Rotondo(*g, meno, Riquadro(0, 0, h, h), "−");
    };
    // The first group covers x 514 to 706 and the second 752 to 944. That runs past 900, where
    // other rows put their info button, so this row has no space for one.
    const float xDa = kXControllo + 44;
    const float xA = xDa + larghezza + 46;
    Testo(riga, "da", Riquadro(kXControllo, y, 44, h), "da", 30, TextAlign::Left, kGrigioTesto);
    gruppo("LettereDa", "valoreDa", xDa, "PiùDa", "MenoDa", kDaIniziale);
    Testo(riga, "a", Riquadro(xDa + larghezza, y, 46, h), "a", 30, TextAlign::Center, kGrigioTesto);
    gruppo("LettereA", "valoreA", xA, "PiùA", "MenoA", kAIniziale);
}

void Impostazioni(Object& pannello) {
    // The card ends at x 1040, which leaves 40 units before the word list at 1080.
    Object* card = Scheda(pannello, "Impostazioni", Riquadro(40, 40, 1000, kAltezzaCarta));
    Testo(*card, "Intestazione", Riquadro(50, kAltezzaCarta - 96, 900, 60), "Impostazioni", 38,
          TextAlign::Left, kDarkBlue, true);
    Scelta(*Riga(*card, 0, "RigaClasse", "Classe grammaticale"), "campoClasseGrammaticale", kClassi);
    // Common words first: a teacher widens the list when the child is ready for rarer ones.
    Scelta(*Riga(*card, 1, "RigaFrequenza", "Frequenza d'uso"), "campoFrequenza", kFrequenze, 1);
    Intervallo(*Riga(*card, 2, "RigaLettere", "Numero di lettere"));
    Contatore(*Riga(*card, 3, "RigaParole", "Numero di parole"), "NumeroDiParole", "valoreNumeroDiParole",
              kParoleIniziali, "Più", "Meno");
    Contatore(*Riga(*card, 4, "RigaErrori", "Errori consentiti"), "NumeroDiErrori", "valoreNumeroDiErrori",
              kErroriIniziali, "Più", "Meno");
    // The row is kept in a variable because it takes two pieces, the stepper and the info button.
    Object* cutoff = Riga(*card, 5, "RigaCutoff", "Parole per vincere");
    // Its buttons have names of their own, and CambiaNumeroDiCutoff compares against exactly
    // these; renaming them here alone would make each press count as a field edit.
    Contatore(*cutoff, "NumeroDiCutoff", "valoreNumeroDiCutoff", kCutoffIniziale, "PiùCutoff", "MenoCutoff");
    Informazione(*cutoff, "infoCutoffButton");
    // Pre-filled letters and hints last: hints are not offered with pre-filled letters, and their row goes
    // without leaving a gap.
    Object* precompila = Riga(*card, 6, "RigaPrecompila", "Lettere già scritte");
    Scelta(*precompila, "campoPrecompila", kPrecompila);
    Informazione(*precompila, "infoPrecompilaButton");
    Contatore(*Riga(*card, 7, "rigaSuggerimenti", "Aiuti disponibili"), "NumeroDiSuggerimenti",
              "valoreNumeroDiSuggerimenti", kSuggerimentiIniziali, "Più", "Meno");
}

void ListaParole(Object& pannello) {
    // The card spans x 1080 to 1880 and y 200 to 860, above the start button, which ends at y 170
    // and shares its right edge.
    const float w = 800, h = 660;
    Object* card = Scheda(pannello, "listaDiParole", Riquadro(1080, 200, w, h));
    // The header is the card's first child.
    Testo(*card, "Titolo", Riquadro(40, h - 96, 420, 60), "Parole (0/0)", 38, TextAlign::Left, kDarkBlue,
          true);
    // Shares its rectangle with the "hide" button, so just one of the two may be active. Starting
    // with this one inactive also means the words start unmasked, as the manager reads the mode
    // from it.
    Pulsante(*card, "mostraButton", Riquadro(w - 340, h - 100, 300, 72), "Mostra parole", kBluChiaro,
             kDarkBlue, 26)
        ->set_active(false);
    Pulsante(*card, "nascondiButton", Riquadro(w - 340, h - 100, 300, 72), "Nascondi parole", kBluChiaro,
             kDarkBlue, 26);
    // The list takes y 100 to 550, between the shuffle button, which ends at 88, and the title,
    // which starts at 564.
    Object* sv = make_scroll_view(*card, "ScrollParole", Riquadro(10, 100, w - 20, h - 210), "");
    sv->get<Image>()->color = Color{1, 1, 1, 0};
    Object* contenuto = scroll_content(*sv);
    contenuto->set_name("contenitoreParole");
    AspettoAnteprima a;
    a.larghezza = w - 80;
    a.altezza = 84;
    a.dimensioneTesto = 30;
    a.larghezzaPulsante = 120;
    // Asks for the counter in each row; the manager shows its minus and plus only while a pre-fill
    // mode is chosen.
    a.contatore = true;
    a.larghezzaContatore = 60;
    righe_anteprima::Costruisci(*contenuto, a);
    Pulsante(*card, "shuffleButton", Riquadro(40, 24, w - 80, 64), "Cambia le parole", kBluChiaro, kDarkBlue,
             28);
}

void PannelloFiltri(Object& canvas) {
    Object* p = make_panel(canvas, "scenaFiltri", RectTransform::stretch());
    // The background is created first so that it lies behind the rest of the panel, and it does
    // not take pointer hits.
    make_image(*p, "Sfondo", RectTransform::stretch(), {}, kSfondo)->get<Image>()->raycast_target = false;
    BarraSuperiore(*p, "L'impiccato", "Indovina la parola lettera per lettera");
    Impostazioni(*p);
    ListaParole(*p);
    // Stands apart from both cards, at x 1500 to 1880 and y 50 to 170.
    Pulsante(*p, "iniziaButton", Riquadro(1500, 50, 380, 120), "Inizia", kOrange, kBianco, 46);
}

// The hidden exit's layer: a dimming overlay of its own over the run, with the exit button in the top-right
// arming zone (x > W - W/6, y > H/1.25), so the tap that presses it ends inside that zone.
void UscitaNascosta(Object& canvas) {
    // The layer starts inactive and fully transparent, and with raycasts off it does not block
    // taps meant for the run.
    Object* strato = make_image(canvas, "UscitaImpiccato", RectTransform::stretch(), {}, Color{0, 0, 0, 0});
    strato->get<Image>()->raycast_target = false;
    strato->add<Scurisci>();
    strato->set_active(false);
    // On a 1920 by 1080 canvas the zone begins at x 1600 and y 864. The button spans x 1650 to
    // 1880 and y 910 to 1040, wholly inside it; moving it must keep that true.
    Object* b = Carta(*strato, "EsciImpiccato", Riquadro(1650, 910, 230, 130), Color{1, 1, 1, 0}, 30);
    b->get<Image>()->raycast_target = false;
    // Background and label have zero alpha and the button is not interactable, so at first it can
    // be neither seen nor pressed.
    b->add<Button>()->interactable = false;
    Testo(*b, "Testo", RectTransform::stretch(), "Esci", 44, TextAlign::Center,
          Color{0.996f, 0.573f, 0.012f, 0}, true);
    b->add<ComandoNascosto>(ModoComandoNascosto::Impiccato(nullptr));
}

// The panel is just a carrier for the audio source; the clip is assigned here but not played.
void Suono(Object& canvas, const std::string& nome, const std::string& clip) {
    make_panel(canvas, nome, RectTransform::at({0, 0}, {0, 0}, {1, 1}))->add<AudioSource>()->clip = clip;
}

} // namespace

Object* CostruisciScena(Engine& engine, Object& root) {
    (void)engine;
    // Creation order is layering order: the two panels first, then the exit layer, the dimming
    // overlay, the popups and the loading indicator. Moving a panel after them would put it on
    // top.
    Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
    PannelloFiltri(*canvas);
    CostruisciCorsa(*canvas);
    UscitaNascosta(*canvas);
    esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas);
    esercizio_layout::CostruisciPopupRiprova(*canvas);
    CreaCaricamento(*canvas, "caricamento");
    Suono(*canvas, "bottoni", "Audio/Bottone");
    Suono(*canvas, "audioErrato", "Audio/Errato");
    Suono(*canvas, "audioSuggerimento", "Audio/Abilità strumentali/Lettura/Impiccato/Suggerimento");
    // The caller receives this bare object, with no component added here, as the place for the
    // manager.
    return make_panel(*canvas, "GestoreImpiccato", RectTransform::at({0, 0}, {0, 0}, {1, 1}));
}

} // namespace nubio::impiccato_layout
