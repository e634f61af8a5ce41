#pragma once

#include "engine/sequence.h"
#include "games/preverbale/battery/regole_battery.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/platform/random.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class AudioSource;
class Engine;
class Object;

// "Battery", the numerosity-comparison game of the preverbal screen: two drones bring in two containers
// of energy bolts and the child taps the one that holds more; a battery mascot shows the verdict with its
// charging animation. The difference between the two, the range of the target's count and the element
// sizes make it easier or harder; the hint takes the same number of bolts out of both. Built on the kit's
// trial frame (game word "battery", record fields "differenza", "tempo", "dimensioneStimoliUguale", detail
// extra "numStimoliTarget", no onset).
class GestoreBattery : public GestoreProve {
  public:
    // Seconds before the containers come in.
    static constexpr double kAttesa = 1;
    // Names of the clips.
    static constexpr std::string_view kDroni = "AnimazioneDroni";
    static constexpr std::string_view kCarica = "AnimazioneCaricaBatteria";
    static constexpr std::string_view kTocco = "AnimazioneTocco";

    // The hand-over's values: the difference, the target's range, whether sizes differ, and the window in
    // whole milliseconds.
    int differenza = 1;
    int minNumeroStimoli = 6;
    int maxNumeroStimoli = 10;
    bool dimensioneStimoliDiversa = false;
    int tempoMax = 0;
    // Per trial: the target container's count.
    std::vector<int> numeroStimoliTargetBody;
    // The trial under way.
    battery::Prova prova;

    // The two containers (each a tap area with its own clip; its children are its ten slots), the mascot
    // (second child: the verdict picture with the charging clip; third child: its own picture) and the
    // drones' clip.
    std::array<Object*, 2> Batteria{};
    Object* mascotteBatteria = nullptr;
    Animation* animazioneDroni = nullptr;
    // The controller's sound source (the verdict's clips).
    AudioSource* audio = nullptr;

    // A press on container k: the answer, taken only while the timer runs.
    void Tocco(int k);
    // Whether container k takes presses now.
    bool Toccabile(int k) const;
    // The number of shown elements of container k.
    int Mostrati(int k) const;

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void Aggiorna(double dt) override;

  private:
    Task Run();
    Task LoadRun();
    void Verifica(bool giusto);
    void AbilitaContenitori(bool on);
    void ImmagineMascotte(std::string_view percorso);
    Animation* Carica() const;
    double DurataVolo() const;
    std::unique_ptr<RandomGenerator> rng_;
};

} // namespace nubio
