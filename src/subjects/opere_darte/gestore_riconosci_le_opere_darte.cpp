/*
 * Plays trials in which a work of art has to be matched to one of three floors labelled by epoch.
 * LeggiChiavi checks the chosen epochs and the count, Inizia draws and shuffles the works, and
 * each start of Run takes one work off the list and opens its trial. verifica closes the trial
 * against the pianoGiusto that Run has set. A hint closes one floor and leaves its index in
 * pianoChiuso, where the next Run finds it and opens the floor again.
 */
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/scelta_multipla.h"
#include "shell/esercizio/tastiera.h"
#include "subjects/comune/shuffle.h"
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte_parametri.h"
#include "subjects/opere_darte/opera.h"

#include <algorithm>

namespace nubio {

namespace od = opere_darte;

GestoreRiconosciLeOpereDarte::GestoreRiconosciLeOpereDarte() : liste(od::ListeOpere()) {}

std::string GestoreRiconosciLeOpereDarte::Immagine(std::string_view titolo) {
    return std::string(kCartellaOpere) + std::string(titolo);
}

Object* GestoreRiconosciLeOpereDarte::Piano(int k) const {
    return opera && k >= 0 && k < 3 ? opera->piani[static_cast<std::size_t>(k)] : nullptr;
}

ConfigurazioneProve GestoreRiconosciLeOpereDarte::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "RiconosciLeOpereDarteParametri";
    c.risultati = &GestoreRiconosciLeOpereDarteParametri::risultati;
    c.conLivello = false;
    c.conOnset = false;
    c.conReazione = false;
    c.invia = false;
    c.chiaveQuantità = "opere";
    // Three trials allow one work per epoch, and nine are three works from each of the three
    // epochs.
    c.minimoProve = 3;
    c.massimoProve = 9;
    return c;
}

// The members are written only after the checks have passed, so a refused key leaves them
// unchanged. quantità has to hold the count asked for before this runs.
Status GestoreRiconosciLeOpereDarte::LeggiChiavi(const ParametriLetti& p) {
    Result<std::string> t = p.Testo("epoca");
    if (!t)
        return Status::failure(t.error());
    Result<std::array<int, 3>> e = od::LeggiEpoche(t.value());
    if (!e)
        return Status::failure(e.error());
    // The draw needs a work of every epoch and, at most three of each, as many as asked.
    int disponibili = 0;
    for (int k : e.value()) {
        const std::size_t n = liste[static_cast<std::size_t>(k)].size();
        if (n == 0)
            return Status::failure("no works for the epoch '" +
                                   std::string(od::kEpoche[static_cast<std::size_t>(k)]) + "'");
        // Lists of 5, 2 and 8 works count as 3 + 2 + 3 = 8, so nine trials would be refused.
        disponibili += static_cast<int>(std::min<std::size_t>(n, 3));
    }
    if (disponibili < quantità)
        return Status::failure("the three epochs hold " + std::to_string(disponibili) + " works, " +
                               std::to_string(quantità) + " asked");
    epoche = t.value();
    listeScelte = e.value();
    opere = quantità;
    return Status::success();
}

void GestoreRiconosciLeOpereDarte::Shuffle() {
    nubio::Shuffle(Opere);
}

void GestoreRiconosciLeOpereDarte::Inizia() {
    // The floor labels, from the epochs in their order.
    const std::vector<std::string> pezzi = scelta_multipla::Pezzi(epoche);
    for (std::size_t k = 0; k < 3 && k < pezzi.size(); ++k)
        if (epoca[k]) {
            epoca[k]->text = od::EtichettaPiano(pezzi[k]);
            epoca[k]->font_size = od::DimensioneEtichetta(epoca[k]->text, kLarghezzaInsegna, kTestoInsegna);
        }
    // The draw: one work per epoch, then the pool with at most three per epoch; then the order.
    std::array<std::vector<std::string>, 3> scelte;
    for (std::size_t k = 0; k < 3; ++k)
        scelte[k] = liste[static_cast<std::size_t>(listeScelte[k])];
    Opere = od::Estrazione(scelte, opere, Generatore());
    opere = 0;
    Shuffle();
    // The trials are the works drawn (all of those asked while the lists hold them).
    quantità = static_cast<int>(Opere.size());
    AvviaRun();
}

void GestoreRiconosciLeOpereDarte::AvviaRun() {
    start_sequence(Run(), "Run");
}

Task GestoreRiconosciLeOpereDarte::Run() {
    runInCorso_ = true;
    // -1 means that no floor is closed; otherwise the clip that closed the floor is played
    // backwards.
    if (pianoChiuso != -1) {
        if (Animation* s = serrande[static_cast<std::size_t>(pianoChiuso)])
            s->play_backwards(kClipSerranda);
        pianoChiuso = -1;
    }
    co_await wait_seconds(kPausa);
    if (Opere.empty()) {
        co_await wait_seconds(kPausa);
        runInCorso_ = false;
        ApriProva(); // none left: the frame ends the run
        co_return;
    }
    // A copy, because the element is erased below while the log still needs its fields.
    const StrutturaOpere lavoro = Opere.front();
    if (opera) {
        Object* o = opera->object();
        // The clip is stopped before scale and rotation are reset, so that the reset is the last
        // to write them.
        if (opera->animazionePosa)
            opera->animazionePosa->stop();
        o->transform().scale = {1, 1, 1};
        o->transform().rotation = {0, 0, 0};
        if (immagineOpera) {
            immagineOpera->color = {1, 1, 1, 1};
            immagineOpera->sprite = Immagine(lavoro.immagine);
        }
        if (insegnaOpera)
            insegnaOpera->text = tastiera::Maiuscola(lavoro.immagine);
        // The centre is raised by half the height less 0.4, so centred pictures of different
        // heights share a lower edge at -0.4: a height of 4 puts the centre at 1.6.
        const float h = immagineOpera ? immagineOpera->size.y / 2 : kLatoOpera / 2;
        o->transform().position = {0, h - 0.4f, 0};
    }
    pianoGiusto = lavoro.piano;
    Opere.erase(Opere.begin());
    // A seeded run repeats its draws: the log tells a flow where each work goes.
    log_info(engine().scene_name() + ": work '" + lavoro.immagine + "' for floor " +
             std::to_string(pianoGiusto));
    // The trial opens only after the platform's clip has had its full length; without a platform
    // it opens at once.
    if (piattaforma) {
        piattaforma->play_forwards(kClipPiattaforma);
        const double durata = piattaforma->length(kClipPiattaforma);
        co_await wait_seconds(durata);
    }
    ApriProva();
    if (opera) {
        opera->posizioneiniziale = opera->Posizione();
        opera->Accendi();
    }
    if (prompt && !suggerimentoRichiesto)
        MostraSuggerimento();
    runInCorso_ = false;
}

// Returns the right floor, not the verdict: for a work of floor 2, an answer of 0 closes the trial
// as wrong and returns 2.
int GestoreRiconosciLeOpereDarte::verifica(int piano) {
    const bool giusto = piano == pianoGiusto;
    ChiudiProva(giusto); // hides the hint button when it is shown
    if (audio) {
        audio->clip = giusto ? "Audio/Corretto" : "Audio/Errato";
        audio->play();
    }
    return pianoGiusto;
}

void GestoreRiconosciLeOpereDarte::ApplicaSuggerimento() {
    // Relies on the pianoGiusto set by Run. The result must be a valid index of serrande, and it
    // is kept so that the next Run can open that floor.
    pianoChiuso = od::PianoDaChiudere(pianoGiusto, Generatore());
    log_info(engine().scene_name() + ": the hint closes floor " + std::to_string(pianoChiuso));
    if (Animation* s = serrande[static_cast<std::size_t>(pianoChiuso)])
        s->play_forwards(kClipSerranda);
    // Run checks this flag and does not offer the hint while it is set.
    suggerimentoRichiesto = true;
    if (audio) {
        audio->clip = std::string(kSuonoSerranda);
        audio->play();
    }
}

} // namespace nubio
