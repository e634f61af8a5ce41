#pragma once

#include "shell/esercizio/parametri_gioco_singolo.h"

#include <string_view>

namespace nubio {

// The autonomy hub "Autonomie": starts the room-tidying game "Riordina" with a level (objects per room),
// the hints choice and the trial count.
class GestoreAutonomie : public GestoreGiocoSingolo<GestoreAutonomie> {
  public:
    // The screen's game and texts.
    static const DescrizioneGiocoSingolo kDescrizione;
    // Name of the controller's object.
    static constexpr std::string_view kNome = "GestoreAutonomie";
};

} // namespace nubio
