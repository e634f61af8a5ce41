#pragma once

// The hand-over the counting screen writes, in its order, for the tests of the screen and of its games.
#include "shell/esercizio/json_parametri.h"

#include <string>
#include <vector>

namespace nubio::testing {

inline std::vector<ChiaveParametro> ChiaviCounting(const std::string& partenza, const std::string& modello,
                                                   const std::string& prompt = "0",
                                                   const std::string& quantità = "10",
                                                   const std::string& gioco = "0") {
    return {{"numeroStimoliPartenza", partenza},
            {"numeroStimoli", modello},
            {"prompt", prompt},
            {"quantità", quantità},
            {"valueDropDownGiocoScelto", gioco}};
}

} // namespace nubio::testing
