#pragma once

#include "engine/component.h"
#include "engine/sequence.h"

#include <functional>
#include <string>
#include <string_view>

namespace nubio {

class Object;

// The order of the three headers of a result post.
enum class OrdineIntestazioni {
    ContentTypePrima,    // "Content-Type", "x-app-rua", "authorization"
    AutorizzazionePrima, // "authorization", "Content-Type", "x-app-rua"
};

// How a run's posting ended, as its hook is told.
enum class EsitoInvio {
    Salvato,         // the record and its details are on the back end
    Rinuncia,        // the record step failed and the teacher gave up: nothing was stored
    SoloRecord,      // the details step failed and the teacher gave up: the record is stored without them
    DopoAccesso,     // the session had expired: the run waits and is posted after the next login
    NessunoStudente, // no student selected: nothing was posted at all
};

// The line a summary puts first for a posting's end ("" after a saved one), so the teacher never reads a
// sentence the back end contradicts.
std::string_view NotaEsito(EsitoInvio esito);

// What a game or exercise gives the poster.
struct ConfigurazioneInvio {
    // The word in the two addresses ("ninja", "tachi", ...).
    std::string parolaGioco;
    // The bodies of the two steps, built when each step starts (a JSON object, then a JSON array).
    std::function<std::string()> record;
    std::function<std::string()> dettagli;
    // Each exercise has its own header order per step; the trial games' orders are the defaults.
    OrdineIntestazioni ordineRecord = OrdineIntestazioni::ContentTypePrima;
    OrdineIntestazioni ordineDettagli = OrdineIntestazioni::AutorizzazionePrima;
    // The loading indicator: on while a step runs, off when a step fails; left on after the last success.
    Object* caricamento = nullptr;
    // The retry popup: its first child holds the content (first child the message text, second child the
    // give-up button); its third child is the retry button.
    Object* popUpRiprova = nullptr;
    // Runs once at the end: after the details were stored, after a give-up, or at once when no student is
    // selected. The poster changes no scene: the hook shows or hands over the summary.
    std::function<void(EsitoInvio)> fine;
};

// The two-step result poster: the exercise record first, then, under the id its answer gives, the detail
// records. A failed step opens the retry popup, which repeats only that step (the details go again to the
// same record id) or gives up. The record carries an "Idempotency-Key" header, the same on every retry
// of a run, so a record whose answer was lost is not stored twice. A 401 (expired session) keeps the run
// for the next login of the same teacher (risultati_in_sospeso) and ends at once. The bodies carry children's
// data and never reach the log: the log gets the path, the status and the record id. A run without a selected
// student posts nothing. Put it on the controller's object, so its steps end with the scene.
class InvioRisultati : public Component {
  public:
    // Message of the retry popup after a failed step.
    static constexpr std::string_view kTestoRiprova =
        "Non è stato possibile salvare i risultati.\nVuoi riprovare?";

    // Takes the configuration and wires the give-up button (the second child of the popup's first child).
    void Configura(ConfigurazioneInvio configurazione);

    // Starts posting (the first step); ignored while a posting runs or after it ended.
    void Avvia();
    // Readies a poster whose posting has ended for the next run of the same screen (the tachistoscope and
    // the writing exercise run several times in one visit): the record id is forgotten and Avvia posts
    // again. Ignored (false) while a posting runs, so a run's posting is never cut short or doubled.
    bool NuovaCorsa();
    // Whether posting has started and its hook has not run yet.
    bool InCorso() const { return stato_ == Stato::InCorso; }
    // Whether the hook has run.
    bool Terminato() const { return stato_ == Stato::Terminato; }
    // The record id of the first step's answer ("" until then).
    const std::string& IdRecord() const { return idRecord_; }

    // The retry popup's give-up action.
    void Rinuncia();

    // The two steps and the popup, as step sequences (also started by the retry button).
    Task PostTE();
    Task PostDE(std::string idTE);
    // `passo` 0 repeats the record, 1 the details.
    Task ApriPopupRiprova(int passo);
    // The record request's identity for this run ("" before the first step).
    const std::string& Chiave() const { return chiave_; }

  private:
    enum class Stato { Pronto, InCorso, Terminato };
    void Termina(EsitoInvio esito);
    // Keeps the run for the next login and ends (after a 401).
    void RimandaAlProssimoAccesso();
    ConfigurazioneInvio config_;
    Stato stato_ = Stato::Pronto;
    std::string idRecord_;
    std::string chiave_;
};

} // namespace nubio
