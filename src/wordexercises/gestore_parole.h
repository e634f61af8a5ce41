#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "engine/ui/text.h"
#include "shell/esercizio/attesa_lavoro.h"
#include "shell/esercizio/catena_valori.h"
#include "shell/esercizio/stepper_tenuto.h"
#include "shell/widgets/comando_nascosto.h"
#include "wordexercises/costruttore_lista.h"
#include "wordexercises/generatore_non_parole.h"
#include "wordexercises/regole_filtri.h"
#include "wordexercises/regole_liste.h"
#include "wordexercises/regole_strutture.h"
#include "wordexercises/varianti.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nubio {

class Animation;
class EventSystem;
class Object;
class PannelloListe;
class RandomGenerator;
class Scurisci;

// The set-up shared by the tachistoscope and the writing exercise: the saved-lists, filter and settings
// panels (and the style panel of the tachistoscope) that replace each other, the forward and back flow with
// its short input block, the popups over the dimming overlay, the toast with its forced logout, the
// first-run gesture popup, the hidden exit, and the list builder with its filters and structure choosers.
// One class configured by VariantiParole; GestoreTachistoscopio and GestoreDorurir add what only they do.
class GestoreParole : public Controller {
  public:
    explicit GestoreParole(const VariantiParole& varianti);
    ~GestoreParole() override;

    // The differences of this screen.
    const VariantiParole& varianti;

    // ---- lifecycle ----
    void start() override;
    void update(double dt) override;
    void on_destroy() override;

    // ---- the shell ----

    // Where the next run takes its items from: "Crea" (the filter panel), "Carica" (a saved list) or empty
    // (the saved-lists panel was opened by its sequence).
    std::string modalità = "Crea";

    // One panel forward and one back (the forward and back buttons; Escape goes back).
    void CambiaScenaAvanti();
    void CambiaScenaIndietro();
    // Panel sequences: input blocked for 0.05 s, then the switch.
    Task ApriScenaFiltri();
    Task ApriScenaImpostazioni();
    Task ApriScenaStile();
    Task ApriScenaMenu();
    Task Esci();
    // The hidden exit's action: nothing unless armed; otherwise the run ends without posting and the set-up
    // panel of the list comes back.
    void esci();
    // The message popup: after 0.05 s the title, the text aligned left, the overlay on, the popup shown.
    Task ApriPopup(std::string titolo, std::string frase, int esito);
    // Closes the first shown popup in the fixed order and switches the overlay off (also with none shown).
    Task WaitChiudi();
    // The first-run gesture popup (stores "istruzioni" = 1 the first time).
    Task ApriPopUpGesture();
    // The toast; exactly "Sessione scaduta, Logout." also ends the session at once.
    void MostraToast(const std::string& messaggio);
    // The logout road: logout request, stored settings cleared, selected student cleared, scene "Accesso".
    void LogOut();
    // The buttons' click.
    void PlayAudioButton();

    // ---- the list builder ----

    // The scene's first list.
    void CaricaDatabase();
    // Rebuilds the list of the chosen content type and its rows.
    Task GeneraLista();
    // The content-type switch.
    void AdattaContenutoDellaLista();
    // The list title and numeroElementi.
    void AdattaNumeroDiParole();
    // Appends one item row ("Parola", "Sillaba" or "NonParola").
    void CreaBottoneParola(const std::string& parola, int posizione, const std::string& tipologia);
    // Appends the only row of a one-row list (its delete button disabled).
    void CreaBottoneParolaSingola(const std::string& parola, const std::string& tipologia);
    // The count steppers of words, pairs and syllables: 0 rebuilds the rows from the count field, 1 and 10
    // step in the direction of the pressed "Più" or "Meno". True when the step reached a bound (a hold ends
    // there).
    bool CambiaNumeroDiParole(int quantità);
    bool CambiaNumeroDiCoppieMinime(int quantità);
    bool CambiaNumeroDiParoleSillabe(int quantità);
    // The non-words: 0 makes the whole list anew off the main loop; 1 and 10 grow or shrink the shown rows by
    // the pressed "Più" or "Meno" on the main loop, keeping the pool's hidden entries.
    Task CambiaNumeroDiNonParole(int quantità);
    // Row editing: change one item for one of the reserve (a new non-word), delete one, reshuffle the list.
    // The change and delete wait 0.05 s; a tap while one is pending is ignored.
    Task CambiaElemento(int posizione);
    Task CambiaElementoCoppia(int posizione);
    Task EliminaElemento(int posizione);
    Task CambiaListaDiParole();
    // Applies a typed count.
    Task AggiornaNumeroDaInputField();
    // One step of the syllable range; the pressed button's name ("PiùDa", "MenoDa", "PiùA", "MenoA") says
    // which.
    void CambiaNumeroDiSillabe(const std::string& bottone);
    // The structure choosers' popups and choices.
    Task ApriPopupStrutturaOrtografica();
    Task ApriPopupNSillaba(Object* sceltore);
    void GestioneStrutturaOrtografica(const std::string& testo);
    Task ApriPopupSillaba();
    void GestioneStrutturaOrtograficaSillaba(const std::string& testo);
    Task ApriPopupNonParole(Object* sceltore);
    void GestioneStrutturaOrtograficaNonParole(const std::string& testo);

    // ---- minimal pairs ----

    // The double-consonant pairs of the whole word table, built once per screen off the main loop.
    Task CaricaDoppie();
    // Takes the group of the letter field ("Tutte" or one of the 14 letters) into listaCoppia.
    void GestioneStrutturaSillabicaDoppie();
    // The letter popup's choice.
    void StrutturaSillabicaDoppie(const std::string& lettera);
    // The pair-kind switch: the letter field or the two phoneme fields.
    void GestioneCampoDoppieFonemi();
    // The phoneme-swap pairs of the two phoneme fields, built off the main loop.
    Task GestioneStrutturaSillabicaFonemi();
    // The pair rows from the pair count.
    void MostraCoppieMinime();
    // Appends a pair row, or the only row of a one-pair list.
    void CreaBottoneCoppiaMinima(const std::string& parola1, const std::string& parola2, int posizione);
    void CreaBottoneCoppiaMinimaSingola(const std::string& parola1, const std::string& parola2);
    Task ApriPopupStrutturaSillabicaDoppia();
    Task ApriPopupStrutturaSillabicaFonemi();

    // The content type the dropdown shows.
    TipoContenuto Contenuto() const;
    // The filters as the controls stand (conStrutture: the shown word choosers too).
    FiltriParole LeggiFiltri() const;
    // The items a run or a save takes in "Crea": the first R items of the current list, R the rows shown.
    std::vector<std::string> ElementiMostrati() const;
    // The number of item rows shown.
    int NumeroRighe() const;
    // The filter controls as their texts show (what a save keeps and a run on the built list reports).
    ValoriFiltriLista ValoriFiltri() const;

    // The builder's lists and the wanted count of the current type.
    std::unique_ptr<CostruttoreLista> costruttore;
    int numeroElementi = 10;
    // The syllable range: "da" and "a" as a chain that keeps 1 <= da <= a <= the screen's top.
    CatenaValori intervallo;
    int Da() const { return intervallo.Valore(0); }
    int A() const { return intervallo.Valore(1); }
    // The two structure controls (words, non-words).
    Strutture struttureParole;
    Strutture struttureNonParole;

    // ---- objects of the scene (found by name when the screen starts) ----
    EventSystem* eventi = nullptr;
    Object* ScenaListePaziente = nullptr;
    Object* ScenaFiltri = nullptr;
    Object* ScenaImpostazioni = nullptr;
    Object* ScenaStile = nullptr;
    Object* pannelloGioco = nullptr;
    Object* ButtonAvanti = nullptr;
    Object* Indietro = nullptr;
    Object* Sottotitolo = nullptr;
    Object* PopUp = nullptr;
    Object* PopUpStrutturaSillabicaDoppie = nullptr;
    Object* PopUpNSillaba = nullptr;
    Object* PopUpSillaba = nullptr;
    Object* PopUpNonParole = nullptr;
    Object* PopUpSalvaLista = nullptr;
    Object* PopUpEliminaLista = nullptr;
    Object* popUpGesture = nullptr;
    Object* popUpRiprova = nullptr;
    Object* ScurisciSfondo = nullptr;
    Object* Toast = nullptr;
    Object* caricamento = nullptr;
    Object* buttonInfoGesture = nullptr;
    Object* contenutoDellaLista = nullptr;
    Object* numeroDiParole = nullptr;
    Object* numeroDiCoppieMinime = nullptr;
    Object* numeroDiSillabe = nullptr;
    Object* numeroDiNonParole = nullptr;
    Object* campoClasseGrammaticale = nullptr;
    Object* campoFrequenza = nullptr;
    Object* campoSillabaAccentata = nullptr;
    Object* campoAccento = nullptr;
    Object* campoInizialeDelleParole = nullptr;
    Object* campoStrutturaOrtografica = nullptr;
    Object* strutturaOrtograficaSillaba = nullptr;
    Object* strutturaOrtograficaNonParole = nullptr;
    Object* campoDoppieFonemi = nullptr;
    Object* letteraDoppie = nullptr;
    Object* fonemi = nullptr;
    Object* primoFonema = nullptr;
    Object* secondoFonema = nullptr;
    Object* listaDiParole = nullptr;
    Object* contenitoreParole = nullptr;
    Object* modelloRiga = nullptr;
    Object* scrollFiltri = nullptr;
    Object* scrollParole = nullptr;
    Object* valoreDaMeno = nullptr;
    Object* valoreDaPiù = nullptr;
    Object* valoreAMeno = nullptr;
    Object* valoreAPiù = nullptr;

    // The hidden exit (swipe, armed flag, last x) and its button, the controller's own object.
    ComandoNascosto* uscita = nullptr;
    // The wait for the builder's work off the main loop (on the controller's object).
    AttesaLavoro* attesa = nullptr;
    // Whether a builder task runs (Escape waits for it).
    bool LavoroInCorso() const;
    // Runs on the worker before each build; tests hold a build with it to see the screen while it runs.
    static std::function<void()> primaDelLavoro;
    // The saved-lists panel (on the controller's object): the student's lists, their use, save and delete.
    PannelloListe* liste = nullptr;

  protected:
    // The screen's generator, made from the random service when the screen starts (the builder's draws and
    // the run's shuffle come from it, so a seeded run is repeatable).
    RandomGenerator& Generatore() { return *rnd_; }
    // Whether the hidden exit is live this frame (a run is showing).
    virtual bool UscitaAttiva() const = 0;
    // Told when the hidden exit has just been armed (true) or disarmed (false).
    virtual void UscitaCambiata(bool armata) { (void)armata; }
    // The run's part of the exit action (stopping its clocks and sequences).
    virtual void FermaEsecuzione() {}
    // Per-frame work of the run before the hidden exit (clocks, progress, taps).
    virtual void AggiornaEsecuzione(double dt) { (void)dt; }
    // Starts the run from the last set-up panel.
    virtual void AvviaMostraLista();
    // While true, Escape does nothing (a run's results are being posted).
    virtual bool EscapeSospeso() const { return false; }
    // The end of the settings panel's sequence.
    virtual void SuImpostazioniAperte() {}
    // Stops the previews of the settings panel (the back move from it).
    virtual void FermaAnteprime() {}
    // The preview the filter sequence starts.
    virtual Task AvviaAnteprima();

    // The panel and popup checks of Escape and the sequences.
    bool Mostrato(Object* o) const;
    // Writes the message popup's title and text (the text aligned as asked).
    void ScriviPopUp(const std::string& titolo, const std::string& frase, TextAlign allineamento);
    // The top bar's subtitle (the panel or the run shown).
    void MostraSottotitolo(const std::string& testo);

  private:
    void TrovaRiferimenti();
    // Configures the saved-lists panel for this screen and starts the download of the student's lists.
    void CollegaListe();
    void Collega();
    void CollegaStrutture(Object* controllo, bool parole);
    void CollegaPopupStrutture(Object* popup, void (GestoreParole::*scelta)(const std::string&));
    void LeggiEscape();
    void BloccaInput(bool bloccato);
    Task InputBloccato(double secondi);
    // Rows.
    void DistruggiRighe();
    Task GeneraCoppie();
    void CollegaCoppie();
    void RicostruisciRighe(TipoContenuto tipo);
    bool PassoConteggio(TipoContenuto tipo, int quantità);
    void PassoNonParole(int quantità);
    void CollegaRiga(Object* riga, int posizione, bool perFratello, bool coppia);
    void CollegaStepper();
    int PosizioneRiga(Object* riga) const;
    // The item rows that are not waiting for their deferred destruction, in order.
    std::vector<Object*> RigheVive() const;
    // The start of a change or delete: the click, then 0.05 s during which another is ignored.
    Task AttesaOperazioneRiga();
    // The generator under the non-word filters as they stand, from copies of the tables.
    std::shared_ptr<const GeneratoreNonParole> NuovoGeneratoreNonParole() const;
    void BloccoElementoSingolo();
    void AbilitaCambi(bool abilitati);
    Object* CampoNumero(TipoContenuto tipo) const;
    Object* RigaNumero(TipoContenuto tipo) const;
    int LeggiNumero(TipoContenuto tipo) const;
    void ScriviNumero(TipoContenuto tipo, int n);
    // Filter rows and choosers on screen.
    void MostraRigheFiltro(TipoContenuto tipo);
    void DisegnaStrutture(Object* controllo, const Strutture& s);
    void DisegnaIntervallo();
    std::string EtichettaSillaba() const;

    std::unique_ptr<RandomGenerator> rnd_;
    // The non-word generator of the last full regeneration (growth and changes draw from it).
    std::shared_ptr<const GeneratoreNonParole> generatoreNonParole_;
    // A change or delete is waiting its 0.05 s; a step of the non-words reached a bound.
    bool operazioneRiga_ = false;
    bool limiteNonParole_ = false;
    // The press-and-hold of the four count steppers (words, pairs, syllables, non-words).
    StepperTenuto* stepper_[4] = {};
};

} // namespace nubio
