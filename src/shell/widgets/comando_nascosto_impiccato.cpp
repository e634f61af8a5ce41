/*
 * Runs hangman's exit button from the swipe state, the tick count and the picture's alpha. Each
 * update advances the swipe first, then either fades in and counts ticks, or fades out and finally
 * turns the overlay off. A tap goes to esci, which ends in ResetComandoNascosto.
 */
#include "shell/widgets/comando_nascosto_impiccato.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "shell/widgets/puntatore.h"
#include "shell/widgets/scurisci.h"

namespace nubio {

void ComandoNascostoImpiccato::start() {
    if (Button* b = object()->get<Button>())
        b->on_click.add([this] { esci(); });
}

Scurisci* ComandoNascostoImpiccato::Sfondo() const {
    Object* p = object()->parent();
    return p ? p->get<Scurisci>() : nullptr;
}

void ComandoNascostoImpiccato::Tappabile(bool si) {
    if (Graphic* g = object()->get<Graphic>())
        g->raycast_target = si;
    if (Button* b = object()->get<Button>())
        b->interactable = si;
}

void ComandoNascostoImpiccato::update(double dt) {
    const Input& in = engine().input();
    const Vec2 schermo = in.screen_size();
    if (gesto.Passo(LeggiPuntatore(in), static_cast<int>(schermo.x), static_cast<int>(schermo.y), 6) ==
        EsitoSwipe::Rilasciato)
        i = 0;
    // Looked up every frame and allowed to be null; without a picture the ticks and the overlay
    // still work.
    Graphic* immagine = object()->get<Graphic>();
    Scurisci* sfondo = Sfondo();
    const float passo = static_cast<float>(2 * dt);
    if (gesto.attiva) {
        if (immagine && immagine->color.a < 1)
            immagine->color.a += passo;
        if (i > 4) {
            Tappabile(true);
            if (sfondo)
                sfondo->Attiva(true);
        } else {
            timer -= static_cast<float>(dt);
            // One tick a frame at most: with frames of 0.05 s, five ticks take five frames, 0.25
            // s.
            if (timer <= 0) {
                ++i;
                timer = 0.02f;
            }
        }
        return;
    }
    if (immagine && immagine->color.a > 0) {
        immagine->color.a -= passo;
        // Leaving here keeps the overlay on during the whole fade-out; it goes off on the frame
        // after alpha reaches 0 or less.
        return;
    }
    if (sfondo && sfondo->attiva) {
        sfondo->Attiva(false);
        Tappabile(false);
    }
}

void ComandoNascostoImpiccato::esci() {
    // The button stays tappable while it fades out, and this check drops those taps.
    if (!gesto.attiva)
        return;
    if (gestoreImpiccato)
        gestoreImpiccato();
    // Comes after the callback, so the button ends unarmed and invisible with or without one.
    ResetComandoNascosto();
}

void ComandoNascostoImpiccato::ResetComandoNascosto() {
    Scurisci* sfondo = Sfondo();
    if (sfondo)
        sfondo->Attiva(false);
    Tappabile(false);
    if (Graphic* g = object()->get<Graphic>())
        g->color = {1, 1, 1, 0};
    if (sfondo)
        if (Graphic* g = sfondo->object()->get<Graphic>())
            g->color = {0, 0, 0, 0};
    gesto.Azzera();
    i = 0;
}

} // namespace nubio
