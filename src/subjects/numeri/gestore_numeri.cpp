#include "subjects/numeri/gestore_numeri.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "subjects/comune/simbolo_matematico.h"
#include "subjects/numeri/gestore_numeri_parametri.h"
#include "subjects/numeri/regole_numeri.h"

#include <string>

namespace nubio {

ConfigurazioneProve GestoreNumeri::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "NumeriParametri";
    c.risultati = &GestoreNumeriParametri::risultati;
    c.conLivello = false;
    c.invia = false;
    return c;
}

Status GestoreNumeri::LeggiChiavi(const ParametriLetti& p) {
    Result<int> min = p.Intero("minimoRange", 0, 1000000);
    if (!min)
        return Status::failure(min.error());
    Result<int> max = p.Intero("massimoRange", 0, 1000000);
    if (!max)
        return Status::failure(max.error());
    if (max.value() < min.value())
        return Status::failure("hand-over range " + std::to_string(min.value()) + ".." +
                               std::to_string(max.value()) + " is the wrong way round");
    minimoRange = min.value();
    massimoRange = max.value();
    return Status::success();
}

// ---- the scene's parts ----

Object* GestoreNumeri::Simbolo(int i) const {
    return simboliMatematici && i >= 0 && static_cast<std::size_t>(i) < simboliMatematici->child_count()
               ? simboliMatematici->child(static_cast<std::size_t>(i))
               : nullptr;
}

std::int64_t GestoreNumeri::Sinistro() const {
    std::int64_t v = 0;
    return numeroPesetti[0] && numeri::LeggiNumero(numeroPesetti[0]->text, v) ? v : 0;
}

std::int64_t GestoreNumeri::Destro() const {
    std::int64_t v = 0;
    return numeroPesetti[1] && numeri::LeggiNumero(numeroPesetti[1]->text, v) ? v : 0;
}

bool GestoreNumeri::SimboliAttivi() const {
    for (int i = 0; i < 3; ++i)
        if (Object* s = Simbolo(i))
            if (auto* c = s->get<Collider>(); c && c->enabled)
                return true;
    return false;
}

Animation* GestoreNumeri::AnimazioneBilancia() const {
    Object* b = astaBilancia ? astaBilancia->parent() : nullptr;
    return b ? b->get<Animation>() : nullptr;
}

Animation* GestoreNumeri::AnimazioneSimboli() const {
    return simboliMatematici ? simboliMatematici->get<Animation>() : nullptr;
}

void GestoreNumeri::AttivaSimboli(bool on) {
    for (int i = 0; i < 3; ++i)
        if (Object* s = Simbolo(i))
            if (auto* c = s->get<Collider>())
                c->enabled = on;
}

void GestoreNumeri::MostraPesi(bool on) {
    for (std::size_t lato = 0; astaBilancia && lato < 2; ++lato)
        if (Object* estremo = astaBilancia->child(lato))
            if (Object* peso = estremo->child(0))
                peso->set_active(on);
}

// ---- the trials ----

void GestoreNumeri::Inizia() {
    AttivaSimboli(false);
    MostraPesi(false);
    if (simboliMatematici)
        simboliMatematici->set_active(false);
    start_sequence(Run(), "Run");
}

Task GestoreNumeri::Run() {
    // 1. No trial left: the run ends.
    if (!ApriProva())
        co_return;
    preso_ = false;
    // 2. The two numbers, each drawn on its own.
    const std::int64_t l = numeri::Estrai(minimoRange, massimoRange, Generatore());
    const std::int64_t r = numeri::Estrai(minimoRange, massimoRange, Generatore());
    if (numeroPesetti[0])
        numeroPesetti[0]->text = std::to_string(l);
    if (numeroPesetti[1])
        numeroPesetti[1]->text = std::to_string(r);
    // The drawn pair in the log, so a seeded run (a flow, a preview) knows the right symbol.
    log_info("Numeri: trial " + std::to_string(Indice() + 1) + ": " + std::to_string(l) + " " +
             std::string(numeri::Giusto(numeri::kMinore, l, r)     ? numeri::kMinore
                         : numeri::Giusto(numeri::kMaggiore, l, r) ? numeri::kMaggiore
                                                                   : numeri::kUguale) +
             " " + std::to_string(r));
    // 3.
    co_await wait_seconds(kPausaNumeri);
    // 4. The symbols come in (each takes its home as it shows) and the trial waits for the child.
    AttivaSimboli(true);
    if (simboliMatematici) {
        simboliMatematici->set_active(true);
        if (Animation* a = AnimazioneSimboli())
            a->play_forwards(kClipSimboli);
    }
    MostraPesi(true);
    AvviaOnset();
    AvviaTreazione();
    MostraSuggerimento();
}

void GestoreNumeri::PressioneSimbolo() {
    if (onsetattivo)
        FermaOnset();
}

void GestoreNumeri::SimboloPreso(Object& oggetto) {
    // One answer a trial: a second symbol reaching the cup (a drag begun before the lock) is not one.
    if (preso_ || !ProvaAperta())
        return;
    preso_ = true;
    start_sequence(LoadRun(&oggetto), "LoadRun");
}

Task GestoreNumeri::LoadRun(Object* oggetto) {
    // 1. No symbol takes presses until the next trial; the hint button goes if it is still shown.
    AttivaSimboli(false);
    NascondiSuggerimento();
    // 2. The flight into the cup.
    const Vec2 centro = SimboloMatematico::kCentroCerchio;
    while ((oggetto->world_position().xy() - centro).length() > numeri::kFineVolo) {
        const Vec2 p = numeri::PassoVolo(oggetto->world_position().xy(), centro, engine().clock().delta());
        oggetto->set_world_position({p.x, p.y, 0});
        co_await wait_seconds(kPassoVolo);
    }
    oggetto->set_world_position({centro.x, centro.y, 0});
    // 3.
    FermaTreazione();
    // 4 and 5. The verdict.
    const std::int64_t l = Sinistro();
    const std::int64_t r = Destro();
    const bool giusto = numeri::Giusto(oggetto->name(), l, r);
    ChiudiProva(giusto);
    Object* immagine = oggetto->child(0);
    Sprite* figura = immagine ? immagine->get<Sprite>() : nullptr;
    if (figura)
        figura->color = giusto ? kVerde : kRosso;
    if (audio)
        audio->play_one_shot(giusto ? "Audio/Corretto" : "Audio/Errato");
    if (!giusto)
        if (Object* s = Simbolo(numeri::FiglioGiusto(l, r)))
            if (auto* a = s->get<Animation>())
                a->play_forwards(kClipSimbolo);
    // 6.
    co_await wait_seconds(kAttesaVerdetto);
    // 7. The symbols leave; a tilted beam comes back to level.
    oggetto->set_active(false);
    if (Animation* a = AnimazioneSimboli())
        a->play_backwards(kClipSimboli, 2);
    if (Animation* b = AnimazioneBilancia(); b && astaBilancia) {
        const std::string_view clip = numeri::ClipRitorno(astaBilancia->transform().rotation.z);
        if (!clip.empty())
            b->play_backwards(clip, 1);
    }
    co_await wait_seconds(kAttesaUscita);
    // 8.
    if (simboliMatematici) {
        simboliMatematici->set_active(false);
        if (Animation* a = AnimazioneSimboli()) {
            a->stop(kClipSimboli);
            a->set_speed(kClipSimboli, 1);
            a->rewind(kClipSimboli);
        }
    }
    oggetto->set_active(true);
    MostraPesi(false);
    if (figura)
        figura->color = kNormale;
    co_await wait_seconds(kAttesaPausa);
    // 9. Every symbol back in its column at its own height.
    const float yContenitore = simboliMatematici ? simboliMatematici->world_position().y : 0;
    for (int i = 0; i < 3; ++i) {
        Object* s = Simbolo(i);
        auto* simbolo = s ? s->get<SimboloMatematico>() : nullptr;
        if (!simbolo)
            continue;
        if (auto* a = s->get<Animation>())
            a->stop();
        s->transform().position = {kXColonna, simbolo->posizioneiniziale.y - yContenitore, 0};
    }
    start_sequence(Run(), "Run");
}

// ---- the hint ----

void GestoreNumeri::ApplicaSuggerimento() {
    if (preso_ || suggerimento_)
        return;
    start_sequence(Suggerimento(), "Suggerimento");
}

Task GestoreNumeri::Suggerimento() {
    suggerimento_ = true;
    // 1. The symbols are locked while the beam moves (the frame has hidden the button).
    AttivaSimboli(false);
    const std::int64_t l = Sinistro();
    const std::int64_t r = Destro();
    co_await wait_seconds(0.5);
    Animation* b = AnimazioneBilancia();
    const std::string_view clip = numeri::ClipSuggerimento(l, r);
    if (!clip.empty()) {
        // 2 and 3. The beam dips towards the larger number and stays there.
        if (b)
            b->play_forwards(clip, 1);
        co_await wait_seconds(1);
    } else {
        // 4. Equal numbers: a dip to the left and back, then to the right and back, ending level.
        if (b)
            b->play_forwards(numeri::kClipSx, 2);
        co_await wait_seconds(0.5);
        if (b)
            b->play_backwards(numeri::kClipSx, 2);
        const double metà = b ? b->length(numeri::kClipSx) / 2 : 0.5;
        co_await wait_seconds(metà);
        if (b)
            b->play_forwards(numeri::kClipDx, 2);
        co_await wait_seconds(0.5);
        if (b)
            b->play_backwards(numeri::kClipDx, 2);
        co_await wait_seconds(0.5);
    }
    suggerimento_ = false;
    // Only an answer not yet taken gets its symbols back.
    if (!preso_ && ProvaAperta())
        AttivaSimboli(true);
}

void GestoreNumeri::FineRun() {
    stop_sequences("LoadRun");
    stop_sequences("Suggerimento");
    AttivaSimboli(false);
}

} // namespace nubio
