/*
 * Plays the trials as a loop of two sequences. Run draws a trial, dresses both containers, flies
 * them in and opens the answer window; a tap (Tocco) or the timeout (Aggiorna) closes it through
 * Verifica, which starts LoadRun to fly the containers out, clear their slots and start Run again.
 * The loop stops when ApriProva returns false. The name of each container's first slot carries the
 * right answer from Run to the tap and to the hint.
 */
#include "games/preverbale/battery/gestore_battery.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "games/preverbale/gestore_preverbale.h"
#include "games/preverbale/regole_preverbale.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/platform/services.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace {

void Avvia(Animation* a, std::string_view clip, bool avanti) {
    if (a && avanti)
        a->play_forwards(clip);
    else if (a)
        a->play_backwards(clip);
}

} // namespace

ConfigurazioneProve GestoreBattery::Configura() {
    ConfigurazioneProve c;
    c.parolaGioco = "battery";
    c.scenaParametri = "Preverbale";
    c.risultati = &GestorePreverbale::risultati;
    c.conLivello = false;
    c.conOnset = false;
    c.onsetDettagli = OnsetDettagli::Assente;
    // The lambda reads the fields when it is called, not when Configura runs, so it gives the
    // values LeggiChiavi has stored by then. The size flag is inverted: a true
    // dimensioneStimoliDiversa is written as "False".
    c.campiRecord = [this] {
        return std::vector<ChiaveParametro>{
            {"differenza", std::to_string(differenza)},
            {"tempo", std::to_string(tempoMax)},
            {"dimensioneStimoliUguale", dimensioneStimoliDiversa ? "False" : "True"}};
    };
    c.extraDettaglio = [this](int i) { return preverbale::StimoliTarget(numeroStimoliTargetBody, i); };
    return c;
}

// Every key is read before the first field is assigned, so a failure returns with the previous
// settings untouched.
Status GestoreBattery::LeggiChiavi(const ParametriLetti& p) {
    Result<int> d = p.Intero("differenza", 1, 4);
    if (!d)
        return Status::failure(d.error());
    Result<int> minimo =
        p.Intero("minNumeroStimoli", preverbale::kMinimoStimoli, preverbale::kMassimoStimoli);
    if (!minimo)
        return Status::failure(minimo.error());
    // The minimum just read is the lower limit here, which keeps the range given to PreparaProva
    // from being inverted.
    Result<int> massimo = p.Intero("maxNumeroStimoli", minimo.value(), preverbale::kMassimoStimoli);
    if (!massimo)
        return Status::failure(massimo.error());
    Result<int> dimensione = p.Intero("dimensioneStimoli", 0, 1);
    if (!dimensione)
        return Status::failure(dimensione.error());
    // The window stays in whole milliseconds, and the record carries it as received.
    Result<int> tempo = preverbale::Tempo(p);
    if (!tempo)
        return Status::failure(tempo.error());
    differenza = d.value();
    minNumeroStimoli = minimo.value();
    maxNumeroStimoli = massimo.value();
    dimensioneStimoliDiversa = dimensione.value() == 1;
    tempoMax = tempo.value();
    return Status::success();
}

// Gives 0 without the drones' animation, so Run and LoadRun have no flight to wait for.
double GestoreBattery::DurataVolo() const {
    return animazioneDroni ? animazioneDroni->length(kDroni) : 0.0;
}

Animation* GestoreBattery::Carica() const {
    Object* v = ui::Figlio(mascotteBatteria, 1);
    return v ? v->get<Animation>() : nullptr;
}

void GestoreBattery::ImmagineMascotte(std::string_view percorso) {
    if (Object* m = ui::Figlio(mascotteBatteria, 2))
        if (auto* img = m->get<Image>())
            img->sprite = std::string(percorso);
}

// k indexes the array unchecked, so it must be 0 or 1; a container that is null or has no tap area
// counts as closed.
bool GestoreBattery::Toccabile(int k) const {
    Object* c = Batteria[static_cast<std::size_t>(k)];
    auto* area = c ? c->get<AreaTocco>() : nullptr;
    return area && area->Abilitata();
}

int GestoreBattery::Mostrati(int k) const {
    int n = 0;
    if (Object* c = Batteria[static_cast<std::size_t>(k)])
        for (std::size_t i = 0; i < c->child_count(); ++i)
            n += c->child(i)->active_self();
    return n;
}

void GestoreBattery::AbilitaContenitori(bool on) {
    for (Object* c : Batteria)
        if (auto* area = c ? c->get<AreaTocco>() : nullptr)
            area->Abilita(on);
}

void GestoreBattery::Inizia() {
    rng_ = services().random ? services().random->new_generator() : std::make_unique<RandomGenerator>(1);
    numeroStimoliTargetBody.assign(static_cast<std::size_t>(quantità), 0);
    for (int k = 0; k < 2; ++k)
        if (auto* area = Batteria[static_cast<std::size_t>(k)]
                             ? Batteria[static_cast<std::size_t>(k)]->get<AreaTocco>()
                             : nullptr)
            area->premuto = [this, k] { Tocco(k); };
    AbilitaContenitori(false);
    ImmagineMascotte(battery::kMascotteRiposo);
    // The drones wait above the screen until the first trial brings them in.
    if (animazioneDroni) {
        // Setting the time and sampling poses the drones on the clip's first frame without playing
        // it.
        animazioneDroni->set_time(kDroni, 0);
        animazioneDroni->sample(kDroni);
    }
    start_sequence(Run(), "Run");
}

Task GestoreBattery::Run() {
    // 1.
    if (!ApriProva())
        co_return;
    // 2.
    co_await wait_seconds(kAttesa);
    // 3 to 5. The target's count and container, the slots shown in each, the smaller elements.
    prova = battery::PreparaProva(minNumeroStimoli, maxNumeroStimoli, differenza, dimensioneStimoliDiversa,
                                  *rng_);
    const auto i = static_cast<std::size_t>(Indice());
    if (i < numeroStimoliTargetBody.size())
        numeroStimoliTargetBody[i] = prova.target;
    // This loop only switches slots on and shrinks some, so it relies on LoadRun having hidden and
    // resized them all after the previous trial.
    for (int k = 0; k < 2; ++k) {
        Object* c = Batteria[static_cast<std::size_t>(k)];
        const battery::Contenuto& dentro = prova.contenitori[k];
        for (int s : dentro.mostrati)
            c->child(static_cast<std::size_t>(s))->set_active(true);
        for (int s : dentro.piccoli)
            c->child(static_cast<std::size_t>(s))->transform().scale = {battery::kScalaPiccola,
                                                                        battery::kScalaPiccola, 1};
        // 6. The first slot tells the target from the other.
        c->child(0)->set_name(
            std::string(k == prova.contenitoreTarget ? battery::kMaggiore : battery::kMinore));
    }
    // The drawn target in the log, so a seeded run (a flow script, a preview) knows which container to tap.
    log_info("Battery: trial " + std::to_string(Indice() + 1) + ": target Batteria" +
             std::to_string(prova.contenitoreTarget) + " (" + std::to_string(prova.target) + " against " +
             std::to_string(prova.target - differenza) + ")");
    // 7 and 8. The drones bring the containers in.
    treazione = 0;
    Avvia(animazioneDroni, kDroni, true);
    const double volo = DurataVolo();
    co_await wait_seconds(volo);
    // 9. The window opens: the containers take a press from now until the trial's outcome.
    ImmagineMascotte(battery::kMascotteAttesa);
    MostraSuggerimento();
    // No wait separates opening the areas from starting the timer, since Tocco drops a press that
    // comes while treazioneattivo is false.
    AbilitaContenitori(true);
    AvviaTreazione();
}

void GestoreBattery::Tocco(int k) {
    // Only while the window is open: one outcome per trial.
    if (!ProvaAperta() || !treazioneattivo)
        return;
    // Both containers close, not just the tapped one, so the other can't add a second answer.
    AbilitaContenitori(false);
    FermaTreazione();
    Object* c = Batteria[static_cast<std::size_t>(k)];
    if (auto* a = c->get<Animation>())
        Avvia(a, kTocco, true);
    // The first slot's name decides, whether or not that slot is shown; Run has set it for this
    // trial.
    Verifica(c->child(0)->name() == battery::kMaggiore);
}

void GestoreBattery::Aggiorna(double) {
    if (!ProvaAperta() || !FinestraScaduta(tempoMax))
        return;
    // The window ran out: exactly the window is recorded, and it counts as wrong.
    AbilitaContenitori(false);
    FermaTreazioneA(tempoMax);
    Verifica(false);
}

void GestoreBattery::Verifica(bool giusto) {
    ChiudiProva(giusto);
    const battery::Verdetto& v = battery::VerdettoDi(giusto);
    // The picture changes before the charging clip starts on this same child, so the clip plays
    // with the current verdict.
    if (Object* o = ui::Figlio(mascotteBatteria, 1))
        if (auto* img = o->get<Image>())
            img->sprite = std::string(v.verdetto);
    ImmagineMascotte(v.mascotte);
    Avvia(Carica(), kCarica, true);
    if (audio)
        audio->play_one_shot(std::string(v.suono));
    // Nothing waits for the charging clip or the sound here, so the drones may leave while these
    // still play.
    start_sequence(LoadRun(), "LoadRun");
}

Task GestoreBattery::LoadRun() {
    // 1. The drones take the containers away.
    Avvia(animazioneDroni, kDroni, false);
    const double volo = DurataVolo();
    // The slots are cleared only after the reversed flight has had its full length, so the bolts
    // don't vanish on the way out.
    co_await wait_seconds(volo);
    // 2.
    Avvia(Carica(), kCarica, false);
    ImmagineMascotte(battery::kMascotteRiposo);
    // 3. Every slot hidden, at its own size again.
    for (Object* c : Batteria)
        for (std::size_t s = 0; c && s < c->child_count(); ++s) {
            c->child(s)->set_active(false);
            c->child(s)->transform().scale = {1, 1, 1};
        }
    // 4.
    start_sequence(Run(), "Run");
}

void GestoreBattery::ApplicaSuggerimento() {
    // The same number of elements out of both containers, so the difference stays.
    const int target = Batteria[0]->child(0)->name() == battery::kMaggiore ? 0 : 1;
    const int minore = 1 - target;
    // Both containers lose the count worked out from the smaller one, taken before any slot is
    // hidden. With 8 against 5, via is 2 and leaves 6 against 3: the difference is still 3 and the
    // right answer hasn't changed.
    const int via = battery::DaNascondere(Mostrati(minore));
    for (int k : {minore, target}) {
        Object* c = Batteria[static_cast<std::size_t>(k)];
        std::vector<int> mostrati;
        for (std::size_t s = 0; s < c->child_count(); ++s)
            if (c->child(s)->active_self())
                mostrati.push_back(static_cast<int>(s));
        // The draw is among the slots still shown, so each one picked lowers the count; the first
        // slot may be hidden too, and its name still marks the container.
        for (int s : estrazioni::Pesca(mostrati, via, *rng_))
            c->child(static_cast<std::size_t>(s))->set_active(false);
    }
    if (animazioneSuggerimento)
        ui::Suona(animazioneSuggerimento->object());
}

} // namespace nubio
