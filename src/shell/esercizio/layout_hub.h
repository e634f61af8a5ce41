#pragma once

#include <string>
#include <vector>

namespace nubio {

class Engine;
class Object;
struct DescrizioneSchermata;

// The layout the three hubs share (the executive-function, autonomy and planning screens): the settings
// card with the game (a list or a fixed game), the level list with its caption, the hints choice and the
// trial count, the preview card, the start button, the overlay and the popups.
namespace layout_hub {

struct Hub {
    // Name of the title's text object and its starting text.
    std::string nomeTitolo = "Titolo";
    std::string titolo;
    std::string sottotitolo = "Imposta i parametri e premi Inizia";
    // A game list "dropDownListaGiochi" (its entries filled by the screen), or one fixed game.
    bool sceltaGioco = false;
    std::string gioco;
    // The level list's entries and its caption "didascaliaLunghezzaDellaSequenza".
    std::vector<std::string> livelli;
    std::string didascalia;
};

// The hub as a parameter screen described by rows: the game (a list or the fixed game), the level list
// with its caption, the hints choice and the trial count.
DescrizioneSchermata Descrizione(const Hub& hub);

// Builds the hub's scene under root (not the controller).
void Costruisci(Engine& engine, Object& root, const Hub& hub);

// Shows the game's picture and name on the preview card (behind its video).
void MostraGioco(Object& root, const std::string& nome);
// Shows a picture of the exercise's own, in proportion, and its name on the preview card.
void MostraAnteprima(Object& root, const std::string& immagine, const std::string& nome);

} // namespace layout_hub
} // namespace nubio
