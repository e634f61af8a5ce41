/*
 * Runs the snowman trials as a loop of two sequences. Run draws a look and a target, opens a
 * trial, shows the shelf and then ends; the trial waits there until a dragged snowman calls
 * AvviaLoadRun. LoadRun glides it into the box, judges it by its picture, sends it home and starts
 * Run again, until ApriProva finds no trial left. Inizia has to come first, since it fills the
 * look lists and creates the generator that Run and the hint share.
 */
#include "games/funzione_esecutiva/snowman/gestore_snowman.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/gestore_funzione_esecutiva.h"
#include "games/funzione_esecutiva/snowman/regole_snowman.h"
#include "games/funzione_esecutiva/snowman/robot.h"
#include "shell/platform/services.h"

namespace nubio {

namespace {

// Null in gives null out, so callers test only the result, whether the object or its component is
// absent.
Animation* Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}
Sprite* Immagine(Object* o) {
    return o ? o->get<Sprite>() : nullptr;
}

} // namespace

ConfigurazioneProve GestoreSnowman::Configura() {
    ConfigurazioneProve c = GestoreFunzioneEsecutiva::ConfigurazioneGioco("snowman");
    // The count is worked out when the callback is called, from the level of that moment: level 0
    // gives "20".
    c.campiRecord = [this] {
        return std::vector<ChiaveParametro>{
            {"distrattori", std::to_string(snowman::Distrattori(difficolta))}};
    };
    return c;
}

Object* GestoreSnowman::Scaffale() const {
    // The level indexes the array without a clamp, so difficolta must be 0 to 3; an empty slot
    // gives null, which Run takes as nothing to play.
    return step[static_cast<std::size_t>(difficolta)];
}

void GestoreSnowman::Inizia() {
    // Without a random service the generator is built from the constant 1, so rng_ is set in
    // either case before Run uses it.
    rng_ = services().random ? services().random->new_generator() : std::make_unique<RandomGenerator>(1);
    toys.clear();
    // Look n lands at index n - 1, which is why Run reads toys[aspetto - 1].
    for (int i = 1; i <= snowman::kAspetti; ++i)
        toys.push_back(snowman::Aspetto(i));
    // The pool starts full: one number per look of `toys`.
    toysCopia.clear();
    for (int i = 1; i <= snowman::kAspetti; ++i)
        toysCopia.push_back(i);
    k = static_cast<int>(toysCopia.size());
    for (std::size_t i = 0; i < step.size(); ++i) {
        // The shelf sets stay hidden until Run shows the level's own; the planks of the level are
        // visible at once.
        if (step[i])
            step[i]->set_active(false);
        if (mensole[i])
            mensole[i]->set_active(static_cast<int>(i) == difficolta);
    }
    start_sequence(Run(), "Run");
}

Task GestoreSnowman::Run() {
    Object* s = Scaffale();
    if (!s)
        co_return;
    // 1. Every snowman's appearing clip back at its start; sampled there, the shelf is empty until it shows.
    for (std::size_t i = 0; i < s->child_count(); ++i)
        if (Animation* a = Clip(s->child(i))) {
            a->stop();
            // LoadRun leaves this clip at speed -1 for the snowmen it sends away, so the forward
            // speed is set again here.
            a->set_speed(kApparizione, 1);
            a->set_time(kApparizione, 0);
            a->sample(kApparizione);
        }
    // 2. The target's look, once each in every cycle of ten trials.
    const int aspetto = snowman::PescaAspetto(toysCopia, *rng_);
    // Taken after the draw: 9 after the first trial of a cycle, 0 after the tenth.
    k = static_cast<int>(toysCopia.size());
    // 3. The target.
    posizioneCasuale =
        static_cast<int>(rng_->uniform_int(0, static_cast<std::int64_t>(s->child_count()) - 1));
    // The picture is changed while the appearing clip stands at its start, before the shelf is
    // shown. Look 3, for example, is toys[2], the path ending in "Toys3".
    if (Sprite* im = Immagine(s->child(static_cast<std::size_t>(posizioneCasuale))))
        im->sprite = toys[static_cast<std::size_t>(aspetto - 1)];
    // 4. No trial left: the run ends.
    if (!ApriProva())
        co_return;
    // 5.
    co_await wait_seconds(1);
    // 6. The shelf comes into view (every snowman takes its home again) and can be touched.
    s->set_active(false);
    s->set_active(true);
    // Placing a snowman switches off the colliders of the whole shelf, and the hint those of the
    // snowmen it hides, so they are switched on again for each trial.
    for (std::size_t i = 0; i < s->child_count(); ++i) {
        Object* f = s->child(i);
        if (Animation* a = Clip(f))
            a->play(kApparizione);
        if (auto* c = f->get<Collider>())
            c->enabled = true;
    }
    // Cleared only here, so InScatola() stays true from the placing through LoadRun and the waits
    // before this shelf.
    inScatola_ = false;
    // The drawn target in the log, so a seeded run (a flow script, a preview) knows which snowman to take.
    log_info("Snowman: trial " + std::to_string(Indice() + 1) + ": target " +
             s->child(static_cast<std::size_t>(posizioneCasuale))->name() + " (" +
             std::string(snowman::NomeImmagine(toys[static_cast<std::size_t>(aspetto - 1)])) + ")");
    // 7. The trial starts.
    AvviaOnset();
    // Both timers start once the snowmen are shown and touchable, so the one second wait above is
    // not measured. Robot::Premuto stops the onset; LoadRun stops the other.
    AvviaTreazione();
    MostraSuggerimento();
}

void GestoreSnowman::AvviaLoadRun(Robot& robot) {
    // Set before the sequence starts, so further drag callbacks see InScatola() and cannot place a
    // second snowman.
    inScatola_ = true;
    start_sequence(LoadRun(robot.object()), "LoadRun");
}

Task GestoreSnowman::LoadRun(Object* oggetto) {
    Object* s = Scaffale();
    auto* robot = oggetto->get<Robot>();
    Sprite* im = Immagine(oggetto);
    Animation* clip = Clip(oggetto);
    // 1.
    NascondiSuggerimento();
    gestore = oggetto;
    // 2. The glide into the box.
    for (;;) {
        Vec2 p = oggetto->world_position().xy();
        // Tested before the step, so a snowman already at the end is not moved.
        if (snowman::PlanataFinita(p))
            break;
        // The step follows the clock's delta and not the 0.01 s wait, so the speed does not depend
        // on the frame rate.
        p = snowman::PassoPlanata(p, engine().clock().delta());
        oggetto->set_world_position({p.x, p.y, 0});
        co_await wait_seconds(0.01);
    }
    // 3. In the box.
    if (im)
        im->sorting_order = 2;
    if (clip)
        clip->play(kConContenitore);
    co_await wait_seconds(0.5);
    // 4. The others go.
    if (clip)
        clip->stop();
    for (std::size_t i = 0; s && i < s->child_count(); ++i) {
        Object* f = s->child(i);
        Animation* a = Clip(f);
        if (!a)
            continue;
        // Speed -1 from the clip's last moment plays the appearing clip backwards, from shown to
        // gone.
        a->set_speed(kApparizione, -1);
        a->set_time(kApparizione, a->length(kApparizione));
        Sprite* fi = Immagine(f);
        // The placed snowman is told apart by name, so names must differ within a shelf. Those the
        // hint has made transparent (alpha 0) are left out.
        if (f->name() != oggetto->name() && fi && fi->color.a > 0)
            a->play(kApparizione);
    }
    // 5.
    FermaTreazione();
    // 6 and 7. Right when its picture is a broken look.
    const bool giusto = im && snowman::ÈRotto(im->sprite);
    // The verdict is taken before the picture is reset to the complete look below; after that each
    // snowman placed would count as wrong. One without a Sprite counts as wrong too.
    ChiudiProva(giusto);
    if (giusto) {
        if (audio)
            audio->play_one_shot("Audio/Corretto");
    } else {
        if (clip)
            clip->play(kErrore);
        if (audio)
            audio->play_one_shot("Audio/Errato");
        co_await wait_seconds(0.5);
        if (clip)
            clip->stop();
        oggetto->transform().rotation = {0, 0, 0};
        oggetto->transform().scale = {kScalaFigura, kScalaFigura, 1};
    }
    // 8. Lid shut, the snowman home and whole again.
    if (coperchio && coperchio->child(0))
        coperchio->child(0)->set_active(false);
    if (robot) {
        oggetto->set_world_position({robot->posizioneiniziale.x, robot->posizioneiniziale.y, 0});
        oggetto->transform().scale = {kScalaFigura, kScalaFigura, 1};
        oggetto->transform().rotation = {0, 0, 0};
    }
    if (im)
        im->sprite = snowman::Aspetto(0);
    // 9.
    co_await wait_seconds(1);
    // This sequence ends here and a fresh Run takes over, so the trials follow one another without
    // nesting.
    start_sequence(Run(), "Run");
}

// Hides by transparency and a disabled collider, while the objects stay active. With 21 snowmen 10
// go and 11 stay, the target among them, because DaNascondere leaves posizioneCasuale out.
void GestoreSnowman::ApplicaSuggerimento() {
    Object* s = Scaffale();
    if (!s)
        return;
    for (int i : snowman::DaNascondere(static_cast<int>(s->child_count()), posizioneCasuale, *rng_)) {
        Object* f = s->child(static_cast<std::size_t>(i));
        if (Sprite* fi = Immagine(f))
            fi->color = {1, 1, 1, 0};
        if (auto* c = f->get<Collider>())
            c->enabled = false;
    }
}

} // namespace nubio
