#pragma once

#include "games/counting/regole_counting.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/platform/random.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AudioSource;

// What the two counting games share on top of the kit's trial frame: the two ranges read from the
// hand-over, each trial's start count s and model count m drawn from them and kept for the details
// ("stimoliPartenza", "totStimoli"), the hint that speaks m, the outcome sounds, and the way back to
// "Counting" with the summary.
class GestoreConteggio : public GestoreProve {
  public:
    // The hand-over's ranges.
    counting::Intervallo numeroStimoliPartenza;
    counting::Intervallo numeroStimoli;
    // Per trial: the start count and the model count.
    std::vector<int> numeroStimoliPartenzaBody;
    std::vector<int> numeroStimoliTotBody;
    // The trial's start count s and model count m.
    int numeroRandomPartenza = 0;
    int numeroRandom = 0;
    // The controller's own sound (right and wrong).
    AudioSource* audio = nullptr;

  protected:
    // The frame's configuration for a counting game with this game word and first "numEsercizio".
    ConfigurazioneProve ConfiguraConteggio(std::string parolaGioco, int primoNumEsercizio);
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    // The hint: the model count, spoken.
    void ApplicaSuggerimento() override;
    // Draws the trial's s (or m) uniformly from its range and keeps it at the trial's index.
    int EstraiPartenza();
    int EstraiModello();
    // "Audio/Corretto" or "Audio/Errato".
    void SuonaEsito(bool giusta);
    // The game's random draws (the injected random service's generator).
    RandomGenerator& Casuale();

  private:
    // A count drawn from a range, kept at the trial's index and logged.
    int Estrai(const counting::Intervallo& intervallo, std::vector<int>& perProva, std::string_view cosa);
    std::unique_ptr<RandomGenerator> rng_;
};

} // namespace nubio
