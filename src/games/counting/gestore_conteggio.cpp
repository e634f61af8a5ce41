/*
 * Supplies the trial data that both counting games work from. The hand-over's two ranges are read
 * first and one zeroed slot per trial is set up; each trial then draws its start and model counts,
 * which are logged and stored in those slots. The details callback reads the same slots when a
 * trial is reported, and the spoken hint uses the latest model count.
 */
#include "games/counting/gestore_conteggio.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "games/counting/gestore_counting.h"
#include "shell/platform/services.h"
#include "shell/platform/tts.h"

namespace nubio {

ConfigurazioneProve GestoreConteggio::ConfiguraConteggio(std::string parolaGioco, int primoNumEsercizio) {
    ConfigurazioneProve c;
    c.parolaGioco = std::move(parolaGioco);
    c.scenaParametri = "Counting";
    // Points at the static slot that the parameter screen exposes as its own results, so the
    // summary outlives this scene.
    c.risultati = &GestoreCounting::risultati;
    c.conLivello = false;
    c.primoNumEsercizio = primoNumEsercizio;
    // The callback captures this, so it must not be called after the controller is gone. An index
    // without a slot, including a negative one once cast, reports 0.
    c.extraDettaglio = [this](int i) {
        const auto k = static_cast<std::size_t>(i);
        const int s = k < numeroStimoliPartenzaBody.size() ? numeroStimoliPartenzaBody[k] : 0;
        const int m = k < numeroStimoliTotBody.size() ? numeroStimoliTotBody[k] : 0;
        return std::vector<ChiaveParametro>{{"stimoliPartenza", std::to_string(s)},
                                            {"totStimoli", std::to_string(m)}};
    };
    return c;
}

Status GestoreConteggio::LeggiChiavi(const ParametriLetti& parametri) {
    Result<counting::Intervalli> r = counting::LeggiIntervalli(parametri);
    if (!r)
        return Status::failure(r.error());
    numeroStimoliPartenza = r->partenza;
    numeroStimoli = r->modello;
    // The slots are sized from quantità, which must already hold the trial count.
    numeroStimoliPartenzaBody.assign(static_cast<std::size_t>(quantità), 0);
    numeroStimoliTotBody.assign(static_cast<std::size_t>(quantità), 0);
    return Status::success();
}

// The generator is created at the first draw and then kept, so later draws continue one sequence
// instead of restarting it.
RandomGenerator& GestoreConteggio::Casuale() {
    if (!rng_)
        rng_ = services().random ? services().random->new_generator() : std::make_unique<RandomGenerator>(1);
    return *rng_;
}

int GestoreConteggio::Estrai(const counting::Intervallo& intervallo, std::vector<int>& perProva,
                             std::string_view cosa) {
    const int n = counting::Estrai(intervallo, Casuale());
    const auto i = static_cast<std::size_t>(Indice());
    // An index outside the slots skips the storing only; the count is still returned and played.
    if (i < perProva.size())
        perProva[i] = n;
    log_info(engine().scene_name() + ": trial " + std::to_string(i + 1) + " " + std::string(cosa) + " " +
             std::to_string(n));
    return n;
}

int GestoreConteggio::EstraiPartenza() {
    return numeroRandomPartenza = Estrai(numeroStimoliPartenza, numeroStimoliPartenzaBody, "starts with");
}

// Sets the number that the hint speaks, so it has to run before the hint of the same trial.
int GestoreConteggio::EstraiModello() {
    return numeroRandom = Estrai(numeroStimoli, numeroStimoliTotBody, "models");
}

void GestoreConteggio::ApplicaSuggerimento() {
    if (services().tts)
        services().tts->speak(std::to_string(numeroRandom));
}

void GestoreConteggio::SuonaEsito(bool giusta) {
    if (audio)
        audio->play_one_shot(giusta ? "Audio/Corretto" : "Audio/Errato");
}

} // namespace nubio
