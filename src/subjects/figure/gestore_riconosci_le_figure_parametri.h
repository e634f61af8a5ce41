#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of the figures exercise: hints, the class (plane, solid or all figures), one to
// three figures picked in the kit's multi-select popup, the level (boards of 9, 16, 25 figures) and the
// trial count (1..99). The start button hands over "prompt", "figure", "classe", "item" and "quantità" and
// opens "RiconosciLeFigure"; the return restores them with the marks and shows "Risultati" once. A class
// change selects the new panel's first three figures, so the field always names figures of its class.
class GestoreRiconosciLeFigureParametri : public GestoreSchermataParametri {
  public:
    // The summary the exercise leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    // The hint text holds a no-break space between "colore" and "specifico".
    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento durante ogni prova, le figure della stessa tipologia si coloreranno di "
        "un colore\u00a0specifico.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito verrà richiesto di colpire il bersaglio corretto rispettando la richiesta della "
        "stringa in basso.";
    // The figure field as the screen opens.
    static constexpr std::string_view kFigureIniziali = "Cerchio, Esagono, Pentagono";

    // The screen's rows, hand-over and restore.
    static const DescrizioneSchermata& Schermata();
    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
    void DopoCollegamento() override;
    void DopoCambio(std::string_view nome) override;

  private:
    // The shown panel's first three figures selected, the others not, and the field's label from them.
    void PrimeTre();
};

} // namespace nubio
