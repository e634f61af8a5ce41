// The train game: one sequence after another, the keyboard, judging a key, coupling a wagon, the end of a
// sequence and of the run, the hint, the hidden exit and the per-frame clocks, train and wheels.

#include "subjects/riordina_sequenza/gestore_riordina_la_sequenza.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/risultati.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace nubio {

namespace r = riordina;

namespace {

// The names must match the clips on the objects. The layout adds the first three as clip assets
// under RiordinaLaSequenza/, on the keyboard, the banner and each key.
constexpr std::string_view kApparizioneTastiera = "ApparizioneTastiera";
constexpr std::string_view kApparizioneTop = "ApparizioneTop";
constexpr std::string_view kSceltaCorretta = "AnimazioneSceltaCorretta";
constexpr std::string_view kSuggerimento = "ApparizioneSuggerimento";

// Truncates towards zero, so 1.2349 seconds becomes 1234 ms.
int Ms(float secondi) {
    return static_cast<int>(secondi * 1000.0f);
}

// Rewinding first makes the clip start from its beginning even when an earlier play left it at its
// end. An object that is null or has no Animation is left alone.
void Avanti(Object* o, std::string_view clip) {
    if (Animation* a = o ? o->get<Animation>() : nullptr) {
        a->rewind(clip);
        a->play_forwards(clip);
    }
}

// The time is set to the clip's end before playing backwards, so the whole clip runs in reverse
// wherever it stood.
void Indietro(Object* o, std::string_view clip) {
    if (Animation* a = o ? o->get<Animation>() : nullptr) {
        a->set_time(clip, a->length(clip));
        a->play_backwards(clip);
    }
}

// Works byte by byte. The cast to unsigned char matters because std::toupper is undefined for
// negative values, which the bytes of an accented letter can be.
std::string Maiuscolo(std::string t) {
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// Maps tap order to child order: k = 0 is child 9 and k = 9 is child 0. It holds only while the
// ten wagons are the train's first ten children.
Object* Vagone(Object* treno, int k) {
    return ui::Figlio(treno, 9 - k);
}

// Child 5 is the wagon's "Numero" object, after the body, two wheels, the hook and the plate.
// Adding a part before it in the layout would break this lookup.
WorldText* TestoVagone(Object* vagone) {
    Object* t = ui::Figlio(vagone, 5);
    return t ? t->get<WorldText>() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Per frame

void GestoreRiordinaLaSequenza::update(double dt) {
    // Both clocks start together when Run opens the keys. This one stops at the first tapped key,
    // the other when the sequence ends.
    if (onsetattivo)
        onset += static_cast<float>(dt);
    if (treazioneattivo)
        treazione += static_cast<float>(dt);
    if (treno) {
        Vec3& p = treno->transform().position;
        // The train covers a fraction of the remaining way each frame, so it slows down as it
        // nears newPosition: at 1/60 s the fraction is about 0.022. The clamp to 1 keeps a very
        // long frame from overshooting the target.
        const float f = std::clamp(static_cast<float>(dt) * 1.3f, 0.0f, 1.0f);
        p.x += (newPosition.x - p.x) * f;
        p.y += (newPosition.y - p.y) * f;
        p.z = 0;
        // A frame of zero length would divide by zero below.
        if (dt > 0) {
            const float velocità = (p.x - prevPosition.x) / static_cast<float>(dt);
            // The wheels turn by the speed the train really had in this frame, so they slow with
            // it and stop when it stands. A move to the right gives a negative turn, a move back
            // to the left a positive one.
            for (Object* ruota : ruote)
                if (ruota->active_in_hierarchy())
                    ruota->transform().rotation.z += -1.5f * velocità;
        }
        prevPosition = {p.x, p.y};
    }
    if (ui::Mostrato(scenaGioco) && uscita) {
        uscita->Aggiorna(engine().input(), dt);
        // Input is off during a coupling or a wrong key's pause: the armed exit must still let the adult out.
        if (uscita->ToccoConInputSpento(engine()))
            esci();
    }
}

// ---------------------------------------------------------------------------------------------------
// The run

void GestoreRiordinaLaSequenza::IniziaRunButtonClick() {
    // The two time lists outlive a run because the results popup is handed pointers to them, so
    // they are emptied at the next start and not at the end.
    listaOnset.clear();
    listaTreazione.clear();
    numeroSequenzaAttuale = 0;
    corretti = 0;
    errati = 0;
    if (Scurisci* v = Velo())
        v->Attiva(false);
    ui::Mostra(scenaParametri, false);
    ui::Mostra(scenaGioco, true);
    start_sequence(Run(), "Run");
}

// Run shows green while the train rolls in and red once it stands. A right key turns it green
// again until ContinueRun has coupled the next wagon.
void GestoreRiordinaLaSequenza::Semaforo(bool verde) {
    if (Sprite* s = spriteSemaforo ? spriteSemaforo->get<Sprite>() : nullptr)
        s->sprite = std::string(verde ? kSemaforoVerde : kSemaforoRosso);
}

// Brings the train in, fills the keyboard and opens the sequence, then ends without waiting for a
// tap. From there each key starts its own step through GestioneTastoScelto, and TerminaGioco
// starts Run again for the next sequence.
Task GestoreRiordinaLaSequenza::Run() {
    indiceNumeroSequenzaAttuale = 0;
    sequenzaAperta_ = false;
    // Read again for every sequence, because AttivaSuggerimento clears the flag once the hint is
    // used. Option 1 is "Sì".
    suggerimentoDisponibile = ui::IndiceScelta(dropDownSuggerimento) == 1;
    Semaforo(true);
    // Only the target is set here; update() moves the train towards it frame by frame.
    newPosition = {r::PosizioneTreno(0), kAltezzaTreno};
    if (AudioSource* a = Audio(treno, 0))
        a->play();
    const std::string sequenza = lista.listaSequenze[static_cast<std::size_t>(numeroSequenzaAttuale)];
    // Option 0 is ascending, any other index descending. The result holds value texts such as
    // "0,25", the same form GestioneTastiera gives the key names.
    listaSequenzaOrdinata = r::SequenzaOrdinata(sequenza, ui::IndiceScelta(dropdownOrdinamento) != 0);
    log_info("Riordina la sequenza: sequence " + std::to_string(numeroSequenzaAttuale + 1) + ": " + sequenza);
    if (Object* testo = topOrdinamento ? topOrdinamento->find_descendant("Testo") : nullptr)
        ui::ScriviTestoSemplice(testo, Maiuscolo(ui::TestoScelta(dropdownOrdinamento)));
    GestioneTastiera();
    // The train arrives with its first wagon already coupled but without a number. The later
    // wagons slide in one at a time.
    ui::Mostra(Vagone(treno, 0), true);
    // The easing in update() comes ever closer without landing exactly, so arrival means within
    // 0.1 units. A missing train ends the wait at once, which keeps the run from hanging.
    co_await wait_until([this] {
        if (!treno)
            return true;
        const Vec3 p = treno->transform().position;
        return std::hypot(p.x - newPosition.x, p.y - newPosition.y) <= 0.1f;
    });
    Semaforo(false);
    ui::Mostra(tastiera, true);
    ui::Mostra(topOrdinamento, true);
    Avanti(tastiera, kApparizioneTastiera);
    Avanti(topOrdinamento, kApparizioneTop);
    // Gives the entrance clips time to play. The clocks are zeroed after this wait, so it does not
    // count as the child's reaction time.
    co_await wait_seconds(0.8);
    onset = 0;
    treazione = 0;
    onsetattivo = true;
    treazioneattivo = true;
    // From here GestioneTastoScelto accepts keys; a tap that arrives earlier is dropped by its
    // check.
    sequenzaAperta_ = true;
    if (suggerimentoDisponibile)
        MostraSuggerimento();
}

// Collects the keys of both rows in order, hidden ones included, so a caller has to filter. Child
// 0 of the keyboard is the panel that holds the two rows.
std::vector<Object*> GestoreRiordinaLaSequenza::TastiMostrati() const {
    std::vector<Object*> tasti;
    Object* righe = ui::Figlio(tastiera, 0);
    for (int riga = 0; riga < 2; ++riga) {
        Object* r = ui::Figlio(righe, riga);
        for (std::size_t i = 0; r && i < r->child_count(); ++i)
            tasti.push_back(r->child(i));
    }
    return tasti;
}

// The value is matched against the name of the key's text object, not the text it shows. The
// active check is needed because a hidden key keeps the name of an earlier, longer sequence.
// GiaPresente keeps equal values out of a generated sequence, so one key at most matches there.
Object* GestoreRiordinaLaSequenza::TastoDi(std::string_view valore) const {
    for (Object* tasto : TastiMostrati()) {
        Object* testo = ui::Figlio(tasto, 0);
        if (tasto->active_in_hierarchy() && testo && testo->name() == valore)
            return tasto;
    }
    return nullptr;
}

void GestoreRiordinaLaSequenza::GestioneTastiera() {
    Object* righe = ui::Figlio(tastiera, 0);
    Object* riga1 = ui::Figlio(righe, 0);
    Object* riga2 = ui::Figlio(righe, 1);
    ui::Mostra(riga1, false);
    ui::Mostra(riga2, false);
    const std::vector<std::string> items =
        r::Elementi(lista.listaSequenze[static_cast<std::size_t>(numeroSequenzaAttuale)]);
    const int m = static_cast<int>(items.size());
    // With 7 items, 4 keys go on the first row and items 4 to 6 become keys 0 to 2 of the second.
    const int prima = r::PrimaRiga(m);
    // Hiding every key first keeps a short sequence from showing leftovers of a longer one.
    for (Object* riga : {riga1, riga2})
        for (std::size_t i = 0; riga && i < riga->child_count(); ++i)
            riga->child(i)->set_active(false);
    for (int i = 0; i < m; ++i) {
        Object* tasto = i < prima ? ui::Figlio(riga1, i) : ui::Figlio(riga2, i - prima);
        Object* testo = ui::Figlio(tasto, 0);
        if (!tasto || !testo)
            continue;
        const std::string& item = items[static_cast<std::size_t>(i)];
        ui::ScriviTestoSemplice(testo, r::TestoCarta(item));
        if (Text* t = ui::TestoDi(testo))
            t->line_spacing = r::InterlineaCarta(item);
        // The key shows "1/4" stacked but is named "0,25". Names and expected answers both come
        // from TestoValore, so comparing the strings compares the values.
        testo->set_name(r::TestoValore(r::Valore(item)));
        // A negative number's text stands a little left, so its minus does not crowd the key's edge.
        testo->rect() = inset(12, 12 + r::RientroTasto(item), 4, 4);
        tasto->transform().scale = {1, 1, 1};
        tasto->set_active(true);
        // Makes a key tappable again after ContinuoGestioneTastoScelto switched it off in an
        // earlier sequence.
        ui::Interagibile(tasto, true);
    }
    ui::Mostra(riga1, true);
    if (m > r::kPerRiga)
        ui::Mostra(riga2, true);
    engine().rebuild_layout(tastiera);
}

void GestoreRiordinaLaSequenza::GestioneTastoScelto(Object* tasto) {
    // The gate: a key counts only while its sequence is open and the key is one of its own.
    if (!sequenzaAperta_ || !tasto || !ui::ÈInteragibile(tasto))
        return;
    // Input stays off until the step started below is over: ContinueRun frees it after a coupling,
    // TerminaGioco after the train has left, and esci if the run is broken off.
    BloccaInput(true);
    // Only the first tapped key of a sequence records an onset; the flag stays false until Run
    // opens the next one.
    if (onsetattivo) {
        onsetattivo = false;
        listaOnset.push_back(Ms(onset));
    }
    start_sequence(ContinuoGestioneTastoScelto(tasto), "ContinuoGestioneTastoScelto");
}

void GestoreRiordinaLaSequenza::MostraSuggerimento() {
    if (!suggerimento)
        return;
    suggerimentoMostrato_ = true;
    Avanti(suggerimento, kSuggerimento);
}

// The flag keeps the closing clip from playing twice, since TerminaGioco calls this again after a
// key has already hidden the hint.
void GestoreRiordinaLaSequenza::NascondiSuggerimento() {
    if (!suggerimentoMostrato_)
        return;
    suggerimentoMostrato_ = false;
    Indietro(suggerimento, kSuggerimento);
}

// Judges one key, whether tapped or played by the hint. A right key fills the current wagon and
// then either couples the next one or ends the sequence; a wrong key shows the expected one and
// ends the sequence.
Task GestoreRiordinaLaSequenza::ContinuoGestioneTastoScelto(Object* tasto) {
    // A key used once stays off for the rest of its sequence.
    ui::Interagibile(tasto, false);
    if (suggerimentoDisponibile)
        NascondiSuggerimento();
    const std::size_t indice = static_cast<std::size_t>(indiceNumeroSequenzaAttuale);
    Object* testo = ui::Figlio(tasto, 0);
    const bool giusto =
        indice < listaSequenzaOrdinata.size() && testo && testo->name() == listaSequenzaOrdinata[indice];
    if (giusto) {
        Semaforo(true);
        if (AudioSource* a = Audio(scenaGioco))
            a->play_one_shot("Audio/Corretto");
        Object* vagone = Vagone(treno, indiceNumeroSequenzaAttuale);
        Object* targa = ui::Figlio(vagone, 5);
        if (WorldText* w = TestoVagone(vagone)) {
            // Copies the text as the key shows it, so a fraction reaches the wagon already stacked
            // and InterlineaVagone can find its bar.
            w->text = ui::LeggiTesto(testo);
            w->line_spacing = r::InterlineaVagone(w->text);
        }
        ui::Mostra(targa, true);
        // With 3 items the tap at index 2 is the last, and no further wagon is brought in.
        if (indice + 1 >= listaSequenzaOrdinata.size()) {
            sequenzaAperta_ = false;
            ++corretti;
            co_await TerminaGioco(true);
            co_return;
        }
        ++indiceNumeroSequenzaAttuale;
        if (Object* prossimo = Vagone(treno, indiceNumeroSequenzaAttuale)) {
            // The next wagon starts far behind the train, in the train's own coordinates, and
            // ContinueRun slides it up to its place.
            prossimo->transform().position = {-12, 0, 0};
            prossimo->set_active(true);
        }
        start_sequence(ContinueRun(), "ContinueRun");
        co_return;
    }
    // Closing the sequence at once blocks further keys and the hint during the pauses below.
    sequenzaAperta_ = false;
    if (AudioSource* a = Audio(scenaGioco))
        a->play_one_shot("Audio/Errato");
    co_await wait_seconds(0.5);
    const std::string atteso = indice < listaSequenzaOrdinata.size() ? listaSequenzaOrdinata[indice] : "";
    if (Object* giustoTasto = TastoDi(atteso))
        Avanti(giustoTasto, kSceltaCorretta);
    co_await wait_seconds(2);
    ++errati;
    co_await TerminaGioco(false);
}

// Slides wagon k up to the train, then moves the train on and gives the input back. The index was
// raised before the start, so k is at least 1 here.
Task GestoreRiordinaLaSequenza::ContinueRun() {
    const int k = indiceNumeroSequenzaAttuale;
    Object* vagone = Vagone(treno, k);
    if (!vagone)
        co_return;
    // Entry k - 1 holds the wagon's resting x within the train and the train's own new x.
    const auto [xk, Xk] = arrayPosizioniTreno[static_cast<std::size_t>(std::clamp(k, 1, 9) - 1)];
    const Vec3 partenza = vagone->transform().position;
    const Vec3 arrivo{xk, 0, 0};
    if (AudioSource* a = Audio(ui::Figlio(treno, 10)))
        a->play();
    float t = 0;
    for (;;) {
        Vec3& p = vagone->transform().position;
        if (std::hypot(p.x - arrivo.x, p.y - arrivo.y) <= 0.1f)
            break;
        co_await wait_next_frame();
        // The position is a straight blend from start to end, so the wagon moves at constant speed
        // and needs about 0.9 seconds. The cap at 1 stops it from passing its place.
        t = std::min(1.0f, t + static_cast<float>(engine().clock().delta()) * 1.1f);
        p = {partenza.x + (arrivo.x - partenza.x) * t, partenza.y + (arrivo.y - partenza.y) * t, 0};
    }
    // The loop may end up to 0.1 short, so the wagon is set exactly on its place.
    vagone->transform().position = arrivo;
    newPosition = {Xk, kAltezzaTreno};
    // The next key can be tapped while the train is still easing to its new position.
    BloccaInput(false);
    if (suggerimentoDisponibile)
        MostraSuggerimento();
    Semaforo(false);
}

// Clears all ten wagons, however many were used, so no number of one sequence shows up in the
// next.
void GestoreRiordinaLaSequenza::SvuotaTreno() {
    for (int k = 0; k < r::kSlot; ++k) {
        Object* vagone = Vagone(treno, k);
        if (WorldText* w = TestoVagone(vagone))
            w->text.clear();
        ui::Mostra(ui::Figlio(vagone, 5), false);
        ui::Mostra(vagone, false);
    }
}

// Ends a sequence for a right or a wrong answer: stores the times, drives the train off, resets
// the scene, then starts the next sequence or opens the results.
Task GestoreRiordinaLaSequenza::TerminaGioco(bool giusto) {
    sequenzaAperta_ = false;
    NascondiSuggerimento();
    if (treazioneattivo) {
        treazioneattivo = false;
        listaTreazione.push_back(Ms(treazione));
    }
    // A sequence that ended before its first key (not possible by hand) still keeps one onset.
    if (listaOnset.size() < listaTreazione.size()) {
        onsetattivo = false;
        listaOnset.push_back(Ms(onset));
    }
    Indietro(tastiera, kApparizioneTastiera);
    Indietro(topOrdinamento, kApparizioneTop);
    if (AudioSource* a = Audio(treno, 1))
        a->play();
    co_await wait_seconds(2);
    // A solved sequence leaves to the right, a failed one backs out to the left.
    newPosition = {giusto ? kFuoriDestra : kFuoriSinistra, kAltezzaTreno};
    co_await wait_seconds(2);
    // The train is hidden before its target jumps back to the left. update() keeps moving it while
    // hidden, and the 2 seconds below let it cover about 93% of the way unseen.
    ui::Mostra(treno, false);
    newPosition = {kFuoriSinistra, kAltezzaTreno};
    SvuotaTreno();
    co_await wait_seconds(2);
    ui::Mostra(treno, true);
    Semaforo(false);
    ui::Mostra(tastiera, false);
    ui::Mostra(topOrdinamento, false);
    ++numeroSequenzaAttuale;
    BloccaInput(false);
    if (numeroSequenzaAttuale < lista.conteggio) {
        start_sequence(Run(), "Run");
        co_return;
    }
    // An exit revealed as the last sequence ends is put away first; the results still show.
    if (uscita && uscita->gesto.attiva)
        esci();
    ui::Mostra(scenaGioco, false);
    ui::Mostra(scenaParametri, true);
    // The total is the number of sequences judged, right plus wrong.
    start_sequence(
        ApriPopup("Risultati", risultati::Testo({corretti, corretti + errati, &listaOnset, &listaTreazione})),
        "ApriPopup");
}

// Plays the expected key as if it had been tapped, so it counts towards a right sequence. The
// onset clock keeps running, because only a key the child taps stops it.
void GestoreRiordinaLaSequenza::AttivaSuggerimento() {
    if (!sequenzaAperta_ || !suggerimentoDisponibile || !suggerimentoMostrato_)
        return;
    const std::size_t indice = static_cast<std::size_t>(indiceNumeroSequenzaAttuale);
    Object* tasto = indice < listaSequenzaOrdinata.size() ? TastoDi(listaSequenzaOrdinata[indice]) : nullptr;
    if (!tasto)
        return;
    BloccaInput(true);
    // The hint has to be hidden here: with the flag cleared on the next line,
    // ContinuoGestioneTastoScelto skips that step, and ContinueRun does not bring the hint back in
    // this sequence.
    NascondiSuggerimento();
    suggerimentoDisponibile = false;
    start_sequence(ContinuoGestioneTastoScelto(tasto), "ContinuoGestioneTastoScelto");
}

// Breaks the run off and returns to the set-up panel without showing results. Nothing happens when
// the exit does not accept the request.
void GestoreRiordinaLaSequenza::esci() {
    if (!uscita || !uscita->Esci())
        return;
    ui::Mostra(scenaGioco, false);
    ui::Mostra(topOrdinamento, false);
    ui::Mostra(tastiera, false);
    newPosition = {kFuoriSinistra, kAltezzaTreno};
    SvuotaTreno();
    onsetattivo = false;
    treazioneattivo = false;
    sequenzaAperta_ = false;
    // Every other step of the run stops; a caller that is itself a step runs on to its next wait.
    stop_all_sequences();
    // The stopped steps can no longer free the input themselves, so it is done here.
    BloccaInput(false);
    if (suggerimentoDisponibile)
        NascondiSuggerimento();
    ui::Mostra(scenaParametri, true);
}

} // namespace nubio
