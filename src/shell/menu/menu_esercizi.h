#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"
#include "shell/model/studente.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Object;

// What the two exercise menus share: the selected student's header, the row of tabs with their panels
// and the remembered tab, the exercise buttons that open scenes by name and the back button.
class MenuEsercizi : public Controller {
  public:
    // Name of the tab clip every tab button carries as its default clip.
    static constexpr std::string_view kClipLinguetta = "AnimazioneBottoniPannello";
    // The tabs' marker colour (alpha set where it is used): (255, 146, 3) out of 255.
    static inline const Color kColoreIndicatore{1.f, 0.57254905f, 0.011764706f, 1.f};
    // Anchored position of the marker of the selected tab.
    static inline const Vec2 kPosizioneIndicatore{-25.f, 0.f};
    // Object name of the header's note shown in place of the names when no student is selected.
    static constexpr std::string_view kSegnapostoStudente = "nessunoStudenteSelezionato";

    // The selected student, found when the scene opens (empty when none is selected).
    Studente studenteSelezionato;
    // Child 0: the first-name label; child 1: the surname label.
    Object* nomeECognomeProfiloPaziente = nullptr;
    // The student's initials.
    Object* siglaProfiloPaziente = nullptr;
    // Back to the main screen.
    Object* indietroButton = nullptr;
    // The tab shown as selected.
    Object* ultimoPannelloSceltoButton = nullptr;
    // The panel shown.
    Object* ultimaScenaScelta = nullptr;
    // The loading indicator.
    Object* caricamento = nullptr;

    // Finds the student and the objects, wires every button, fills the header and restores the tab.
    void start() override;

    // Back button: forgets the remembered tab and opens "Interfaccia" at once.
    void ApriScenaInterfaccia();
    // Tab switch: the selected tab's clip backwards, the chosen one's forwards, then the panels swap.
    Task ApriScenaPannello(Object* bottone, Object* pannello);
    // Opens an exercise: after 0.05 s the named scene starts loading and the loading indicator shows.
    Task ApriScenaStrumento(std::string nomeScena);

    // Whether a tab switch is running; taps on tabs are ignored meanwhile, so that two overlapping
    // switches cannot leave two tabs marked and one of them stuck not interactable.
    bool CambioPannelloInCorso() const { return cambioInCorso_; }
    // The tab button with this object name, or null.
    Object* Linguetta(std::string_view nome) const;
    // The marker picture of a tab button (its first child), or null.
    static Object* Indicatore(Object* bottone);
    // A remembered tab restored at the opening in place of the default one, with no clip: the restored tab
    // stops taking taps and shows its marker in place, the default one takes taps again and hides its own.
    static void SegnaLinguettaRipristinata(Object* bottone, Object* predefinito);
    // The start of a tab switch, before either clip plays: the chosen tab stops taking taps and the selected
    // one takes them again; the selected tab's clip is set to run backwards (from its end when its marker
    // shows) and the chosen one's forwards from its start.
    static void PreparaCambioLinguetta(Object* selezionato, Object* bottone);
    // The first character of a UTF-8 text (a whole code point), upper-cased the Italian way.
    static std::string IniziaMaiuscola(std::string_view testo);

  protected:
    // One tab: its button and its panel ("Scena" followed by the button's object name).
    struct VoceLinguetta {
        Object* bottone = nullptr;
        Object* pannello = nullptr;
    };

    // The menu's process-wide remembered tab.
    virtual std::optional<std::string>& UltimoPannello() = 0;
    // Object name of the tab selected by the layout.
    virtual std::string_view PannelloPredefinito() const = 0;
    // Finds the menu's own tabs and exercise buttons and wires the exercise buttons.
    virtual void TrovaECollega() = 0;
    // Maps the remembered value to a tab name before the restore (the executive-function values).
    virtual void NormalizzaUltimoPannello() {}
    // Runs after the opening's tab restore.
    virtual void DopoApertura() {}
    // Runs in the last step of a tab switch, before the panels swap.
    virtual void PrimaDelCambioPannelli() {}
    // Runs in the last step of a tab switch, once the chosen panel shows.
    virtual void DopoCambioPannelli() {}

    // Registers a tab found by the menu; its button is wired to ApriScenaPannello.
    void AggiungiLinguetta(Object* bottone, Object* pannello);
    // Wires an exercise button to ApriScenaStrumento with its scene; prima runs at the press.
    void CollegaEsercizio(Object* bottone, std::string nomeScena, std::function<void()> prima = {});
    // The first object with this name under the scene (active or not), or null.
    Object* Trova(std::string_view nome) const;

    std::vector<VoceLinguetta> linguette_;

  private:
    void TrovaStudente();
    void RiempiIntestazione();
    void RipristinaPannello();
    bool cambioInCorso_ = false;
};

} // namespace nubio
