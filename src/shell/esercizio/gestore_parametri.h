#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/json_parametri.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AnteprimaVideo;
class Animation;
class EventSystem;
class Object;
class Scurisci;

// What every parameter screen shares (the executive-function, autonomy and planning hubs, counting,
// preverbal, and the parameter screens of the language and school-subject exercises): the hints choice, the
// trial count 1..99 with its "Più" and "Meno", the information and instruction popups, the gesture help,
// the preview video, the start button that writes the hand-over and opens the exercise by name, the return
// that restores the controls from the hand-over and shows "Risultati" once, and the back button.
//
// A screen derives from it, names its own keys, restore order, game scene and information texts, and finds
// its own extra controls. The objects are found by the names of the fields below (the layout names them so).
class GestoreParametri : public Controller {
  public:
    // Bounds of the trial count.
    static constexpr contatore::Limiti kLimitiProve{1, 99};
    // Seconds before a popup closes and before the back button leaves (a popup opens after ui::kAttesaBreve).
    static constexpr double kAttesaChiusura = 0.2;
    // Titles of the popups.
    static constexpr std::string_view kTitoloInformazioni = "Informazioni";
    static constexpr std::string_view kTitoloIstruzioni = "Istruzioni";
    static constexpr std::string_view kTitoloRisultati = "Risultati";
    // The menu the back button opens unless the screen names its own.
    static constexpr std::string_view kScenaMenu = "AbilitàStrumentali";
    // Toast shown when a game came back because its hand-over could not be read.
    static constexpr std::string_view kTestoParametriNonValidi =
        "Impossibile avviare il gioco: i parametri non sono validi.";

    // A toast the next opening of a parameter screen shows (set by a game that could not start); cleared
    // when shown.
    static std::optional<std::string> avviso;

    // Fields every parameter screen has (found by these object names).
    Object* dropDownSuggerimento = nullptr;
    Object* valoreNumeroDiEsercizi = nullptr;
    Object* numeroDiEserciziPiù = nullptr;
    Object* numeroDiEserciziMeno = nullptr;
    Object* bottoni = nullptr;
    Object* infoSuggerimentiButton = nullptr;
    Object* istruzioniButton = nullptr;
    Object* buttonInfoGesture = nullptr;
    Object* popUpGesture = nullptr;
    Object* PopUp = nullptr;
    Scurisci* ScurisciSfondo = nullptr;
    AnteprimaVideo* video = nullptr;
    Object* iniziaButton = nullptr;
    Object* indietroButton = nullptr;
    Animation* Toast = nullptr;
    EventSystem* eventi = nullptr;

    void start() override;

    // The start button: writes the hand-over with the screen's keys, in its order, and opens the game's
    // scene at once. A game whose scene is not there yet, or a choice that gives no keys, logs one line and
    // the screen stays as it was.
    void IniziaRunButtonClick();
    // The trial-count stepper: bound to "Più", "Meno" (told apart by the selected object's name) and to the
    // end of editing of the count field (`daCampo`: a clamp). Plays the click first.
    void CambiaNumeroDiEsercizi(bool daCampo = false);
    // A counter step on any field with a "Più" and a "Meno": plays nothing, tells the source from the
    // selected object's name ("Più", "Meno", else the field; `daCampo` forces the field), writes the field
    // and sets both buttons. Gives the step's outcome (its `limite` ends a hold).
    contatore::Esito PassoContatore(Object* campo, Object* più, Object* meno, const contatore::Limiti& limiti,
                                    int passo, bool daCampo = false);

    // Popups and navigation, as step sequences: the message popup (title and text) after 0.05 s over the
    // overlay; the gesture help after 0.05 s; closing after 0.2 s the first of the shown popups in order
    // (`PopUp`, then `popUpGesture`, then the screen's own), then the overlay off; the back button.
    Task ApriPopup(std::string titolo, std::string messaggio);
    Task ApriPopUpGesture();
    Task WaitChiudi();
    Task Esci();

    // Binds an information button to open the message popup with this title and text (its earlier actions
    // are removed).
    void CollegaInformazione(Object* bottone, std::string_view nome, std::string titolo, std::string testo);
    // Points the preview at a file of the media folder.
    void ImpostaVideo(const std::string& nome);

    // The selected object's name ("" when none).
    std::string NomeSelezionato() const;

  protected:
    // The screen's process-wide results summary (`risultati` of its class).
    virtual std::optional<std::string>& Risultati() = 0;
    // The keys of the hand-over, in the screen's order (none: the choice has nothing to start).
    virtual std::vector<ChiaveParametro> ChiaviConsegna() = 0;
    // The scene the start button opens.
    virtual std::string ScenaGioco() = 0;
    // Restores the controls from a hand-over, in the screen's order (the base then destroys it and shows
    // the summary).
    virtual void Ripristina(const ParametriLetti& parametri) = 0;
    // Refills what depends on the chosen game (levels, captions, information handlers, preview video); run
    // at the end of every opening and, on screens with a game list, when the game changes.
    virtual void CambiaFiltriEdAnteprimaGioco() = 0;
    // Finds and wires the screen's own controls; runs after the common wiring, before the restore.
    virtual void CollegaSchermata() {}
    // The menu the back button opens (the school-subject screens go back to theirs).
    virtual std::string ScenaMenu() const { return std::string(kScenaMenu); }
    // Popups of the screen beyond `PopUp` and `popUpGesture`, closed by WaitChiudi after those two.
    virtual std::vector<Object*> AltriPopup() { return {}; }
    // Just before WaitChiudi hides `popup` (a multi-select popup writes its label into its field here).
    virtual void PrimaDiChiudere(Object* popup) {}

    // The first object under the scene with this name (active or not), or null.
    Object* Trova(std::string_view nome) const;
    // Restore helpers: a dropdown's index from a key (a missing or broken key is logged and skipped), and
    // the trial count from "quantità" with both buttons set to match it.
    void RipristinaScelta(Object* scelta, const ParametriLetti& parametri, std::string_view chiave);
    void RipristinaConteggio(const ParametriLetti& parametri, std::string_view chiave = "quantità");
    // The restore's log line for a key that could not be used.
    void ChiaveNonUsata(std::string_view errore);

  private:
    void TrovaCampiComuni();
    void CollegaComuni();
    void RipristinaDaConsegna();
};

} // namespace nubio
