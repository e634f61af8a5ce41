#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"
#include "subjects/numeri/regole_numeri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of the number balance: hints, the class (which bounds the largest number: 20, 100,
// 1000, 100000, 1000000), the trial count (1..99) and the range of the numbers, a minimum and a maximum
// counter that hold each other in check. The start button hands over "prompt", "quantità", "minimoRange"
// and "massimoRange" and opens "Numeri"; the return restores them under the class chosen before the run
// (kept here, not handed over) and shows "Risultati" once. A screen described by rows on the kit's base.
class GestoreNumeriParametri : public GestoreSchermataParametri {
  public:
    // The summary the exercise leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;
    // The class option of the last start, restored with the run's values (the range it bounds would
    // otherwise be brought back within 20).
    static inline int classeScelta = 0;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, durante ogni prova la bilancia penderà verso il numero più grande.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito il bambino dovrà trascinare il simbolo matematico corretto nell’apposito "
        "cerchietto presente sulla bilancia.";

    // The screen's rows, hand-over and restore.
    static const DescrizioneSchermata& Schermata();
    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

    // ---- the range counters, under the exercise's own names ----
    int numeroMassimo = 20;
    Object* valoreNumeroMinimo = nullptr;
    Object* numeroMinimoPiù = nullptr;
    Object* numeroMinimoMeno = nullptr;
    Object* valoreNumeroMassimo = nullptr;
    Object* numeroMassimoPiù = nullptr;
    Object* numeroMassimoMeno = nullptr;

    // The two counters as they stand.
    numeri::StatoIntervallo Intervallo() const;

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
    void DopoCollegamento() override;
    void DopoCambio(std::string_view nome) override;
    bool PassoProprio(const RigaSchermata& riga, contatore::Sorgente sorgente) override;
    void DopoRipristino(const ParametriLetti& parametri) override;
    std::vector<ChiaveParametro> Consegna() override;

  private:
    void Mostra(const numeri::StatoIntervallo& s);
};

} // namespace nubio
