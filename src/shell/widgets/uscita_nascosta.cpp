/*
 * Reveals an exit button once the swipe recogniser arms. Aggiorna feeds the recogniser and turns
 * its result into overlay, button and fade changes; Esci then consumes the armed state, while
 * Disarma drops it together with any swipe in progress. All of them share gesto.attiva, and
 * ToccoConInputSpento reads it too, so a release that Aggiorna has already turned into a disarm no
 * longer counts as a tap.
 */
#include "shell/widgets/uscita_nascosta.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "shell/widgets/puntatore.h"
#include "shell/widgets/scurisci.h"

namespace nubio {

void UscitaNascosta::Tappabile(bool si) {
    if (immagine)
        immagine->raycast_target = si;
    if (pulsante)
        pulsante->interactable = si;
}

void UscitaNascosta::Aggiorna(const Input& input, double dt) {
    // Read before Passo, which clears the flag on release. Without it an ordinary release
    // elsewhere would switch off an overlay that this gesture had not turned on.
    const bool eraArmata = gesto.attiva;
    const Vec2 schermo = input.screen_size();
    const EsitoSwipe esito =
        gesto.Passo(LeggiPuntatore(input), static_cast<int>(schermo.x), static_cast<int>(schermo.y), 6);
    if (esito == EsitoSwipe::Armato) {
        if (ScurisciSfondo)
            ScurisciSfondo->Attiva(true);
        Tappabile(true);
    } else if (esito == EsitoSwipe::Rilasciato && eraArmata) {
        if (ScurisciSfondo)
            ScurisciSfondo->Attiva(false);
        Tappabile(false);
    }
    if (!immagine)
        return;
    // At 2 per second a full fade takes about half a second.
    const float passo = static_cast<float>(2 * dt);
    if (gesto.attiva) {
        if (immagine->color.a < 1)
            immagine->color.a += passo;
    } else if (immagine->color.a > 0) {
        immagine->color.a -= passo;
    }
}

bool UscitaNascosta::Esci() {
    if (!gesto.attiva)
        return false;
    gesto.attiva = false;
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(false);
    Tappabile(false);
    if (immagine)
        immagine->color = {1, 1, 1, 0};
    return true;
}

void UscitaNascosta::Disarma() {
    gesto.Azzera();
    Tappabile(false);
    if (immagine)
        immagine->color = {1, 1, 1, 0};
}

bool UscitaNascosta::ToccoConInputSpento(Engine& engine) {
    const Input& input = engine.input();
    Object* bottone = pulsante ? pulsante->object() : nullptr;
    // The remembered press is dropped as soon as input returns or the gesture disarms, so it can't
    // pair with a later release.
    if (!gesto.attiva || !bottone || !engine.events().input_blocked()) {
        premutoConInputSpento_ = false;
        return false;
    }
    const Vec2 punto = engine.screen_to_canvas(input.pointer_position());
    const bool sopra = bottone->active_in_hierarchy() && bottone->world_rect().contains(punto);
    // Set only on the press frame: sliding onto the button afterwards doesn't count, and sliding
    // off before the release fails the second test.
    if (input.pointer_down())
        premutoConInputSpento_ = sopra;
    if (!input.pointer_up())
        return false;
    const bool tocco = premutoConInputSpento_ && sopra;
    premutoConInputSpento_ = false;
    return tocco;
}

} // namespace nubio
