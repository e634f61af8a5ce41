#pragma once

#include "reading/comprensione/regole_comprensione.h"
#include "reading/comune/schermata_brani.h"
#include "reading/sillabatore.h"
#include "shell/content/brani_comprensione.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Object;

// The reading-comprehension scene "Comprensione": the passage list (the table's passages, then the
// teacher's own), the presentation settings, the passage shown and/or spoken with its reading time, five
// questions with their answers, the results with the reading speed, and the composing, saving and
// deleting of the teacher's own passages with their questions.
class GestoreComprensione : public SchermataBrani {
  public:
    using Brano = BraniComprensione::Brano;
    using Domanda = BraniComprensione::Brano::Domanda;

    // Name of the list entries of the table's passages and of the teacher's own.
    static constexpr std::string_view kVoceDefault = "Default";
    static constexpr std::string_view kVocePersonale = "Personale";
    // The scene the screen is left to.
    static constexpr std::string_view kScenaUscita = "AbilitàStrumentali";

    // ---- the syllabifier (comprehension variant) ----
    static bool isVocale(char32_t c) { return SillabatoreComprensione::isVocale(c); }
    static std::vector<std::string> dividiParolaInSillabe(std::string_view parola) {
        return SillabatoreComprensione::dividiParolaInSillabe(parola);
    }
    static std::vector<std::string> dividiBranoInSillabe(std::string_view brano) {
        return SillabatoreComprensione::dividiBranoInSillabe(brano);
    }

    // ---- state ----
    const Brano* branoSelezionato = nullptr;
    std::vector<const Domanda*> listaDomandeScelte;
    int nDomandaAttuale = 0;
    int domandeCorrette = 0;
    int domandeErrate = 0;
    double tempoLettura = 0;
    bool tempoLetturaAttivo = false;
    // How the passage of the run was presented: a passage only listened to has no reading speed.
    regole_comprensione::Presentazione presentazioneProva = regole_comprensione::Presentazione::Testo;
    // The questions of the passage being composed, in order of creation.
    std::vector<Domanda> listaDomandeDaAggiungere;
    // The id of the composed question selected in the authoring panel ("" when none).
    std::string domandaSelezionata;
    // The teacher's own passages, as stored.
    std::vector<Brano> braniPersonali;

    // ---- objects ----
    Object* titoloComprensione = nullptr;
    Object* indietroButton = nullptr;
    Object* ScenaListaBrani = nullptr;
    Object* nuovoBranoButton = nullptr;
    Object* buttonUsaQuestoBrano = nullptr;
    Object* ScenaImpostazioni = nullptr;
    Object* DropdownModalitàDiPresentazione = nullptr;
    Object* DropdownGrafia = nullptr;
    Object* DropdownDimensione = nullptr;
    Object* DropdownColoreTesto = nullptr;
    Object* DropdownColoreSfondo = nullptr;
    Object* testoAnteprimaImpostazioni = nullptr;
    Object* sfondoAnteprimaImpostazioni = nullptr;
    Object* iniziaButton = nullptr;
    // The two listening pictures: on the settings panel and on the passage panel.
    Object* imageSoloUditivo[2] = {nullptr, nullptr};
    Object* ScenaMostraBrano = nullptr;
    Object* titoloBranoDaMostrare = nullptr;
    Object* testoBranoDaMostrare = nullptr;
    Object* sfondoBranoDaMostrare = nullptr;
    Object* playButton = nullptr;
    Object* stopButton = nullptr;
    Object* vaiAlleDomandeButton = nullptr;
    Object* ScenaMostraDomande = nullptr;
    Object* testoDomanda = nullptr;
    std::vector<Object*> testoAlternativeDomande;
    Object* avantiDomandaButton = nullptr;
    Object* ScenaNuovoBrano = nullptr;
    Object* testoNuovoBrano = nullptr;
    Object* sfogliaButton = nullptr;
    Object* aggiungiDomandeButton = nullptr;
    Object* ScenaAggiungiDomande = nullptr;
    Object* testoAnteprimaNuovoBrano = nullptr;
    Object* contentDomandeDaAggiungere = nullptr;
    Object* nuovaDomandaButton = nullptr;
    Object* eliminaDomandaDaAggiungereButton = nullptr;
    Object* selezionaDomandaDaAggiungere = nullptr;
    Object* salvaNuovoBranoButton = nullptr;
    Object* ScenaCreaModificaDomanda = nullptr;
    Object* titoloScenaCreaModificaDomanda = nullptr;
    Object* campoTestoDomanda = nullptr;
    Object* campoRispostaCorretta = nullptr;
    Object* campoAlternativa1 = nullptr;
    Object* campoAlternativa2 = nullptr;
    Object* campoAlternativa3 = nullptr;
    Object* confermaCreaModificaDomandaButton = nullptr;
    Object* PopUpNuovoBrano = nullptr;
    Object* PopUpAnnullaConferma = nullptr;

    void start() override;
    void update(double dt) override;
    void on_destroy() override;

    // ---- list and settings (gestore_comprensione.cpp) ----
    void CaricaBraniDefault();
    // The teacher's own passages after the table's, with their delete button.
    void CaricaBraniPersonali();
    void MostraAnteprimaBranoScelto(const Brano* brano, Object* voce);
    void DeselezionaBrano();
    Task ApriScenaImpostazioni();
    void GestioneDropdownModalitàDiPresentazione(int valore);
    void GestioneDropdownGrafia(int valore);
    void GestioneDropdownDimensione(int valore);
    void GestioneDropdownColoreTesto(int valore);
    void GestioneDropdownColoreSfondo(int valore);
    void CambiaScenaIndietro();

    // ---- the run (gestore_comprensione_prova.cpp) ----
    Task ApriScenaMostraBrano();
    void PlayVoce();
    void StopVoce();
    Task ApriScenaMostraDomande();
    void SelezionaDomanda(int risposta);
    void ProssimaDomanda();

    // ---- new passages (gestore_comprensione_nuovo.cpp) ----
    Task ApriPopUpNuovoBrano();
    Task ApriScenaNuovoBrano();
    Task SfogliaButtonClick();
    Task ApriScenaAggiungiDomande();
    void NuovaDomanda();
    Task ApriScenaCreaModificaDomanda();
    void SelezionaDomandaDaAggiungere(const std::string& id);
    void DeselezionaDomandaDaAggiungere();
    Task ConfermaCreaModificaDomanda();
    Task ApriPopupEliminaDomandaNuovoBrano();
    void RimuoviDomandaDaAggiungere();
    Task ApriPopupAnnullaConferma();
    void ChiudiScenaNuovoBrano();
    void ChiudiScenaAggiungiDomande();
    Task SalvaNuovoBranoButtonClick();
    // The delete button of a teacher's passage: the confirmation, then the passage goes from the store.
    Task ApriPopupEliminaBrano();
    void EliminaBranoPersonale();

    // The answers as the buttons show them.
    const std::vector<std::string>& RisposteMostrate() const { return risposteMostrate_; }
    // How many questions the run asks (five, or all of a shorter passage).
    int DomandeDellaProva() const { return static_cast<int>(listaDomandeScelte.size()); }

  private:
    void TrovaOggetti();
    void Collega();
    void MostraDomanda(bool nuovoGeneratore);
    void AzzeraRisposte();
    Object* BottoneRisposta(int i) const;
    Object* MarcatoreRisposta(int i) const;
    Object* ListaDomande() const;
    Object* SlotDi(const std::string& id) const;
    Domanda* DomandaDi(const std::string& id);
    void RiempiModulo(const regole_comprensione::CampiDomanda& campi);
    regole_comprensione::CampiDomanda LeggiModulo() const;
    int SlotMostrati() const;
    void SvuotaDomande();
    void FermaVoce();

    std::vector<std::string> risposteMostrate_;
    // The new passage's title as typed in the title popup.
    std::string titoloNuovo_;
    // The question list's slots, made hidden by the layout.
    std::vector<Object*> slot_;
};

} // namespace nubio
