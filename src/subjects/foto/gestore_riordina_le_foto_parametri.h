#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of the photo ordering: hints, the number of photos (2, 3 or 4) and the trials
// (1..99). The start hands over "prompt", "quantità" and "numeroDiFoto" (the option index) and opens
// "RiordinaLeFoto"; the return restores them and shows "Risultati" once. Rows on the kit's base.
class GestoreRiordinaLeFotoParametri : public GestoreSchermataParametri {
  public:
    static inline std::optional<std::string> risultati;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, durante ogni prova la successiva immagine da trascinare vibrerà.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito si presenteranno due immagini diverse. Il bambino dovrà trascinarle all’interno "
        "dei "
        "quadri rispettando l’ordine temporale.";

    static const DescrizioneSchermata& Schermata();
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
};

} // namespace nubio
