/*
 * Runs the classification as a chain of two sequences. Run draws an animal, stages its appearance
 * and opens the trial; when the dragged piece comes near a box it calls AvviaCaduta, whose Caduta
 * judges the answer, flies the piece in and starts Run again. The chain ends when quantità has
 * fallen below 1. animaleCorrente carries the drawn name from one sequence to the other, and
 * inCaduta_ admits a single fall per animal.
 */
#include "subjects/animali/gestore_classifica_gli_animali.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/widgets/ui.h"
#include "subjects/animali/animale.h"
#include "subjects/animali/gestore_classifica_gli_animali_parametri.h"

namespace nubio {

namespace a = animali;

// Each name serves twice: Immagine turns it into the picture's path, and Giusto and IndiceIcona
// judge the animal by it. Renaming an entry therefore affects both the artwork and the rules.
const std::vector<std::string>& GestoreClassificaGliAnimali::Animali() {
    static const std::vector<std::string> v{
        "VPM_delfino",     "VPM_balena",   "VPM_pipistrello", "VPM_cane",     "VPM_gatto",
        "VPM_leone",       "VPM_elefante", "VPM_mucca",       "VPM_coniglio", "VPO_aquila",
        "VPO_pinguino",    "VPO_gallina",  "VPO_pappagallo",  "VPO_gufo",     "VPO_tartaruga",
        "VPO_coccodrillo", "VPO_serpente", "VPO_lucertola",   "VBO_pesce",    "VBO_pesce_tropicale",
        "VBO_pesce_palla", "IBO_granchio", "IBO_aragosta",    "IBO_polpo",    "IBO_calamaro",
        "IBO_gambero",     "IPO_lumaca"};
    return v;
}

std::string GestoreClassificaGliAnimali::Immagine(std::string_view nome) {
    return std::string(kCartella) + std::string(nome);
}

ConfigurazioneProve GestoreClassificaGliAnimali::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "ClassificaGliAnimaliParametri";
    c.risultati = &GestoreClassificaGliAnimaliParametri::risultati;
    c.conLivello = false;
    c.conOnset = false;
    c.conReazione = false;
    c.invia = false;
    return c;
}

Status GestoreClassificaGliAnimali::LeggiChiavi(const ParametriLetti& p) {
    // The upper bound is the last valid index, so DiIndice later receives a value inside the
    // table; on failure classificazione keeps its old value.
    Result<int> c = p.Intero("classificazione", 0, static_cast<int>(a::kClassificazioni.size()) - 1);
    if (!c)
        return Status::failure(c.error());
    classificazione = c.value();
    return Status::success();
}

void GestoreClassificaGliAnimali::Inizia() {
    animali = Animali();
    // PescaAnimale works with this list on every draw, so it starts empty or picks from an earlier
    // run would carry over.
    listaAnimali.clear();
    // The order is a contract with IndiceIcona, whose result indexes this list: 0 shows Icone/V
    // and 3 shows Icone/B.
    listaNuvolette = {Immagine("Icone/V"), Immagine("Icone/I"), Immagine("Icone/P"),
                      Immagine("Icone/B"), Immagine("Icone/M"), Immagine("Icone/O")};
    const std::array<std::string, 2> e = a::Etichette(a::DiIndice(classificazione));
    if (WorldText* t = testo1 ? testo1->get<WorldText>() : nullptr)
        t->text = e[0];
    if (WorldText* t = testo2 ? testo2->get<WorldText>() : nullptr)
        t->text = e[1];
    if (animale)
        animale->set_active(false);
    ui::Mostra(nuvoletta, false);
    start_sequence(Run(), "Run");
}

Task GestoreClassificaGliAnimali::Run() {
    if (quantità < 1) {
        ApriProva(); // no animal left: the frame ends the run
        co_return;
    }
    const int k = a::PescaAnimale(listaAnimali, static_cast<int>(animali.size()), Generatore());
    animaleCorrente = k >= 0 ? animali[static_cast<std::size_t>(k)] : std::string();
    log_info("ClassificaGliAnimali: animal " + std::to_string(Indice() + 1) + ": " + animaleCorrente);
    if (Animation* m = mago ? mago->get<Animation>() : nullptr)
        m->play_forwards(kClipMago);
    // The waits add up: the sound comes at 0.6 s, the animal at 1.2 s, and it can be grabbed at
    // 1.6 s.
    co_await wait_seconds(0.6);
    if (magia)
        magia->play();
    co_await wait_seconds(0.6);
    if (animale) {
        if (Sprite* s = animale->get<Sprite>())
            s->sprite = Immagine(animaleCorrente);
        animale->set_world_position({a::kCasa.x, a::kCasa.y, 0});
        // Zero scale is set before the object becomes active, so the animal doesn't flash at full
        // size before its clip enlarges it.
        animale->transform().scale = {0, 0, 1};
        animale->set_active(true);
        // Keeps the pointer from grabbing the piece while the appearance clip is still running.
        if (auto* c = animale->get<Collider>())
            c->enabled = false;
        if (Animation* an = animale->get<Animation>())
            an->play_forwards(kClipApparizione);
    }
    co_await wait_seconds(0.4);
    if (animale)
        if (auto* c = animale->get<Collider>())
            c->enabled = true;
    // Cleared before the trial opens, so the first drop is accepted; until then the flag still
    // blocks one.
    inCaduta_ = false;
    ApriProva();
    MostraSuggerimento();
}

void GestoreClassificaGliAnimali::ApplicaSuggerimento() {
    // The previous icon index is passed back in, and the result must stay within listaNuvolette,
    // which is indexed unchecked.
    icona = a::IndiceIcona(a::DiIndice(classificazione), animaleCorrente, icona);
    if (Object* i = ui::Figlio(nuvoletta, 0))
        if (Sprite* s = i->get<Sprite>())
            s->sprite = listaNuvolette[static_cast<std::size_t>(icona)];
    ui::Mostra(nuvoletta, true);
    if (Animation* an = nuvoletta ? nuvoletta->get<Animation>() : nullptr)
        an->play_forwards(kClipNuvoletta);
}

void GestoreClassificaGliAnimali::AvviaCaduta(a::Lato lato) {
    if (inCaduta_ || !ProvaAperta())
        return;
    // Set before the sequence starts, so a second call in the same frame is already turned away.
    inCaduta_ = true;
    start_sequence(Caduta(lato), "Caduta");
}

// Needs animale to be non-null, which holds because the call comes from the piece's own drag. The
// answer is settled before the piece moves, so the flight and landing clip are only display.
Task GestoreClassificaGliAnimali::Caduta(a::Lato lato) {
    if (Animation* an = nuvoletta ? nuvoletta->get<Animation>() : nullptr)
        an->stop();
    ui::Mostra(nuvoletta, false);
    const bool sinistra = lato == a::Lato::Sinistra;
    const bool giusto = a::Giusto(a::DiIndice(classificazione), animaleCorrente, sinistra);
    // The frame counts the animal and hides the hint button if it still shows.
    ChiudiProva(giusto);
    if (AudioSource* s = giusto ? corretto : errato)
        s->play();
    const Vec2 meta = sinistra ? a::kScatolaSx : a::kScatolaDx;
    Animale* pezzo = animale->get<Animale>();
    for (;;) {
        const Vec2 p = animale->world_position().xy();
        // Tested before each step, and the piece isn't snapped to the target: at 0.09 away it
        // stops where it is and the landing clip takes over.
        if ((p - meta).length() < 0.1f)
            break;
        const double dt = engine().clock().delta();
        const Vec2 n = a::PassoVerso(p, meta, dt);
        animale->set_world_position({n.x, n.y, 0});
        const float s = a::PassoScala(animale->transform().scale.x, dt);
        animale->transform().scale = {s, s, 1};
        co_await wait_seconds(0.01);
    }
    // Only now does the piece go behind the box front, with its trail one order lower; doing it
    // earlier would hide it during the approach.
    if (pezzo)
        pezzo->Ordina(Animale::kOrdineScatola, Animale::kOrdineScatola - 1);
    if (Animation* an = animale->get<Animation>())
        an->play_forwards(sinistra ? kClipSx : kClipDx);
    co_await wait_seconds(0.5);
    if (pezzo)
        pezzo->Scia(false);
    animale->transform().scale = {0, 0, 1};
    animale->set_world_position({a::kCasa.x, a::kCasa.y, 0});
    animale->set_active(false);
    // Started last, once the piece is hidden and back home, so the next animal can't appear in the
    // box.
    start_sequence(Run(), "Run");
}

} // namespace nubio
