#pragma once

#include "engine/result.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/json_parametri.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of the preverbal screen "Preverbale" and what its two games share, as pure functions: the
// information and instruction texts of each game, the bounds of the time window and of the element range,
// the hand-over each game's start writes, the difference option restored from a hand-over, and the draw of
// distinct slots that both games lay their figures out with.
namespace preverbale {

// The two games, in the game list's order; each name is also the scene the start opens and the preview
// video's name.
inline constexpr std::string_view kCards = "Cards";
inline constexpr std::string_view kBattery = "Battery";

// The time window in milliseconds: its bounds, a tap's step and each hold step.
inline constexpr contatore::Limiti kLimitiTempo{100, 12000};
inline constexpr int kPassoTocco = 100;
inline constexpr int kPassoTenuta = 500;
// Battery's range of elements in the target container.
inline constexpr int kMinimoStimoli = 6;
inline constexpr int kMassimoStimoli = 10;
// Battery's difference options, from index 0.
inline constexpr int kDifferenze[] = {4, 3, 2, 1};

// The text of the time window's information button (the same for both games).
inline constexpr std::string_view kInfoTempo =
    "Il tempo indica la finestra temporale entro la quale il bambino deve dare una risposta.";

// A game's information texts: `livello` is the difference's (Battery) or the level's (Cards).
struct Testi {
    std::string_view gioco;
    std::string_view livello;
    std::string_view suggerimenti;
    std::string_view dimensione;
    std::string_view istruzioni;
};

// The texts of "Cards" or "Battery"; null for any other name.
const Testi* TestiDi(std::string_view gioco);

// What the screen's controls show when the start is pressed.
struct Controlli {
    // The game option's text and index.
    std::string gioco;
    int indiceGioco = 0;
    // Cards' level index.
    int livello = 0;
    // Battery's difference option text, range labels and size index.
    std::string differenza;
    std::string minimo;
    std::string massimo;
    int dimensione = 0;
    // The hints index, the trial-count text and the time text.
    int suggerimenti = 0;
    std::string quantità;
    std::string tempo;
};

// The hand-over of the chosen game, keys in its order (Battery: "differenza", "minNumeroStimoli",
// "maxNumeroStimoli", "prompt", "dimensioneStimoli", "quantità", "tempo", "valueDropDownGiocoScelto";
// Cards: "difficoltà", "prompt", "quantità", "tempo", "valueDropDownGiocoScelto"); empty for any other
// game, which has nothing to start.
std::vector<ChiaveParametro> Consegna(const Controlli& c);

// The difference option that a hand-over's "differenza" d selects: |d - 4| mod 4 (4 is index 0, 1 is 3).
int IndiceDifferenza(int d);

// The time window a game reads from its hand-over's "tempo": whole milliseconds within the screen's bounds
// (an error naming the key otherwise).
Result<int> Tempo(const ParametriLetti& parametri);

// Trial i's detail extra of both games: "numStimoliTarget", the trial's target count ("0" past the end of the
// per-trial counts).
std::vector<ChiaveParametro> StimoliTarget(const std::vector<int>& perProva, int i);

// `quanti` distinct slots drawn uniformly out of 0..n-1, in the order drawn (all n when `quanti` is n or
// more, none when it is 0 or less): the kit's draw of distinct candidates over every slot.
std::vector<int> ScegliDistinti(int quanti, int n, RandomGenerator& rng);

} // namespace preverbale
} // namespace nubio
