#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "reading/comune/elenco_brani.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class EventSystem;
class Object;
class Scurisci;

// What the comprehension and passage-quiz controllers share: the passage list, the message popup over
// the dimming overlay, the toast, Escape closing an open popup (and nothing else), the way out to a menu.
class SchermataBrani : public Controller {
  public:
    // The message popup "PopUp": title its first child's first child, close button its first child's
    // second child, message its second child.
    Object* PopUp = nullptr;
    Animation* Toast = nullptr;
    Scurisci* ScurisciSfondo = nullptr;
    // The input dispatcher, switched off to block input.
    EventSystem* eventi = nullptr;
    // The passage list.
    ElencoBrani elenco;

    // Escape closes the first open popup; with none open it does nothing.
    void update(double dt) override;

    // Waits 0.05 s, writes title and message, switches the overlay on and shows the popup.
    Task ApriPopup(std::string titolo, std::string testo);
    // Waits 0.05 s, writes the confirmation popup's text, gives its yes button (its third child) this action
    // alone (however many times it opens), switches the overlay on and shows the popup.
    Task ApriConferma(Object* popup, std::string testo, std::function<void()> sì);
    // Input off, 0.05 s, input on; hides the first shown popup (in the screen's order); overlay off.
    Task WaitChiudi();
    // Input off, 0.05 s, input on; loads the scene.
    Task Esci(std::string scena);
    // The text into the toast's label; the toast's clip rewound and played.
    void MostraToast(std::string_view testo);
    // Whether one of the screen's popups is shown.
    bool PopupAperto() const;
    // The file picker for a text file: the chosen file's text replaces the field's (its layout rebuilt at
    // once); a cancelled choice or a refused file is a toast and leaves the field as it was. A second press
    // while the chooser is open does nothing.
    Task CaricaTestoDaFile(Object* campo);

    // The toasts of a file that could not be loaded.
    static constexpr std::string_view kCaricamentoAnnullato = "Caricamento file annullato";
    static constexpr std::string_view kFileTroppoGrande = "Il file è troppo grande (massimo 1 MB)";
    static constexpr std::string_view kFileNonTesto = "Il file non è un testo leggibile";
    static constexpr std::string_view kFileIlleggibile = "Impossibile leggere il file";
    static constexpr std::string_view kNessunSelettore =
        "Nessuna finestra per scegliere i file su questo computer";

  private:
    bool sceltaFileInCorso_ = false;

  protected:
    // The popups WaitChiudi and Escape close, in the order they are looked at (PopUp first).
    std::vector<Object*> popupChiudibili;
    // Whether Escape closes an open popup (the paced reader ignores the key).
    bool escapeChiudePopup = true;

    // Takes the input dispatcher, asks for 60 frames per second, finds PopUp, the toast, the overlay and
    // the list's objects, and wires the popup's close button to WaitChiudi.
    void TrovaComuni();
    // The first object with this name under the scene root (active or not), or null.
    Object* Trova(std::string_view nome) const;
    // Blocks the input for s seconds of frame time.
    Task AttesaBloccata(double s);
    // Stops every step sequence of the screen; a sequence stopped in its blocked wait would leave the input
    // off, so it is switched back on.
    void FermaSequenze();
    // Speaks a text with the text-to-speech service (a missing service or a failure is a log line).
    void Parla(const std::string& testo);
    // The answer button of an answer text (its parent) and the text's marker (its first child).
    static Object* BottoneDi(Object* testoRisposta);
    static Object* MarcatoreDi(Object* testoRisposta);
};

} // namespace nubio
