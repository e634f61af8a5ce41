#include "shell/widgets/uscita_nascosta.h"

#include "engine/input.h"
#include "engine/ui/button.h"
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

} // namespace nubio
