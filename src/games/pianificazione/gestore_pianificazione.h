#pragma once

#include "shell/esercizio/parametri_gioco_singolo.h"

#include <string_view>

namespace nubio {

// The planning hub "Pianificazione": starts the route-planning game "Cars" with a level (forks on the
// route), the hints choice and the trial count.
class GestorePianificazione : public GestoreGiocoSingolo<GestorePianificazione> {
  public:
    // The screen's game and texts.
    static const DescrizioneGiocoSingolo kDescrizione;
    // Name of the controller's object.
    static constexpr std::string_view kNome = "GestorePianificazione";
};

} // namespace nubio
