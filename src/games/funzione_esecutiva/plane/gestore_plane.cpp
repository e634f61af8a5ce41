#include "games/funzione_esecutiva/plane/gestore_plane.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "games/funzione_esecutiva/gestore_funzione_esecutiva.h"
#include "shell/platform/services.h"
#include "shell/widgets/ui.h"

#include <string>

namespace nubio {

namespace {

Animation* Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}

Sprite* ParteColorata(Object* casa) {
    Object* p = casa ? casa->child(0) : nullptr;
    return p ? p->get<Sprite>() : nullptr;
}

} // namespace

ConfigurazioneProve GestorePlane::Configura() {
    ConfigurazioneProve c = GestoreFunzioneEsecutiva::ConfigurazioneGioco("plane");
    c.conOnset = false;
    c.onsetDettagli = OnsetDettagli::ComeTr;
    c.campiRecord = [this] {
        return std::vector<ChiaveParametro>{{"lunghezzaSequenza", std::to_string(Lunghezza())}};
    };
    return c;
}

void GestorePlane::Inizia() {
    rng_ = services().random ? services().random->new_generator() : std::make_unique<RandomGenerator>(1);
    for (int c = 1; c <= plane::kCase; ++c)
        colori[static_cast<std::size_t>(c - 1)] = plane::Colore(c);
    scelta.fill(plane::kVuoto);
    // Every house out of sight until a trial shows its own; the plane waits off screen.
    for (int i = 1; i <= plane::kCase; ++i)
        if (Object* casa = Casa(i))
            casa->set_active(false);
    TapAree(false);
    if (bottoni[0])
        bottoni[0]->set_active(false);
    if (mongolfiera)
        mongolfiera->set_world_position({posizione.x, posizione.y, 0});
    start_sequence(Run(), "Run");
}

void GestorePlane::TapAree(bool on) {
    for (int i = 1; i <= plane::kCase; ++i)
        if (auto* c = Casa(i) ? Casa(i)->get<Collider>() : nullptr)
            c->enabled = on;
}

void GestorePlane::InitPosizioni() {
    const std::vector<Vec2> posti = plane::AssegnaPosizioni(difficolta, *rng_);
    for (std::size_t i = 0; i < posti.size(); ++i)
        if (Object* casa = Casa(static_cast<int>(i) + 1))
            casa->transform().position = {posti[i].x, posti[i].y, 0};
}

Task GestorePlane::Run() {
    const int n = Lunghezza();
    // 1. No trial left: the frame ends the run (overlay, posting, summary, back to the hub).
    if (quantità <= 0) {
        ApriProva();
        co_return;
    }
    // 2 to 4. The houses' places, the banners' colours, the position asked; the balloon waits above.
    InitPosizioni();
    scelta = plane::PescaColori(n, *rng_);
    numeroScelto = plane::PescaNumero(n, *rng_);
    if (auto* t = mongolfiera && mongolfiera->child(0) ? mongolfiera->child(0)->get<WorldText>() : nullptr)
        t->text = std::to_string(numeroScelto);
    posizione = plane::kMongolfieraSu;
    // The draw in the log, so a seeded run (a flow script, a preview) knows which house to tap.
    std::string colori_;
    for (int i = 0; i < n; ++i)
        colori_ += (i ? ", " : "") + std::to_string(scelta[static_cast<std::size_t>(i)]);
    log_info("Plane: trial " + std::to_string(Indice() + 1) + ": banners " + colori_ + ", balloon " +
             std::to_string(numeroScelto) + ": house Casa" + std::to_string(numeroScelto));
    // 5.
    co_await wait_seconds(1.5);
    // 6. The plane flies past n times, each time with the next banner.
    Object* aereo = bottoni[0];
    if (aereo)
        aereo->set_active(true);
    for (int k = 1; k <= n; ++k) {
        if (Object* striscione = aereo ? aereo->child(0) : nullptr) {
            if (auto* s = striscione->get<Sprite>())
                s->color = colori[static_cast<std::size_t>(scelta[static_cast<std::size_t>(k - 1)] - 1)];
            striscione->set_active(true);
        }
        ui::Suona(aereo);
        if (Animation* a = Clip(aereo))
            a->play_forwards(kAereo);
        co_await wait_seconds(5);
    }
    // 7. House i takes banner i's colour.
    for (int i = 1; i <= n; ++i)
        if (Sprite* s = ParteColorata(Casa(i)))
            s->color = colori[static_cast<std::size_t>(scelta[static_cast<std::size_t>(i - 1)] - 1)];
    for (int i = 1; i <= plane::kCase; ++i)
        if (Object* casa = Casa(i); casa && casa->child(0))
            casa->child(0)->set_active(true);
    co_await wait_seconds(0.5);
    // 8. The houses come into view.
    if (!ApriProva())
        co_return;
    if (aereo)
        aereo->set_active(false);
    for (int i = 1; i <= n; ++i) {
        Object* casa = Casa(i);
        if (!casa)
            continue;
        if (Animation* a = Clip(casa)) {
            a->rewind(kApparizioneCasa);
            a->sample(kApparizioneCasa);
            a->play_forwards(kApparizioneCasa);
        }
        casa->set_active(true);
    }
    co_await wait_seconds(1);
    // 9. The balloon comes down with its number.
    posizione = plane::kMongolfieraGiù;
    co_await wait_seconds(0.5);
    // 10. The trial starts.
    TapAree(true);
    MostraSuggerimento();
    AvviaTreazione();
}

void GestorePlane::Aggiorna(double dt) {
    // 1. The balloon glides toward where it is heading.
    if (mongolfiera) {
        const Vec2 p = plane::PassoMongolfiera(mongolfiera->world_position().xy(), posizione, dt);
        mongolfiera->set_world_position({p.x, p.y, 0});
    }
    // 3. One tap on a house ends the trial.
    if (!ProvaAperta())
        return;
    const std::optional<Vec2> p = Physics::world_press(engine());
    if (!p)
        return;
    for (int i = 1; i <= plane::kCase; ++i) {
        Object* casa = Casa(i);
        const auto* c = casa ? casa->get<Collider>() : nullptr;
        if (!c || !c->enabled || !casa->active_in_hierarchy() || !c->contains(*p))
            continue;
        if (Animation* a = Clip(casa))
            a->play_forwards(kClickCasa);
        TapAree(false);
        const Sprite* s = ParteColorata(casa);
        const Color chiesto =
            colori[static_cast<std::size_t>(scelta[static_cast<std::size_t>(numeroScelto - 1)] - 1)];
        start_sequence(LoadRun(s && plane::StessoColore(s->color, chiesto)), "LoadRun");
        return;
    }
}

Task GestorePlane::LoadRun(bool ColoreScelto) {
    const int n = Lunghezza();
    // 1. The balloon rises out of view.
    FermaTreazione();
    posizione = plane::kMongolfieraSu;
    // 2 and 3. Right or wrong; the hint button goes if it is still there.
    ChiudiProva(ColoreScelto);
    // 4.
    if (audio)
        audio->play_one_shot(ColoreScelto ? "Audio/Corretto" : "Audio/Errato");
    co_await wait_seconds(2);
    // 5. The houses go one by one (those the hint took have gone already).
    for (int i = 1; i <= n; ++i) {
        Object* casa = Casa(i);
        if (!casa)
            continue;
        Animation* a = Clip(casa);
        if (a && a->speed(kApparizioneCasa) != -1) {
            a->play_backwards(kApparizioneCasa);
            const double durata = a->length(kApparizioneCasa);
            co_await wait_seconds(durata);
        }
        casa->set_active(false);
    }
    // 6.
    start_sequence(Run(), "Run");
}

void GestorePlane::ApplicaSuggerimento() {
    // Half the houses but the right one go; a house that went takes no tap.
    for (int i : plane::DaNascondere(Lunghezza(), numeroScelto, *rng_)) {
        Object* casa = Casa(i);
        if (!casa)
            continue;
        if (Animation* a = Clip(casa))
            a->play_backwards(kApparizioneCasa);
        if (auto* c = casa->get<Collider>())
            c->enabled = false;
    }
}

} // namespace nubio
