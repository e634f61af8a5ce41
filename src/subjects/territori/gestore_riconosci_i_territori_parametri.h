#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of the territories exercise: hints, the class (which decides the kind of territory:
// the Italian regions, the European nations or the continents) and which territories are asked, all of them
// ("Tutte") or those marked in the territory popup. No trial counter: each chosen territory is asked once.
// The start hands over "prompt", "territori" and "classe" and opens "RiconosciITerritori"; the return
// restores them (the marks too) and shows "Risultati" once. A screen described by rows on the kit's base.
class GestoreRiconosciITerritoriParametri : public GestoreSchermataParametri {
  public:
    // The summary the exercise leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, verranno resi non selezionabili alcuni distrattori.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito verrà richiesto di collocare il pin in una specifica area geografica rispettando "
        "la "
        "richiesta fornita.";

    // The screen's rows, hand-over and restore.
    static const DescrizioneSchermata& Schermata();
    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

    // ---- scene parts, under the exercise's own names ----
    Object* buttonTerritori = nullptr;
    Object* dropDownClasse = nullptr;
    Object* titoloCampoTerritori = nullptr;

    // The class change: the label back to "Tutte", the class's title on the field.
    void CambiaClasse();


  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
    void DopoCollegamento() override;
    void DopoCambio(std::string_view nome) override;
};

} // namespace nubio
