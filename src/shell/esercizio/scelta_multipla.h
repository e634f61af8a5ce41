#pragma once

#include "engine/math.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio {

class Object;

// The multi-select popup of the parameter screens that pick several items of a class (epochs, territories,
// figures). Its first child is a header (child 0 the title, child 1 the close button); children 1, 2 and 3
// are one panel per class option (class index + 1), of which only the chosen class's is shown. A panel
// holds groups of items; an item is a button whose second child is its selection mark (a picture, coloured
// selected or unselected) and whose third child is its name. Each screen configures its limits and its
// label rule; the selection lives in the marks' colours.
struct ConfigurazioneSceltaMultipla {
    // How a text handed over marks the items again on return.
    enum class Riconoscimento {
        Sottotesto, // an item is selected when the text contains its name (case-sensitive)
        Esatto,     // an item is selected when its name is one of the text's pieces split at ", "
    };
    // The popup's object name and its header's title ("" keeps the first class title, if any).
    std::string nomePopup;
    std::string titolo;
    // Header titles by class index (the popup's header takes the class's title when it changes); empty:
    // the header keeps `titolo`.
    std::vector<std::string> titoliClassi;
    // The panels by class index: groups in order, items (names) in order within a group.
    std::vector<std::vector<std::vector<std::string>>> pannelli;
    // Limits of a tap: an unselected item is selected only while fewer than `massimo` are (0: no limit), a
    // selected one unselected only while more than `minimo` are.
    int minimo = 0;
    int massimo = 0;
    // The label when every item of the panel is selected ("Tutte"); empty: the names as always.
    std::string tutte;
    Riconoscimento riconoscimento = Riconoscimento::Sottotesto;
    // The count label's object ("" none) and its text for n selected items ("Epoca (n/3)").
    std::string nomeConteggio;
    std::function<std::string(int)> conteggio;
    // The marks as the layout starts them, in every panel.
    enum class Iniziali { Nessuna, PrimoGruppo, Tutte };
    Iniziali iniziali = Iniziali::Nessuna;
};

// The rules, as pure functions.
namespace scelta_multipla {

// The two mark colours: RGBA (1, 0.57254905, 0.011764706, 1) and (0.07058824, 0.20784314, 0.35686275, 1).
inline constexpr Color kSelezionato{1.0f, 0.57254905f, 0.011764706f, 1.0f};
inline constexpr Color kNonSelezionato{0.07058824f, 0.20784314f, 0.35686275f, 1.0f};

// A mark counts as selected when its colour equals the selected one: the four channels' squared
// differences sum to less than 1e-10.
bool ÈSelezionato(const Color& segno);

// Whether a tap flips an item that is `selezionato`, with `selezionati` items of its panel selected now.
bool TapConsentito(const ConfigurazioneSceltaMultipla& c, bool selezionato, int selezionati);

// The label of a panel's items in panel order (name, selected): the selected names joined by ", ", the
// empty text when none, `c.tutte` when every one is and the configuration names it.
std::string Etichetta(const ConfigurazioneSceltaMultipla& c,
                      const std::vector<std::pair<std::string, bool>>& voci);

// Whether the handed-over `testo` marks the item named `nome`.
bool Segnato(const ConfigurazioneSceltaMultipla& c, std::string_view nome, std::string_view testo);

// The pieces of a label split at ", " (the empty text gives none).
std::vector<std::string> Pezzi(std::string_view etichetta);

} // namespace scelta_multipla

// The popup at work on its objects (not a component: the screen's controller keeps one per popup).
class SceltaMultipla {
  public:
    SceltaMultipla(Object* popup, ConfigurazioneSceltaMultipla configurazione, Object* conteggio = nullptr);

    const ConfigurazioneSceltaMultipla& Configurazione() const { return c_; }
    Object* Popup() const { return popup_; }

    // The panel of a class (null outside 0..2 or when the layout lacks it), and its items in panel order.
    Object* Pannello(int classe) const;
    std::vector<Object*> Voci(int classe) const;
    // The class whose panel is shown (0 when none is).
    int ClasseMostrata() const;
    // Shows the class's panel only; the header takes its title when the configuration has class titles.
    void MostraPannello(int classe);

    // An item's state, read from and written to its mark (and the look that follows it).
    static bool Selezionata(Object* voce);
    static void Segna(Object* voce, bool selezionata);
    static std::string Nome(Object* voce);

    // The selected items of the shown panel.
    int Selezionate() const;
    // The label of the shown panel.
    std::string Etichetta() const;
    // A tap on an item: flips its mark within the limits. True when it flipped (the screen plays its click
    // then); the count label follows.
    bool Tocca(Object* voce);
    // Marks the shown panel's items from a handed-over text (the configured recognition).
    void SegnaDaTesto(std::string_view testo);
    // The shown panel's first group selected, the other groups not.
    void SelezionaPrimoGruppo();
    // Writes the count label from the shown panel ("Epoca (3/3)").
    void ScriviConteggio() const;
    // Binds a tap on every item of every panel to `azione` with the item.
    void Collega(const std::function<void(Object*)>& azione);

  private:
    Object* popup_;
    ConfigurazioneSceltaMultipla c_;
    Object* conteggio_;
};

// Builds the popup under `canvas` from the configuration (hidden, the first class's panel shown): a white
// card with the header "Intestazione" (child 0 "Titolo", child 1 "Chiudi"), then "Pannello0".."Pannello2",
// each of groups "Gruppo0".. side by side as columns with their items named after their names (child 0 the
// item's frame, child 1 "Segno", child 2 "Nome"), marked as `iniziali` says. Gives the popup.
Object* CostruisciPopupSceltaMultipla(Object& canvas, const ConfigurazioneSceltaMultipla& c);

} // namespace nubio
