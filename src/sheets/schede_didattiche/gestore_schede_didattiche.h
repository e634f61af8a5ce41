#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "shell/content/quesiti.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AudioSource;
class Engine;
class Object;
class Scurisci;

// Controller of the sheet picker "SchedeDidattiche": school order and year, the topics of the subject of the
// school-subjects menu's last tab, the sheets of a topic with the chosen one's description, and the start of
// the sheet quiz "Scheda". On the way back from a quiz it restores the order and the year and shows the
// quiz's result once.
class GestoreSchedeDidattiche : public Controller {
  public:
    // The quiz's result, shown once when the picker opens.
    static inline std::string risultati;
    // The year and school-order dropdowns' indices as decimal text; the order set means the picker opens
    // in return mode.
    static inline std::string valoreAnno;
    static inline std::string valoreOrdinamento;

    static constexpr std::string_view kTitoloRisultati = "Risultati";
    static constexpr std::string_view kAnniPrimaria = "I;II;III;IV;V";
    static constexpr std::string_view kAnniSecondaria = "I;II;III";

    Object* campoOrdinamento = nullptr;
    Object* campoAnno = nullptr;
    Object* scenaListaArgomenti = nullptr;
    Object* contentListaArgomenti = nullptr;
    Object* testoNessunArgomento = nullptr;
    Object* scenaListaSchedeDidattiche = nullptr;
    Object* contentListaSchedeDidattiche = nullptr;
    Object* testoNessunaSchedaDidattica = nullptr;
    Object* anteprimaSchedaSelezionata = nullptr;
    Object* buttonInizia = nullptr;
    Object* schedaSelezionataTransform = nullptr;
    Object* indietroButton = nullptr;
    AudioSource* bottoni = nullptr;
    Object* PopUp = nullptr;
    Scurisci* ScurisciSfondo = nullptr;
    // The list-item template.
    Object* voce = nullptr;
    std::vector<Quesiti::Riga>* listaQuesitiSchedeDidattichePrimaria = nullptr;
    std::vector<Quesiti::Riga>* listaQuesitiSchedeDidatticheSecondaria = nullptr;

    void start() override;

    void CaricaDatabase();
    void CaricaListaArgomenti();
    void AggiornaCampoAnno();
    void AggiornaCampoOrdinamento();
    void ApriScenaSchedeDidattiche(const std::string& argomentoScelto);
    void CaricaSchedeDidattiche(const std::string& argomento);
    void MostraAnteprimaSchedaScelta(Object* premuto, const std::string& descrizione,
                                     const std::string& argomento, const std::string& scheda);
    void IndietroButtonClick();
    Task ApriPopup(std::string titolo, std::string testo);
    Task WaitChiudi();
    Task ApriScenaDisciplineScolastiche();

    // The subject: the last menu tab, "Arte" without one.
    std::string Materia() const;

    // Builds the scene under root, controller included.
    static void Costruisci(Engine& engine, Object& root);

  private:
    void TrovaOggetti();
    const std::vector<Quesiti::Riga>& Righe() const;
    Object* NuovaVoce(Object* contenitore, const std::string& etichetta);
    void Svuota(Object* contenitore);
    void IniziaScheda(const std::string& argomento, const std::string& scheda);
};

} // namespace nubio
