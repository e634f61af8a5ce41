#include "games/counting/token/gestore_token.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "shell/esercizio/area_tocco.h"

namespace nubio {

namespace {

Animation* Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}

} // namespace

void GestoreToken::Inizia() {
    for (int i = 0; i < static_cast<int>(Pulsante.size()); ++i)
        if (Pulsante[static_cast<std::size_t>(i)])
            Pulsante[static_cast<std::size_t>(i)]->premuto = [this, i] { Premi(i); };
    start_sequence(Run(), "Run");
}

void GestoreToken::MostraCella(Object* griglia, int cella) {
    if (Object* c = griglia ? griglia->child(static_cast<std::size_t>(cella)) : nullptr)
        c->set_active(true);
}

Task GestoreToken::Run() {
    // 1.
    co_await wait_seconds(kAttesaProva);
    // 2. No trial left: the run ends (both grids are empty by now).
    if (!ApriProva())
        co_return;
    // 3. The shutter waits closed at the start of its clip; this trial's two counts.
    if (sportello) {
        sportello->stop();
        sportello->set_speed(kSportello, 1);
        sportello->set_time(kSportello, 0);
        sportello->sample(kSportello);
    }
    onset = 0;
    treazione = 0;
    pedineAttive = 0;
    EstraiPartenza();
    EstraiModello();
    // 4. The model fills one token at a time.
    token::GrigliaPile modello;
    for (int k = 0; k < numeroRandom; ++k) {
        const std::optional<int> c = modello.Riempi(Casuale());
        co_await wait_seconds(kAttesaGettone);
        if (c)
            MostraCella(grigliaDx, *c);
    }
    // 5. The child's start tokens; the open cells left serve the child's insertions.
    numeri = token::GrigliaPile();
    for (int k = 0; k < numeroRandomPartenza; ++k) {
        const std::optional<int> c = numeri.Riempi(Casuale());
        co_await wait_seconds(kAttesaGettone);
        if (c)
            MostraCella(grigliaSx, *c);
        ++pedineAttive;
    }
    // 6.
    MostraSuggerimento();
    co_await wait_seconds(kAttesaSportello);
    // 7. The shutter opens: from now on the buttons can be reached.
    pulsantiAttivi_ = true;
    double apertura = 0;
    if (sportello) {
        sportello->play(kSportello);
        apertura = sportello->length(kSportello);
    }
    co_await wait_seconds(apertura);
    // 8. The trial is open.
    AvviaOnset();
    AvviaTreazione();
}

void GestoreToken::Premi(int pulsante) {
    // Outside a trial and behind the closed shutter the buttons take no press.
    if (!ProvaAperta() || !pulsantiAttivi_)
        return;
    if (onsetattivo)
        FermaOnset();
    AreaTocco* area = Pulsante[static_cast<std::size_t>(pulsante)];
    if (Animation* a = Clip(area ? area->object() : nullptr))
        a->play_forwards(kClick);
    if (AudioSource* click = area ? area->object()->get<AudioSource>() : nullptr)
        click->play();
    const token::Esito e = token::Premi(
        pulsante == 0 ? token::Pulsante::Inserisci : token::Pulsante::Conferma, pedineAttive, numeroRandom);
    if (pulsante == 0) {
        pedineAttive = e.pedine;
        if (const std::optional<int> c = numeri.Riempi(Casuale()))
            MostraCella(grigliaSx, *c);
    }
    if (e.giusta)
        start_sequence(Verifica(*e.giusta), "Verifica");
}

Task GestoreToken::Verifica(bool esito) {
    // 1. The trial's outcome (one per trial); nothing more counts and the shutter closes.
    FermaTreazione();
    if (!ChiudiProva(esito))
        co_return;
    pulsantiAttivi_ = false;
    // A press while the shutter was still opening ends the trial before its set-up finished.
    stop_sequences("Run");
    if (sportello) {
        // Backwards from where it is: the end of its clip once the trial was open.
        sportello->set_speed(kSportello, -1);
        sportello->play(kSportello);
    }
    // 2.
    Animation* click = Clip(Pulsante[0] ? Pulsante[0]->object() : nullptr);
    const double attesa = click ? click->length(kClick) : 0;
    co_await wait_seconds(attesa);
    // 3.
    SuonaEsito(esito);
    // 4.
    start_sequence(LoadRun(), "LoadRun");
}

Task GestoreToken::LoadRun() {
    // The tokens stay a while, then both grids are cleared and the next trial starts.
    co_await wait_seconds(kPausaEsito);
    for (Object* g : {grigliaDx, grigliaSx})
        for (std::size_t i = 0; g && i < g->child_count(); ++i)
            g->child(i)->set_active(false);
    start_sequence(Run(), "Run");
}

} // namespace nubio
