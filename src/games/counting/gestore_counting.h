#pragma once

#include "shell/esercizio/catena_valori.h"
#include "shell/esercizio/gestore_parametri.h"

#include <optional>
#include <string>

namespace nubio {

class Engine;
class Object;

// The counting screen "Counting", the parameter screen of Balloons and Token: the game, hints, the trial
// count and two ranges of counts (what the child's side starts with, what the model shows), kept as
// 0 <= start from <= start to < model from <= model to <= 20 by their eight buttons. The start hands over
// "numeroStimoliPartenza", "numeroStimoli", "prompt", "quantità", "valueDropDownGiocoScelto" and opens the
// game's scene by its name.
class GestoreCounting : public GestoreParametri {
  public:
    // The summary Balloons and Token leave before they open this scene again.
    static std::optional<std::string> risultati;

    // The screen's own controls.
    Object* dropDownListaGiochi = nullptr;
    // The range buttons: start from, start to, model from, model to.
    Object* valorePartenzaDaPiù = nullptr;
    Object* valorePartenzaDaMeno = nullptr;
    Object* valorePartenzaAPiù = nullptr;
    Object* valorePartenzaAMeno = nullptr;
    Object* valoreDaPiù = nullptr;
    Object* valoreDaMeno = nullptr;
    Object* valoreAPiù = nullptr;
    Object* valoreAMeno = nullptr;

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

    // The range steppers: the selected object's name ("PiùDa", "MenoDa", "PiùA", "MenoA") tells the value
    // and the direction; every button is then enabled exactly when its step keeps the ranges in order.
    void CambiaNumeroStimoliPartenza();
    void CambiaNumeroStimoli();
    // Points the information buttons at the chosen game's texts and sets its preview.
    void CambiaFiltriEdAnteprimaGioco() override;

    // The four range values, in chain order.
    const CatenaValori& Intervalli() const { return intervalli_; }

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    std::vector<ChiaveParametro> ChiaviConsegna() override;
    std::string ScenaGioco() override;
    void Ripristina(const ParametriLetti& parametri) override;
    void CollegaSchermata() override;

  private:
    void CambiaIntervallo(bool partenza);
    void MostraIntervalli();
    // The value text of a range button: the second child of its parent.
    static Object* Valore(Object* bottone);
    CatenaValori intervalli_{0, 20, {0, 0, 1, 1}, {0, 1, 0}};
};

} // namespace nubio
