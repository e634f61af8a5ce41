#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of the animal classification: hints, the classification and the number of animals
// (1..99). The start button hands over "prompt", "quantità" and "classificazione" and opens
// "ClassificaGliAnimali"; the return restores them and shows "Risultati" once. A screen described by rows on
// the kit's parameter-screen base; back to "DisciplineScolastiche".
class GestoreClassificaGliAnimaliParametri : public GestoreSchermataParametri {
  public:
    static inline std::optional<std::string> risultati;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, verrà presentata un’icona che suggerisce la categoria di appartenenza "
        "dell’animale.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito si presenteranno diversi animali. Il bambino dovrà indicare qual è la categoria "
        "corretta a cui appartiene l'animale presentato.";

    static const DescrizioneSchermata& Schermata();
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
};

} // namespace nubio
