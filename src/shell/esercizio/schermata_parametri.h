#pragma once

#include "shell/esercizio/contatore.h"
#include "shell/esercizio/scelta_multipla.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nubio {

class Engine;
class GestoreSchermataParametri;
class Object;

// A parameter screen described by rows as data: what its settings card shows (row by row, from the top),
// what the start button hands over (keys in order), what the return restores (keys in order) and the
// texts of its information buttons. GestoreSchermataParametri runs such a description; a screen with a
// rule of its own adds it in a hook of that controller, never in a copy.
struct RigaSchermata {
    enum class Tipo {
        // A dropdown (hints, level, class, category...): `opzioni`, refilled by `riempi` after a change of
        // the rows named in `dopo`.
        Scelta,
        // A fixed text in place of a control (the single game of a screen).
        Testo,
        // A counter "- v +" with "Più" and "Meno": `limiti`, `passo`, starting at `valore`. The row named
        // "valoreNumeroDiEsercizi" is the screen's trial count (the base's stepper, 1..99).
        Contatore,
        // A decimal counter: `minimo`..`massimo` by `passoDecimale`, written with `decimali` digits after
        // the comma ("1,5").
        Decimale,
        // A range "da - v + a - v +" of two values (`da`, `a`) chained within `limiti`.
        Intervallo,
        // A field that opens a popup (a category, a multi-select list): a button named `nome` whose label is
        // the value; `popup` is the popup it opens. The screen fills its popup and handles its items in its
        // hooks.
        Campo,
    };
    Tipo tipo = Tipo::Scelta;
    // The label on the left, and its object's name ("" gives "Etichetta <label>"): a caption the screen
    // rewrites (the level's) names it.
    std::string etichetta;
    std::string nomeEtichetta;
    // The control's object name (the dropdown, the fixed text, the counter's field, the button field); a
    // range's lower value text (its upper one is `nomeA`).
    std::string nome;
    // The information button at the row's end ("" none) and the text it opens ("Informazioni" popup; the
    // button named "istruzioniButton" opens "Istruzioni").
    std::string nomeInfo;
    std::string testoInfo;
    // Scelta: the entries.
    std::vector<std::string> opzioni;
    // Testo: the text; Contatore, Decimale, Campo: the starting text or label.
    std::string valore;
    // Contatore: its group (children "Più", the field, "Meno"), digits, bounds and step.
    std::string nomeGruppo;
    int cifre = 3;
    contatore::Limiti limiti{1, 99};
    int passo = 1;
    // Decimale: bounds, step and digits after the comma.
    double minimo = 0;
    double massimo = 1;
    double passoDecimale = 0.5;
    int decimali = 1;
    // Intervallo: the groups and the two value texts, the starting values.
    std::string nomeGruppoDa;
    std::string nomeGruppoA;
    std::string nomeA;
    int da = 1;
    int a = 2;
    // Campo: the popup it opens.
    std::string popup;
    // Campo: how the field shows a label (a long one short); the hand-over still carries the whole label.
    // None: as it is.
    std::function<std::string(const std::string&)> mostraEtichetta;
    // Campo: when set, the popup is the kit's multi-select popup built from this configuration (its
    // `nomePopup` is `popup`): the base builds it, flips an item's mark within the limits on a tap (with the
    // click), shows the panel of the class chosen in the row `rigaClasse`, writes the label into the field
    // when the popup closes and marks the items again when the field's label is restored.
    std::optional<ConfigurazioneSceltaMultipla> sceltaMultipla;
    std::string rigaClasse = "dropDownClasse";
    // Refresh rule (Scelta): after a change of any row named here, the entries become `riempi(screen)` and
    // the choice goes back to the first entry (a level refills its classes).
    std::vector<std::string> dopo;
    std::function<std::vector<std::string>(GestoreSchermataParametri&)> riempi;
};

// One key of the hand-over and where its value comes from.
struct ChiaveSchermata {
    enum class Lettura {
        Indice,      // a dropdown's chosen index
        TestoScelta, // a dropdown's chosen entry
        Testo,       // a field's or a fixed text's text (a counter's value as shown)
        Nome,        // a button field's object name (a category's index)
        Etichetta,   // a button field's label
        Da,          // a range's lower value
        A,           // a range's upper value
        Fisso,       // `fisso`, never restored
    };
    std::string chiave;
    // The row's control (`RigaSchermata::nome`), unused with Fisso.
    std::string riga;
    Lettura lettura = Lettura::Indice;
    std::string fisso = {};
};

// A whole screen.
struct DescrizioneSchermata {
    // The top bar: its title text's object name, title and subtitle.
    std::string nomeTitolo = "Titolo";
    std::string titolo;
    std::string sottotitolo = "Imposta i parametri e premi Inizia";
    // The scene the start button opens and the menu the back button opens.
    std::string scenaGioco;
    std::string scenaMenu = "AbilitàStrumentali";
    // The preview: the video of the media folder, and the game whose picture and name the card shows
    // behind it ("" none).
    std::string video;
    std::string gioco;
    // Or the card's own picture (a sprite path, drawn in proportion) and the name shown under it, for an
    // exercise without a picture among the games'.
    std::string immagineGioco;
    std::string nomeGioco;
    // The settings card's rows, from the top.
    std::vector<RigaSchermata> righe;
    // The hand-over's keys, in the screen's order.
    std::vector<ChiaveSchermata> consegna;
    // The keys the return restores, in the screen's order (each must be a key of `consegna`).
    std::vector<std::string> ripristino;
};

// Rows as most screens write them.
namespace righe_schermata {
// The hints choice "dropDownSuggerimento" ("No", "Sì") with its information text.
RigaSchermata Suggerimenti(std::string testoInfo);
// The trial count "valoreNumeroDiEsercizi" in "numeroDiEsercizi", 1..99 from `valore`.
RigaSchermata NumeroDiEsercizi(std::string valore = "10");
// A dropdown row.
RigaSchermata Scelta(std::string etichetta, std::string nome, std::vector<std::string> opzioni,
                     std::string nomeInfo = {}, std::string testoInfo = {});
// The fixed game "valoreGioco" with the instructions button.
RigaSchermata Gioco(std::string nome, std::string istruzioni);
} // namespace righe_schermata

// The decimal counter's step: from the field's text, a press of "Più" or "Meno" (or the clamp of a typed
// value), within the bounds; the text is written with `decimali` digits after a comma ("1,5"), and both
// buttons' states follow the bounds. A text that is no number counts as the lower bound.
struct EsitoDecimale {
    std::string testo;
    double valore = 0;
    bool più = true;
    bool meno = true;
};
EsitoDecimale PassoDecimale(const RigaSchermata& riga, contatore::Sorgente sorgente,
                            const std::string& testo);
// A value as the decimal counter writes it.
std::string TestoDecimale(double valore, int decimali);

// Builds the screen's layout under root (not the controller): the page, the rows in order, the preview,
// the start button, overlay and popups, the click sound "bottoni", and the game's picture and name.
void CostruisciSchermata(Engine& engine, Object& root, const DescrizioneSchermata& d);

} // namespace nubio
