/*
 * Drives a hidden button from a swipe: each frame Aggiorna feeds the pointer to gesto, whose
 * attiva flag then decides whether Dissolvi raises or lowers the picture's alpha and when overlay
 * and button are switched. Taps arrive through Tocco, through a screen that calls Esci, or through
 * ToccoConInputSpento while input is blocked. Disarma and ResetComandoNascosto drop the state at
 * once, without a fade.
 */
#include "shell/widgets/comando_nascosto.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "shell/widgets/puntatore.h"
#include "shell/widgets/scurisci.h"

#include <algorithm>

namespace nubio {

ModoComandoNascosto ModoComandoNascosto::BordoAlto() {
    return {};
}

ModoComandoNascosto ModoComandoNascosto::Impiccato(std::function<void()> reset) {
    ModoComandoNascosto m;
    m.divisore = 6;
    m.tappabileConSfondo = true;
    // Has to be off here: Tocco returns right after loading a scene and would not reach the reset.
    m.apriScena = false;
    m.azione = std::move(reset);
    m.azzeraDopoAzione = true;
    return m;
}

ModoComandoNascosto ModoComandoNascosto::Esercizio() {
    ModoComandoNascosto m;
    m.divisore = 6;
    m.rivelazione = Rivelazione::Subito;
    // The screen must call Aggiorna itself, or the swipe is not followed; update then only keeps
    // the label in step.
    m.aggiornaDaSé = false;
    m.collegaTocco = false;
    m.apriScena = false;
    return m;
}

void ComandoNascosto::start() {
    if (!immagine)
        immagine = object()->get<Graphic>();
    if (!pulsante)
        pulsante = object()->get<Button>();
    // The mode is read once here, so changing collegaTocco after the start neither adds nor
    // removes the tap.
    if (modo.collegaTocco && pulsante)
        pulsante->on_click.add([this] { Tocco(); });
}

Scurisci* ComandoNascosto::Sfondo() const {
    if (ScurisciSfondo)
        return ScurisciSfondo;
    Object* p = object() ? object()->parent() : nullptr;
    return p ? p->get<Scurisci>() : nullptr;
}

Graphic* ComandoNascosto::Immagine() const {
    if (immagine)
        return immagine;
    return object() ? object()->get<Graphic>() : nullptr;
}

void ComandoNascosto::Tappabile(bool si) {
    if (Graphic* g = Immagine())
        g->raycast_target = si;
    // Looks the button up again when the field is still null, so this also works before start has
    // run.
    Button* b = pulsante ? pulsante : (object() ? object()->get<Button>() : nullptr);
    if (b)
        b->interactable = si;
}

void ComandoNascosto::update(double dt) {
    if (modo.aggiornaDaSé)
        Aggiorna(engine().input(), dt);
    // Whoever changed the picture (a screen's own exit steps too), its label follows it.
    SeguiEtichetta();
}

void ComandoNascosto::SeguiEtichetta() {
    Graphic* g = Immagine();
    Object* o = g ? g->object() : nullptr;
    // The fade can overshoot by part of a step: 0.99 plus 0.032 gives the picture 1.022, while the
    // label gets 1.
    if (Object* etichetta = o ? o->find_child("Testo") : nullptr)
        if (Text* t = etichetta->get<Text>())
            t->color.a = std::clamp(g->color.a, 0.0f, 1.0f);
}

void ComandoNascosto::Aggiorna(const Input& input, double dt) {
    // Read before Passo, which can change attiva. Subito needs the old value to tell a release
    // that ends an armed state from the release of an ordinary touch.
    const bool eraArmato = gesto.attiva;
    const Vec2 schermo = input.screen_size();
    const EsitoSwipe esito = gesto.Passo(LeggiPuntatore(input), static_cast<int>(schermo.x),
                                         static_cast<int>(schermo.y), modo.divisore);
    Scurisci* sfondo = Sfondo();
    if (modo.rivelazione == ModoComandoNascosto::Rivelazione::Subito) {
        if (esito == EsitoSwipe::Armato) {
            if (sfondo)
                sfondo->Attiva(true);
            Tappabile(true);
        } else if (esito == EsitoSwipe::Rilasciato && eraArmato) {
            if (sfondo)
                sfondo->Attiva(false);
            Tappabile(false);
        }
        Dissolvi(dt);
        return;
    }
    // The next arming has to count its five ticks from the beginning.
    if (esito == EsitoSwipe::Rilasciato)
        i = 0;
    Graphic* g = Immagine();
    if (gesto.attiva) {
        Dissolvi(dt);
        if (i > 4) {
            if (modo.tappabileConSfondo)
                Tappabile(true);
            if (sfondo)
                sfondo->Attiva(true);
        } else {
            timer -= static_cast<float>(dt);
            // At most one tick is counted per frame and the excess time is dropped. From a full
            // timer with frames of 0.016 s a tick takes two frames, so five ticks take about 0.16
            // s rather than 0.1 s.
            if (timer <= 0) {
                ++i;
                timer = 0.02f;
            }
        }
        return;
    }
    // Disarmed: the button fades out first; only once it is transparent does the overlay go off.
    if (g && g->color.a > 0) {
        Dissolvi(dt);
        return;
    }
    // Testing attiva makes the switch-off happen once, not on every idle frame. Until then the
    // button can still receive taps during the fade-out, and Tocco ignores them because the
    // gesture is no longer armed.
    if (sfondo && sfondo->attiva) {
        sfondo->Attiva(false);
        if (modo.tappabileConSfondo)
            Tappabile(false);
    }
}

void ComandoNascosto::Dissolvi(double dt) {
    Graphic* g = Immagine();
    if (!g)
        return;
    // A full fade takes about half a second at any frame rate; at 0.016 s a frame the step is
    // 0.032.
    const float passo = static_cast<float>(2 * dt);
    if (gesto.attiva) {
        if (g->color.a < 1)
            g->color.a += passo;
    } else if (g->color.a > 0) {
        g->color.a -= passo;
    }
    SeguiEtichetta();
}

void ComandoNascosto::Tocco() {
    if (!gesto.attiva)
        return;
    if (modo.azione)
        modo.azione();
    if (modo.apriScena) {
        engine().load_scene(object()->name());
        return;
    }
    if (modo.azzeraDopoAzione)
        ResetComandoNascosto();
}

bool ComandoNascosto::Esci() {
    if (!gesto.attiva)
        return false;
    // Clears only the armed flag, whereas Disarma and ResetComandoNascosto call Azzera on the
    // whole gesture.
    gesto.attiva = false;
    i = 0;
    if (Scurisci* sfondo = Sfondo())
        sfondo->Attiva(false);
    Tappabile(false);
    if (Graphic* g = Immagine())
        g->color = {1, 1, 1, 0};
    SeguiEtichetta();
    return true;
}

void ComandoNascosto::Disarma() {
    gesto.Azzera();
    i = 0;
    Tappabile(false);
    if (Graphic* g = Immagine())
        g->color = {1, 1, 1, 0};
    SeguiEtichetta();
}

void ComandoNascosto::ResetComandoNascosto() {
    Scurisci* sfondo = Sfondo();
    if (sfondo)
        sfondo->Attiva(false);
    Tappabile(false);
    if (Graphic* g = Immagine())
        g->color = {1, 1, 1, 0};
    if (sfondo)
        if (Graphic* g = sfondo->object()->get<Graphic>())
            g->color = {0, 0, 0, 0};
    gesto.Azzera();
    i = 0;
    SeguiEtichetta();
}

bool ComandoNascosto::ToccoConInputSpento(Engine& engine) {
    const Input& input = engine.input();
    Object* bottone = pulsante ? pulsante->object() : nullptr;
    if (!gesto.attiva || !bottone || !engine.events().input_blocked()) {
        // Forgets a press when input comes back or the button is disarmed before the release, so
        // it cannot count as a tap later.
        premutoConInputSpento_ = false;
        return false;
    }
    // The pointer is in screen coordinates and has to be converted before it is compared with the
    // button's rectangle.
    const Vec2 punto = engine.screen_to_canvas(input.pointer_position());
    const bool sopra = bottone->active_in_hierarchy() && bottone->world_rect().contains(punto);
    if (input.pointer_down())
        premutoConInputSpento_ = sopra;
    if (!input.pointer_up())
        return false;
    const bool tocco = premutoConInputSpento_ && sopra;
    // Cleared on each release, so one press gives at most one tap.
    premutoConInputSpento_ = false;
    return tocco;
}

} // namespace nubio
