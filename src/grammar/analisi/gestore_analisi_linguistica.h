#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "grammar/analisi/regole_analisi.h"
#include "shell/content/frasi_analisi_grammaticale_logica.h"
#include "shell/content/frasi_analisi_periodo.h"
#include "shell/esercizio/righe_anteprima.h"
#include "shell/widgets/comando_nascosto.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nubio {

class EventSystem;
class Object;
class RandomGenerator;

// The linguistic analysis "Analisi linguistica": on the filter screen the adult picks a class, a kind of
// analysis and the element to look for, and sees the sentences the run will use; in the run the child sees
// one sentence at a time cut into chunks, taps every chunk of the asked element and confirms; the chunks are
// marked green or red, and after the last sentence a results popup gives the right sentences and the mean
// times. Nothing is posted or stored.
class GestoreAnalisiLinguistica : public Controller {
  public:
    GestoreAnalisiLinguistica();
    ~GestoreAnalisiLinguistica() override;

    void start() override;
    void update(double dt) override;
    void on_destroy() override;

    // ---- the filter screen ----

    // Shuffles both shared tables, keeps the sentences whose structure has the chosen element (leaving out
    // those a run could not read, one log line each), then the count, the rows and the label.
    void GeneraLista();
    // The filter test of one sentence for each kind of analysis.
    bool FiltraFraseGrammaticale(const std::string& frase) const;
    bool FiltraFraseLogica(const std::string& frase) const;
    bool FiltraFrasePeriodo(const std::string& frase) const;
    // The cascade: a class refills the analyses, an analysis refills the elements (and builds the list).
    void AdattaTipoDiAnalisi();
    void AdattaListaElementiTestuali();
    // The count field clamped to 1..99 (empty: 1), then the rows, the buttons and the label.
    void AggiornaNumeroDaInputField();
    // "Più" and "Meno" by the selected object's name (or the clamp alone).
    void CambiaNumeroDiFrasi();
    // The label "Frasi (shown/n)" and numeroElementi.
    void AdattaNumeroDiParole();
    // A row's change (a spare sentence swapped in) and delete (its sentence becomes the last spare).
    void CambiaElemento(int posizione);
    void EliminaElemento(int posizione);
    // "Avanti": the "Attenzione" popup with an empty list, else the run.
    void CambiaScenaAvanti();
    void AvviaMostraLista();
    // Escape on the filter screen.
    void CambiaScenaIndietro();
    // The hidden exit's action: nothing unless armed; otherwise back to the filter screen, no results.
    void esci();

    Task ApriPopup(std::string titolo, std::string testo);
    Task ApriPopUpGesture();
    Task WaitChiudi();
    Task ApriScenaFiltri();
    Task Esci();

    // ---- the run ----

    Task MostraFrase();
    void GestisciParolaSelezionata(Object* posto);
    Task GestioneConfermaFrase();
    Task ApriPopupFine();
    Task MostraRisultati();
    // The results text of the run so far.
    std::string TestoRisultati() const;
    // The target code of the sentence on screen (the instruction text's object name).
    std::string CodiceBersaglio() const;
    // The code a shown chunk slot carries ("/" for a free one).
    std::string CodiceDi(Object* posto) const;

    // ---- state ----

    // The shared row lists themselves: their shuffles reorder the process-wide tables.
    std::vector<FrasiAnalisiGrammaticaleLogica::FraseAnalisiGrammaticaleLogica>*
        listaFrasiAnalisiGrammaticaleLogica = nullptr;
    std::vector<FrasiAnalisiPeriodo::FraseAnalisiPeriodo>* listaFraseAnalisiPeriodo = nullptr;
    std::vector<std::string> listaFrasiFiltrate;
    std::vector<std::string> listaDaMostrare;
    int numeroElementi = 5;
    int errati = 0;
    int corretti = 0;
    int indiceFraseMostrata = 0;
    std::vector<int> listaOnset;
    std::vector<int> listaTreazione;
    double onset = 0;
    double treazione = 0;
    bool onsetattivo = false;
    bool treazioneattivo = false;

    // ---- objects of the scene ----
    EventSystem* eventi = nullptr;
    Object* ScenaFiltri = nullptr;
    Object* ScenaGioco = nullptr;
    Object* ScenaMostraFrase = nullptr;
    Object* ButtonAvanti = nullptr;
    Object* Indietro = nullptr;
    Object* buttonIndietro = nullptr;
    Object* buttonInfoGesture = nullptr;
    Object* PopUp = nullptr;
    Object* popUpGesture = nullptr;
    Object* DropdownClasse = nullptr;
    Object* DropdownTipoAnalisi = nullptr;
    Object* DropdownElementoTestuale = nullptr;
    Object* numeroDiFrasi = nullptr;
    Object* numeroDiFrasiMeno = nullptr;
    Object* numeroDiFrasiPiù = nullptr;
    Object* contenitoreParole = nullptr;
    Object* listaDiParole = nullptr;
    Object* rigeneraButton = nullptr;
    Object* bottoni = nullptr;
    Object* ScurisciSfondo = nullptr;
    Object* testoConsegna = nullptr;
    Object* buttonConfermaFrase = nullptr;
    Object* buttonAscoltaConsegna = nullptr;
    Object* FeedbackCorretto = nullptr;
    Object* FeedbackErrato = nullptr;

    // The preview's 99 rows.
    RigheAnteprima righe;
    // The hidden exit (swipe, armed flag, last x) and its button, the controller's own object.
    ComandoNascosto* uscita = nullptr;

  private:
    void TrovaRiferimenti();
    void Collega();
    void LeggiEscape();
    void BloccaInput(bool bloccato);
    Task InputBloccato(double secondi);
    void Suona();
    void Parla(const std::string& testo);
    int LeggiNumero() const;
    void MostraRighe();
    void ImpostaStati();
    // The rows of the chosen analysis as the filter and the run read them.
    std::vector<analisi::RigaAnalisi> Righe() const;
    bool Filtra(int tipo, const std::string& frase) const;
    void Riempi(Object* scelta, const std::vector<std::string>& voci);
    void LiberaPosti();
    void FermaOrologi();
    int Estrai(int n);

    std::unique_ptr<RandomGenerator> rnd_;
    // The element code of every chunk slot in use.
    std::map<Object*, std::string> codici_;
};

} // namespace nubio
