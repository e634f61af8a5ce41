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
class Quesito;
class Scurisci;
class VideoIntroduzione;

// Controller of the sheet quiz "Scheda" (its object is named "GestoreScheda"; the pages find it so): the
// sheet's rows in pages, the subject's intro, page by page with next and previous, a page's marking with its
// feedback on its first pass, the result for the sheet picker at the end, and the leave popup.
class GestoreScheda : public Controller {
  public:
    // The sheet handed over by the picker: the subject (the menu tab's name, in its own case), the topic and
    // the sheet's label.
    static inline std::string materia;
    static inline std::string argomento;
    static inline std::string scheda;

    static constexpr std::string_view kTestoUscita = "Sei sicuro di voler perdere\ntutti i tuoi progressi?";
    static constexpr std::string_view kAvanti = "Avanti";
    static constexpr std::string_view kTermina = "Termina";

    Object* scenaQuesiti = nullptr;
    Object* titoloScenaQuesiti = nullptr;
    Object* avantiQuesitoButton = nullptr;
    Object* indietroQuesitoButton = nullptr;
    Object* indietroScenaButton = nullptr;
    Object* PopUpAnnullaConferma = nullptr;
    Scurisci* ScurisciSfondo = nullptr;
    Object* FeedbackCorretto = nullptr;
    Object* FeedbackErrato = nullptr;
    Object* Sfondo = nullptr;
    Object* Zoom = nullptr;
    Object* video = nullptr;
    AudioSource* audio = nullptr;

    std::vector<const Quesiti::Riga*> listaQuesitiScheda;
    int numeroQuesitoAttuale = 0;
    int numeroDomandaAttuale = 0;
    int quesitiVerificati = 0;

    void start() override;

    // The intro, then the first page.
    Task AvviaQuestionario();
    // Marks the page shown, gives its feedback on its first pass, then the next page or the end.
    Task AvantiButtonClick();
    // Back one page, at once.
    void IndietroButtonClick();
    // The leave popup, after 0.05 s.
    Task ApriPopupAnnullaConfermaIndietro();
    // Back to the picker, after 0.05 s, without a result.
    Task ApriScenaSchedeDidattiche();
    // The enlarged picture over the page, and its close.
    void AttivaZoom(const std::string& sprite);
    void DisattivaZoom();

    // The pages in sheet order, and the one shown.
    Object* Pagina(int i) const;
    int NumeroPagine() const;
    // Whether the intro is over and the first page shows.
    bool PaginaInVista() const { return primaPaginaMostrata_; }
    // Whether the feedback of a page is running (the navigation locked).
    bool FeedbackInCorso() const { return feedbackInCorso_; }

    // Builds the scene under root, controller included.
    static void Costruisci(Engine& engine, Object& root);

  private:
    void TrovaOggetti();
    void CostruisciPagine();
    int RighePagina(int i) const;
    void Naviga(bool attivi);
    void AggiornaTitolo();
    std::vector<int> righePagine_;
    bool primaPaginaMostrata_ = false;
    bool feedbackInCorso_ = false;
    bool uscitaInCorso_ = false;
};

} // namespace nubio
