#pragma once

#include "engine/component.h"

#include <string>

namespace nubio {

class GestoreNinja;
class Object;

// The ninja of the game Ninja: jumps to a rock (its picture "1" in the air, "3" once it stands), lifting
// on long jumps, and lands exactly on the rock's landing point; landing on the goal rock it eats the ramen.
// A landing the game must judge (not during the demonstration nor the walk home) goes to its Verifica.
class Ninja : public CopyableComponent<Ninja> {
  public:
    // The ninja's pictures: in the air, after a wrong landing, standing, at the end of a right trial.
    static constexpr const char* kInVolo = "1";
    static constexpr const char* kCaduto = "2";
    static constexpr const char* kInPiedi = "3";
    static constexpr const char* kVittoria = "w";

    // The rock of the jump under way or last made.
    Object* target = nullptr;
    // The game.
    GestoreNinja* gestore = nullptr;
    // At the jump's start: the distance to the landing point, and to the rock's own position (the speed).
    float distanza = 0;
    float velocità = 0;
    // A jump is under way.
    bool attiva = false;

    // Starts a jump to a rock: picture "1", the jump sound.
    void SetDestination(Object* roccia);
    // Shows one of the ninja's pictures (kInVolo, ...).
    void Immagine(const std::string& nome);
    // The folder of the ninja's and the rocks' pictures.
    static std::string Percorso(const std::string& nome);

    void update(double dt) override;
    void remap(const CloneMap& map) override;
};

} // namespace nubio
