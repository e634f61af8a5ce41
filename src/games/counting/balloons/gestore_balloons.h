#pragma once

#include "engine/math.h"
#include "engine/sequence.h"
#include "games/counting/gestore_conteggio.h"

#include <string_view>
#include <vector>

namespace nubio {

class AreaTocco;
class Engine;
class Object;

// "Balloons", the first counting game: the model on the right inflates a number of balloons one by one
// while the child's side on the left already holds fewer; the child presses the pump to inflate one more
// balloon at a time and the green button when both sides hold as many. Built on the kit's trial frame
// (game word "baloons", the back end's spelling; details "stimoliPartenza" and "totStimoli"; summary
// with onset).
class GestoreBalloons : public GestoreConteggio {
  public:
    static constexpr std::string_view kPalloncino = "Palloncino";
    static constexpr std::string_view kGonfiaggio = "Gonfiaggio";
    static constexpr std::string_view kApparizioneConferma = "ApparizionePulsanteConferma";
    static constexpr std::string_view kPompa = "Pompa";
    // Seconds: the pause with the sides cleared, then before the start balloons; each model balloon; the
    // pump's balloon before it flies; the wait before the run ends.
    static constexpr double kPausaVuota = 1.0;
    static constexpr double kPausaPartenza = 0.3;
    static constexpr double kAttesaModello = 0.5;
    static constexpr double kAttesaPompa = 0.4;
    static constexpr double kAttesaFine = 2.0;
    // A flight covers min(1, frame time × 10) of what is left each frame and lands within 0.01.
    static constexpr float kVelocitàVolo = 10;
    static constexpr float kArrivo = 0.01f;

    // The model's 25 slots and the child's 25 slots (children 0 to 24).
    Object* palloncini = nullptr;
    Object* pallonciniDaGonfiare = nullptr;
    // The child's free slots as slot numbers 1 to 25 (slot n is child n - 1).
    std::vector<int> indicePalloncinoDaGonfiare;
    // The pump's tap area (its parent's second child is the pump's balloon), the confirm button's tap area
    // and the arrow over the pump.
    AreaTocco* airpump = nullptr;
    AreaTocco* conferma = nullptr;
    Object* freccia = nullptr;
    // The balloon in flight, its target and whether a flight is under way.
    Object* palloncinoDaSpostare = nullptr;
    Vec2 posizionePalloncinoDaSpostare;
    bool sposta = false;

    // The child's count: 25 minus the free slots.
    int Conteggio() const;
    // Whether the confirm button has come in and takes presses (the trial's timers run).
    bool ConfermaPronta() const { return confermaPronta_; }
    // Presses on the pump and on the confirm button (bound to their tap areas).
    void PremiPompa();
    void PremiConferma();

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override { return ConfiguraConteggio("baloons", 1); }
    void Inizia() override;
    void Aggiorna(double dt) override;

  private:
    Object* PalloncinoPompa() const;
    Task Run();
    Task gonfiaPalloncino();
    void Esito(bool giusta);
    // The child's slots' places (local to their side), where a flying balloon lands.
    std::vector<Vec2> caseSlot_;
    bool confermaPronta_ = false;
};

} // namespace nubio
