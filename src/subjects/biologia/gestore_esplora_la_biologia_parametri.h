#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of the biology exploration (placing the right word on a picture): hints, the class,
// a topic of that class (refilled, back to the first, when the class changes) and the item count (3..99).
// The start button hands over "prompt", "classe", "quantità" and "argomento" and opens "EsploraLaBiologia";
// the return restores them and shows "Risultati" once. No menu opens this screen and the exercise's scene is
// not part of the app: the start then logs one line and the screen stays as it was (no hand-over is left).
// It shows no preview video.
class GestoreEsploraLaBiologiaParametri : public GestoreSchermataParametri {
  public:
    static inline std::optional<std::string> risultati;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, verranno resi non selezionabili alcuni distrattori.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito verrà richiesto di collocare la parola corretta al posto giusto nell'immagine";

    static const DescrizioneSchermata& Schermata();
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
};

} // namespace nubio
