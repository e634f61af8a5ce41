#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "shell/model/studente.h"
#include "shell/platform/http_client.h"
#include "teachertools/questionario/regole_questionario.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nubio {

class Object;
class Scurisci;

// Controller of the learning-style screen "ValutazioneStileApprendimento": the selected student's stored
// result loaded when it opens, the 40-statement questionnaire run one statement at a time and saved (a
// create, or an update of the student's record), and a teaching text asked of the AI page for a subject and
// topic, shaped by the student's preferred styles. Back to "Interfaccia".
class GestoreValutazioneStileApprendimento : public Controller {
  public:
    GestoreValutazioneStileApprendimento();
    ~GestoreValutazioneStileApprendimento() override;

    static constexpr std::string_view QuestionarioUrl = "/rua/nubio/questionario";
    static constexpr std::string_view kTabella = "testi/QuestionarioStileApprendimento.txt";

    void start() override;
    void update(double dt) override;

    // ---- state ----
    Studente studenteSelezionato;
    std::vector<std::string> listaDomande;
    std::vector<int> listaRisposte;
    questionario::Percentuali percentualiInCentesimi{};
    questionario::Totali totaliPerArea{};
    std::string id_questionario;
    int nDomandaAttuale = 0;
    // The highlighted option (0..3), or -1.
    int alternativaSelezionata = -1;
    bool salvataggioInCorso = false;
    bool generazioneInCorso = false;
    bool verificaPrimaDiCreare = false;
    // Whether a result (loaded or saved) is on show.
    bool risultatoPresente = false;

    // ---- operations ----
    Task ScaricaQuestionario();
    Task SalvaQuestionario();
    void MostraValutazione(const std::string& id, const questionario::Percentuali& percentuali);
    Task ConcludiSalvataggio(std::string id, questionario::Percentuali percentuali);
    void MostraErroreSalvataggio();
    // Remembers what the retry button repeats (the load or the save) and opens the retry popup.
    void ApriPopupRiprova(std::function<Task()> operazione);
    Task Riprova();
    Task WaitChiudi();
    Task ApriPopupAnnullaConferma();
    Task ApriScenaQuestionario();
    Task ApriScenaValutazione();
    Task ApriScenaGeneraMaterialeDidattico();
    void SelezionaDomanda(int alternativa);
    void ProssimaDomanda();
    void PrecedenteDomanda();
    void CambiaScenaIndietroQuestionario();
    void IndietroButtonClick();
    Task ApriPopupPin();
    void chiudPopUpPin();
    Task ConfermaPopUpPin();
    void MostraToast(const std::string& messaggio);

  private:
    void TrovaOggetti();
    // Opened with no student picked: the teacher picks one of the list, then its record is loaded.
    void OffriSceltaStudente();
    void ImpostaStudente(const Studente& studente);
    void Clic();
    void Caricamento(bool mostra);
    void MostraDomanda(int n);
    void ColoraAlternativa(int alternativa, bool evidenziata);
    void ScriviAvanti(const std::string& testo);
    // The screen's request to the back end, sent and awaited; `risposta` gets its answer.
    Task Richiesta(HttpMethod metodo, std::string percorso, std::optional<std::string> corpo,
                   HttpResponse* risposta);

    Object* barraSuperiore = nullptr;
    Object* indietroTopBarButton = nullptr;
    Object* scenaValutazione = nullptr;
    Object* titoloValutazione = nullptr;
    Object* testoNessunQuestionario = nullptr;
    Object* contentPercentualiValutazioni = nullptr;
    Object* sceltaStudente = nullptr;
    Object* dropdownStudente = nullptr;
    Object* testoPercentualiValutazione = nullptr;
    Object* svolgiQuestionario = nullptr;
    Object* generaMaterialeDidattico = nullptr;
    Object* scenaQuestionario = nullptr;
    Object* ScenaMostraDomande = nullptr;
    Object* testoDomanda = nullptr;
    std::vector<Object*> alternative;
    Object* indietroButton = nullptr;
    Object* avantiDomandaButton = nullptr;
    Object* scenaGeneraMaterialeDidattico = nullptr;
    Object* dropdownMateria = nullptr;
    Object* dropdownDifficolta = nullptr;
    Object* inputfieldArgomento = nullptr;
    Object* generaButton = nullptr;
    Object* testoCompilaICampi = nullptr;
    Object* contentMaterialeDidattico = nullptr;
    Object* testoMaterialeDidattico = nullptr;
    Object* PopUpAnnullaConferma = nullptr;
    Object* PopUpRiprova = nullptr;
    Object* PopUpPin = nullptr;
    Object* campoPin = nullptr;
    Object* caricamento = nullptr;
    Object* Toast = nullptr;
    Scurisci* ScurisciSfondo = nullptr;

    std::function<Task()> operazioneDaRiprovare;
    // Cleared when the screen goes: an AI answer arriving later is dropped.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

} // namespace nubio
