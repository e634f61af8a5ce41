#pragma once

#include "engine/component.h"
#include "subjects/territori/regole_territori.h"

#include <string>

namespace nubio {

class Collider;
class GestoreRiconosciITerritori;
class Object;

// The pin's tip: a small circle that detects the territories of the map shown while the pin is held. A touch
// that starts shows the tip's marker and the territory's highlight and plays the tip's sound; the territory
// recorded is the latest touched among those still touched, and a touch that ends hides only its own
// territory's highlight. Switched off, the tip ends its touches at once.
class Indicatore : public CopyableComponent<Indicatore> {
  public:
    // The territory the tip records ("" when none), under the exercise's own name.
    std::string territorio;
    GestoreRiconosciITerritori* gestore = nullptr;
    // The tip's marker and its detection area (a trigger circle on this object).
    Object* marcatore = nullptr;
    Collider* area = nullptr;

    // Switches the detection area on or off; off ends every touch (their highlights hidden, nothing
    // recorded).
    void Accendi(bool on);
    const territori::RegistroPunta& Registro() const { return registro_; }

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void remap(const CloneMap& map) override;

  private:
    void Aggiorna();
    territori::RegistroPunta registro_;
};

} // namespace nubio
