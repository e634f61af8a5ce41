#pragma once

#include "shell/esercizio/catena_valori.h"
#include "shell/esercizio/gestore_parametri.h"

#include <optional>
#include <string>

namespace nubio {

class Engine;
class Object;
class StepperTenuto;

// The preverbal screen "Preverbale": the game list (Cards, Battery), Cards' level, Battery's difference,
// range of elements and element size, the hints, the trial count and the time window with its tap and
// press-and-hold stepper, each game's information texts and preview; the start writes the chosen game's
// hand-over and opens its scene, and the return restores the controls and shows "Risultati" once.
class GestorePreverbale : public GestoreParametri {
  public:
    // The summary Cards and Battery leave before they open this scene again.
    static std::optional<std::string> risultati;

    // The screen's own controls (found by these names).
    Object* dropDownListaGiochi = nullptr;
    Object* dropDownDifficoltà = nullptr;
    Object* dropDownDifferenza = nullptr;
    Object* dropDownDimensioneStimoli = nullptr;
    // The time window's row (its second child is the time field) and its two buttons, named "Più" and
    // "Meno".
    Object* campoTempo = nullptr;
    Object* tempoPiù = nullptr;
    Object* tempoMeno = nullptr;
    // The range's buttons, named "PiùDa", "MenoDa", "PiùA" and "MenoA"; each end's label is the second
    // child of its buttons' parent.
    Object* valoreDaPiù = nullptr;
    Object* valoreDaMeno = nullptr;
    Object* valoreAPiù = nullptr;
    Object* valoreAMeno = nullptr;
    Object* infoTempo = nullptr;
    Object* infoDifferenza = nullptr;
    Object* infoDifficoltà = nullptr;
    Object* infoDimensione = nullptr;
    // The tap and press-and-hold of the time buttons (`toccoTempo`, `raggiunto`, `timertocco`).
    StepperTenuto* tenutaTempo = nullptr;

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

    // The game change: rows, information handlers and preview of the chosen game.
    void CambiaFiltriEdAnteprimaGioco() override;
    // The time stepper: a step of `passo` ms from the selected "Più" or "Meno", or the clamp of a typed value
    // with 0 (`AggiornaTempoDaInputField`). Gives true when a step reached a bound (the hold ends).
    bool CambiaTempo(int passo);
    // The range steppers: one step of the end the selected "PiùDa", "MenoDa", "PiùA" or "MenoA" names.
    void CambiaNumeroStimoli();

    // The time field, the two range labels, and the row objects that show or hide with the game.
    Object* CampoTempo() const;
    Object* EtichettaDa() const;
    Object* EtichettaA() const;
    Object* RigaIntervallo() const;

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    std::vector<ChiaveParametro> ChiaviConsegna() override;
    std::string ScenaGioco() override;
    void Ripristina(const ParametriLetti& parametri) override;
    void CollegaSchermata() override;

  private:
    // Writes the range labels and sets the four buttons from the chain.
    void MostraIntervallo();
    CatenaValori intervallo_{6, 10, {6, 10}};
};

} // namespace nubio
