#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of lines and colours: hints, the trial count (1..99), the class "I".."V" and the
// category ("Tutte" or one pair; the colour pair only for class II, the list rebuilt and back on "Tutte" at
// every change of class). The start button hands over "prompt", "quantità", "classe" and "categoria" and
// opens "EsprimersiEComunicare"; the return restores them and shows "Risultati" once. A screen described by
// rows on the kit's parameter-screen base.
class GestoreEsprimersiEComunicareParametri : public GestoreSchermataParametri {
  public:
    // The summary the exercise leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, durante ogni prova si presenterà il nome delle linee.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito si presenteranno due diverse tipologie di linee. Il bambino dovrà indicare qual è "
        "la linea corretta rispetto alla richiesta presentata nella stringa superiore.";

    // The screen's rows, hand-over and restore.
    static const DescrizioneSchermata& Schermata();
    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
};

} // namespace nubio
