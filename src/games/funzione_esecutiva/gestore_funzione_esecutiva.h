#pragma once

#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/gestore_prove.h"

#include <optional>
#include <string>

namespace nubio {

class Engine;
class Object;

// The executive-function hub "FunzioneEsecutiva": the working-memory games Ninja and Plane or the attention
// games Snowman and Sweets, as the instrumental-skills menu's last tab says, with each game's levels,
// caption, information texts and preview; the start opens the chosen game's scene by name.
class GestoreFunzioneEsecutiva : public GestoreParametri {
  public:
    // The summary Ninja, Plane, Snowman and Sweets leave before they open this scene again.
    static std::optional<std::string> risultati;
    // What the trial frame of each of those games starts from: its game word, this scene to go back to and
    // `risultati` for its summary.
    static ConfigurazioneProve ConfigurazioneGioco(std::string parolaGioco);

    // The screen's own controls.
    Object* titoloFunzioneEsecutiva = nullptr;
    Object* dropDownListaGiochi = nullptr;
    Object* dropdownLunghezzaDellaSequenza = nullptr;
    Object* didascaliaLunghezzaDellaSequenza = nullptr;
    Object* infoLunghezzaDellaSequenzaButton = nullptr;

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

    // Refills the levels, the caption, the three information handlers and the preview for the chosen game.
    void CambiaFiltriEdAnteprimaGioco() override;

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    std::vector<ChiaveParametro> ChiaviConsegna() override;
    std::string ScenaGioco() override;
    void Ripristina(const ParametriLetti& parametri) override;
    void CollegaSchermata() override;
};

} // namespace nubio
