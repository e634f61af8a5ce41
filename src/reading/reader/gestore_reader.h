#pragma once

#include "reading/comune/schermata_brani.h"
#include "reading/reader/regole_reader.h"
#include "reading/sillabatore.h"
#include "shell/content/brani_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Object;

// The paced reader "Reader": a passage (the table's, or one the teacher wrote), the reading unit and pace
// with a preview, the style with a second preview, and the run that highlights one unit after another,
// with play, pause, stop, back and an error counter. The teacher's own passages are kept in the data folder.
class GestoreReader : public SchermataBrani {
  public:
    using BranoReader = BraniReader::Brano_reader;

    static constexpr std::string_view kScenaUscita = "AbilitàStrumentali";
    static constexpr std::string_view kVoceDefault = "Default";
    static constexpr std::string_view kVocePersonale = "Personale";
    // Run states.
    static constexpr std::string_view kStop = "stop";
    static constexpr std::string_view kPlay = "play";
    static constexpr std::string_view kPausa = "pausa";
    static constexpr std::string_view kPrecedente = "precedente";

    // ---- the syllabifier (reader variant) and the other splits ----
    static bool isVocale(char32_t c) { return SillabatoreReader::isVocale(c); }
    static std::vector<std::string> dividiParolaInSillabe(std::string_view parola) {
        return SillabatoreReader::dividiParolaInSillabe(parola);
    }
    static std::vector<std::string> dividiBranoInSillabe(std::string_view brano) {
        return SillabatoreReader::dividiBranoInSillabe(brano);
    }
    static std::vector<std::string> dividiBranoInParole(std::string_view brano) {
        return regole_reader::DividiBranoInParole(brano);
    }
    static std::vector<std::string> dividiBranoInFrasi(std::string_view brano) {
        return regole_reader::DividiBranoInFrasi(brano);
    }

    // ---- state ----
    // The table's passages and the teacher's own.
    std::vector<BranoReader> listaBrani;
    std::vector<BranoReader> braniPersonali;
    // The text of the passage chosen last (it stays when the list selection is cleared) and its title.
    std::string brano;
    std::string titoloBrano;
    float trasparenza = 0;
    std::string stato = std::string(kStop);
    int indiceIlluminaBrano = 0;
    std::string unità;
    float sillabe_al_sec = 0;
    // The one running preview or run loop.
    SequenceHandle anteprima;

    // ---- objects ----
    Object* titoloReader = nullptr;
    Object* Indietro = nullptr;
    Object* ButtonAvanti = nullptr;
    Object* ScenaBraniPaziente = nullptr;
    Object* buttonUsaQuestoBrano = nullptr;
    Object* nuovoBranoButton = nullptr;
    Object* ScenaFiltri = nullptr;
    Object* anteprimaFiltri = nullptr;
    Object* campoUnità = nullptr;
    Object* campoSillabeAlSec = nullptr;
    Object* PiùSillabeAlSec = nullptr;
    Object* MenoSillabeAlSec = nullptr;
    Object* campoTrasparenza = nullptr;
    Object* campoModalitàDiVerifica = nullptr;
    Object* ScenaStile = nullptr;
    Object* anteprimaStile = nullptr;
    Object* campoGrafia = nullptr;
    Object* campoDimensione = nullptr;
    Object* campoColoreTesto = nullptr;
    Object* campoColoreSfondo = nullptr;
    Object* campoColoreUnità = nullptr;
    Object* ScenaMostraBrano = nullptr;
    Object* anteprimaMostraBrano = nullptr;
    Object* TitoloMostraBrano = nullptr;
    Object* buttonPlay = nullptr;
    Object* buttonPausa = nullptr;
    Object* buttonStop = nullptr;
    Object* buttonPrecedente = nullptr;
    Object* bottoneContatoreErrori = nullptr;
    Object* nErrori = nullptr;
    Object* ScenaNuovoBrano = nullptr;
    Object* testoNuovoBrano = nullptr;
    Object* sfogliaButton = nullptr;
    Object* salvaNuovoBranoButton = nullptr;
    Object* PopUpNuovoBrano = nullptr;
    Object* PopUpAnnullaConferma = nullptr;

    void start() override;
    void update(double dt) override;
    void on_destroy() override;

    // ---- list, panels, settings and style (gestore_reader.cpp) ----
    void CaricaDatabase();
    void MostraAnteprimaBranoScelto(const std::string& titolo, const std::string& testo, Object* voce);
    void DeselezionaBrano();
    void CambiaScenaAvanti();
    void CambiaScenaIndietro();
    Task ApriScenaBraniPaziente();
    Task ApriScenaFiltri();
    Task ApriScenaStile();
    Task AvviaAnteprima();
    Task AvviaAnteprimaStile();
    void cambiaUnità();
    // "Più" or "Meno" (the pressed control's object name).
    void CambiaNumeroDiSillabeAlSec(std::string_view premuto);
    void cambiaTrasparenza();
    void GestioneGrafia();
    void GestioneDimensione();
    void GestioneColoreTesto();
    void GestioneColoreSfondo();
    void cambiaColoreUnità();

    // ---- the run (gestore_reader_prova.cpp) ----
    void ApriRun();
    Task ApriScenaMostraBrano();
    Task AvviaAnteprimaMostraBrano();
    void Play();
    void Pausa();
    void Stop();
    void Precedente();
    void aggiornaContatore();

    // ---- the teacher's own passages (gestore_reader_nuovo.cpp) ----
    Task ApriPopUpNuovoBrano();
    Task ApriScenaNuovoBrano();
    Task SfogliaButtonClick();
    Task ApriPopupAnnullaConferma();
    void ChiudiScenaNuovoBrano();
    Task SalvaNuovoBrano();
    Task ApriPopupEliminaBrano();
    void EliminaBranoPersonale();

    // The unit option, the pace and the highlight colour as the controls show them now.
    regole_reader::Unità UnitàScelta() const;
    double Velocità() const;
    // Whether the run loop is going.
    bool RunInCorso() const;

  private:
    void TrovaOggetti();
    void Collega();
    void AvviaSequenza(Task t, const char* nome);
    Task AnteprimaSu(Object* pannello, Object* testo, std::string esempio, std::string colore);
    void MostraSenzaEvidenza();
    std::string TestoPerRun() const;
    void PulsantiRun(bool play, bool pausa, bool stop, bool precedente);
    Object* SfondoDi(Object* testo) const;
    // One unit step: composes `testo` with unit i highlighted and gives the wait.
    double Passo(Object* testo, const std::vector<std::string>& unità, int i, const std::string& colore,
                 regole_reader::Unità modo);

    int branoPersonaleSelezionato_ = -1;
    std::string titoloNuovo_;
};

} // namespace nubio
