#include "games/funzione_esecutiva/ninja/gestore_ninja.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/gestore_funzione_esecutiva.h"
#include "games/funzione_esecutiva/ninja/ninja.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/platform/services.h"

#include <string>

namespace nubio {

namespace {

Animation* Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}

} // namespace

ConfigurazioneProve GestoreNinja::Configura() {
    ConfigurazioneProve c = GestoreFunzioneEsecutiva::ConfigurazioneGioco("ninja");
    c.campiRecord = [this] {
        return std::vector<ChiaveParametro>{{"lunghezzaSequenza", std::to_string(Lunghezza())}};
    };
    return c;
}

Ninja* GestoreNinja::Personaggio() const {
    return ninja ? ninja->get<Ninja>() : nullptr;
}

void GestoreNinja::Inizia() {
    rng_ = services().random ? services().random->new_generator() : std::make_unique<RandomGenerator>(1);
    // Until the first trial's set-up the path rocks are out of sight and take no taps.
    if (Animation* a = Clip(animazioneRocce)) {
        a->rewind(kComparsaRocce);
        a->sample(kComparsaRocce);
    }
    TapAree(false);
    start_sequence(Run(), "Run");
}

void GestoreNinja::TapAree(bool on, const Object* tranne) {
    for (int i = 0; i < ninja::kRocce; ++i) {
        Object* r = rocce[static_cast<std::size_t>(i)];
        if (!r)
            continue;
        if (auto* c = r->get<Collider>())
            c->enabled = on && !(tranne && r->name() == tranne->name());
    }
}

void GestoreNinja::Gira(bool sinistra) {
    if (ninja)
        ninja->transform().rotation = {0, ninja::RotazioneVerso(sinistra), 0};
}

void GestoreNinja::Scia(bool on) {
    Object* s = ninja ? ninja->child(0) : nullptr;
    if (auto* t = s ? s->get<Trail>() : nullptr)
        t->enabled = on;
}

void GestoreNinja::Salta(Object* roccia) {
    if (Ninja* f = Personaggio())
        f->SetDestination(roccia);
}

Task GestoreNinja::Run() {
    // 1. No trial left: the frame ends the run (overlay, posting, summary, back to the hub).
    if (quantità <= 0) {
        ApriProva();
        co_return;
    }
    // 2.
    co_await wait_seconds(1);
    // 3. The path rocks are there again (still out of sight), the ninja goes to the start rock.
    for (int i = 0; i < ninja::kRocce; ++i)
        if (Object* r = rocce[static_cast<std::size_t>(i)])
            r->set_active(true);
    simulazioneAttiva = true;
    Salta(rocce[kPartenza]);
    if (ramen)
        ramen->set_active(true);
    // 4. Five rocks of each picture, at random places.
    estrazioni::Mescola(dimensione, *rng_);
    for (int i = 0; i < ninja::kRocce; ++i)
        if (auto* s = rocce[static_cast<std::size_t>(i)] ? rocce[static_cast<std::size_t>(i)]->get<Sprite>()
                                                         : nullptr)
            s->sprite = Ninja::Percorso("Risorsa " + std::to_string(dimensione[static_cast<std::size_t>(i)]));
    // 5. The path.
    estrazioni::Mescola(ordine, *rng_);
    // 6. Each rock mirrored or not, with even odds.
    for (int i = 0; i < ninja::kRocce; ++i)
        if (Object* r = rocce[static_cast<std::size_t>(i)])
            r->transform().rotation = {0, ninja::RotazioneVerso(rng_->uniform_int(0, 1) == 1), 0};
    // 7. The path rocks come into view.
    if (Animation* a = Clip(animazioneRocce))
        a->play_forwards(kComparsaRocce, 0.8f);
    // The drawn path in the log, so a seeded run (a flow script, a preview) knows which rocks to tap.
    std::string percorso;
    for (int i = 0; i < Lunghezza(); ++i)
        percorso +=
            (i ? ", " : "") + rocce[static_cast<std::size_t>(ordine[static_cast<std::size_t>(i)])]->name();
    log_info("Ninja: trial " + std::to_string(Indice() + 1) + ": path " + percorso);
    // 8.
    co_await wait_seconds(2);
    start_sequence(Simulazione(), "Simulazione");
}

Task GestoreNinja::Simulazione() {
    const int n = Lunghezza();
    // 1.
    co_await wait_seconds(1);
    simulazioneAttiva = true;
    // 2. The path, one jump every 2 s.
    for (int i = 0; i < n; ++i) {
        Object* r = rocce[static_cast<std::size_t>(ordine[static_cast<std::size_t>(i)])];
        Gira(ninja::GuardaSinistra(r->world_position().x, ninja->world_position().x, false));
        Salta(r);
        co_await wait_seconds(2);
    }
    // 3. The start rock goes away; the ninja reaches the ramen.
    if (Animation* a = Clip(rocce[kPartenza]))
        a->play_forwards(kRocciaPartenza);
    Gira(false);
    Salta(rocce[kTraguardo]);
    co_await wait_seconds(2);
    // 4. The trial starts: the child brings the ninja back.
    if (rocce[kPartenza])
        rocce[kPartenza]->set_active(false);
    Gira(true);
    if (Ninja* f = Personaggio())
        f->Immagine(Ninja::kInPiedi);
    verifica = true;
    simulazioneAttiva = false;
    sequenza = n - 1;
    TapAree(true);
    if (!ApriProva())
        co_return;
    AvviaOnset();
    AvviaTreazione();
    MostraSuggerimento();
}

void GestoreNinja::Aggiorna(double) {
    if (!ProvaAperta())
        return;
    const std::optional<Vec2> p = Physics::world_press(engine());
    if (!p)
        return;
    for (int i = 0; i < ninja::kRocce; ++i) {
        Object* r = rocce[static_cast<std::size_t>(i)];
        const auto* c = r ? r->get<Collider>() : nullptr;
        if (c && c->enabled && r->active_in_hierarchy() && c->contains(*p)) {
            TocchiRoccia(i);
            return;
        }
    }
}

void GestoreNinja::TocchiRoccia(int i) {
    Object* r = rocce[static_cast<std::size_t>(i)];
    // 1 and 2. The onset ends at the first tap; the reaction time waits while the ninja jumps.
    if (onsetattivo)
        FermaOnset();
    treazioneattivo = false;
    // 3. Nothing more is taken until the landing is judged.
    TapAree(false);
    // 4.
    Gira(ninja::GuardaSinistra(r->world_position().x, ninja->world_position().x, true));
    // 5. Right when it is the rock due; a tap that ends the trial takes the hint button away.
    const ninja::Tocco t = ninja::Tocca(ordine, sequenza, i);
    verifica = t.giusto;
    if (t.fine)
        NascondiSuggerimento();
    // 6.
    Salta(r);
}

void GestoreNinja::AvviaVerifica(Object* roccia) {
    start_sequence(Verifica(roccia), "Verifica");
}

Task GestoreNinja::Verifica(Object* target) {
    if (!verifica) {
        // A wrong rock: the ninja sinks with the rocks.
        FermaTreazione();
        ChiudiProva(false);
        ninja->set_parent(target, true);
        if (audio)
            audio->play_one_shot("Audio/Errato");
        if (Ninja* f = Personaggio())
            f->Immagine(Ninja::kCaduto);
        if (Animation* a = Clip(animazioneRocce))
            a->play_backwards(kComparsaRocce, 0.5f);
        Scia(false);
        co_await wait_seconds(4);
        // Back on its own parent, upright at its own size, on the rest spot (not the sunk rock's scale).
        ninja->set_parent(scenaGioco, false);
        ninja->transform().scale = {1, 1, 1};
        ninja->transform().rotation = {0, 0, 0};
        if (rocciaSupporto) {
            const Vec2 p = ninja::PuntoAtterraggio(rocciaSupporto->world_position().xy());
            ninja->set_world_position({p.x, p.y, 0});
        }
        if (Ninja* f = Personaggio())
            f->Immagine(Ninja::kInPiedi);
        Scia(true);
        start_sequence(LoadRun(), "LoadRun");
        co_return;
    }
    // A right rock: the others can be tapped again.
    TapAree(true, target);
    if (sequenza != -1) {
        treazioneattivo = true;
        co_return;
    }
    // The path is complete.
    FermaTreazione();
    TapAree(false);
    ChiudiProva(true);
    Object* partenza = rocce[kPartenza];
    if (partenza) {
        partenza->set_active(true);
        if (Animation* a = Clip(partenza))
            a->play_backwards(kRocciaPartenza);
    }
    co_await wait_seconds(1);
    simulazioneAttiva = true;
    --sequenza;
    Gira(true);
    Salta(partenza);
    co_await wait_seconds(1);
    if (Ninja* f = Personaggio())
        f->Immagine(Ninja::kVittoria);
    if (audio)
        audio->play_one_shot("Audio/Corretto");
    co_await wait_seconds(0.5);
    Salta(rocciaSupporto);
    co_await wait_seconds(1);
    if (Animation* a = Clip(animazioneRocce))
        a->play_backwards(kComparsaRocce, 1);
    start_sequence(LoadRun(), "LoadRun");
}

Task GestoreNinja::LoadRun() {
    // 1. After a wrong trial the start rock comes back here.
    Object* partenza = rocce[kPartenza];
    if (partenza && !partenza->active_self()) {
        partenza->set_active(true);
        if (Animation* a = Clip(partenza))
            a->play_backwards(kRocciaPartenza);
    }
    // 2.
    co_await wait_seconds(1);
    Gira(false);
    start_sequence(Run(), "Run");
}

void GestoreNinja::ApplicaSuggerimento() {
    // Only the rocks of the path stay; the next trial's set-up shows all ten again.
    for (int j = Lunghezza(); j < ninja::kRocce; ++j)
        if (Object* r = rocce[static_cast<std::size_t>(ordine[static_cast<std::size_t>(j)])])
            r->set_active(false);
}

} // namespace nubio
