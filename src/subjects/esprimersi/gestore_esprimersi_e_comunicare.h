#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AreaTocco;
class AudioSource;
class Engine;
class Object;

// Lines and colours (art): each trial is a chain of five categories; for each the name of a kind of line or
// colour is written at the top and spoken, two cards show the two kinds of one pair, and the child taps the
// named one; the pick goes into the next of five empty squares. A wrong pick ends the trial as wrong, five
// right picks make it right. Built on the kit's trial frame (a run that posts nothing: the summary with the
// mean onset and reaction time goes to "EsprimersiEComunicareParametri").
class GestoreEsprimersiEComunicare : public GestoreProve {
  public:
    // Seconds: the pause before a trial and between two categories.
    static constexpr double kPausaProva = 1.0;
    static constexpr double kPausaCategoria = 2.0;
    // Clip names.
    static constexpr std::string_view kClipApparizioneButton = "ApparizioneButton";
    static constexpr std::string_view kClipLoopButton = "LoopButton";
    static constexpr std::string_view kClipClickButton = "ClickButton";
    static constexpr std::string_view kClipApparizioneQuadrato = "ApparizioneQuadrato";
    static constexpr std::string_view kClipClickQuadrato = "ClickQuadrato";
    static constexpr std::string_view kClipPrompt = "AnimazionePrompt";
    static constexpr std::string_view kClipCorretta = "AnimazioneCorrettaCatenaccio";
    static constexpr std::string_view kClipErrata = "AnimazioneErrataCatenaccio";

    // ---- state, under the exercise's own names ----
    int classe = 0;
    int categoria = 0;
    std::vector<int> arrayRange;
    // The kind written and spoken now ("" between categories).
    std::string nomeMostrato;
    // The button of the pick being judged.
    int indiceBottoneScelto = -1;

    // ---- scene parts (the layout names them) ----
    std::array<Object*, 2> bottoni{};
    std::array<AreaTocco*, 2> aree{};
    std::array<Object*, 5> quadratiVuoti{};
    std::array<Object*, 2> etichettePrompt{};
    Object* display = nullptr;
    Object* Catenaccio = nullptr;
    AudioSource* audio = nullptr;

    // The picture of a button or square (its child 0) and the kind it shows.
    static Object* Immagine(Object* o);
    static std::string TipoMostrato(Object* o);
    // Whether a button takes presses now (its press area is on).
    bool BottonePronto(int i) const;
    // Whether the hint labels are out (shown and not hidden by a press).
    bool EtichetteMostrate() const { return etichette_; }

    // A press on button i (its press area's action).
    void Premuto(int i);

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
    Task Verifica(int i);
    Task ProssimaCategoria();
    Task LoadRun(bool corretto);
    void MostraCategoria(bool prossima);
    // Writes the name line (and shows its band only with a name).
    void ScriviNome(const std::string& testo);
    // Both buttons switched off and on and coming into view; the time they take.
    double MostraBottoni();
    void Aree(bool on);
    void MostraEtichette();
    void NascondiEtichette();
    bool SuggerimentoUsato() const;

    bool etichette_ = false;
};

} // namespace nubio
