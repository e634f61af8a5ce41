#pragma once

#include "engine/sequence.h"
#include "games/funzione_esecutiva/ninja/regole_ninja.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/platform/random.h"

#include <array>
#include <memory>
#include <string_view>

namespace nubio {

class AudioSource;
class Engine;
class Ninja;
class Object;

// "Ninja", the first working-memory game of the executive-function hub: the ninja jumps from the start rock
// over a path of 2, 3, 4 or 6 of the ten rocks to the goal rock with the ramen; the child brings it back by
// tapping the same rocks in the reverse order. The reaction time leaves out the jumps. The hint takes away
// every rock off the path. Built on the kit's trial frame (game word "ninja", record field
// "lunghezzaSequenza", summary with onset).
class GestoreNinja : public GestoreProve {
  public:
    // Clips: the path rocks appearing (on `animazioneRocce`), the start rock going away.
    static constexpr std::string_view kComparsaRocce = "ComparsaRocce";
    static constexpr std::string_view kRocciaPartenza = "AnimazioneRocciaPartenza";
    // Entries of `rocce` after the ten path rocks.
    static constexpr int kPartenza = 10;
    static constexpr int kTraguardo = 11;

    // The ten path rocks (each with a Sprite and a circular Collider), the start rock and the goal rock.
    std::array<Object*, 12> rocce{};
    // The ninja (Sprite, Ninja, the jump's AudioSource; its first child draws the trail), the ramen on the
    // goal rock, the spot where the ninja waits between trials, the holder of "ComparsaRocce" and the ninja's
    // own parent.
    Object* ninja = nullptr;
    Object* ramen = nullptr;
    Object* rocciaSupporto = nullptr;
    Object* animazioneRocce = nullptr;
    Object* scenaGioco = nullptr;
    // Path length per level.
    std::array<int, 4> step = ninja::kStep;
    // A permutation of the path rocks: its first n entries are the trial's path in jump order.
    std::array<int, ninja::kRocce> ordine{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The picture number of each path rock ("Risorsa 1" or "Risorsa 2").
    std::array<int, ninja::kRocce> dimensione = ninja::kDimensione;
    // The position in `ordine` of the rock the next tap must hit.
    int sequenza = 0;
    // The last tap was right.
    bool verifica = false;
    // Landings are not judged (the demonstration, the walk home).
    bool simulazioneAttiva = false;
    // The controller's own sound (right and wrong).
    AudioSource* audio = nullptr;

    // The trial's path length.
    int Lunghezza() const { return ninja::Lunghezza(difficolta); }
    // Judges a landing after a tap (started by the ninja when it lands).
    void AvviaVerifica(Object* roccia);

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void Aggiorna(double dt) override;

  private:
    Task Run();
    Task Simulazione();
    Task Verifica(Object* target);
    Task LoadRun();
    void TocchiRoccia(int i);
    void TapAree(bool on, const Object* tranne = nullptr);
    void Gira(bool sinistra);
    void Scia(bool on);
    void Salta(Object* roccia);
    Ninja* Personaggio() const;
    std::unique_ptr<RandomGenerator> rng_;
};

} // namespace nubio
