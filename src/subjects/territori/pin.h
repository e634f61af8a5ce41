#pragma once

#include "shell/esercizio/pezzo_trascinabile.h"

#include <string>

namespace nubio {

class GestoreRiconosciITerritori;
class Indicatore;
class Object;

// The draggable pin of the territories exercise: the kit's draggable piece held 100 pixels above the finger
// (no higher than y = 4), pulsing between 1.1 and 1.2 times its size while dragged, its tip detecting the
// territories. Released over a territory it stays there and hands the territory to the exercise; released
// anywhere else it turns half transparent and flies home in a straight line at 50 units a second with its
// return trail and the "Speed" sound. It takes presses again once home.
class Pin : public CopyableComponent<Pin, PezzoTrascinabile> {
  public:
    static constexpr const char* kAudioRaccolta =
        "Audio/DisciplineScolastiche/Geografia/Riconosci i territori/Raccolta";
    static constexpr const char* kAudioSpeed =
        "Audio/DisciplineScolastiche/Geografia/Riconosci i territori/Speed";

    Pin();

    // ---- under the exercise's own names ----
    // The exercise (it plays the pin's sounds), the prompt cloud, the territory recorded at the release.
    GestoreRiconosciITerritori* gestore = nullptr;
    Object* nuvoletta = nullptr;
    std::string territorio;
    // The tip, the success effect, the wrong mark (the held mark is the kit's `freccia`).
    Indicatore* punta = nullptr;
    Object* successo = nullptr;
    Object* sbagliato = nullptr;

    // Sends the pin home (the exercise's reset step and a drop elsewhere).
    void MandaACasa();
    // Shows or hides the pin's picture.
    void MostraImmagine(bool on);

    void remap(const CloneMap& map) override;

  protected:
    void Premuto() override;
    void Trascinato() override;
    void Rilasciato() override;
    void Arrivato() override;
};

} // namespace nubio
