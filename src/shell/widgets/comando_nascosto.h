#pragma once

#include "engine/component.h"
#include "shell/widgets/riconoscitore_swipe.h"

#include <functional>

namespace nubio {

class Button;
class Engine;
class Graphic;
class Input;
class Scurisci;

// How a screen's hidden button behaves. The three kinds the screens use are the presets below; the swipe,
// the fade (2 alpha a second, in up to 1 and out down to 0) and the label that follows the picture are the
// same for all.
struct ModoComandoNascosto {
    // What arming does.
    enum class Rivelazione {
        // Nothing at once: after five ticks of 0.02 s the overlay comes on (every frame while armed); once
        // disarmed and transparent, the overlay goes off.
        DopoTick,
        // At once the overlay on and the button tappable; a release that disarms undoes both at once.
        Subito,
    };
    // The zone width is W / divisore (7 along the top edge, 6 for the exits).
    int divisore = 7;
    Rivelazione rivelazione = Rivelazione::DopoTick;
    // With DopoTick: the button becomes tappable with the overlay, and untappable when the overlay goes off
    // (otherwise the overlay's own switch makes its first child tappable).
    bool tappabileConSfondo = false;
    // Whether the component runs its steps every frame itself; false when the screen calls Aggiorna only
    // while its run is shown.
    bool aggiornaDaSé = true;
    // Whether a tap on the button is wired when the component starts (off where the screen binds its own
    // `esci`).
    bool collegaTocco = true;
    // A tap while armed runs the action (if any), then, with apriScena, opens at once the scene named like
    // the button object (the top-edge button).
    std::function<void()> azione;
    bool apriScena = true;
    // After the action, back to the unarmed, invisible state (ResetComandoNascosto).
    bool azzeraDopoAzione = false;

    // The hidden top-edge button: a seventh of the width, ticks, the scene named like the button.
    static ModoComandoNascosto BordoAlto();
    // Hangman's exit: a sixth, ticks, tappable with the overlay; `reset` then the component's own reset.
    static ModoComandoNascosto Impiccato(std::function<void()> reset);
    // The exit of an exercise that watches the gesture only while its run is shown and binds its own `esci`
    // (which calls Esci first): a sixth, revealed at once.
    static ModoComandoNascosto Esercizio();
};

// The adult's hidden button, one component for every screen meant for a child: a swipe along the top edge
// (from the left zone of the top band to its right zone, never leftwards) arms it; armed it fades in and,
// as its mode says, dims the screen and becomes tappable; a release outside the arming zone disarms it. Put
// it on a button with a picture; its overlay is its parent's Scurisci unless `ScurisciSfondo` is set, and
// the label in its child "Testo", if any, follows the picture's alpha every frame (between 0 and 1).
class ComandoNascosto : public CopyableComponent<ComandoNascosto> {
  public:
    ComandoNascosto() : modo(ModoComandoNascosto::BordoAlto()) {}
    explicit ComandoNascosto(ModoComandoNascosto m) : modo(std::move(m)) {}

    ModoComandoNascosto modo;
    // The swipe state (swipe, attiva = armed, vecchiaposizione).
    RiconoscitoreSwipe gesto;
    // Ticks of 0.02 s counted since arming.
    int i = 0;
    // Time left in the current tick; not reset when the button is disarmed.
    float timer = 0.02f;
    // The overlay it switches (null: the parent's), and its picture and button (null: its object's own).
    Scurisci* ScurisciSfondo = nullptr;
    Graphic* immagine = nullptr;
    Button* pulsante = nullptr;

    // Finds the pieces left null and wires the tap (as the mode says).
    void start() override;
    void update(double dt) override;
    // The gesture steps and the fade of one frame (the zones come from the input's screen size).
    void Aggiorna(const Input& input, double dt);
    // The tap: while armed, the mode's action (or the scene named like the button); else nothing.
    void Tocco();
    // Hangman's name for the same tap.
    void esci() { Tocco(); }
    // The shared part of an exercise's `esci`: false (nothing done) while not armed; otherwise disarms,
    // switches the overlay off, makes the button untappable and white with alpha 0 at once, and gives true
    // so the exercise goes on with its own exit steps.
    bool Esci();
    // The end of a run: not armed and no swipe followed, the button untappable and white with alpha 0 at
    // once, whether it was armed or not; the overlay is left to the run, which dims or clears it itself.
    void Disarma();
    // Back to the unarmed, invisible state: overlay off, button untappable and white with alpha 0, overlay
    // picture black with alpha 0, the swipe forgotten and the ticks at 0.
    void ResetComandoNascosto();
    // While the screen has switched its input off (a sentence laid out or marked), the event system delivers
    // no tap, but the armed button must still let the adult out: true on the release of a press that began
    // and ended on the armed button while input was off. Call it once per frame while the run is shown.
    bool ToccoConInputSpento(Engine& engine);

  private:
    Scurisci* Sfondo() const;
    Graphic* Immagine() const;
    void Tappabile(bool si);
    void Dissolvi(double dt);
    void SeguiEtichetta();
    bool premutoConInputSpento_ = false;
};

} // namespace nubio
