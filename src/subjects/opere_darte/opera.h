#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/pezzo_trascinabile.h"

#include <array>

namespace nubio {

class Animation;
class AudioSource;
class GestoreRiconosciLeOpereDarte;
class Object;

// The artwork piece on its platform: pressed it grows (at most 1.2), dragged it follows the finger (held
// within y -4.1..4.1), released over an open floor it glides there, gets its verdict, goes on to its right
// floor after a wrong one and fills that floor's next free slot; released anywhere else (or over the floor
// the hint closed) it glides home and nothing counts. On the kit's draggable piece.
class Opera : public PezzoTrascinabile {
  public:
    // Scale cap, height bounds, the glide home and the glide onto a floor.
    static constexpr float kScalaMassima = 1.2f;
    static constexpr float kScalaPremuta = 1.5f;
    static constexpr float kLimiteY = 4.1f;
    static constexpr float kVelocitàCasa = 10;
    static constexpr float kVelocitàPiano = 5;
    static constexpr float kVelocitàScala = 3;
    static constexpr double kPassoPlanata = 0.01;
    static constexpr double kAttesaPosa = 0.5;
    // The placing clip (the piece's default clip) and a slot's reveal.
    static constexpr std::string_view kClipPosa = "PosaOpera";
    static constexpr std::string_view kClipSlot = "ComparsaOpera";

    // ---- under the exercise's own names ----
    GestoreRiconosciLeOpereDarte* gestore = nullptr;
    std::array<Object*, 3> piani{};
    AudioSource* suono = nullptr;
    Animation* animazionePosa = nullptr;

    Opera();

    // Switched on (pressable, not flying home) at its home, or off.
    void Accendi();
    void Spegni();
    bool Acceso() const;
    // The floor under a world point (only the three floors count), or none.
    Object* CheckIfOverCollider(Vec2 punto) const;
    // Whether a drop sequence is under way.
    bool InPosa() const { return inPosa_; }

  protected:
    void Premuto() override;
    void Rilasciato() override;
    void Aggiorna(double dt) override;

  private:
    Task animazione(Object* piano);
    Task Plana(Vec2 meta);
    bool inPosa_ = false;
};

} // namespace nubio
