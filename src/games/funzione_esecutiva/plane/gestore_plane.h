#pragma once

#include "engine/sequence.h"
#include "games/funzione_esecutiva/plane/regole_plane.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/platform/random.h"

#include <array>
#include <memory>
#include <string_view>

namespace nubio {

class AudioSource;
class Engine;
class Object;

// "Plane", the second working-memory game of the executive-function hub: a plane flies past 3, 5, 6 or 8
// times, each time with a banner of another colour; then as many coloured houses appear and a hot-air balloon
// comes down with a number k; the child taps the house of the k-th banner's colour. The hint takes away about
// half of the wrong houses. Built on the kit's trial frame (game word "plane", record field
// "lunghezzaSequenza", no onset: the details' "onset" carries the reaction time, summary without onset).
class GestorePlane : public GestoreProve {
  public:
    // Clips: one pass of the plane; a house coming into view (backwards: going) and tapped.
    static constexpr std::string_view kAereo = "Aereo";
    static constexpr std::string_view kApparizioneCasa = "ApparizioneCasa";
    static constexpr std::string_view kClickCasa = "ClickCasa";

    // Entry 0 the plane (its first child the banner, with the plane's sound and the clip "Aereo"); entries 1
    // to 8 the houses (a box Collider, the two clips, the first child the coloured part).
    std::array<Object*, 9> bottoni{};
    // The eight colours; colour number c is entry c - 1.
    std::array<Color, plane::kCase> colori{};
    // The trial's banner colour numbers in flight order (entry i - 1 is also house i's), kVuoto when empty.
    std::array<int, plane::kCase> scelta{};
    // Houses (and planes) per level.
    std::array<int, 4> step = plane::kStep;
    // The position asked in this trial, 1..n, shown on the balloon.
    int numeroScelto = 1;
    // The balloon (its first child the number) and where it is heading.
    Object* mongolfiera = nullptr;
    Vec2 posizione = plane::kMongolfieraSu;
    // The controller's own sound (right and wrong).
    AudioSource* audio = nullptr;

    // The trial's number of planes and houses.
    int Lunghezza() const { return plane::Lunghezza(difficolta); }
    // House i (1..8).
    Object* Casa(int i) const { return bottoni[static_cast<std::size_t>(i)]; }

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void Aggiorna(double dt) override;

  private:
    Task Run();
    Task LoadRun(bool ColoreScelto);
    void InitPosizioni();
    void TapAree(bool on);
    std::unique_ptr<RandomGenerator> rng_;
};

} // namespace nubio
