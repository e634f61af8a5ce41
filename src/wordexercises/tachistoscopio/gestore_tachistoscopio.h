#pragma once

#include "engine/math.h"
#include "engine/sequence.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/tachistoscopio/regole_corsa.h"
#include "wordexercises/tachistoscopio/regole_impostazioni.h"

#include <string>
#include <vector>

namespace nubio {

class AudioSource;
class InvioRisultati;
class StepperTenuto;
enum class EsitoInvio;

// Controller of the tachistoscope's scene "Tachistoscopio": the shared set-up with its settings and style
// panels and their live previews, then the run: the instructions gate, the countdown, the items flashed
// automatically (presses counted as errors) or stepped through by taps, the posting under "tachi" and the
// results popup. The hidden exit is live while a presentation shows; in a manual presentation arming it stops
// the taps from stepping through the items.
class GestoreTachistoscopio : public GestoreParole {
  public:
    GestoreTachistoscopio();
    ~GestoreTachistoscopio() override;

    void start() override;

    // ---- settings (the values the run reads; the fields show them as the adult typed them) ----

    // Exposure time, interval and manual display time in milliseconds, read from their fields.
    double tempo = 1000;
    double intertempo = 500;
    double tempoManuale = 1000;
    // The metronome's beats per minute, for its label.
    int ritmoMetronomo = 0;

    // The time steppers: `quantità` 0 checks the typed value, 100 and 500 step in the direction of the
    // pressed "Più" or "Meno". True when the step reached a bound (a hold ends there).
    bool CambiaTempo(int quantità);
    bool CambiaIntertempo(int quantità);
    bool CambiaTempoManuale(int quantità);
    // The metronome label (and the automatic preview again while the metronome is on).
    void CambiaVisualizzazioneMetronomo();
    // Applies the presentation mode: its rows, its preview, and in manual mode verification and metronome
    // off.
    void CambiaModalitàPresentazione();
    // Shows the manual display time's field only while the timed clear is chosen.
    void AggiornaDropdownTempoInModalitàManuale();
    // The information popup on the two modes.
    Task ApriPopupModalitàPresentazione();
    // The style preview, one dropdown each.
    void GestioneGrafia();
    void GestioneDimensione();
    void GestioneColoreTesto();
    void GestioneColoreSfondo();
    // The style preview in the chosen colours.
    void MostraColoreTesto();
    void MostraColoreSfondo();
    // The two preview loops (started and stopped by their names).
    Task AvviaAnteprima() override;
    Task AvviaAnteprimaManuale();

    // ---- the run ----

    // The items of the run in presentation order (a minimal pair is two consecutive items).
    std::vector<std::string> listaDaMostrare;
    // The presses of the automatic presentation: `errati` and, with verification, `listaAccuratezza`.
    tachistoscopio::Pressioni pressioni;
    // The item shown by the automatic presentation.
    int indiceParolaMostrata = 0;
    // An automatic presentation is showing / a manual one takes taps.
    bool flagMostraLista = false;
    bool flagMostraListaManuale = false;
    // The presentation mode of the run under way is manual.
    bool presentazioneManuale = false;
    // Manual presentation: an item is on screen, the current position, the time running and its sum.
    bool mostraStimoloManuale = false;
    int posizioneStimoloModalitàManuale = 0;
    bool utilizzoModalitàManuale = false;
    double tempoModalitàManuale = 0;
    // The progress bar's target scale.
    Vec2 posizioneBarraMostraLista{0, 1};
    // Where this run's items came from (the record and the syllable counts follow it).
    tachistoscopio::OrigineElementi origine;
    // The settings of the run under way, as the controls stood when it started.
    struct ImpostazioniCorsa {
        bool manuale = false;
        bool verifica = false;
        bool prestimolo = false;
        bool metronomo = false;
        bool mescola = false;
        bool cancellaATempo = false;
        int grafia = 0;
    };
    ImpostazioniCorsa corsa;

    // Shows one item of a manual presentation (a position past the last ends the run).
    Task MostraListaManuale(int posizione);
    // The end of the presentation: the exit disarmed, the overlay on, the posting started.
    Task ApriPopupFine();
    // The results popup, over the set-up panel the list came from; `esito` tells whether they were saved.
    Task MostraRisultati(EsitoInvio esito);
    // The bodies of the two posting steps.
    std::string CorpoRecord() const;
    std::string CorpoDettagli() const;

    // ---- objects of the scene ----
    Object* DropdownModalitàPresentazione = nullptr;
    Object* campoTempo = nullptr;
    Object* tempoMeno = nullptr;
    Object* tempoPiù = nullptr;
    Object* campoIntertempo = nullptr;
    Object* intertempoMeno = nullptr;
    Object* intertempoPiù = nullptr;
    Object* DropdownTempoManuale = nullptr;
    Object* campoTempoManuale = nullptr;
    Object* tempoManualeMeno = nullptr;
    Object* tempoManualePiù = nullptr;
    Object* DropdownMetronomo = nullptr;
    Object* DropdownPrestimolo = nullptr;
    Object* campoModalitàVerifica = nullptr;
    Object* DropdownShuffle = nullptr;
    Object* campoGrafia = nullptr;
    Object* campoDimensione = nullptr;
    Object* campoColoreTesto = nullptr;
    Object* campoColoreSfondo = nullptr;
    Object* listaImpostazioni = nullptr;
    Object* AnteprimaImpostazioni = nullptr;
    Object* TouchDx = nullptr;
    Object* TouchSx = nullptr;
    Object* AnteprimaStile = nullptr;
    Object* MostraLista = nullptr;
    Object* barraSuperiore = nullptr;
    AudioSource* metronomo = nullptr;
    // The result poster (on the controller's object).
    InvioRisultati* invio = nullptr;

  protected:
    bool UscitaAttiva() const override { return flagMostraLista || flagMostraListaManuale; }
    void UscitaCambiata(bool armata) override;
    void FermaEsecuzione() override;
    void FermaAnteprime() override;
    void SuImpostazioniAperte() override;
    void AvviaMostraLista() override;
    void AggiornaEsecuzione(double dt) override;

  private:
    void TrovaImpostazioni();
    void CollegaImpostazioni();
    void ConfiguraInvio();
    // One step or check of a time row; `rilegge` re-reads the value and restarts what depends on it.
    bool PassoTempo(tachistoscopio::Tempo t, Object* campo, Object* più, Object* meno, int quantità);
    void RileggiTempi();
    void NascondiMani();
    void RiavviaAnteprima();
    void RiavviaAnteprimaManuale();
    Task MostraMano(Object* mano);
    void ScriviAnteprima(const std::string& testo);

    // The run's pieces.
    Task CorsaMostraLista();
    void PreparaSuperficie();
    std::vector<std::string> PrendiElementi();
    void ScriviStimolo(const std::string& testo);
    std::string Disegna(const std::string& elemento) const;
    Object* Stimolo() const;
    Object* Barra() const;
    void ContaPressioni();
    void ToccoManuale();
    // Back to the set-up panel of the list (the top bar shown again).
    void TornaAllaLista();
    // Whether a press that begins here is the adult's (the hidden exit's swipe zone, or the exit armed).
    bool PressioneDellAdulto() const;

    bool Dropdown1(const Object* menu) const;
    // The press-and-hold of the three time steppers.
    StepperTenuto* stepperTempo_[3] = {};
};

} // namespace nubio
