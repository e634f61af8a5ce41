/*
 * Runs the tidying game as a cycle of trials driven by sequences. InitPosizioni shows the hall and
 * starts Run, which opens a trial and draws its objects; a tap on a door or sign leads through
 * ToccaStanza to Settore, which fills the chosen room, and a drop on a sign goes through Deposita
 * to ContinueRun or Errore. Success and error both end in LoadRun, which returns to the hall. The
 * same target and distractor objects are reused for every room, and the colliders are switched off
 * during transitions so that input cannot start a second one.
 */
#include "games/autonomie/riordina/gestore_riordina.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/autonomie/gestore_autonomie.h"
#include "games/autonomie/riordina/oggetto.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

using riordina::Luogo;
using riordina::Stanza;

namespace {

std::size_t I(Stanza s) {
    return static_cast<std::size_t>(s);
}

Collider* Area(Object* o) {
    return o ? o->get<Collider>() : nullptr;
}

void Imposta(Object* o, const riordina::Area& a) {
    if (Collider* c = Area(o)) {
        c->offset = a.offset;
        c->size = a.size;
    }
}

// Switches only the collider, so the object stays visible while it ignores touches.
void Acceso(Object* o, bool acceso) {
    if (Collider* c = Area(o))
        c->enabled = acceso;
}

std::string Elenco(const std::vector<int>& ids, int n) {
    std::string s;
    for (int i = 0; i < n && i < static_cast<int>(ids.size()); ++i)
        s += (i ? " " : "") + std::to_string(ids[static_cast<std::size_t>(i)]);
    return s;
}

} // namespace

std::string GestoreRiordina::Sfondo(Luogo luogo) {
    switch (luogo) {
    case Luogo::Bagno:
        return "Immagini/Abilità strumentali/Autonomie/Riordina/Bagno0";
    case Luogo::Cucina:
        return "Immagini/Abilità strumentali/Autonomie/Riordina/Cucina0";
    case Luogo::Letto:
        return "Immagini/Abilità strumentali/Autonomie/Riordina/Letto0";
    default:
        return kSfondoIngresso;
    }
}

ConfigurazioneProve GestoreRiordina::Configura() {
    ConfigurazioneProve c;
    c.parolaGioco = "autonomie";
    c.scenaParametri = "Autonomie";
    c.risultati = &GestoreAutonomie::risultati;
    // The closure reads difficolta when it is called, not when the configuration is built, and
    // needs this controller to be alive then.
    c.campiRecord = [this] {
        return std::vector<ChiaveParametro>{{"stimoli", std::to_string(riordina::Stimoli(difficolta))}};
    };
    return c;
}

// Misplaced objects still to be taken out of room s, returned by reference so that Deposita can
// count down in place.
int& GestoreRiordina::Rimasti(Stanza s) {
    return s == Stanza::Bagno ? targetBagno : s == Stanza::Cucina ? targetCucina : targetLetto;
}

int GestoreRiordina::Rimasti(Stanza s) const {
    return s == Stanza::Bagno ? targetBagno : s == Stanza::Cucina ? targetCucina : targetLetto;
}

std::vector<int>& GestoreRiordina::FuoriPosto(Stanza s) {
    return s == Stanza::Bagno ? arrayTargetBagno : s == Stanza::Cucina ? arrayTargetCucina : arrayTargetLetto;
}

std::vector<int>& GestoreRiordina::Appartenenti(Stanza s) {
    return s == Stanza::Bagno    ? arrayDistrattoreBagno
           : s == Stanza::Cucina ? arrayDistrattoreCucina
                                 : arrayDistrattoreLetto;
}

void GestoreRiordina::Inizia() {
    for (std::size_t i = 0; i < target.size(); ++i)
        if (target[i])
            target[i]->set_active(false);
    for (Object* d : distra)
        if (d)
            d->set_active(false);
    InitPosizioni();
}

void GestoreRiordina::Suona(Object* o) {
    ui::Suona(o);
}

void GestoreRiordina::Anima(Object* o, std::string_view clip) {
    if (auto* a = o ? o->get<Animation>() : nullptr) {
        // Stopping and rewinding first makes the clip start from its beginning even when it is
        // still playing.
        a->stop();
        a->set_speed(clip, 1);
        a->set_time(clip, 0);
        a->play(clip);
    }
}

void GestoreRiordina::ColliderStanze(bool acceso) {
    for (Object* s : stanze)
        Acceso(s, acceso);
}

void GestoreRiordina::ColliderOggetti(bool acceso) {
    for (Object* t : target)
        Acceso(t, acceso);
    for (Object* d : distra)
        Acceso(d, acceso);
}

// Touches only the first Step() targets, the ones in use at this level; a target's child 1 is its
// glow.
void GestoreRiordina::Bagliori(bool accesi) {
    for (int i = 0; i < Step() && i < static_cast<int>(target.size()); ++i)
        if (Object* t = target[static_cast<std::size_t>(i)]; t && t->child(1))
            t->child(1)->set_active(accesi);
}

void GestoreRiordina::MostraCartelli(Luogo luogo) {
    for (Stanza s : riordina::kStanze) {
        Object* c = stanze[I(s)];
        if (!c)
            continue;
        const Vec2 p = riordina::PosizioneCartello(luogo, s);
        c->transform().position = {p.x, p.y, 0};
        c->transform().scale = {1, 1, 1};
    }
}

// Starting point of each trial, reached from Inizia and again from LoadRun. It resets the scene to
// the hall at once and leaves the opening of the trial to Run.
void GestoreRiordina::InitPosizioni() {
    // 1 and 2. The hall: its background and its three doors.
    if (auto* s = sfondo ? sfondo->get<Sprite>() : nullptr)
        s->sprite = kSfondoIngresso;
    MostraCartelli(Luogo::Ingresso);
    Imposta(stanze[0], riordina::kAreaPortaIngresso);
    Imposta(stanze[1], riordina::kAreaPortaIngresso);
    // 3.
    checkSettore0 = checkSettore1 = checkSettore2 = false;
    // With no current room, Deposita ignores drops.
    attuale_.reset();
    // 4.
    for (Object* s : stanze)
        if (s) {
            // Hides all the signs first; only 0, 1 and 3 come back below, so sign 2, used inside
            // the rooms, is not seen in the hall.
            s->set_active(false);
            s->transform().scale = {1, 1, 1};
        }
    if (blur)
        blur->set_active(false);
    // 5. The bathroom on the left, the kitchen on the right, the central door to the bedroom.
    for (std::size_t i : {0u, 1u, 3u})
        if (stanze[i])
            stanze[i]->set_active(true);
    // 6.
    start_sequence(Run(), "Run");
}

// Opens the trial after half a second and draws its objects. When ApriProva refuses, the cycle
// stops here, since nothing else is started.
Task GestoreRiordina::Run() {
    co_await wait_seconds(0.5);
    // The hint shows only in an open trial: never at the call that ends the run.
    if (!ApriProva())
        co_return;
    MostraSuggerimento();
    const int step = Step(), distrattore = Distrattore();
    RandomGenerator& rng = Generatore();
    // The six lists draw from one generator in a fixed order; swapping two calls would change the
    // objects a given seed produces.
    arrayTargetBagno = riordina::ListaFuoriPosto(Stanza::Bagno, step, rng);
    arrayTargetCucina = riordina::ListaFuoriPosto(Stanza::Cucina, step, rng);
    arrayTargetLetto = riordina::ListaFuoriPosto(Stanza::Letto, step, rng);
    arrayDistrattoreBagno = riordina::ListaAppartenenti(Stanza::Bagno, distrattore, rng);
    arrayDistrattoreCucina = riordina::ListaAppartenenti(Stanza::Cucina, distrattore, rng);
    arrayDistrattoreLetto = riordina::ListaAppartenenti(Stanza::Letto, distrattore, rng);
    // Each room starts with step misplaced objects and the trial succeeds when all three counters
    // reach zero: with step 2, after six right drops.
    targetBagno = targetCucina = targetLetto = step;
    countC0 = countC1 = countC2 = 0;
    for (std::size_t i : {0u, 1u, 3u}) {
        // The tap that opened the last room, or the last drop, left the room colliders off, so the
        // doors are made tappable again here, once the trial is open.
        Acceso(stanze[i], true);
        Anima(stanze[i], kAnimazioneStanze);
    }
    AvviaOnset();
    treazione = 0;
    treazioneattivo = false;
    Bagliori(false);
    // The hint does not carry over: while this is false, Settore leaves the glows off in the rooms
    // it fills.
    attivaSuggerimento = false;
    // The drawn objects in the log, so a seeded run (a flow script, a preview) knows where each one goes.
    log_info("Riordina: trial " + std::to_string(Indice() + 1) + ": misplaced in the bathroom " +
             Elenco(arrayTargetBagno, step) + "; in the kitchen " + Elenco(arrayTargetCucina, step) +
             "; in the bedroom " + Elenco(arrayTargetLetto, step));
}

// Handles a tap on a hall door or a room sign: records the visit, then either enters the room
// through Settore or closes the trial as an error.
void GestoreRiordina::ToccaStanza(Object& stanza) {
    if (!ProvaAperta())
        return;
    Object* s = &stanza;
    // 1. The first tap of the trial ends its onset; the reaction time runs from it to the trial's end.
    FermaOnset();
    treazioneattivo = true;
    // Stays off until Settore has filled the next room, so a second tap cannot start another
    // change meanwhile.
    ColliderStanze(false);
    // 2.
    const std::optional<Stanza> x = riordina::StanzaDelCartello(s->name());
    if (!x)
        return;
    // 3.
    int& tocchi = *x == Stanza::Bagno ? countC0 : *x == Stanza::Cucina ? countC1 : countC2;
    bool& toccata = *x == Stanza::Bagno    ? checkSettore0
                    : *x == Stanza::Cucina ? checkSettore1
                                           : checkSettore2;
    // The tap and the visit are recorded before the state is built below, so IngressoConsentito
    // judges figures that already include this tap.
    ++tocchi;
    Anima(s, kAnimazioneCartello);
    toccata = true;
    // 4.
    std::array<riordina::StatoStanza, 3> stato;
    // Per room: misplaced objects left, whether it was tapped in this trial, and how many times.
    stato[0] = {targetBagno, checkSettore0, countC0};
    stato[1] = {targetCucina, checkSettore1, countC1};
    stato[2] = {targetLetto, checkSettore2, countC2};
    if (riordina::IngressoConsentito(stato, *x)) {
        Suona(s);
        start_sequence(Settore(*x), "Settore");
    } else {
        Errore();
    }
}

// Replaces the hall or the current room with room x. After the opening one-second wait there is no
// other, so the whole switch happens in one step and is not shown half done.
Task GestoreRiordina::Settore(Stanza x) {
    co_await wait_seconds(1);
    if (!ProvaAperta())
        co_return;
    Object* contenitore = scenari[I(x)];
    // References into the member lists, which stay valid because only Run reassigns them and this
    // sequence does not wait again.
    const std::vector<int>& fuori = FuoriPosto(x);
    const std::vector<int>& app = Appartenenti(x);
    // The objects change room under a finger that still holds one: it is let go.
    for (Object* t : target)
        if (auto* o = t ? t->get<Oggetto>() : nullptr)
            o->Lascia();
    for (Object* d : distra)
        if (auto* o = d ? d->get<Oggetto>() : nullptr)
            o->Lascia();
    // 3 (first, so that every object comes into view again below and takes its new place as home).
    for (Object* c : scenari)
        if (c)
            c->set_active(false);
    for (Object* s : stanze)
        if (s)
            s->set_active(false);
    // 1.
    for (int i = 0; i < Step(); ++i) {
        Object* t = target[static_cast<std::size_t>(i)];
        const int id = fuori[static_cast<std::size_t>(i)];
        if (Object* bagliore = t->child(1)) {
            bagliore->set_active(attivaSuggerimento);
            const Vec2 b = riordina::PosizioneBagliore(id);
            bagliore->transform().position = {b.x, b.y, 0};
        }
        t->set_parent(contenitore, false);
        t->get<Sprite>()->sprite = riordina::ImmagineOggetto(id);
    }
    // 2.
    for (int j = 0; j < Distrattore(); ++j) {
        Object* d = distra[static_cast<std::size_t>(j)];
        d->set_parent(contenitore, false);
        d->get<Sprite>()->sprite = riordina::ImmagineOggetto(app[static_cast<std::size_t>(j)]);
    }
    // 4.
    const Luogo luogo = riordina::LuogoDi(x);
    MostraCartelli(luogo);
    if (x != Stanza::Letto) {
        Imposta(stanze[1], riordina::kAreaCartelloStanza);
        Imposta(stanze[2], riordina::kAreaCartelloStanza);
    }
    // 5. The room's slots, taken in a random order.
    const int n = static_cast<int>(contenitore->child_count());
    // Each child is first put on the slot of its own index, then the places are handed out again
    // through a shuffled list of indices. With the order 2, 0, 1, child 0 goes to slot 2, child 1
    // to slot 0 and child 2 to slot 1.
    std::vector<int> ordine;
    for (int k = 0; k < n; ++k) {
        Object* o = contenitore->child(static_cast<std::size_t>(k));
        const Vec2 p = riordina::Posto(x, k, n);
        o->transform().position = {p.x, p.y, 0};
        ordine.push_back(k);
    }
    estrazioni::Mescola(ordine, *NuovoGeneratore());
    // Every place is read before any child moves; otherwise a child already moved would pass on
    // its new place instead of its slot.
    std::vector<Vec2> posti;
    for (int k : ordine)
        posti.push_back(contenitore->child(static_cast<std::size_t>(k))->world_position().xy());
    for (int k = 0; k < n; ++k) {
        const Vec2 p = posti[static_cast<std::size_t>(k)];
        contenitore->child(static_cast<std::size_t>(k))->set_world_position({p.x, p.y, 0});
    }
    // 6.
    if (auto* s = sfondo ? sfondo->get<Sprite>() : nullptr)
        s->sprite = Sfondo(luogo);
    // 7.
    for (Stanza altra : riordina::AltreStanze(x))
        stanze[I(altra)]->set_active(true);
    // Done after the places are final, because an object takes the place where it comes into view
    // as its home.
    for (int k = 0; k < n; ++k)
        contenitore->child(static_cast<std::size_t>(k))->set_active(true);
    contenitore->set_active(true);
    for (Stanza altra : riordina::AltreStanze(x))
        Acceso(stanze[I(altra)], true);
    if (x == Stanza::Letto)
        Acceso(stanze[2], false);
    // From here on Deposita counts drops against this room.
    attuale_ = x;
}

// Judges an object dropped on a sign. A right drop lowers the counter of the room the object was
// found in, not of the one it goes to: a kitchen object found in the bathroom lowers targetBagno.
void GestoreRiordina::Deposita(Oggetto& oggetto, Object& cartello) {
    if (!ProvaAperta() || !attuale_)
        return;
    Object* o = oggetto.object();
    // Keeps the signs from taking a tap or another drop while this one plays out; ContinueRun
    // switches them on again if objects remain.
    ColliderStanze(false);
    // The object's name tells a misplaced object from one that belongs here; only the former has a
    // glow to put out.
    const bool fuoriPosto = o->name() == "Target";
    if (fuoriPosto && o->child(1))
        o->child(1)->set_active(false);
    oggetto.Posa(true);
    const std::optional<Stanza> x = riordina::StanzaDelCartello(cartello.name());
    if (x && riordina::DepositoGiusto(o->name(), oggetto.Id(), *x)) {
        --Rimasti(*attuale_);
        start_sequence(ContinueRun(o, &cartello), "ContinueRun");
    } else {
        start_sequence(Errore(o), "Errore");
    }
}

// Plays a right drop: the piece flies to the sign, then out sideways, and is put back home hidden
// for later use. Then it either frees the other signs or closes the trial as a success.
Task GestoreRiordina::ContinueRun(Object* o, Object* cartello) {
    auto* pezzo = o->get<Oggetto>();
    // 1. To the sign, shrinking.
    const Vec2 meta = riordina::MetaVersoCartello(pezzo->Posizione(), cartello->world_position().xy());
    for (;;) {
        const float s = o->transform().scale.x;
        if ((pezzo->Posizione() - meta).length() <= 0.1f || s < 0.7f)
            break;
        const float dt = static_cast<float>(engine().clock().delta());
        // Each step closes part of the gap to scale 0.7: with dt 0.02 the fraction is 0.2, so 1
        // becomes 0.94. The cap at 1 keeps a long frame from overshooting.
        const float f = std::min(1.f, 10 * dt);
        const float nuova = s + (0.7f - s) * f;
        o->transform().scale = {nuova, nuova, 1};
        pezzo->Sposta(move_towards(pezzo->Posizione(), meta, 15 * dt));
        co_await wait_seconds(0.01);
    }
    // 2.
    pezzo->Ordina(Oggetto::kOrdineUscita, Oggetto::kOrdineUscita - 1);
    Suona(corretto);
    // 3. Out sideways.
    const Vec2 uscita = riordina::Uscita(pezzo->Posizione());
    while ((pezzo->Posizione() - uscita).length() > 0.1f) {
        const float dt = static_cast<float>(engine().clock().delta());
        pezzo->Sposta(move_towards(pezzo->Posizione(), uscita, 20 * dt));
        co_await wait_seconds(0.01);
    }
    // 4.
    o->set_active(false);
    Acceso(o, true);
    pezzo->Ordina(Oggetto::kOrdineCasa, Oggetto::kOrdineCasa - 1);
    pezzo->MettiACasa();
    if (!ProvaAperta() || !attuale_)
        co_return;
    // 5. More to tidy: the other rooms' signs can be tapped (and dropped on) again.
    if (targetBagno > 0 || targetCucina > 0 || targetLetto > 0) {
        for (Stanza altra : riordina::AltreStanze(*attuale_))
            Acceso(stanze[I(altra)], true);
        co_return;
    }
    // 6. The house is tidy.
    ColliderOggetti(false);
    if (blur)
        blur->set_active(true);
    // The reaction time stops before the trial is closed, in the same order as in Errore.
    FermaTreazione();
    ChiudiProva(true);
    Anima(corretto, kFeedback);
    start_sequence(LoadRun(), "LoadRun");
}

// Wrong drop: from the next frame on, the piece is drawn at the error order and marked to be
// repositioned, then the trial closes.
Task GestoreRiordina::Errore(Object* o) {
    co_await wait_next_frame();
    if (auto* pezzo = o->get<Oggetto>()) {
        pezzo->Ordina(Oggetto::kOrdineErrore, Oggetto::kOrdineErrore - 1);
        pezzo->riposiziona = true;
        pezzo->posizionato = false;
    }
    // Calls the overload without arguments, the common end of wrong drops and refused rooms.
    Errore();
}

void GestoreRiordina::Errore() {
    // Once the trial is closed, a further error does nothing, so the feedback and LoadRun are not
    // started twice.
    if (!ProvaAperta())
        return;
    ColliderOggetti(false);
    if (blur)
        blur->set_active(true);
    FermaTreazione();
    ChiudiProva(false);
    Suona(errato);
    Anima(errato, kFeedback);
    start_sequence(LoadRun(), "LoadRun");
}

// Leaves two seconds for the feedback, then clears the objects away and goes back to the hall for
// the next trial.
Task GestoreRiordina::LoadRun() {
    co_await wait_seconds(2);
    Bagliori(false);
    for (Object* t : target)
        if (t) {
            t->set_active(false);
            // The end of the trial switched these colliders off; without this the object would
            // ignore touches in the next trial.
            Acceso(t, true);
        }
    for (Object* d : distra)
        if (d) {
            d->set_active(false);
            Acceso(d, true);
        }
    InitPosizioni();
}

void GestoreRiordina::ApplicaSuggerimento() {
    // The flag makes Settore light the glows in rooms entered later in the trial; the call below
    // lights them on the targets already placed.
    attivaSuggerimento = true;
    Bagliori(true);
}

} // namespace nubio
