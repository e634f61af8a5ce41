/*
 * Plays the trials as a chain of sequences: Run draws a route and brings in boxes, can and keys,
 * Premi checks the presses against percorso, and then Viaggia drives a complete route, or a wrong
 * entry goes straight to LoadRun, which clears up and starts Run again. The sequences steer the
 * car by setting posizione and targetRotation; Muovi brings it there frame by frame while Viaggia
 * waits. The arrival comes in separately through Incontro, which sends the car back to the start
 * even if Viaggia is still waiting.
 */
#include "games/pianificazione/cars/gestore_cars.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/particles.h"
#include "engine/world/sprite.h"
#include "games/pianificazione/gestore_pianificazione.h"
#include "shell/widgets/ui.h"

namespace nubio {

const Color GestoreCars::kVerde{0, 1, 0, 1};
const Color GestoreCars::kRosso{1, 0, 0, 1};
const Color GestoreCars::kEvidenziato{254.f / 255, 193.f / 255, 6.f / 255, 1};

namespace {

Animation* Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}
Sprite* Figura(Object* o) {
    return o ? o->get<Sprite>() : nullptr;
}
void Area(Object* o, bool accesa) {
    if (auto* c = o ? o->get<Collider>() : nullptr)
        c->enabled = accesa;
}
// A clip back at its start, forwards, without playing.
void Riavvolgi(Object* o, std::string_view clip) {
    if (Animation* a = Clip(o)) {
        a->stop(clip);
        a->set_time(clip, 0);
        // Nascondi plays clips backwards, so the speed has to be put back to forwards here.
        a->set_speed(clip, 1);
    }
}
// A clip played from its start, forwards.
void Suona(Object* o, std::string_view clip) {
    if (Animation* a = Clip(o))
        a->play_forwards(clip);
}
void VitaFumo(Object* macchina, float secondi) {
    if (auto* e = macchina && macchina->child(0) ? macchina->child(0)->get<ParticleEmitter>() : nullptr)
        e->lifetime = secondi;
}
bool Uguale(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

ConfigurazioneProve GestoreCars::Configura() {
    ConfigurazioneProve c;
    c.parolaGioco = "cars";
    c.scenaParametri = "Pianificazione";
    c.risultati = &GestorePianificazione::risultati;
    c.campiRecord = [this] {
        return std::vector<ChiaveParametro>{
            {"lunghezzaSequenza", std::to_string(step[static_cast<std::size_t>(difficolta)])}};
    };
    return c;
}

Object* GestoreCars::Albero() const {
    return Step[static_cast<std::size_t>(difficolta)];
}

Object* GestoreCars::PrimaForcella() const {
    Object* a = Albero();
    return a ? a->child(0) : nullptr;
}

// Walks down from the first fork, taking each turn as a child index: child 0 of a fork is the left
// node, child 1 the right one. With percorso {1, 0}, k = 2 gives the first fork's child 1, then
// that node's child 0. The result is null as soon as a node is missing.
Object* GestoreCars::NodoDelPercorso(int k) const {
    Object* nodo = PrimaForcella();
    for (int i = 0; i < k && nodo; ++i)
        nodo = nodo->child(static_cast<std::size_t>(percorso[static_cast<std::size_t>(i)]));
    return nodo;
}

// Roads and platforms are found by child position, so the order of a node's children must be kept:
// a later fork has its road at 2 and its platform at 3.
Object* GestoreCars::Strada(Object* nodo, int k) const {
    if (!nodo || k == 0)
        return nullptr;
    // The end node (after the last fork) holds its road as its first child.
    return k >= step[static_cast<std::size_t>(difficolta)] ? nodo->child(0) : nodo->child(2);
}

Object* GestoreCars::Piattaforma(Object* nodo, int k) const {
    if (!nodo || k >= step[static_cast<std::size_t>(difficolta)])
        return nullptr;
    // The first fork has no road, so its platform moves up to child 2.
    return nodo->child(k == 0 ? 2 : 3);
}

// Follows percorso as it is now: to undo a highlight, call it before a new route is drawn.
void GestoreCars::ColoraPercorso(const Color& colore) {
    const int d = step[static_cast<std::size_t>(difficolta)];
    for (int k = 1; k <= d; ++k)
        if (Sprite* s = Figura(Strada(NodoDelPercorso(k), k)))
            s->color = colore;
}

bool GestoreCars::InPartenza(float entro) const {
    return macchina && (macchina->world_position().xy() - cars::kPartenza).length() < entro;
}

void GestoreCars::Inizia() {
    for (std::size_t i = 0; i < Step.size(); ++i)
        if (Step[i])
            Step[i]->set_active(static_cast<int>(i) == difficolta);
    if (Object* f = PrimaForcella())
        posizione = {f->world_position().x, f->world_position().y, 0};
    start_sequence(Run(), "Run");
}

void GestoreCars::Tasti(bool attivi) {
    for (Object* t : bottoni)
        Area(t, attivi);
}

void GestoreCars::Nascondi(Object* o) {
    if (Animation* a = Clip(o))
        a->play_backwards(kApparizioneTasto, 2);
}

Task GestoreCars::Run() {
    // 1.
    if (quantità < 1) {
        // No trials left: ApriProva is still called, but its result is not used and the chain of
        // sequences stops here.
        ApriProva();
        co_return;
    }
    const int d = step[static_cast<std::size_t>(difficolta)];
    indice = 0;
    // After a wrong entry the car still stands at the first fork, so it makes no sound.
    if (InPartenza())
        ui::Suona(macchina);
    for (Object* t : bottoni) {
        Riavvolgi(t, kApparizioneTasto);
        Riavvolgi(t, kAnimazioneTasto);
    }
    if (macchina && macchina->child(0))
        macchina->child(0)->set_active(true);
    percorso = cars::PescaPercorso(difficolta, Generatore());
    for (int i = 0; i < d; ++i) {
        Object* box = boxFreccia[static_cast<std::size_t>(i)];
        if (Sprite* s = Figura(box))
            s->color = {1, 1, 1, 0};
        Riavvolgi(box, kApparizioneTasto);
        if (Object* freccia = box ? box->child(0) : nullptr)
            freccia->transform().rotation = {0, 0, 0};
    }
    co_await wait_seconds(0.2);
    // 2.
    if (Object* f = PrimaForcella())
        posizione = {f->world_position().x, f->world_position().y, 0};
    for (int i = 0; i < d; ++i)
        Suona(boxFreccia[static_cast<std::size_t>(i)], kApparizioneTasto);
    if (carburante) {
        carburante->set_parent(NodoDelPercorso(d), false);
        carburante->transform().position = {0, 0, 0};
        carburante->set_active(true);
    }
    co_await wait_seconds(1.5);
    // 3.
    for (Object* t : bottoni)
        Suona(t, kApparizioneTasto);
    onset = treazione = 0;
    // The keys' clips start together, and the wait takes the right key's length for both; without
    // that clip it is 0.
    const Animation* destro = Clip(bottoni[1]);
    const double attesa = destro ? destro->length(kApparizioneTasto) : 0;
    co_await wait_seconds(attesa);
    // 4. Armed: the onset and the reaction time count from here.
    if (!ApriProva())
        co_return;
    MostraSuggerimento();
    // The keys go live only after ApriProva, as Premi drops presses while no trial is open.
    Tasti(true);
    AvviaOnset();
    AvviaTreazione();
    // The drawn route in the log, so a seeded run (a flow script, a preview) knows the keys to press.
    std::string rotta;
    for (int i = 0; i < d; ++i)
        rotta += std::string(i ? " " : "") +
                 (percorso[static_cast<std::size_t>(i)] == cars::kDestra ? "TastoDx" : "TastoSx");
    log_info("Cars: trial " + std::to_string(Indice() + 1) + ": route " + rotta);
}

void GestoreCars::Aggiorna(double dt) {
    Muovi(dt);
}

// The pitch is worked out before the move, from the distance the last frame left over. With no
// targetRotation the angle is left alone.
void GestoreCars::Muovi(double dt) {
    if (!macchina)
        return;
    // 1. The engine's pitch follows the distance still to drive.
    if (auto* motore = macchina->get<AudioSource>())
        motore->pitch =
            cars::PassoPitch(motore->pitch, cars::PitchObiettivo(macchina->world_position(), posizione), dt);
    // 2. Critically damped toward the target point.
    const Vec2 p = smooth_damp(macchina->world_position().xy(), posizione.xy(), velocity, 0.5f, dt);
    macchina->set_world_position({p.x, p.y, 0});
    // 3. Turning toward the target heading.
    if (targetRotation) {
        float& z = macchina->transform().rotation.z;
        z = cars::Gira(z, *targetRotation, dt);
    }
}

// Judges the press against the fork at indice and shows it in that fork's box. With three forks,
// right presses 0 and 1 only fill their boxes, and press 2 closes the trial and starts the trip.
void GestoreCars::Premi(Object* tasto) {
    if (!ProvaAperta())
        return;
    const int d = step[static_cast<std::size_t>(difficolta)];
    if (indice >= d)
        return;
    // 1.
    if (indice == 0)
        FermaOnset();
    // 2.
    const bool sinistro = tasto->name() == "TastoSx";
    const bool giusta =
        cars::Decidi(tasto->name(), percorso[static_cast<std::size_t>(indice)]) == cars::Esito::Giusta;
    Object* box = boxFreccia[static_cast<std::size_t>(indice)];
    Object* freccia = box ? box->child(0) : nullptr;
    if (freccia && sinistro)
        freccia->transform().rotation = {0, 180, 0};
    if (Sprite* s = Figura(freccia))
        s->color = giusta ? kVerde : kRosso;
    Suona(freccia, kApparizioneTasto);
    if (giusta) {
        // 3.
        ui::Suona(tasto);
        Suona(tasto, kAnimazioneTasto);
        if (indice == d - 1) {
            NascondiSuggerimento();
            FermaTreazione();
            ChiudiProva(true);
            Tasti(false);
            for (Object* t : bottoni)
                Nascondi(t);
            start_sequence(Viaggia(), "Viaggia");
        }
    } else {
        // 4. The car stays at the first fork; the keys stay in view until LoadRun.
        NascondiSuggerimento();
        FermaTreazione();
        ChiudiProva(false);
        Tasti(false);
        if (audio)
            audio->play_one_shot("Audio/Errato");
        Suona(tasto, kAnimazioneTasto);
        start_sequence(LoadRun(), "LoadRun");
    }
    // 5.
    ++indice;
}

// The car turns first: posizione moves on to the next node only once the heading is reached.
Task GestoreCars::Viaggia() {
    const int d = step[static_cast<std::size_t>(difficolta)];
    detect = true;
    for (int j = 0; j < d; ++j) {
        // 1.
        if (j > 0)
            boxFreccia[static_cast<std::size_t>(j - 1)]->transform().scale = {1, 1, 1};
        boxFreccia[static_cast<std::size_t>(j)]->transform().scale = {1.4f, 1.4f, 1};
        // 2. The fork's platform turns with the car.
        Object* nodo = NodoDelPercorso(j);
        // The platform hangs on the car only during the turn and goes back to its node before the
        // car drives off, or it would be carried along.
        piattaformaDaRuotare = Piattaforma(nodo, j);
        if (piattaformaDaRuotare)
            piattaformaDaRuotare->set_parent(macchina, true);
        // 3.
        const float direzione = cars::Direzione(j, percorso[static_cast<std::size_t>(j)]);
        targetRotation = direzione;
        VitaFumo(macchina, 0.4f);
        // 4.
        co_await wait_next_frame();
        while (!cars::SuDirezione(macchina->transform().rotation.z, direzione))
            co_await wait_next_frame();
        macchina->transform().rotation = {0, 0, direzione};
        // 5.
        if (piattaformaDaRuotare)
            piattaformaDaRuotare->set_parent(nodo, true);
        // 6.
        Object* prossimo = NodoDelPercorso(j + 1);
        posizione = {prossimo->world_position().x, prossimo->world_position().y, 0};
        VitaFumo(macchina, 0.2f);
        // 7.
        const Vec3 v = macchina->world_position() - posizione;
        if (v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f)
            continue;
        // If the can is met first, InitMacchina puts both the car and posizione at the start, so
        // the distance falls to 0 and this wait still ends; the line after the loop then leaves
        // the car at the start.
        while ((macchina->world_position().xy() - posizione.xy()).length() >= 0.01f)
            co_await wait_next_frame();
        macchina->set_world_position(posizione);
    }
    start_sequence(LoadRun(), "LoadRun");
}

void GestoreCars::Incontro(Object& altro) {
    // Only the fuel can is the arrival: the keys, boxes or anything else the car may meet are not.
    if (!detect || &altro != carburante)
        return;
    if (audio)
        audio->play_one_shot("Audio/Corretto");
    carburante->set_active(false);
    // One arrival per trip: further contacts with the can do nothing until Viaggia sets this
    // again.
    detect = false;
    if (macchina && macchina->child(0))
        macchina->child(0)->set_active(false);
    start_sequence(InitMacchina(), "InitMacchina");
}

Task GestoreCars::InitMacchina() {
    while (Clip(macchina) && Clip(macchina)->is_playing())
        co_await wait_next_frame();
    // Target and car move together; with the old target left in place, Muovi would drive the car
    // back toward the end of the route.
    posizione = {cars::kPartenza.x, cars::kPartenza.y, 0};
    macchina->set_world_position(posizione);
    // Put back at the start, the car carries no speed from the trip.
    velocity = {0, 0};
}

// Clears the board after either outcome. indice is read after the first wait, when Premi has
// already counted the last press: a wrong second press gives 2, so arrows 0 and 1 are hidden and
// box 1 holds the red one.
Task GestoreCars::LoadRun() {
    const int d = step[static_cast<std::size_t>(difficolta)];
    // 1.
    co_await wait_seconds(2);
    // 2.
    for (int i = 0; i < indice && i < d; ++i)
        Nascondi(boxFreccia[static_cast<std::size_t>(i)]->child(0));
    for (int i = 0; i < d; ++i)
        Nascondi(boxFreccia[static_cast<std::size_t>(i)]);
    // A red last arrow means the trial failed and the keys are still in view; after a complete
    // route Premi has already hidden them.
    if (indice > 0)
        if (Sprite* s = Figura(boxFreccia[static_cast<std::size_t>(indice - 1)]->child(0));
            s && Uguale(s->color, kRosso))
            for (Object* t : bottoni)
                Nascondi(t);
    indice = 0;
    // This has to come before Run draws a new percorso, or the old route's roads could no longer
    // be found and would stay highlighted.
    if (prompt)
        ColoraPercorso({1, 1, 1, 1});
    co_await wait_seconds(1);
    // 3.
    start_sequence(Run(), "Run");
}

void GestoreCars::ApplicaSuggerimento() {
    ColoraPercorso(kEvidenziato);
}

} // namespace nubio
