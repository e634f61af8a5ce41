#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "grammar/generatore_errori.h"
#include "shell/content/frasi.h"
#include "shell/esercizio/righe_anteprima.h"
#include "shell/widgets/comando_nascosto.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class EventSystem;
class InvioRisultati;
class Object;
class PannelloListe;
class RandomGenerator;

// The sentence corrector "SentenceCorrector": the set-up panels (the student's saved lists, the filters with
// the sentences the run will use, the settings) and the run, in which the child finds the words the error
// generator changed in each sentence and, in the correct task, retypes them on the on-screen keyboard; each
// sentence is scored with stars, and the run's results are posted under "sentence".
class GestoreSentenceCorrector : public Controller {
  public:
    GestoreSentenceCorrector();
    ~GestoreSentenceCorrector() override;

    void start() override;
    void update(double dt) override;
    void on_destroy() override;

    // ---- panels and popups ----

    // "Crea" (the filter panel's list), "Carica" (a saved list) or empty (the saved-lists panel is showing).
    std::string modalità = "Crea";

    void CambiaScenaAvanti();
    void CambiaScenaIndietro();
    // Panel sequences: input blocked for 0.05 s, then the switch.
    Task ApriScenaFiltri();
    Task ApriScenaImpostazioni();
    Task ApriScenaMenu();
    Task Esci();
    // The message popup: after 0.05 s the title, the text aligned left, the overlay on, the popup shown.
    Task ApriPopup(std::string titolo, std::string frase, bool esito);
    // The letter pairs of the substitution type, centred.
    Task ApriPopupInfo();
    // The letter chooser of the double-letter type.
    Task ApriPopupStrutturaSillabicaDoppia();
    Task ApriPopUpGesture();
    // Closes the first shown popup (letter chooser, message, save, delete, gesture help) and the overlay.
    Task WaitChiudi();
    // The hidden exit's action: nothing unless armed; otherwise the run stops without posting and the set-up
    // panel of the list comes back.
    void esci();
    void MostraToast(const std::string& messaggio);
    void PlayAudioButton();

    // ---- the sentence list ----

    // The scene's first list.
    void CaricaDatabase();
    // Shuffles the shared sentence table, keeps the sentences that can take the chosen errors and writes
    // their wrong versions; then the preview follows the count.
    void GeneraLista();
    // The content switch: the error types of the content, the letter rows hidden, a new list.
    void AdattaContenutoDellaLista();
    // The error-type switch: the letter rows of the substitution and of the double letter, a new list.
    void CambiaTipoErrore();
    // A choice of the letter chooser.
    void GestioneCampoLetteraDoppia(const std::string& lettera);
    // The count field normalised (empty or below 1: 1, above 99: 99) and the preview rows, states and label.
    void AggiornaNumeroDaInputField();
    // "Più" and "Meno" (by the selected object's name), or the clamp of the field.
    void CambiaNumeroDiFrasi();
    // The header: the content's text, the sentences shown and the count.
    void AdattaNumeroDiParole();
    // A row's change (with a spare sentence) and delete (the sentence becomes the last spare).
    void CambiaElemento(int posizione);
    void EliminaElemento(int posizione);
    // The choices of the filter panel as they stand.
    ImpostazioniErrori LeggiImpostazioni() const;
    // The sentence rows the preview shows.
    int NumeroRighe() const;

    // The eligible sentences and their wrong versions, index-aligned; the first numeroElementi are shown.
    std::vector<Frasi::Riga> listaFiltrata;
    std::vector<FraseGenerata> listaModificata;
    int numeroElementi = 5;

    // ---- the run ----

    // Starts the run (after the gesture gate) from the settings panel.
    void AvviaMostraLista();
    // Lays the current sentence out from scratch (also the restore button).
    // ripristinaFrase: laid out again by the restore button (the sentence's reaction time runs on).
    Task MostraFrase(bool ripristinaFrase = false);
    // A tap on a word of the sentence.
    void GestisciParolaSelezionata(Object* posto);
    // The sentence laid out again after a word was found.
    Task MostraFraseModalitàTrova();
    // The keyboard: opening on the tapped word, the keys, closing, the typed word confirmed, the sentence
    // laid out with the typed corrections.
    Task AnimazioneAperturaTastiera();
    void GestioneTastiera(Object* tasto);
    void GestioneCancTastiera();
    Task AdattaParolaDaScrivere();
    Task GestioneAnnullaParolaDaScrivere();
    void GestioneConfermaParolaDaScrivere();
    Task MostraFraseModificata();
    // The confirm-sentence button: scoring, stars, sound, then the next sentence or the end of the run.
    Task GestioneConfermaFrase();
    Task ApriPopupFine();
    Task MostraRisultati();

    // What the run holds (valid from its start to its end).
    std::vector<std::string> listaDaMostrare;
    // The right sentences as the run compares them, aligned with listaDaMostrare.
    std::vector<std::string> listaGiuste;
    int indiceFraseMostrata = 0;
    // Per sentence: the positions of its changed words, their right words (the target slots) and what the
    // child produced for each (empty, "individuata", the typed word or, when found, the right word).
    std::vector<std::vector<int>> listaPosizioni;
    std::vector<std::vector<std::string>> listaParolaTarget;
    std::vector<std::vector<std::string>> listaParolaProdotta;
    std::vector<int> listaNumTocchiErrati;
    std::vector<int> listaOnset;
    std::vector<int> listaTreazione;
    double onset = 0;
    double treazione = 0;
    bool onsetattivo = false;
    bool treazioneattivo = false;
    int errati = 0;
    int corretti = 0;
    // The current sentence with its typed corrections ("" until the first one).
    std::string fraseMostrataSupporto;
    // The word tapped last in the correct task, or the word just found.
    Object* parolaSelezionata = nullptr;
    // The settings of the run (the filter panel's, or the saved list's in "Carica").
    ImpostazioniErrori impostazioniCorsa;

    // ---- objects of the scene ----
    EventSystem* eventi = nullptr;
    Object* ScenaListePaziente = nullptr;
    Object* ScenaFiltri = nullptr;
    Object* ScenaImpostazioni = nullptr;
    Object* ScenaGioco = nullptr;
    Object* ButtonAvanti = nullptr;
    Object* Indietro = nullptr;
    Object* Sottotitolo = nullptr;
    Object* DropdownContenuto = nullptr;
    Object* DropdownTipoErrore = nullptr;
    Object* DropdownNumeroDiErrori = nullptr;
    Object* campoCoppie = nullptr;
    Object* campoLettera = nullptr;
    Object* numeroDiFrasi = nullptr;
    Object* numeroDiFrasiMeno = nullptr;
    Object* numeroDiFrasiPiù = nullptr;
    Object* listaDiParole = nullptr;
    Object* contenitoreParole = nullptr;
    Object* rigeneraButton = nullptr;
    Object* scrollFrasi = nullptr;
    Object* DropdownCompito = nullptr;
    Object* DropdownGrafia = nullptr;
    Object* DropdownShuffle = nullptr;
    Object* DropdownDimensione = nullptr;
    Object* PopUp = nullptr;
    Object* PopUpStrutturaSillabicaDoppie = nullptr;
    Object* popUpGesture = nullptr;
    Object* PopUpSalvaLista = nullptr;
    Object* PopUpEliminaLista = nullptr;
    Object* popUpRiprova = nullptr;
    Object* ScurisciSfondo = nullptr;
    Object* Toast = nullptr;
    Object* caricamento = nullptr;
    Object* buttonInfoGesture = nullptr;
    Object* infoButton = nullptr;
    // The run's objects.
    Object* ScenaMostraFrase = nullptr;
    Object* Quaderno = nullptr;
    Object* Tastiera = nullptr;
    Object* parolaDaScrivereText = nullptr;
    Object* buttonAnnullaParolaDaScrivere = nullptr;
    Object* buttonConfermaParolaDaScrivere = nullptr;
    Object* buttonRipristinaFrase = nullptr;
    Object* buttonConfermaFrase = nullptr;
    Object* Stelle = nullptr;

    // The preview's 99 rows.
    RigheAnteprima righe;
    // The hidden exit (swipe, armed flag, last x) and its button, the controller's own object.
    ComandoNascosto* uscita = nullptr;
    // The saved-lists panel and the result poster (on the controller's object).
    PannelloListe* liste = nullptr;
    InvioRisultati* invio = nullptr;

  private:
    // A changed word's marks: its position in the sentence (-1 for "/": not an open changed word) and its
    // right word.
    struct Segno {
        int posizione = -1;
        std::string giusta;
    };

    // The clip player of an object, and a clip's length (0 without either).
    static Animation* Clip(Object* o);
    static double Durata(Object* o, const char* clip);
    void TrovaRiferimenti();
    void Collega();
    void CollegaListe();
    void CollegaCorsa();
    void LeggiEscape();
    void BloccaInput(bool bloccato);
    Task InputBloccato(double secondi);
    void MostraSottotitolo(const std::string& testo);
    bool LavoroInCorso() const;
    // The preview rows from the count: S rows shown, button states, header.
    void MostraRighe();
    void ImpostaStati();
    int LeggiNumero() const;
    // A saved list turned into the run's sentences with its own errors; false (and a popup) when none can
    // carry them.
    bool PreparaListaCaricata();
    // The run's sentences, right sentences and targets.
    void PreparaCorsa(std::vector<FraseGenerata> frasi);
    // Lays the words out from the first slot, giving back the marks of the remembered open words.
    void Disponi(const std::vector<std::string>& parole, const std::vector<int>& aperte);
    // Logs where the current sentence's changed words stand.
    void RegistraFrase() const;
    // The slot of the produced word of a changed word at this position (-1 when it is none).
    int SlotDi(int posizione) const;
    bool Maiuscolo() const;
    bool TrovaParole() const;
    // The end of a sentence: next one, or the end of the run.
    Task ProssimaFrase();
    void FineCorsa();
    void FermaOrologi();
    void ConfiguraInvio();
    std::string TestoRiepilogo() const;

    std::unique_ptr<RandomGenerator> rnd_;
    std::map<const Object*, Segno> segni_;
    // The typed word.
    std::string digitata_;
    // The sentences of the run on a saved list, with their errors (drawn when the list is used).
    std::vector<FraseGenerata> frasiCaricate_;
    // Where the run took its sentences from ("Crea" or "Carica"): the panels change `modalità` while the
    // posting and the results still need it.
    std::string modalitàCorsa_;
    // The line before the summary when the results were not saved (empty when they were).
    std::string_view nota_;
};

} // namespace nubio
