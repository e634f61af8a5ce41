#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "grammar/estrazione.h"
#include "grammar/impiccato/regole_impiccato.h"
#include "shell/content/tabella.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/righe_anteprima.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nubio {

class AudioSource;
class ComandoNascosto;
class EventSystem;
class InvioRisultati;
class Object;
class Scurisci;
enum class EsitoInvio;

// Controller of hangman's scene "Impiccato": the settings panel `scenaFiltri` (the word list filtered from
// the word table and shuffled, the steppers, the 99 preview rows with their pre-fill counts, change and
// delete, the information popups) and the run panel `scenaImpiccato` (the words played one after another on
// the on-screen keyboard with lives, hints, pre-filled letters and the energy bar, then the final animation),
// after which the run is posted under "impiccato" and the results popup shows over the settings panel.
class GestoreImpiccato : public Controller {
  public:
    GestoreImpiccato();
    ~GestoreImpiccato() override;

    // The popups' titles and texts.
    static constexpr std::string_view kTitoloInformazioni = "Informazioni";
    static constexpr std::string_view kTestoInfoCutoff =
        "Il valore inserito rappresenta il numero minimo di parole da indovinare per mostrare l'animazione "
        "di vittoria.";
    static constexpr std::string_view kTestoInfoPrecompila =
        "Inserisci le lettere iniziali o finali della parola per aiutare il bambino nel compito. Indica "
        "quante lettere inserire con i tasti - o + posti accanto alle parole presenti nel riquadro a destra. "
        "Le lettere inserite saranno evidenziate in arancione.";
    static constexpr std::string_view kTitoloAttenzione = "Attenzione";
    static constexpr std::string_view kTestoListaVuota = "La lista non ha elementi al suo interno.";
    static constexpr std::string_view kTitoloRisultati = "Risultati";
    // The lives badge's pictures.
    static constexpr std::string_view kVite = "Immagini/Abilità strumentali/Lettura/Impiccato/Vite";
    static constexpr std::string_view kViteErrata1 =
        "Immagini/Abilità strumentali/Lettura/Impiccato/ViteErrata1";
    static constexpr std::string_view kViteErrata2 =
        "Immagini/Abilità strumentali/Lettura/Impiccato/ViteErrata2";
    // Letter slots of the word panel.
    static constexpr int kPosti = 18;

    void start() override;
    void update(double dt) override;

    // ---- settings panel ----

    // The candidate words, filtered and shuffled; position i is the word of preview row i.
    std::vector<Tabella::Riga> listaSupporto;

    // Builds the list from the word table with the filters, shuffles it and refreshes the preview.
    void GeneraLista();
    // Clamps the words field and shows rows 0..min(n, s) - 1 afresh (every pre-fill count back to 1).
    void AggiornaNumeroDaInputField();
    // The steppers: each tells its buttons apart by the name of the control pressed last (a typed value is
    // any other name).
    void CambiaNumeroDiParole();
    void CambiaNumeroDiErrori();
    void CambiaNumeroDiSuggerimenti();
    void CambiaNumeroDiCutoff();
    void CambiaNumeroDiLettere();
    // The click.
    void PlayBottoni();
    // Sets up preview row p with list word p (its buttons act on the row's place when tapped, its count 1).
    void MostraRigaParola(int p);
    // Draws row p's label with this pre-fill count.
    void AssegnaParola(int p, int conteggio);
    // The pre-fill count steppers of row p.
    void DecrementaRiempimento(int p);
    void IncrementaRiempimento(int p);
    // Applies the pre-fill mode to the shown rows and shows the hints row only without pre-fill.
    void GestioneCampoPrecompila();
    // Toggles the masking of the preview.
    Task GestioneCampoMostraNascondiParola();
    // Change and delete of row p.
    void CambiaElemento(int p);
    void EliminaElemento(int p);
    // The pre-fill count of row p (1 when unknown).
    int Riempimento(int p) const;
    // Whether the preview masks the words (`mostraButton` visible).
    bool Mascherata() const;

    // Start: the staged start of a run, or the message popup when the list is empty.
    Task IniziaImpiccato();
    // The message popup.
    Task ApriPopup(std::string titolo, std::string testo);
    Task WaitChiudi();
    // Leaves to the instrumental-skills menu.
    Task Esci();
    // Back to the settings panel with everything of the run hidden and reset; list, preview and settings
    // stay.
    void ResetScena();

    // ---- the run ----

    // The words of the run (N = its size) and where it stands.
    std::vector<std::string> listaImpiccato;
    int indiceParolaAttuale = 0;
    int lettereTrovate = 0;
    int paroleCorrette = 0;
    int aiutiUtilizzati = 0;
    // The energy bar's target and its fill now (0..1).
    float posizione = 0;
    float riempimentoBarra = 0;
    // The reaction-time clock of the current word (seconds).
    double tempoReazione = 0;
    bool tempoReazioneAttivo = false;
    // One entry per word: guessed (added when the word ends), reaction time in whole milliseconds (likewise),
    // and the letters of the keys pressed, the wrong ones, the hinted ones and the pre-filled ones.
    std::vector<bool> accuratezzaBody;
    std::vector<long long> listaTempoReazioneBody;
    std::vector<std::string> tastiSceltiBody;
    std::vector<std::string> lettereErrateBody;
    std::vector<std::string> lettereSuggeriteBody;
    std::vector<std::string> riempimentoBody;

    // The staged start (3.5 s before the first key counts).
    Task ApriScenaImpiccato();
    // A key pressed.
    void LetteraScelta(Object* tasto);
    // A life lost.
    Task DecrementaVita();
    // A hint.
    Task DaiSuggerimento();
    // The steps between two words, or the final animation after the last.
    Task ProssimaParola();
    Task AnimazioneFinale();
    // Sizes the word panel for a word of this many letters and lays its slots out.
    void ResizeWidhtParola(int lettere);
    // The pre-fill mode of the dropdown.
    impiccato::Precompila Modo() const;

    // ---- posting ----

    // The two bodies and the results text (with the note of a run that was not saved).
    std::string CorpoRecord() const;
    std::string CorpoDettagli() const;
    std::string TestoRisultati(EsitoInvio esito) const;
    InvioRisultati* invio = nullptr;

    // ---- objects of the scene ----
    Object* scenaFiltri = nullptr;
    Object* scenaImpiccato = nullptr;
    Object* valoreNumeroDiParole = nullptr;
    Object* numeroDiParolePiù = nullptr;
    Object* numeroDiParoleMeno = nullptr;
    Object* valoreNumeroDiErrori = nullptr;
    Object* numeroDiErroriPiù = nullptr;
    Object* numeroDiErroriMeno = nullptr;
    Object* valoreNumeroDiSuggerimenti = nullptr;
    Object* numeroDiSuggerimentiPiù = nullptr;
    Object* numeroDiSuggerimentiMeno = nullptr;
    Object* rigaSuggerimenti = nullptr;
    Object* valoreNumeroDiCutoff = nullptr;
    Object* numeroDiCutoffPiù = nullptr;
    Object* numeroDiCutoffMeno = nullptr;
    Object* valoreDa = nullptr;
    Object* valoreA = nullptr;
    Object* valoreDaPiù = nullptr;
    Object* valoreDaMeno = nullptr;
    Object* valoreAPiù = nullptr;
    Object* valoreAMeno = nullptr;
    Object* campoClasseGrammaticale = nullptr;
    Object* campoFrequenza = nullptr;
    Object* campoPrecompila = nullptr;
    Object* contenitoreParole = nullptr;
    Object* listaDiParole = nullptr;
    Object* mostraButton = nullptr;
    Object* nascondiButton = nullptr;
    Object* PopUp = nullptr;
    Object* popUpRiprova = nullptr;
    Object* iniziaButton = nullptr;
    Object* shuffleButton = nullptr;
    Object* infoCutoffButton = nullptr;
    Object* infoPrecompilaButton = nullptr;
    Object* indietroButton = nullptr;
    Object* caricamento = nullptr;
    Scurisci* ScurisciSfondo = nullptr;
    AudioSource* bottoni = nullptr;
    AudioSource* audioErrato = nullptr;
    AudioSource* audioSuggerimento = nullptr;
    Object* Tastiera = nullptr;
    Object* UIParola = nullptr;
    std::vector<Object*> parolaMostrata;
    Object* UIVite = nullptr;
    Object* UISuggerimenti = nullptr;
    Object* UIBarraEnergia = nullptr;
    Object* Stelle = nullptr;
    Object* Pianeta = nullptr;
    // The hidden exit's layer and its component.
    Object* uscita = nullptr;
    ComandoNascosto* comandoNascosto = nullptr;
    // The input dispatcher, switched off to block input.
    EventSystem* eventi = nullptr;
    // The preview rows.
    RigheAnteprima righe;

  private:
    void Trova();
    void Collega();
    void ConfiguraInvio();
    // The word of the run now and its letters.
    const std::string& ParolaAttuale() const;
    // Input off / on.
    void Blocca(bool bloccato);
    // Button states of the rows, the shuffle and the header after the words setting or the list changed.
    void AggiornaStati();
    void ScriviIntestazione();
    // The threshold clamped to the words the run will play, and a step of it (a button or a typed value).
    void LimitaCutoff();
    void PassoCutoff(contatore::Sorgente sorgente);
    int NumeroDiParole() const;
    // The words a run plays: the words setting, or fewer when the list holds fewer.
    int ParoleDellaCorsa() const;
    // Draws from a new generator of the app's random service (seeded in tests and with --seed).
    static Estrazione NuovaEstrazioneServizio();
    // The name of the control pressed last.
    std::string NomePremuto() const;
    // A row's pre-fill buttons for the mode: shown with minus off and plus on, or hidden.
    void PulsantiRiempimento(int p, bool mostrati);

    // Steps of the run.
    void PreparaParola();
    void Precompila();
    void MostraLettera(int posto, const std::string& lettera);
    void ParolaCompletata();
    void ColoreTasto(Object* tasto, float r, float g, float b, bool testoBianco);
    void RipristinaTasti();
    void SuonaBarra();
    void ImmagineVite(std::string_view immagine);
    std::string TestoVite() const;
    void MostraEtichettaVite(bool mostrata);
    // Plays a clip of an object's Animation forwards from its start or backwards from its end.
    void Clip(Object* o, std::string_view nome, bool avanti);
    // The hidden exit's action: the run stops and the scene goes back to the settings panel.
    void EsciDallaCorsa();
    void FermaCorsa();
    Task MostraRisultati(EsitoInvio esito);

    // The pre-fill count of each preview row, kept with the row object so it moves with the row.
    std::unordered_map<const Object*, int> riempimenti_;
    // The run panel is shown (the keys and the hint button belong to it).
    bool inCorsa_ = false;
};

} // namespace nubio
