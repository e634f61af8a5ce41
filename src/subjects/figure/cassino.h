#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/pezzo_trascinabile.h"

namespace nubio {

class AudioSource;
class GestoreRiconosciLeFigure;
class Object;
class SortingGroup;

// A striker of the figures exercise: the kit's draggable piece carrying the name of a figure. Pressed it
// grows (capped at 1.2) and plays its pick-up sound; released on a shown figure (the nearest slot of the
// board, nearer than 0.7) it glides onto it, strikes it out and tells the exercise whether the figure was
// of its kind; released elsewhere it flies home. While a strike is under way, and from a trial's verdict to
// the next board, no striker strikes (the exercise locks them), so a trial is decided once.
class Cassino : public CopyableComponent<Cassino, PezzoTrascinabile> {
  public:
    // Drawing orders of the picture (its label group one above): at home, and while held.
    static constexpr int kOrdineCasa = 2;
    static constexpr int kOrdineTenuto = 3;
    // Largest scale, the scale a press gives (capped the next frame) and the strike's clip.
    static constexpr float kScalaMassima = 1.2f;
    static constexpr float kScalaPresa = 1.5f;
    static constexpr const char* kClipColpo = "Colpo";
    // Seconds: the strike's glide step, its pause, the green display after a wrong kind.
    static constexpr double kPassoPlanata = 0.01;
    static constexpr double kAttesaColpo = 0.5;
    static constexpr double kAttesaVerde = 2.0;

    Cassino();

    // The exercise, the strike sound and the label group (the picture's first child).
    GestoreRiconosciLeFigure* gestore = nullptr;
    AudioSource* cassino = nullptr;
    SortingGroup* etichetta = nullptr;

    // The striker's label (a figure's name in capitals), and whether its strike is under way.
    std::string Etichetta() const;
    bool Colpendo() const { return colpendo_; }

    void remap(const CloneMap& map) override;

  protected:
    void Premuto() override;
    void Rilasciato() override;
    void Aggiorna(double dt) override;

  private:
    Task Animazione(Object* oggetto);
    void SuonoProprio();
    bool colpendo_ = false;
};

} // namespace nubio
