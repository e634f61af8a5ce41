#pragma once

#include "engine/sequence.h"
#include "games/counting/gestore_conteggio.h"
#include "games/counting/token/regole_token.h"

#include <array>
#include <string_view>

namespace nubio {

class Animation;
class AreaTocco;
class Engine;
class Object;

// "Token", the second counting game: tokens appear one by one in the model grid on the right, then the
// child's grid on the left receives fewer; a shutter opens over two buttons and the child presses the
// insert button to add one more token at a time and the green button when both grids hold as many. The
// grids fill like five stacks. Built on the kit's trial frame (game word "token", details
// "stimoliPartenza" and "totStimoli", "numEsercizio" counting from 0, summary with onset).
class GestoreToken : public GestoreConteggio {
  public:
    static constexpr std::string_view kSportello = "MovimentoSportello";
    static constexpr std::string_view kClick = "ClickPulsante";
    // Seconds: before a trial, between two tokens, before the shutter opens, the pause after an outcome.
    static constexpr double kAttesaProva = 1.0;
    static constexpr double kAttesaGettone = 0.1;
    static constexpr double kAttesaSportello = 1.0;
    static constexpr double kPausaEsito = 2.0;

    // The tokens now in the child's grid.
    int pedineAttive = 0;
    // The child's grid being filled (its open cells serve the insertions).
    token::GrigliaPile numeri;

    // The model grid (right) and the child's grid (left): 25 cells each, children 0 to 24.
    Object* grigliaDx = nullptr;
    Object* grigliaSx = nullptr;
    // The two buttons, first the insert button, then the confirm button; each has the clip "ClickPulsante".
    std::array<AreaTocco*, 2> Pulsante{};
    // The shutter's animation: forwards it opens, backwards it closes.
    Animation* sportello = nullptr;

    // Whether the buttons take presses: from the moment the shutter starts opening to the trial's outcome.
    bool PulsantiAttivi() const { return pulsantiAttivi_; }
    // A press on the insert button (0) or the confirm button (1).
    void Premi(int pulsante);

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override { return ConfiguraConteggio("token", 0); }
    void Inizia() override;

  private:
    Task Run();
    Task Verifica(bool esito);
    Task LoadRun();
    void MostraCella(Object* griglia, int cella);
    bool pulsantiAttivi_ = false;
};

} // namespace nubio
