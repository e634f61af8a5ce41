#pragma once

#include "engine/ui/input_field.h"

#include <string>
#include <vector>

namespace nubio {

class Object;

// The look of every parameter screen, in pieces a screen's layout puts together (1920 x 1080 reference):
// the page with its top bar, a settings card of rows at the left (a label, a control, an information
// button), a preview card at the right (the video over the game's picture, the gesture help button), the
// start button, then the overlay and the popups. Object names are those the screens' controllers find.
namespace layout_parametri {

// Height of a settings row and the gap between rows.
inline constexpr float kAltezzaRiga = 150;

// The page's two cards.
struct Pagina {
    Object* canvas = nullptr;
    // The settings card: rows go in from the top (row 0 is the first).
    Object* impostazioni = nullptr;
    // The preview card.
    Object* anteprima = nullptr;
};

// The page with its top bar: the title text is named `nomeTitolo`. The settings card holds `righe` rows
// (four fit beside the preview card; a fifth takes the card down beside the start button).
Pagina CostruisciPagina(Object& root, const std::string& titolo, const std::string& sottotitolo,
                        const std::string& nomeTitolo = "Titolo", int righe = 4);

// A row of the settings card: the label (named `nomeEtichetta`, or "Etichetta <testo>"), a dropdown named
// `nomeScelta` with the options, and a round information button named `nomeInfo` (none when empty).
// Gives the dropdown.
Object* RigaScelta(Object& impostazioni, int riga, const std::string& etichetta,
                   const std::string& nomeScelta, const std::vector<std::string>& opzioni,
                   const std::string& nomeInfo, const std::string& nomeEtichetta = {});

// A row showing a fixed text named `nomeTesto` in place of a control (the single game of a screen). Gives
// the text.
Object* RigaTesto(Object& impostazioni, int riga, const std::string& etichetta, const std::string& nomeTesto,
                  const std::string& testo, const std::string& nomeInfo);

// A counter row: a group named `nomeGruppo` whose children are the button "Più" (child 0), the field
// `nomeCampo` (child 1, starting at `valore`) and the button "Meno" (child 2), shown as - value +. Gives the
// field.
Object* RigaContatore(Object& impostazioni, int riga, const std::string& etichetta,
                      const std::string& nomeGruppo, const std::string& nomeCampo, const std::string& valore,
                      int cifre, ContentType tipo = ContentType::IntegerNumber);

// A row whose control is a button field named `nome` (a category, a list of chosen items) showing
// `etichettaCampo` as its label (child "Text"); a tap opens the screen's popup. Gives the button.
Object* RigaCampo(Object& impostazioni, int riga, const std::string& etichetta, const std::string& nome,
                  const std::string& etichettaCampo, const std::string& nomeInfo,
                  const std::string& nomeEtichetta = {});

// The two value texts of a range row.
struct Intervallo {
    Object* da = nullptr;
    Object* a = nullptr;
};

// A range row, shown as "da - v + a - v +": two groups named `nomeGruppoDa` and `nomeGruppoA`, each with
// its plus button (child 0), its value text (child 1, named `nomeValoreDa` / `nomeValoreA`, starting at
// `da` / `a`) and its minus button (child 2); the buttons of the lower end are named "PiùDa" and "MenoDa",
// those of the upper end "PiùA" and "MenoA" (the range steppers read these names). Gives the two texts.
Intervallo RigaIntervallo(Object& impostazioni, int riga, const std::string& etichetta,
                          const std::string& nomeGruppoDa, const std::string& nomeGruppoA,
                          const std::string& nomeValoreDa, const std::string& nomeValoreA, int da, int a);

// The round information button "i" named `nome` at the right end of a row.
Object* BottoneInfo(Object& parent, const std::string& nome, float y);

// The preview card's content: the game's picture "immagineGioco" (its sprite set by the screen) under the
// video "video", a caption "nomeGioco", and the gesture help button "buttonInfoGesture".
void CostruisciAnteprima(Object& anteprima);

// The start button "iniziaButton", the overlay "ScurisciSfondo", the popups "PopUp" and "popUpGesture",
// the toast "Toast" and the loading indicator "caricamento", in that order (the popups over the overlay).
void CostruisciFinale(Object& canvas);

} // namespace layout_parametri
} // namespace nubio
