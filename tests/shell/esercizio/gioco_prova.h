#pragma once

// A small trial game on the kit's frame, for the frame's tests: each trial shows two buttons, "Giusto" and
// "Sbagliato"; the first tap ends it (onset and reaction time stop there), a pause of 0.5 s follows before
// the next trial, and presses outside an open trial are counted as ignored. Its parameter scene is the
// stand-in "ParametriProva".
#include "shell/esercizio/gestore_prove.h"

#include <functional>
#include <optional>
#include <string>

namespace nubio {

class SceneRegistry;

namespace testing {

class GestoreGiocoProva : public GestoreProve {
  public:
    // The test parameter screen's summary.
    static std::optional<std::string> risultati;
    // The game word the next run posts under.
    static std::string parola;
    // Changes the next runs' configuration (a game that does not post, its summary lines).
    static std::function<void(ConfigurazioneProve&)> ritocco;

    int ignorati = 0;
    int suggerimenti = 0;

    // The two answer buttons' action.
    void Rispondi(bool giusto);

  protected:
    ConfigurazioneProve Configura() override;
    void Inizia() override { Run(); }
    void ApplicaSuggerimento() override { ++suggerimenti; }

  private:
    void Run();
    Task Pausa();
};

// Registers "GiocoProva" (the game's scene).
void RegistraGiocoProva(SceneRegistry& registry);

} // namespace testing
} // namespace nubio
