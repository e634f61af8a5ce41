#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of the shop grid: hints, the trial count (1..99) and the building range, the least
// and the most shops shown per trial (within 1..25, each range button enabled exactly when its press keeps
// 1 <= from <= to <= 25). The start button hands over "prompt", "quantità" and "numeroEdifici" ("3|7") and
// opens "Orientamento"; the return restores them and shows "Risultati" once. A screen described by rows on
// the kit's parameter-screen base.
class GestoreOrientamentoParametri : public GestoreSchermataParametri {
  public:
    // The summary the exercise leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, durante ogni prova si eliminano gli elementi distrattori.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito si presenterà un immagine in alto a destra. Il bambino dovrà cercarla all’interno "
        "della griglia ed indicare le giuste coordinate geografiche.";
    // The building range as the screen first shows it.
    static constexpr int kDaIniziale = 4;
    static constexpr int kAIniziale = 8;

    // The screen's rows, hand-over and restore.
    static const DescrizioneSchermata& Schermata();
    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

    // The range's value labels and its four buttons, under the exercise's own names.
    Object* valoreDa = nullptr;
    Object* valoreA = nullptr;
    Object* valoreDaPiù = nullptr;
    Object* valoreDaMeno = nullptr;
    Object* valoreAPiù = nullptr;
    Object* valoreAMeno = nullptr;

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
    void DopoCollegamento() override;
    void DopoRipristino(const ParametriLetti& parametri) override;
    std::vector<ChiaveParametro> Consegna() override;
};

} // namespace nubio
