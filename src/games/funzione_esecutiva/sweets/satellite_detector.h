#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/pezzo_trascinabile.h"

#include <array>

namespace nubio {

class AudioSource;
class GestoreSweets;
class Object;

// The detector of Sweets: a satellite the child drags over the matrix; while it is held its looping sound
// plays, higher as its dish nears the closest copy of the thought sweet. It always springs back home, and
// bobs there, turning through its three frames every half second.
class SatelliteDetector : public CopyableComponent<SatelliteDetector, PezzoTrascinabile> {
  public:
    // The three frames, shown 0.5 s each, over and over.
    static constexpr std::array<const char*, 3> kFotogrammi = {
        "Immagini/Training/Alieni e dolcetti/Satellite0", "Immagini/Training/Alieni e dolcetti/Satellite1",
        "Immagini/Training/Alieni e dolcetti/Satellite2"};
    static constexpr double kDurataFotogramma = 0.5;

    SatelliteDetector();

    // The picture that shows the thought sweet (a cell showing the same picture is a copy).
    Object* target = nullptr;
    // The four matrices; the first one shown is measured.
    std::array<Object*, 4> step{};
    // Distance from the dish to the closest copy, 0 while none is shown.
    float distanza = 0;
    // The looping sound.
    AudioSource* suono = nullptr;
    // The game (for the bob's phase).
    GestoreSweets* gestore = nullptr;

    void start() override;
    void remap(const CloneMap& map) override;

  protected:
    void Mostrato() override;
    void Premuto() override;
    void Trascinato() override;
    void Rilasciato() override;

  private:
    Task PromptVisivo();
};

} // namespace nubio
