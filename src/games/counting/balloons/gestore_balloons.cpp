#include "games/counting/balloons/gestore_balloons.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/sprite.h"
#include "games/counting/balloons/regole_balloons.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

namespace {

Animation* Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}

// Plays a clip of an object from its start, forwards.
void Suona(Object* o, std::string_view clip) {
    if (Animation* a = Clip(o))
        a->play_forwards(clip);
}

Object* Slot(Object* lato, int numero) {
    return lato ? lato->child(static_cast<std::size_t>(numero - 1)) : nullptr;
}

} // namespace

Object* GestoreBalloons::PalloncinoPompa() const {
    Object* pompa = airpump ? airpump->object()->parent() : nullptr;
    return ui::Figlio(pompa, 1);
}

int GestoreBalloons::Conteggio() const {
    return balloons::kSlot - static_cast<int>(indicePalloncinoDaGonfiare.size());
}

void GestoreBalloons::Inizia() {
    if (airpump)
        airpump->premuto = [this] { PremiPompa(); };
    if (conferma)
        conferma->premuto = [this] { PremiConferma(); };
    caseSlot_.clear();
    for (int n = 1; n <= balloons::kSlot; ++n) {
        Object* b = Slot(pallonciniDaGonfiare, n);
        caseSlot_.push_back(b ? b->transform().position.xy() : Vec2{});
    }
    start_sequence(Run(), "Run");
}

Task GestoreBalloons::Run() {
    // 1. No trial left: the last trial's balloons stay on screen a while, then the run ends.
    if (quantità < 1) {
        co_await wait_seconds(kAttesaFine);
        ApriProva();
        co_return;
    }
    // 2. A new trial; both sides are cleared as the last outcome's sound starts.
    if (!ApriProva())
        co_return;
    onset = 0;
    treazione = 0;
    confermaPronta_ = false;
    if (airpump)
        airpump->Abilita(false);
    for (int n = 1; n <= balloons::kSlot; ++n) {
        if (Object* b = Slot(palloncini, n)) {
            b->set_active(false);
            b->transform().rotation = {0, 0, 0};
            b->transform().scale = {0, 0, 1};
        }
        if (Object* b = Slot(pallonciniDaGonfiare, n)) {
            b->set_active(false);
            b->transform().rotation = {0, 0, 0};
        }
    }
    // 3.
    co_await wait_seconds(kPausaVuota);
    indicePalloncinoDaGonfiare = counting::Sequenza(1, balloons::kSlot);
    co_await wait_seconds(kPausaPartenza);
    // 4. The child's start balloons, all at once.
    EstraiPartenza();
    for (int k = 0; k < numeroRandomPartenza; ++k) {
        const std::optional<int> n = counting::PrendiACaso(indicePalloncinoDaGonfiare, Casuale());
        if (Object* b = n ? Slot(pallonciniDaGonfiare, *n) : nullptr) {
            b->set_active(true);
            Suona(b, kPalloncino);
        }
    }
    // 5.
    EstraiModello();
    // 6. The model inflates one balloon at a time.
    std::vector<int> liberiModello = counting::Sequenza(1, balloons::kSlot);
    for (int k = 0; k < numeroRandom; ++k) {
        if (AudioSource* suono = airpump ? airpump->object()->get<AudioSource>() : nullptr)
            suono->play();
        const std::optional<int> n = counting::PrendiACaso(liberiModello, Casuale());
        Object* b = n ? Slot(palloncini, *n) : nullptr;
        if (b) {
            b->set_active(true);
            Suona(b, kGonfiaggio);
        }
        co_await wait_seconds(kAttesaModello);
        if (b)
            Suona(b, kPalloncino);
    }
    // 7. The pump is ready; the hint and the confirm button come in.
    if (airpump)
        airpump->Abilita(true);
    ui::Mostra(freccia, true);
    MostraSuggerimento();
    Object* bottone = conferma ? conferma->object() : nullptr;
    Suona(bottone, kApparizioneConferma);
    const double comparsa = Clip(bottone) ? Clip(bottone)->length(kApparizioneConferma) : 0;
    co_await wait_seconds(comparsa);
    // 8. The trial is open.
    AvviaOnset();
    AvviaTreazione();
    confermaPronta_ = true;
}

void GestoreBalloons::PremiPompa() {
    // Outside a trial, or while a balloon is on its way, the pump takes no press.
    if (!ProvaAperta() || !airpump || !airpump->Abilitata())
        return;
    if (onsetattivo)
        FermaOnset();
    const int liberi = static_cast<int>(indicePalloncinoDaGonfiare.size());
    if (balloons::Premi(balloons::Pressione::Pompa, Conteggio(), numeroRandom, liberi) ==
        balloons::Esito::Sbagliata) {
        // At a full count the pump ends the trial wrong and adds nothing.
        FermaTreazione();
        Esito(false);
        return;
    }
    Suona(airpump->object(), kPompa);
    ui::Suona(airpump->object());
    start_sequence(gonfiaPalloncino(), "gonfiaPalloncino");
}

void GestoreBalloons::PremiConferma() {
    // The confirm button counts once it has come in, in an open trial, and not while a balloon flies.
    if (!ProvaAperta() || !confermaPronta_ || !conferma || !conferma->Abilitata())
        return;
    if (onsetattivo)
        FermaOnset();
    FermaTreazione();
    const int liberi = static_cast<int>(indicePalloncinoDaGonfiare.size());
    Esito(balloons::Premi(balloons::Pressione::Conferma, Conteggio(), numeroRandom, liberi) ==
          balloons::Esito::Giusta);
}

void GestoreBalloons::Esito(bool giusta) {
    // One outcome per trial.
    if (!ChiudiProva(giusta))
        return;
    // A trial ended while its set-up was still running (a full count before the confirm button was in)
    // must not go on into the next trial.
    stop_sequences("Run");
    confermaPronta_ = false;
    SuonaEsito(giusta);
    ui::Mostra(freccia, false);
    if (Object* bottone = conferma ? conferma->object() : nullptr)
        if (Animation* a = Clip(bottone)) {
            a->play_backwards(kApparizioneConferma);
        }
    start_sequence(Run(), "Run");
}

Task GestoreBalloons::gonfiaPalloncino() {
    // 1. Nothing takes a press until the new balloon has landed.
    if (conferma)
        conferma->Abilita(false);
    if (airpump)
        airpump->Abilita(false);
    Object* gonfia = PalloncinoPompa();
    // The balloon that will fly is chosen now, so the pump fills one of its colour.
    const std::optional<int> n = counting::PrendiACaso(indicePalloncinoDaGonfiare, Casuale());
    Object* b = n ? Slot(pallonciniDaGonfiare, *n) : nullptr;
    if (gonfia) {
        if (auto* s = b ? b->get<Sprite>() : nullptr)
            if (auto* sp = gonfia->get<Sprite>())
                sp->sprite = s->sprite;
        gonfia->set_active(true);
        Suona(gonfia, kGonfiaggio);
    }
    co_await wait_seconds(kAttesaPompa);
    // 2. The new balloon leaves the pump for its slot.
    if (b) {
        palloncinoDaSpostare = b;
        posizionePalloncinoDaSpostare = caseSlot_.at(static_cast<std::size_t>(*n - 1));
        b->transform().rotation = {0, 0, 0};
        b->set_active(true);
        if (gonfia)
            b->set_world_position(gonfia->world_position());
    }
    // 3.
    if (Animation* a = Clip(gonfia))
        a->stop();
    if (gonfia)
        gonfia->transform().scale = {0, 0, 1};
    sposta = b != nullptr;
    ui::Mostra(freccia, false);
    if (!b) {
        // No slot was free (a count the screen never hands over): the pump is ready again.
        if (airpump)
            airpump->Abilita(true);
        if (conferma)
            conferma->Abilita(true);
    }
}

void GestoreBalloons::Aggiorna(double dt) {
    if (!sposta || !palloncinoDaSpostare)
        return;
    Vec3& p = palloncinoDaSpostare->transform().position;
    const Vec2 qui{p.x, p.y};
    const Vec2 resto = posizionePalloncinoDaSpostare - qui;
    if (resto.length() > kArrivo) {
        const float f = std::min(1.f, static_cast<float>(dt) * kVelocitàVolo);
        p.x += resto.x * f;
        p.y += resto.y * f;
        return;
    }
    // Landed: exactly on its slot, and the pump and the confirm button are ready again.
    p.x = posizionePalloncinoDaSpostare.x;
    p.y = posizionePalloncinoDaSpostare.y;
    Suona(palloncinoDaSpostare, kPalloncino);
    sposta = false;
    if (conferma)
        conferma->Abilita(true);
    ui::Mostra(freccia, true);
    if (airpump)
        airpump->Abilita(true);
}

} // namespace nubio
