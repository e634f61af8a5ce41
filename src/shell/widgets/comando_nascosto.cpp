#include "shell/widgets/comando_nascosto.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "shell/widgets/puntatore.h"
#include "shell/widgets/scurisci.h"

namespace nubio {

void ComandoNascosto::start() {
    if (Button* b = object()->get<Button>())
        b->on_click.add([this] { Tocco(); });
}

Scurisci* ComandoNascosto::Sfondo() const {
    Object* p = object()->parent();
    return p ? p->get<Scurisci>() : nullptr;
}

void ComandoNascosto::update(double dt) {
    const Input& in = engine().input();
    const Vec2 schermo = in.screen_size();
    if (gesto.Passo(LeggiPuntatore(in), static_cast<int>(schermo.x), static_cast<int>(schermo.y), 7) ==
        EsitoSwipe::Rilasciato)
        i = 0;
    Graphic* immagine = object()->get<Graphic>();
    Scurisci* sfondo = Sfondo();
    const float passo = static_cast<float>(2 * dt);
    if (gesto.attiva) {
        if (immagine && immagine->color.a < 1)
            immagine->color.a += passo;
        if (i > 4) {
            if (sfondo)
                sfondo->Attiva(true);
        } else {
            timer -= static_cast<float>(dt);
            if (timer <= 0) {
                ++i;
                timer = 0.02f;
            }
        }
        return;
    }
    if (immagine && immagine->color.a > 0) {
        immagine->color.a -= passo;
        return;
    }
    if (sfondo && sfondo->attiva)
        sfondo->Attiva(false);
}

void ComandoNascosto::Tocco() {
    if (gesto.attiva)
        engine().load_scene(object()->name());
}

} // namespace nubio
