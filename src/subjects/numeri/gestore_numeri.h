#pragma once

#include "engine/math.h"
#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"
#include "subjects/comune/esercizio_simboli.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace nubio {

class Animation;
class AudioSource;
class Engine;
class Object;
class WorldText;

// The number balance (mathematics): two whole numbers hang on the weights at the ends of a level beam; the
// child drags "<", ">" or "=" into the little circle on the balance so that left, symbol and right read as
// a true statement. The hint tilts the beam towards the larger number (both ways for equal ones). Built on
// the kit's trial frame (a run that posts nothing: the summary with the mean onset and reaction time goes
// to "NumeriParametri"); the symbols are the shared SimboloMatematico.
class GestoreNumeri : public GestoreProve, public EsercizioSimboli {
  public:
    // Seconds of the trial's steps.
    static constexpr double kPausaNumeri = 1.0;
    static constexpr double kPassoVolo = 0.01;
    static constexpr double kAttesaVerdetto = 2.0;
    static constexpr double kAttesaUscita = 1.0;
    static constexpr double kAttesaPausa = 2.0;
    // Where the symbols go back after each trial: their column's x inside the container.
    static constexpr float kXColonna = 11;
    // Clip names.
    static constexpr std::string_view kClipSimboli = "ApparizioneSimboliMatematici";
    static constexpr std::string_view kClipSimbolo = "AnimazioneSimbolo";
    // The verdict colours of the taken symbol's picture, and its colour for the next trial.
    static constexpr Color kVerde{45.f / 255, 182.f / 255, 45.f / 255, 1};
    static constexpr Color kRosso{215.f / 255, 60.f / 255, 60.f / 255, 1};
    static constexpr Color kNormale{1, 253.f / 255, 233.f / 255, 1};

    // ---- state, under the exercise's own names (the frame holds the counts and timers) ----
    int minimoRange = 0;
    int massimoRange = 0;

    // ---- scene parts (the layout names them) ----
    // The labels of the left and the right weight.
    std::array<WorldText*, 2> numeroPesetti{};
    // The beam: children the left and right end, each end's first child the weight shown there; its parent
    // carries the two tilt clips.
    Object* astaBilancia = nullptr;
    // The container of the three symbols (">", "<", "=") with their appearance clip.
    Object* simboliMatematici = nullptr;
    AudioSource* audio = nullptr;

    // The symbol at child i of the container (0 ">", 1 "<", 2 "=").
    Object* Simbolo(int i) const;
    // The numbers on the two labels as they read now.
    std::int64_t Sinistro() const;
    std::int64_t Destro() const;
    // Whether the symbols take presses (their colliders are on).
    bool SimboliAttivi() const;
    // Whether this trial's answer was taken, and whether the hint is playing.
    bool Preso() const { return preso_; }
    bool SuggerimentoInCorso() const { return suggerimento_; }
    // The beam's tilt clips (on the beam's parent).
    Animation* AnimazioneBilancia() const;

    // What the symbols tell the exercise.
    void PressioneSimbolo() override;
    void SimboloPreso(Object& oggetto) override;

    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void FineRun() override;

  private:
    Task Run();
    Task LoadRun(Object* oggetto);
    Task Suggerimento();
    void AttivaSimboli(bool on);
    void MostraPesi(bool on);
    Animation* AnimazioneSimboli() const;

    bool preso_ = false;
    bool suggerimento_ = false;
};

} // namespace nubio
