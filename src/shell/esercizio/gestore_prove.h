#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/result.h"
#include "engine/sequence.h"
#include "shell/esercizio/corpi_prove.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/esercizio/risultati.h"
#include "shell/platform/random.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class Camera;
class ComandoNascosto;
class Object;
class Scurisci;

// What a trial game gives its frame.
struct ConfigurazioneProve {
    // The word in the two posting addresses ("ninja").
    std::string parolaGioco;
    // The parameter scene the game goes back to, and the `risultati` of its class.
    std::string scenaParametri;
    std::optional<std::string>* risultati = nullptr;
    // Whether the game reads "difficoltà" (level 0..3).
    bool conLivello = true;
    // Whether the game keeps onsets (`listaOnset` and the summary's onset line).
    bool conOnset = true;
    // Whether the summary carries the reaction-time line.
    bool conReazione = true;
    // Whether the end of the run posts the results. Without posting (the language, school-subject and sheet
    // exercises) the run ends by writing its summary and opening the parameter scene: nothing is sent, no
    // student is needed and the summary never says it was not saved.
    bool invia = true;
    // Whether the end of the run dims the scene (the overlay on, its first child hidden) before it leaves.
    bool scurisciAllaFine = true;
    // The game's own summary in place of the counted one (a single drawing judged right or wrong).
    std::function<std::string()> riepilogo;
    // What the details carry as "onset" (Cards and Battery leave it out, Plane carries its reaction times).
    OnsetDettagli onsetDettagli = OnsetDettagli::Onset;
    // "numEsercizio" of the first trial (Token counts from 0).
    int primoNumEsercizio = 1;
    // The first words of the summary.
    std::string_view etichetta = risultati::kEsercizi;
    // The game's own record fields, between "quantita" and "suggerimentiConcessi".
    std::function<std::vector<ChiaveParametro>()> campiRecord;
    // The game's own detail fields of trial i, between "suggerimentoUsato" and "corretto".
    std::function<std::vector<ChiaveParametro>(int)> extraDettaglio;
    // The hand-over key of the trial count, and the least and highest count it may carry.
    std::string chiaveQuantità = "quantità";
    int minimoProve = 0;
    int massimoProve = 99;
    // A run of a fixed number of trials (the timeline's four cards): the hand-over carries no "quantità".
    std::optional<int> quantitàFissa;
    // A game that does not post and lets the adult give up (the timeline, the photos): the hidden top-edge
    // button opens the retry popup, worded as a give-up ("Termina" leaves with the summary of the trials
    // played so far, "Continua" closes it), instead of leaving unposted at once.
    bool rinunciaNascosta = false;
    // Whether the hand-over carries the trial count "quantità"; a game without it (one trial per chosen
    // territory) sets `quantità` in LeggiChiavi.
    bool conQuantità = true;
};

// The frame every trial game of the instrumental-skills family (and the trial games of the language and
// school-subject exercises) is built on: the camera rule, the common keys of the hand-over, the per-trial
// arrays, the onset and reaction timers in whole milliseconds, the hint button with its clip, a trial-open
// gate so that no input outside an open trial can give a second outcome, and the end of the run (overlay,
// two-step posting or none, summary into the parameter screen's `risultati`, back to the parameter scene).
//
// A game derives from it, returns its configuration, reads its own keys, lays out its scene in Inizia()
// and runs its trials with ApriProva() / ChiudiProva(). Its own per-frame logic goes in Aggiorna().
class GestoreProve : public Controller {
  public:
    // Name of the hint button's clip (forwards shows the button, backwards hides it).
    static constexpr std::string_view kClipSuggerimento = "ApparizioneSuggerimento";
    // Screens narrower than this width / height get the orthographic size 6. The screen is the letterboxed
    // 16:9 viewport, which is never narrower: letterboxing takes the rule's place on a 4:3 window.
    static constexpr float kRapportoStretto = 1.4f;
    static constexpr float kDimensioneOrtograficaStretta = 6;

    // ---- state, under the games' own names ----
    // Trials not yet started.
    int quantità = 0;
    // Level index 0..3 (games with levels).
    int difficolta = 0;
    // Hints allowed ("prompt" is "1").
    bool prompt = false;
    // Trials ended right and wrong; their sum is the index of the trial under way.
    int corretti = 0;
    int errati = 0;
    // Per trial: hint used, ended right (sized to the count read from the hand-over).
    std::vector<bool> suggerimentoUsatoBody;
    std::vector<bool> correttoUsatoBody;
    // The running timers of the trial under way (seconds) and whether they run.
    double onset = 0;
    double treazione = 0;
    bool onsetattivo = false;
    bool treazioneattivo = false;
    // Per trial, in trial order: onset and reaction time in whole milliseconds.
    std::vector<int> listaOnset;
    std::vector<int> listaTreazione;
    // Scene pieces found when the scene opens: the hint button's animation (on the object named
    // "Suggerimento"), the retry popup, the loading indicator, the overlay and the camera.
    Animation* animazioneSuggerimento = nullptr;
    Object* popUpRiprova = nullptr;
    Object* caricamento = nullptr;
    Scurisci* scurisci = nullptr;
    Camera* maincamera = nullptr;
    // The adult's hidden top-edge button: the overlay's first child, named after the parameter scene; its
    // swipe and tap leave the run unposted for the parameter screen.
    ComandoNascosto* comandoNascosto = nullptr;
    // The poster of the end of the run (none for a game that does not post).
    InvioRisultati* invio = nullptr;

    void start() override;
    void update(double dt) final;

    // ---- trials ----
    // Starts the next trial: false (and the end of the run starts) when none is left; else the count drops
    // by 1 and the trial opens. Call it where the game's Run would check the count.
    bool ApriProva();
    // Whether a trial is open: input outside an open trial must not count.
    bool ProvaAperta() const { return aperta_; }
    // The index of the trial under way (or of the next one between trials).
    int Indice() const { return corretti + errati; }
    // Ends the open trial right or wrong; false (and nothing changes) when no trial is open. A trial that
    // ends without its onset or reaction time stored stores the running value, so each list keeps one entry
    // per trial.
    bool ChiudiProva(bool corretto);
    // Whether the run has ended (posting or posted).
    bool RunFinito() const { return finito_; }

    // ---- timers ----
    // Reset to 0 and start; stop and store the whole milliseconds (once per trial).
    void AvviaOnset();
    void AvviaTreazione();
    void FermaOnset();
    void FermaTreazione();
    // A time window on the reaction timer (the preverbal games' "tempo"): whether the running timer has
    // reached `limiteMs`, and its stop at the window, which stores exactly `limiteMs` (kept in whole
    // milliseconds, never a millisecond lost to seconds and back).
    bool FinestraScaduta(int limiteMs) const;
    void FermaTreazioneA(int limiteMs);
    // Seconds to whole milliseconds, the fraction dropped (0.9999 s is 999 ms).
    static int Millisecondi(double secondi);
    // The camera rule: the orthographic size for a screen (pixels) whose camera has `attuale`.
    static float DimensioneOrtografica(Vec2 schermo, float attuale);

    // ---- hint ----
    // Shows the hint button (the clip forwards from 0): only with hints allowed, in an open trial, once per
    // trial.
    void MostraSuggerimento();
    // The hint button's action: in an open trial with the button shown, hides it (the clip backwards from
    // its end), marks the trial hinted and applies the game's hint; anything else is ignored.
    void AttivaSuggerimento();
    // Hides the hint button if it is shown (a trial that ends before the hint was used).
    void NascondiSuggerimento();
    bool SuggerimentoMostrato() const { return suggerimentoMostrato_; }

  protected:
    // The game's configuration (read once, when the scene opens).
    virtual ConfigurazioneProve Configura() = 0;
    // Reads the game's own keys after the common ones; an error sends the teacher back to the parameter
    // screen with a toast.
    virtual Status LeggiChiavi(const ParametriLetti& parametri) { return Status::success(); }
    // Lays out the scene and starts the trials (the game's Run).
    virtual void Inizia() = 0;
    // The game's hint, applied once per trial by AttivaSuggerimento.
    virtual void ApplicaSuggerimento() {}
    // The game's per-frame logic, after the timers advanced.
    virtual void Aggiorna(double dt) {}
    // Called when the run ends, before posting starts (the game stops its own sequences here).
    virtual void FineRun() {}

    // The summary of the trials played, with a first line when the results were not saved.
    std::string Riepilogo(EsitoInvio esito) const;
    // The configuration in use.
    const ConfigurazioneProve& Configurazione() const { return config_; }
    // The game's own generator, made from the random service on first use (tests and seeded runs repeat its
    // draws); and a fresh one, for a draw the game makes with a new generator each time.
    RandomGenerator& Generatore();
    static std::unique_ptr<RandomGenerator> NuovoGeneratore();

  private:
    bool LeggiConsegna();
    void PreparaComandoNascosto();
    void PreparaRinuncia();
    Task ApriRinuncia();
    void ChiudiRinuncia();
    void Torna(std::string riepilogo);
    void TerminaRun();
    ConfigurazioneProve config_;
    bool aperta_ = false;
    bool finito_ = false;
    bool suggerimentoMostrato_ = false;
    bool suggerimentoUsato_ = false;
    std::unique_ptr<RandomGenerator> generatore_;
};

} // namespace nubio
