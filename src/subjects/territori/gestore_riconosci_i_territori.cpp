/*
 * Runs the exercise in which a pin is dropped on the territory asked for. LeggiChiavi fills the
 * class and the list of names, Inizia shows the matching map and starts Run, and Run draws a name,
 * waits and calls Reset to make the map ready. A drop comes back through verifica, which closes
 * the trial and starts Run again until the list is empty. The class decides which map and list
 * every lookup uses, and territorio holds the name asked from one Run to the next.
 */
#include "subjects/territori/gestore_riconosci_i_territori.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/particles.h"
#include "engine/world/world_text.h"
#include "shell/widgets/ui.h"
#include "subjects/territori/gestore_riconosci_i_territori_parametri.h"
#include "subjects/territori/indicatore.h"
#include "subjects/territori/pin.h"
#include "subjects/territori/regole_territori.h"

#include <algorithm>

namespace nubio {

namespace t = territori;

GestoreRiconosciITerritori::GestoreRiconosciITerritori()
    : Italia(t::Italia()), NazioniEuropee(t::NazioniEuropee()), Continenti(t::Continenti()) {}

ConfigurazioneProve GestoreRiconosciITerritori::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "RiconosciITerritoriParametri";
    c.risultati = &GestoreRiconosciITerritoriParametri::risultati;
    c.conLivello = false;
    c.conOnset = false;
    c.conReazione = false;
    c.invia = false;
    c.scurisciAllaFine = false;
    c.conQuantità = false;
    return c;
}

// The class must be set before the names are checked, because Territorio searches the map that
// Mappa picks from it. The map objects must already be assigned too: with a null map every name is
// refused.
Status GestoreRiconosciITerritori::LeggiChiavi(const ParametriLetti& p) {
    Result<std::string> scelti = p.Testo("territori");
    if (!scelti)
        return Status::failure(scelti.error());
    // The index is limited to the positions in classi, here 0 to 2, so index 1 gives "II".
    Result<int> indice = p.Intero("classe", 0, static_cast<int>(classi.size()) - 1);
    if (!indice)
        return Status::failure(indice.error());
    classe = classi[static_cast<std::size_t>(indice.value())];
    territori = t::TerritoriDaChiedere(scelti.value(), classe);
    // A name the class's map lacks could never be answered: the hand-over is broken.
    for (const std::string& pezzo : territori)
        if (!Territorio(t::SenzaSpazi(pezzo)))
            return Status::failure("\"territori\" names \"" + pezzo + "\", not a territory of class " +
                                   classe);
    // Taken now, while the list is whole: Run removes a name at each trial.
    quantità = static_cast<int>(territori.size());
    return Status::success();
}

// ---- the scene's parts ----

Pin* GestoreRiconosciITerritori::Puntina() const {
    return pin ? pin->get<Pin>() : nullptr;
}

// Any class other than "I" and "II", even one not yet set, gives the continents; ListaClasse falls
// back the same way, so map and list agree.
Object* GestoreRiconosciITerritori::Mappa() const {
    return classe == "I" ? italia : classe == "II" ? nazioniEuropee : continenti;
}

const std::vector<std::string>& GestoreRiconosciITerritori::ListaClasse() const {
    return classe == "I" ? Italia : classe == "II" ? NazioniEuropee : Continenti;
}

Object* GestoreRiconosciITerritori::Territorio(std::string_view nome) const {
    Object* m = Mappa();
    return m ? m->find_child(std::string(nome)) : nullptr;
}

// Only a direct child of the map shown that has a collider counts. The parent is tested for null
// first, since an object without a parent would otherwise match a map that is null.
bool GestoreRiconosciITerritori::ÈTerritorio(const Object* o) const {
    return o && o->parent() && o->parent() == Mappa() && o->get<Collider>();
}

Object* GestoreRiconosciITerritori::Parte(std::string_view nome, std::string_view parte) const {
    Object* o = Territorio(nome);
    return o ? o->find_child(std::string(parte)) : nullptr;
}

// A missing territory or collider reads as not detectable, the same answer as one switched off by
// the hint.
bool GestoreRiconosciITerritori::Rilevabile(std::string_view nome) const {
    Object* o = Territorio(nome);
    Collider* c = o ? o->get<Collider>() : nullptr;
    return c && c->enabled;
}

bool GestoreRiconosciITerritori::Evidenziato(std::string_view nome) const {
    Object* o = Parte(nome, "Evidenziato");
    return o && o->active_self();
}

bool GestoreRiconosciITerritori::Disabilitato(std::string_view nome) const {
    Object* o = Parte(nome, "Disabilitato");
    return o && o->active_self();
}

void GestoreRiconosciITerritori::Evidenzia(std::string_view nome, bool on) {
    if (Object* o = Parte(nome, "Evidenziato"))
        o->set_active(on);
}

void GestoreRiconosciITerritori::Suona(std::string_view clip) {
    if (audio)
        audio->play_one_shot(std::string(clip));
}

// ---- the run ----

void GestoreRiconosciITerritori::Inizia() {
    // The maps of the other classes are switched off, so just the one that Mappa returns stays
    // active.
    for (Object* m : {italia, nazioniEuropee, continenti})
        if (m)
            m->set_active(m == Mappa());
    if (Pin* p = Puntina()) {
        p->gestore = this;
        // Pressable only from the first reset step on: a drop before it would start a second trial beside the
        // first.
        if (p->collisore)
            p->collisore->enabled = false;
    }
    start_sequence(Run(), "Run");
}

// Each call handles one trial up to the moment the pin can be used, then ends; verifica starts the
// next. The previous verdict stays on the map during the two waits, 1.5 and 0.5 seconds, until
// Reset clears it.
Task GestoreRiconosciITerritori::Run() {
    if (territori.empty()) {
        co_await wait_seconds(kPausaFine);
        ApriProva(); // none left: the frame writes the summary and opens the parameter screen
        co_return;
    }
    // If the frame opens no trial, the sequence ends here and no name is drawn.
    if (!ApriProva())
        co_return;
    const auto n = static_cast<std::int64_t>(territori.size());
    // With 5 names left the index goes from 0 to 4. The empty list was handled above, so the upper
    // bound cannot become -1.
    const auto i = static_cast<std::size_t>(Generatore().uniform_int(0, n - 1));
    // Stored in the form SenzaSpazi gives, the same one used to look up the map's children,
    // because verifica compares the strings exactly.
    territorio = t::SenzaSpazi(territori[i]);
    // Removed once copied, so each entry of the list is asked once and the list shrinks towards
    // the ending branch.
    territori.erase(territori.begin() + static_cast<std::ptrdiff_t>(i));
    if (nuvoletta)
        nuvoletta->text = std::string(kDomanda) + territorio;
    // One line per trial names the territory asked, so a seeded flow knows where to drop the pin.
    log_info(engine().scene_name() + ": asks " + territorio);
    co_await wait_seconds(kAttesaNuvoletta);
    // The success effect of the last trial stops emitting here, and the next wait gives it time to
    // fade before Reset hides its object.
    if (Pin* p = Puntina())
        if (auto* e = p->successo ? p->successo->get<ParticleEmitter>() : nullptr)
            e->stop();
    co_await wait_seconds(kAttesaEffetto);
    Reset();
}

// Undoes what the last verdict and hint left behind: for each name of the class the highlight goes
// off, the collider comes back on and the "Disabilitato" picture is hidden. Then the pin gets its
// image back and is sent home.
void GestoreRiconosciITerritori::Reset() {
    for (const std::string& nome : ListaClasse()) {
        Evidenzia(nome, false);
        if (Object* o = Territorio(nome))
            if (Collider* c = o->get<Collider>())
                c->enabled = true;
        if (Object* d = Parte(nome, "Disabilitato"))
            d->set_active(false);
    }
    Pin* p = Puntina();
    if (p) {
        p->MostraImmagine(true);
        // A pin left on a territory by the verdict flies home with its trail.
        if (p->posizionato) {
            Suona(Pin::kAudioSpeed);
            p->Scia(true);
        }
        ui::Mostra(p->successo, false);
        ui::Mostra(p->sbagliato, false);
        p->territorio.clear();
        p->MandaACasa();
    }
    // Comes last, so that a hint applied from here on is not undone by the loop above.
    MostraSuggerimento();
}

// Judges a drop only while a trial is open. A second drop after the verdict is ignored, so it
// cannot close the trial twice or start another Run beside the current one.
void GestoreRiconosciITerritori::verifica(const std::string& territorioIndicato) {
    if (!ProvaAperta())
        return;
    // The territory asked for is highlighted, not the one indicated, so a wrong answer also shows
    // the right place.
    Evidenzia(territorio, true);
    NascondiSuggerimento();
    Pin* p = Puntina();
    if (p)
        p->MostraImmagine(false);
    const bool giusto = territorioIndicato == territorio;
    if (giusto) {
        Suona("Audio/Corretto");
        if (p && p->successo) {
            p->successo->set_active(true);
            if (auto* e = p->successo->get<ParticleEmitter>())
                e->play();
        }
    } else {
        Suona("Audio/Errato");
        if (p)
            ui::Mostra(p->sbagliato, true);
    }
    ChiudiProva(giusto);
    // Started after everything that reads territorio, since Run replaces it with the next name.
    start_sequence(Run(), "Run");
}

// Draws the territories to put out of play from the class's full list, including names already
// asked in earlier trials. The draw uses the same generator as Run, so a seeded run repeats both
// the questions and the hints.
void GestoreRiconosciITerritori::ApplicaSuggerimento() {
    RandomGenerator& rng = Generatore();
    const std::vector<std::string> via = t::EstraiDisabilitati(
        ListaClasse(), territorio, t::DisabilitatiDalSuggerimento(classe), [&rng](std::size_t n) {
            // Turns a count into an index: for n = 4 the result is 0 to 3, so n must be at least
            // 1.
            return static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(n) - 1));
        });
    // Collider and picture change together, so that what the child sees matches what the pin can
    // detect; both last until the next Reset.
    for (const std::string& nome : via) {
        if (Object* o = Territorio(nome))
            if (Collider* c = o->get<Collider>())
                c->enabled = false;
        if (Object* d = Parte(nome, "Disabilitato"))
            d->set_active(true);
    }
}

} // namespace nubio
