#pragma once

#include <string>
#include <vector>

namespace nubio {

// Controller of the challenge set-up "SchedeDidatticheSfida". Its process-wide values are the game's input.
class GestoreSchedeDidatticheSfida {
  public:
    // The red and the blue team's question lines ("id|question|A|B|C|D|correct"), in the order the game
    // asks them; the menu empties both when a file is chosen.
    static inline std::vector<std::string> domandeRossa;
    static inline std::vector<std::string> domandeAzzurra;
    // Line 1 of the chosen file (the instructions, backslash-n pairs still in it); empty until a file is
    // prepared.
    static inline std::string istruzioni;
    // The number of questions per team.
    static inline int valoreNumeroDiDomande = 0;
    // Help level of the game: 0 none, 1 one wrong option hidden, 2 two.
    static inline int aiuti = 0;
};

} // namespace nubio
