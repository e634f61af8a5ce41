/*
 * Runs trials in which a name is shown and spoken and the matching one of two pictures must be
 * picked, pair after pair, until a wrong pick or the last pair ends the trial. Run opens a trial
 * and draws its pairs; a press goes through Premuto to Verifica, which starts ProssimaCategoria
 * while pairs are left, or else LoadRun, which closes the trial and starts Run again. These steps
 * share arrayRange, the pairs still to come, and nomeMostrato, the name asked for. The touch areas
 * are off while cards move and on again once they are in view.
 */
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/platform/services.h"
#include "shell/platform/tts.h"
#include "shell/widgets/ui.h"
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare_parametri.h"
#include "subjects/esprimersi/regole_esprimersi.h"

#include <algorithm>

namespace nubio {

namespace e = esprimersi;

namespace {

Animation* Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}

Sprite* Figura(Object* o) {
    return o ? o->get<Sprite>() : nullptr;
}

} // namespace

ConfigurazioneProve GestoreEsprimersiEComunicare::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "EsprimersiEComunicareParametri";
    c.risultati = &GestoreEsprimersiEComunicareParametri::risultati;
    c.conLivello = false;
    c.invia = false;
    return c;
}

Status GestoreEsprimersiEComunicare::LeggiChiavi(const ParametriLetti& p) {
    // Both keys are read before either field is set, so a failed read leaves the two fields as
    // they were.
    Result<int> cat = p.Intero("categoria", 0, e::kIndiciCategoria - 1);
    if (!cat)
        return Status::failure(cat.error());
    Result<int> cl = p.Intero("classe", 0, e::kClassi - 1);
    if (!cl)
        return Status::failure(cl.error());
    categoria = cat.value();
    classe = cl.value();
    return Status::success();
}

// ---- the scene's parts ----

Object* GestoreEsprimersiEComunicare::Immagine(Object* o) {
    return ui::Figlio(o, 0);
}

// The kind is read back from the sprite on show instead of being stored beside it, so the
// judgement follows what the child sees. Without a sprite the result is empty.
std::string GestoreEsprimersiEComunicare::TipoMostrato(Object* o) {
    Sprite* s = Figura(Immagine(o));
    return s ? std::string(e::TipoDiImmagine(s->sprite)) : std::string();
}

bool GestoreEsprimersiEComunicare::BottonePronto(int i) const {
    AreaTocco* a = aree[static_cast<std::size_t>(i)];
    return a && a->Abilitata();
}

void GestoreEsprimersiEComunicare::Aree(bool on) {
    // The gate: outside an open trial no picture takes a press.
    for (AreaTocco* a : aree)
        if (a)
            a->Abilita(on && ProvaAperta());
}

void GestoreEsprimersiEComunicare::ScriviNome(const std::string& testo) {
    ui::ScriviTesto(display, testo);
    // The band under the name line shows only while it names something.
    if (display)
        ui::Mostra(display->parent(), !testo.empty());
}

bool GestoreEsprimersiEComunicare::SuggerimentoUsato() const {
    // The list may be shorter than the trial index; a negative index turns into a huge unsigned
    // number and gives false as well.
    const auto i = static_cast<std::size_t>(Indice());
    return i < suggerimentoUsatoBody.size() && suggerimentoUsatoBody[i];
}

void GestoreEsprimersiEComunicare::MostraEtichette() {
    for (Object* l : etichettePrompt) {
        if (!l)
            continue;
        // The scene builds the labels inactive, so they have to be switched on before their clip
        // can be seen.
        l->set_active(false);
        l->set_active(true);
        if (Animation* a = Clip(l))
            a->play_forwards(kClipPrompt);
    }
    etichette_ = true;
}

// The labels stay active here and only their clip runs backwards; etichette_ turns false at once,
// before that clip has ended.
void GestoreEsprimersiEComunicare::NascondiEtichette() {
    for (Object* l : etichettePrompt)
        if (Animation* a = Clip(l))
            a->play_backwards(kClipPrompt);
    etichette_ = false;
}

// Gives the length of the appearance clip for the caller to wait on. The second card's clip stands
// for both, and without an animation the wait is 0.
double GestoreEsprimersiEComunicare::MostraBottoni() {
    for (Object* b : bottoni) {
        if (!b)
            continue;
        b->set_active(false);
        b->set_active(true);
        if (Animation* a = Clip(b))
            a->play_forwards(kClipApparizioneButton);
    }
    Animation* a = Clip(bottoni[1]);
    return a ? a->length(kClipApparizioneButton) : 0;
}

// ---- the run ----

void GestoreEsprimersiEComunicare::Inizia() {
    for (int i = 0; i < 2; ++i)
        if (AreaTocco* a = aree[static_cast<std::size_t>(i)]) {
            // The index is captured by value, because the loop variable is gone by the time a
            // press arrives.
            a->premuto = [this, i] { Premuto(i); };
            a->Abilita(false);
        }
    start_sequence(Run(), "Run");
}

void GestoreEsprimersiEComunicare::FineRun() {
    for (AreaTocco* a : aree)
        if (a)
            a->Abilita(false);
}

Task GestoreEsprimersiEComunicare::Run() {
    co_await wait_seconds(kPausaProva);
    // No trial left: the frame ends the run (overlay on, summary, back to the screen).
    if (!ApriProva())
        co_return;
    // The extra number, 0 to 3, is drawn only for a category and class that use it; drawing it in
    // other cases would shift the later draws of a seeded run.
    const int extra =
        e::ConCoppiaExtra(categoria, classe) ? static_cast<int>(Generatore().uniform_int(0, 3)) : 0;
    arrayRange = e::ArrayRange(categoria, classe, extra);
    // The pictures are set before the cards appear. The argument is false because labels are
    // brought back only between the names of one trial, not at its start.
    MostraCategoria(false);
    onset = 0;
    treazione = 0;
    double attesa = MostraBottoni();
    for (Object* q : quadratiVuoti) {
        if (!q)
            continue;
        q->set_active(false);
        q->set_active(true);
        if (Animation* a = Clip(q))
            a->play_forwards(kClipApparizioneQuadrato);
    }
    co_await wait_seconds(attesa);
    for (Object* b : bottoni)
        if (Animation* a = Clip(b))
            a->play_forwards(kClipLoopButton);
    MostraSuggerimento();
    // The pictures take presses once they are in view (no clip switches them on).
    Aree(true);
    // Both timers start after the appearance wait, so the animation is not counted in either. They
    // start here alone: the later names of the same trial do not restart them.
    AvviaOnset();
    AvviaTreazione();
}

// Makes three separate draws: the pair, which of its two kinds is named, and which kind goes on
// the first card. The name therefore tells nothing about the side. The order of the draws decides
// what a seeded run shows.
void GestoreEsprimersiEComunicare::MostraCategoria(bool prossima) {
    RandomGenerator& rng = Generatore();
    if (arrayRange.empty())
        return;
    const auto k =
        static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(arrayRange.size()) - 1));
    const int coppia = arrayRange[k];
    const auto& tipi = e::TipoLinee()[static_cast<std::size_t>(coppia)];
    const auto n = static_cast<std::size_t>(rng.uniform_int(0, 1));
    nomeMostrato = std::string(tipi[n]);
    ScriviNome(nomeMostrato);
    if (Tts* tts = services().tts)
        (void)tts->speak(nomeMostrato);
    const auto s = static_cast<std::size_t>(rng.uniform_int(0, 1));
    // With s = 1 the first card shows tipi[1] and the second tipi[0], so both kinds of the pair
    // are on show whatever the draw.
    const std::array<std::string_view, 2> mostrati{tipi[s], tipi[1 - s]};
    for (std::size_t i = 0; i < 2; ++i) {
        if (Sprite* f = Figura(Immagine(bottoni[i]))) {
            f->sprite = e::ImmagineTipo(mostrati[i]);
            f->color = e::Tinta(nomeMostrato, mostrati[i]);
        }
        if (prompt)
            ui::ScriviTesto(ui::Figlio(etichettePrompt[i], 0), e::EtichettaSuggerimento(mostrati[i]));
    }
    // One line per category names the kind and the card that shows it, so a seeded flow knows where to tap.
    log_info(engine().scene_name() + ": shows '" + nomeMostrato + "', first card '" +
             std::string(mostrati[0]) + "', second card '" + std::string(mostrati[1]) + "'");
    if (prossima && SuggerimentoUsato())
        MostraEtichette();
    // The pair leaves the list as soon as it is shown, so from here on arrayRange holds only the
    // pairs after it, and an empty list means that the pair on show is the last. The search finds
    // its value because coppia was read from this same list.
    arrayRange.erase(std::find(arrayRange.begin(), arrayRange.end(), coppia));
}

void GestoreEsprimersiEComunicare::Premuto(int i) {
    if (!ProvaAperta() || i < 0 || i > 1 || !BottonePronto(i))
        return;
    if (onsetattivo)
        FermaOnset();
    // The reaction time stops at the press that ends the trial: a wrong picture, or any picture
    // when no pair is left. After a right pick with pairs still to come it runs on, so it spans
    // the whole chain.
    if (treazioneattivo &&
        (TipoMostrato(bottoni[static_cast<std::size_t>(i)]) != nomeMostrato || arrayRange.empty()))
        FermaTreazione();
    if (prompt) {
        if (SuggerimentoMostrato())
            NascondiSuggerimento();
        else if (SuggerimentoUsato())
            NascondiEtichette();
    }
    start_sequence(Verifica(i), "Verifica");
}

Task GestoreEsprimersiEComunicare::Verifica(int i) {
    indiceBottoneScelto = i;
    const auto scelto = static_cast<std::size_t>(i);
    // The square follows from the number of pairs left, so no counter of picks has to be kept in
    // step with the list.
    const auto q = static_cast<std::size_t>(e::IndiceQuadrato(arrayRange.size()));
    for (Object* b : bottoni)
        if (Animation* a = Clip(b))
            a->stop();
    // Switched off before the first wait, so a second press during the clips cannot start another
    // check.
    for (AreaTocco* a : aree)
        if (a)
            a->Abilita(false);
    Animation* clipScelto = Clip(bottoni[scelto]);
    if (clipScelto)
        clipScelto->play_forwards(kClipClickButton);
    Object* quadrato = q < quadratiVuoti.size() ? quadratiVuoti[q] : nullptr;
    Sprite* da = Figura(Immagine(bottoni[scelto]));
    // The picture has to be copied before the judgement at the end, which reads the kind back from
    // the square and not from the card.
    if (Sprite* a = Figura(Immagine(quadrato)); a && da) {
        a->sprite = da->sprite;
        a->color = da->color;
    }
    if (Animation* a = Clip(quadrato))
        a->play_forwards(kClipClickQuadrato);
    co_await wait_seconds(clipScelto ? clipScelto->length(kClipClickButton) : 0);
    for (Object* b : bottoni)
        if (Animation* a = Clip(b))
            a->play_backwards(kClipApparizioneButton, 2);
    // The clip plays back at twice its speed, so half its length is enough: a clip of 0.5 seconds
    // is over in 0.25.
    co_await wait_seconds(clipScelto ? clipScelto->length(kClipApparizioneButton) / 2 : 0);
    if (TipoMostrato(quadrato) != nomeMostrato)
        start_sequence(LoadRun(false), "LoadRun");
    else if (!arrayRange.empty())
        start_sequence(ProssimaCategoria(), "ProssimaCategoria");
    else
        start_sequence(LoadRun(true), "LoadRun");
}

// Goes on within the same trial, so nothing is opened or closed here. The name is cleared and the
// bar rescaled before the pause; the new pair is set before the cards come back, and presses are
// taken again only at the end.
Task GestoreEsprimersiEComunicare::ProssimaCategoria() {
    nomeMostrato.clear();
    ScriviNome("");
    if (Object* barra = ui::Figlio(Catenaccio, 1))
        barra->transform().scale = e::ScalaBarra(arrayRange.size());
    co_await wait_seconds(kPausaCategoria);
    MostraCategoria(true);
    co_await wait_seconds(MostraBottoni());
    for (Object* b : bottoni)
        if (Animation* a = Clip(b))
            a->play_forwards(kClipLoopButton);
    MostraSuggerimento();
    Aree(true);
}

// Clears the name and takes the squares away before the trial is closed, then gives the sound and
// the padlock's clip that match the result.
Task GestoreEsprimersiEComunicare::LoadRun(bool corretto) {
    nomeMostrato.clear();
    ScriviNome("");
    for (Object* q : quadratiVuoti)
        if (Animation* a = Clip(q))
            a->play_backwards(kClipApparizioneQuadrato, 2);
    Animation* primo = Clip(quadratiVuoti[0]);
    co_await wait_seconds(primo ? primo->length(kClipApparizioneQuadrato) / 2 : 0);
    // The frame counts the trial (its onset and reaction time were stored by the presses).
    ChiudiProva(corretto);
    if (audio)
        audio->clip = corretto ? "Audio/Corretto" : "Audio/Errato";
    if (Animation* a = Clip(Catenaccio))
        a->play_forwards(corretto ? kClipCorretta : kClipErrata);
    if (audio)
        audio->play();
    // Started after the last trial too: Run is where it turns out that none is left.
    start_sequence(Run(), "Run");
}

// Shows the same labels that MostraCategoria brings back for the later names of a trial whose hint
// was used.
void GestoreEsprimersiEComunicare::ApplicaSuggerimento() {
    MostraEtichette();
}

} // namespace nubio
