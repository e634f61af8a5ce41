/*
 * Runs the sweets trials through a chain of sequences. Run deals the pictures and opens a trial,
 * Lascia starts one Wait per dropped sweet for its flight, and ProssimaRun settles the landing,
 * then either leaves the trial open for another drop or starts Run again. Several flights can
 * overlap, so prova_ is told of a drop at once and again at the landing. Each flight also carries
 * the number of its trial, by which a late one is recognised.
 */
#include "games/funzione_esecutiva/sweets/gestore_sweets.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/gestore_funzione_esecutiva.h"
#include "games/funzione_esecutiva/sweets/caramella.h"
#include "shell/platform/services.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {
namespace {

Animation* Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}

// A cell without a picture shows nothing (an empty sprite would draw a flat square).
void TogliImmagine(Object* cella) {
    if (auto* s = cella ? cella->get<Sprite>() : nullptr) {
        s->sprite.clear();
        s->enabled = false;
    }
}

// All three must hold: a Sprite, enabled, with a path. Run uses it to find unfilled cells, the
// hint to skip emptied ones.
bool HaImmagine(const Object* cella) {
    const Sprite* s = cella ? cella->get<Sprite>() : nullptr;
    return s && s->enabled && !s->sprite.empty();
}

void DaiImmagine(Object* cella, const std::string& percorso) {
    if (auto* s = cella ? cella->get<Sprite>() : nullptr) {
        s->sprite = percorso;
        s->enabled = true;
    }
}

// A missing or disabled Sprite reads as no picture, so a path left in a hidden Sprite cannot match
// anything.
std::string ImmagineDi(const Object* o) {
    const Sprite* s = o ? o->get<Sprite>() : nullptr;
    return s && s->enabled ? s->sprite : std::string();
}

} // namespace

ConfigurazioneProve GestoreSweets::Configura() {
    ConfigurazioneProve c = GestoreFunzioneEsecutiva::ConfigurazioneGioco("sweets");
    c.campiRecord = [this] {
        // Counted from the level's matrix when the callback is called; without a matrix the record
        // says 0.
        const Object* m = Matrice();
        return std::vector<ChiaveParametro>{{"stimoli", std::to_string(m ? m->child_count() : 0)}};
    };
    return c;
}

Object* GestoreSweets::Matrice() const {
    // No clamp here: difficolta must be a valid index of step, and an unset slot gives null, which
    // the callers test for.
    return step[static_cast<std::size_t>(difficolta)];
}

int GestoreSweets::FaseOscillazione() {
    return static_cast<int>(Generatore().uniform_int(0, 89));
}

bool GestoreSweets::PuòRicevere() const {
    // The two tests differ while the deciding sweet is in flight: the trial is still open, but its
    // outcome is fixed, so further drops are refused.
    return ProvaAperta() && !prova_.Decisa();
}

void GestoreSweets::SetBlur() {
    if (!blur)
        return;
    const sweets::Sfondo& s = sweets::kSfondi[static_cast<std::size_t>(difficolta)];
    blur->transform().position = {s.posizione.x, s.posizione.y, 0};
    blur->transform().scale = {s.scala.x, s.scala.y, 1};
    blur->set_active(true);
}

void GestoreSweets::SuggerimentoInteragibile(bool on) {
    if (animazioneSuggerimento)
        ui::Interagibile(animazioneSuggerimento->object(), on);
}

void GestoreSweets::Inizia() {
    // Shows the level's matrix and hides the others, skipping empty slots.
    for (Object* m : step)
        if (m)
            m->set_active(m == Matrice());
    SetBlur();
    start_sequence(Run(), "Run");
}

void GestoreSweets::SpegniCollider() {
    Object* m = Matrice();
    // The null test sits in the loop condition, so without a matrix nothing happens.
    for (std::size_t i = 0; m && i < m->child_count(); ++i)
        if (auto* c = m->child(i)->get<Collider>())
            c->enabled = false;
}

Task GestoreSweets::Run() {
    Object* m = Matrice();
    if (!m)
        co_return;
    // Raised before anything is reset, so a sweet still flying from the previous trial no longer
    // matches when it lands.
    ++numeroProva_;
    // 1. The matrix empties.
    for (std::size_t i = 0; i < m->child_count(); ++i) {
        Object* cella = m->child(i);
        TogliImmagine(cella);
        // Cells stay hidden until they have their new picture further down; the scale is reset
        // because flights change it.
        cella->set_active(false);
        cella->transform().scale = {kScalaCella, kScalaCella, 1};
    }
    trovati = 0;
    // 2. No trial left: the run ends.
    if (!ApriProva())
        co_return;
    // A fresh tally for the number of copies this level asks for; count mirrors what is still
    // missing.
    prova_ = sweets::ProvaDolci(target[static_cast<std::size_t>(difficolta)]);
    count = prova_.Mancanti();
    // 3. The child thinks.
    Object* pensiero = ui::Figlio(bambino, 0);
    // The child's parts are found by position: 0 the thought sweet, 1 the cloud, 2 the reaction, 3
    // the bag. Reordering them in the scene would break this code.
    Object* nuvola = ui::Figlio(bambino, 1);
    ui::Mostra(pensiero, false);
    ui::Mostra(nuvola, true);
    if (Animation* a = Clip(nuvola)) {
        a->stop();
        a->play_forwards(kNuvola);
    }
    co_await wait_seconds(2);
    // 4. A new order of the sweets: the first is this trial's thought sweet.
    {
        // The list is shuffled in place, so each trial reorders what the one before left.
        auto g =
            services().random ? services().random->new_generator() : std::make_unique<RandomGenerator>(2);
        sweets::Mescola(caramelle, *g);
    }
    // 5.
    m->set_active(false);
    m->set_active(true);
    // With an empty list no thought is shown and the cells below stay without a picture.
    if (pensiero && !caramelle.empty()) {
        DaiImmagine(pensiero, caramelle.front());
        pensiero->set_active(true);
    }
    // 6 and 7. The copies on their cells, a distractor on every other; each cell comes into view.
    const std::vector<int> assegnate =
        sweets::AssegnaCelle(static_cast<int>(m->child_count()), prova_.Mancanti(),
                             static_cast<int>(caramelle.size()), Generatore());
    // assegnate holds one index into caramelle per cell, and 0 stands for the thought sweet,
    // because that one is at the front after the shuffle.
    for (std::size_t i = 0; i < m->child_count(); ++i) {
        Object* cella = m->child(i);
        if (auto* c = cella->get<Collider>())
            c->enabled = true;
        if (Animation* a = Clip(cella))
            a->play_forwards(kApparizione);
        // The modulo keeps the index inside the list: with 5 sweets, index 6 would give the sweet
        // at 1.
        if (!HaImmagine(cella) && !caramelle.empty())
            DaiImmagine(cella, caramelle[static_cast<std::size_t>(assegnate[i]) % caramelle.size()]);
        cella->set_active(true);
    }
    // The thought sweet and its cells in the log, so a seeded run (a flow script, a preview) knows them.
    if (!caramelle.empty()) {
        std::string copie;
        for (std::size_t i = 0; i < assegnate.size(); ++i)
            if (assegnate[i] == 0)
                copie += (copie.empty() ? "" : ", ") + m->child(i)->name();
        log_info("Sweets: trial " + std::to_string(Indice() + 1) + ": thought sweet " +
                 caramelle.front().substr(caramelle.front().rfind('/') + 1) + " in " + copie);
    }
    // 8.
    if (prompt)
        SuggerimentoInteragibile(true);
    MostraSuggerimento();
    // 9.
    AvviaOnset();
    // Timing starts only now, so the two seconds of thinking are not part of it.
    AvviaTreazione();
}

void GestoreSweets::Lascia(Caramella& caramella) {
    // The trial number is passed by value at the moment of the drop, while numeroProva_ may move
    // on during the flight.
    start_sequence(Wait(caramella.object(), numeroProva_), "Wait");
}

Task GestoreSweets::Wait(Object* dolce, int numeroProva) {
    auto* pezzo = dolce->get<Caramella>();
    // 1. No hint while a sweet is on its way.
    SuggerimentoInteragibile(false);
    // 2 and 3.
    const bool copia = ImmagineDi(dolce) == ImmagineDi(ui::Figlio(bambino, 0));
    // Whether the sweet is a copy is settled at the drop by comparing pictures and handed on as
    // copia, since its picture is gone by the time the landing is judged.
    const bool decide = prova_.Lascia(copia);
    count = prova_.Mancanti();
    // A deciding drop clears the scene at once, while the sweet is still flying; sound and
    // reaction wait for the landing.
    if (decide) {
        SpegniCollider();
        Object* m = Matrice();
        for (std::size_t i = 0; m && i < m->child_count(); ++i) {
            Object* cella = m->child(i);
            Animation* a = Clip(cella);
            // Left alone are the dropped sweet, recognised by its name, cells without clips and
            // those the hint has switched off.
            if (cella->name() == dolce->name() || !a || !cella->active_self())
                continue;
            a->play_backwards(kApparizione);
        }
        ui::Mostra(ui::Figlio(bambino, 0), false);
        ui::Mostra(ui::Figlio(bambino, 1), false);
    }
    // 4. The flight into the bag.
    for (;;) {
        const Vec2 p = dolce->world_position().xy();
        if ((p - sweets::kPuntoBusta).length() <= sweets::kFineVolo)
            break;
        const double dt = engine().clock().delta();
        const Vec2 q = move_towards(p, sweets::kPuntoBusta, sweets::kVelocitàVolo * static_cast<float>(dt));
        // Only x and y move; z is kept as it was.
        dolce->set_world_position({q.x, q.y, dolce->world_position().z});
        Vec3& s = dolce->transform().scale;
        // Each step closes the fraction 10 × dt of the remaining scale difference: 20 % at 0.02 s.
        // The cap of 1 keeps a slow frame, 0.1 s or more, from overshooting.
        const float f = std::min(1.f, static_cast<float>(10 * dt));
        s.x += (kScalaCella - s.x) * f;
        s.y += (kScalaCella - s.y) * f;
        co_await wait_seconds(0.01);
    }
    // 5. Into the bag.
    if (Animation* a = Clip(dolce))
        a->play(kNellaBusta);
    // Stopped and rewound first, so a second sweet arriving soon after the first restarts the
    // bag's clip.
    if (Animation* busta = Clip(ui::Figlio(bambino, 3))) {
        busta->stop();
        busta->rewind();
        busta->play();
    }
    // These are the resting orders set in Caramella's constructor, figure 2 and trail 1, in place
    // of the dragged ones.
    if (pezzo)
        pezzo->Ordina(2, 1);
    co_await wait_seconds(0.5);
    // 6.
    if (pezzo) {
        pezzo->Sposta(pezzo->posizioneiniziale);
        pezzo->attivo = false;
        pezzo->trascina = false;
    }
    start_sequence(ProssimaRun(dolce, copia, numeroProva), "ProssimaRun");
}

void GestoreSweets::Reazione(const char* immagine) {
    Object* r = ui::Figlio(bambino, 2);
    if (!r)
        return;
    // The picture goes in before the object is shown, so the previous reaction does not flash up.
    DaiImmagine(r, immagine);
    r->set_active(true);
    if (Animation* a = Clip(r)) {
        a->stop();
        a->play_forwards(kReazione);
    }
}

Task GestoreSweets::ProssimaRun(Object* dolce, bool copia, int numeroProva) {
    TogliImmagine(dolce);
    // A flight of an earlier trial changes nothing (its trial has had its outcome).
    if (numeroProva != numeroProva_)
        co_return;
    // Ignorata and Continua end this sequence and leave the trial as it is; Giusta and Sbagliata
    // close it and break out to the next Run.
    switch (prova_.Atterra(copia)) {
    case sweets::ProvaDolci::Esito::Ignorata:
        co_return;
    case sweets::ProvaDolci::Esito::Continua:
        trovati = prova_.Trovati();
        Reazione(kCuore);
        // The hint comes back only while it is still there to use and the trial is undecided.
        if (prompt && SuggerimentoMostrato() && !prova_.Decisa())
            SuggerimentoInteragibile(true);
        // No new Run here: the matrix stays as it is and the next drop starts its own Wait.
        co_return;
    case sweets::ProvaDolci::Esito::Giusta:
        trovati = prova_.Trovati();
        Reazione(kCuore);
        NascondiSuggerimento();
        FermaTreazione();
        // Closed before the pause, so ProvaAperta() cannot let in another drop while the reaction
        // is showing.
        ChiudiProva(true);
        if (audio)
            audio->play_one_shot("Audio/Corretto");
        co_await wait_seconds(2);
        break;
    case sweets::ProvaDolci::Esito::Sbagliata:
        NascondiSuggerimento();
        FermaTreazione();
        Reazione(kCroce);
        SpegniCollider();
        ChiudiProva(false);
        if (audio)
            audio->play_one_shot("Audio/Errato");
        co_await wait_seconds(1);
        break;
    }
    // Reached only after a decided trial, when the pause for the reaction is over.
    start_sequence(Run(), "Run");
}

void GestoreSweets::ApplicaSuggerimento() {
    Object* m = Matrice();
    if (!m)
        return;
    // The thought sweet's picture is the measure: cells showing it are copies and never become
    // candidates for hiding.
    const std::string pensato = ImmagineDi(ui::Figlio(bambino, 0));
    std::vector<int> distrattori;
    for (std::size_t i = 0; i < m->child_count(); ++i) {
        Object* cella = m->child(i);
        // Cells already hidden or emptied by a landed sweet are not offered, so the hint's draw
        // falls on distractors still in view.
        if (cella->active_self() && HaImmagine(cella) && ImmagineDi(cella) != pensato)
            distrattori.push_back(static_cast<int>(i));
    }
    // The draw gets the size of the whole matrix as well as the candidates, which may be fewer.
    // Hidden cells are switched off entirely, and Wait later skips them by that.
    for (int i : sweets::Nascondi(distrattori, static_cast<int>(m->child_count()), Generatore()))
        m->child(static_cast<std::size_t>(i))->set_active(false);
}

} // namespace nubio
