#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/platform/random.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace nubio {

class AudioSource;
class Engine;
class Object;
class Robot;

// "Snowman", the first attention game of the executive-function hub: shelves full of snowmen, all complete
// but one, the target, which lacks a piece; the child drags the broken snowman into the box. The level
// chooses the shelf set (21, 29, 41 or 58 snowmen); the hint makes half of the others vanish. Built on the
// kit's trial frame (game word "snowman", record field "distrattori", summary with onset).
class GestoreSnowman : public GestoreProve {
  public:
    // Names of the snowmen's clips.
    static constexpr std::string_view kApparizione = "Apparizione";
    static constexpr std::string_view kConContenitore = "AnimazioneConContenitore";
    static constexpr std::string_view kErrore = "AnimazioneErrore";
    // The snowmen's scale on the shelves (also after a wrong placing).
    static constexpr float kScalaFigura = 0.8f;

    // One shelf set per level; its children are its snowmen (each with a Sprite, a Collider, a Robot and
    // the three clips).
    std::array<Object*, 4> step{};
    // The ten broken looks, "…/Toys1" to "…/Toys10", and the pool of those not yet used in this cycle
    // (look numbers), with its size.
    std::vector<std::string> toys;
    std::vector<int> toysCopia;
    int k = 0;
    // Child index, in the shelf set of the level, of the trial's target.
    int posizioneCasuale = 0;
    // The planks of each level's shelf set (shown with their level).
    std::array<Object*, 4> mensole{};
    // The box; its first child is the open lid.
    Object* coperchio = nullptr;
    // The snowman being placed in the box.
    Object* gestore = nullptr;
    // The controller's own sound (right and wrong).
    AudioSource* audio = nullptr;

    // The shelf set of the level.
    Object* Scaffale() const;
    // Starts the glide into the box, the judging and the end of the trial for a snowman just placed.
    void AvviaLoadRun(Robot& robot);
    // Whether a snowman is on its way into the box (this trial has its placing).
    bool InScatola() const { return inScatola_; }

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    void Inizia() override;
    void ApplicaSuggerimento() override;

  private:
    Task Run();
    Task LoadRun(Object* oggetto);
    std::unique_ptr<RandomGenerator> rng_;
    bool inScatola_ = false;
};

} // namespace nubio
