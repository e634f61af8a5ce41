#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"
#include "subjects/riordina_sequenza/regole_riordina_sequenza.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio {

class Animation;
class AudioSource;
class ComandoNascosto;
class Engine;
class EventSystem;
class Object;
class RandomGenerator;
class Scurisci;

// "Riordina la sequenza": the set-up panel (`scenaParametri`: class level, order, hints, the two counts and
// ten rows of number cards with their change and delete buttons), the train game (`scenaGioco`: the child
// taps the numbers of each sequence in order on a keyboard and every right tap couples a wagon) and the
// results popup, in one scene. Nothing is handed over or posted. The controller's own object is the hidden
// exit's button.
class GestoreRiordinaLaSequenza : public Controller {
  public:
    // The scene's name, as the school-subjects menu opens it.
    static constexpr std::string_view kScena = "Riordina la sequenza";
    // The pictures' folder and the traffic light's two sprites.
    static constexpr std::string_view kCartella =
        "Immagini/DisciplineScolastiche/Matematica/Riordina la sequenza/";
    static constexpr std::string_view kSemaforoVerde =
        "Immagini/DisciplineScolastiche/Matematica/Riordina la sequenza/Semaforo verde";
    static constexpr std::string_view kSemaforoRosso =
        "Immagini/DisciplineScolastiche/Matematica/Riordina la sequenza/Semaforo rosso";
    static constexpr std::string_view kTitoloInfo = "Informazioni";
    static constexpr std::string_view kTestoInfoSuggerimenti =
        "Richiedendo il suggerimento, verrà collocato correttamente il numero successivo della sequenza.";
    // Where the train waits off screen, and its height.
    static constexpr float kFuoriSinistra = -17;
    static constexpr float kFuoriDestra = 17;
    static constexpr float kAltezzaTreno = -1.53f;

    // Builds the scene under root.
    static void Costruisci(Engine& engine, Object& root);

    // ---- panel ----
    Object* dropDownClasse = nullptr;
    Object* dropdownOrdinamento = nullptr;
    Object* dropDownSuggerimento = nullptr;
    Object* valoreNumeroDiEsercizi = nullptr;
    Object* numeroDiEserciziMeno = nullptr;
    Object* numeroDiEserciziPiù = nullptr;
    Object* valoreNumeroDiItem = nullptr;
    Object* numeroDiItemMeno = nullptr;
    Object* numeroDiItemPiù = nullptr;
    Object* contenitoreSequenze = nullptr;
    Object* rigeneraListaButton = nullptr;
    Object* iniziaButton = nullptr;
    Object* indietroButton = nullptr;
    Object* infoSuggerimentiButton = nullptr;
    Object* buttonInfoGesture = nullptr;
    Object* PopUp = nullptr;
    Object* popUpGesture = nullptr;
    Object* ScurisciSfondo = nullptr;
    Object* scenaParametri = nullptr;
    Object* scenaGioco = nullptr;
    Object* bottoni = nullptr;
    // The ten slots, the count and the count buttons' states.
    riordina::ListaSequenze lista;

    // ---- game ----
    Object* treno = nullptr;
    std::vector<Object*> ruote;
    Object* spriteSemaforo = nullptr;
    Object* tastiera = nullptr;
    Object* topOrdinamento = nullptr;
    Object* suggerimento = nullptr;
    Animation* animazioneSuggerimento = nullptr;
    int numeroSequenzaAttuale = 0;
    int indiceNumeroSequenzaAttuale = 0;
    std::vector<std::string> listaSequenzaOrdinata;
    int corretti = 0;
    int errati = 0;
    bool suggerimentoDisponibile = false;
    float onset = 0;
    float treazione = 0;
    bool onsetattivo = false;
    bool treazioneattivo = false;
    std::vector<int> listaOnset;
    std::vector<int> listaTreazione;
    Vec2 newPosition{kFuoriSinistra, kAltezzaTreno};
    Vec2 prevPosition{kFuoriSinistra, kAltezzaTreno};
    // Per coupling k = 1..9 (index k - 1): the wagon's local x and the train's x.
    std::array<std::pair<float, float>, 9> arrayPosizioniTreno{};
    // The hidden exit (its swipe state is `uscita->gesto`: swipe, vecchiaposizione, attiva).
    ComandoNascosto* uscita = nullptr;

    GestoreRiordinaLaSequenza();
    ~GestoreRiordinaLaSequenza() override;

    void start() override;
    void update(double dt) override;
    void on_destroy() override;

    // ---- panel operations ----
    void GeneraLista();
    std::string CreaListaElementi();
    void MostraPrefabParola(const std::string& sequenza, Object* riga);
    void CambiaElemento(int posizione);
    void EliminaElemento(int posizione);
    void CambiaNumeroDiEsercizi();
    void CambiaNumeroDiItem();
    void AggiornaNumeroDaInputField();
    void AggiornaNumeroDaInputFieldItem();
    Task ApriPopup(std::string titolo, std::string testo);
    Task ApriPopUpGesture();
    Task WaitChiudi();
    Task Esci();

    // ---- game operations ----
    void IniziaRunButtonClick();
    Task Run();
    void GestioneTastiera();
    void GestioneTastoScelto(Object* tasto);
    Task ContinuoGestioneTastoScelto(Object* tasto);
    Task ContinueRun();
    Task TerminaGioco(bool giusto);
    void AttivaSuggerimento();
    void esci();

    // Whether the current sequence takes key presses (from the clocks' start to its outcome).
    bool SequenzaAperta() const { return sequenzaAperta_; }
    // The key whose text object is named `valore` (null when none shows).
    Object* TastoDi(std::string_view valore) const;
    // The shown keys, row 1 then row 2.
    std::vector<Object*> TastiMostrati() const;
    // Row k of the panel by position (its place among the rows).
    Object* Riga(int posizione) const;

  private:
    void TrovaRiferimenti();
    void Collega();
    void DisegnaRighe();
    void Clic();
    void BloccaInput(bool bloccato);
    void Semaforo(bool verde);
    void MostraSuggerimento();
    void NascondiSuggerimento();
    void SvuotaTreno();
    void ApplicaPulsanti();
    int NumeroItem() const;
    Scurisci* Velo() const;
    AudioSource* Audio(Object* o, int indice = 0) const;

    EventSystem* eventi = nullptr;
    std::unique_ptr<RandomGenerator> rng_;
    bool sequenzaAperta_ = false;
    bool suggerimentoMostrato_ = false;
};

} // namespace nubio
