#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "sheets/sfida/impostazione/regole_impostazione_sfida.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AudioSource;
class Engine;
class Object;
class Scurisci;
class StepperTenuto;

// Controller of the challenge set-up "SchedeDidatticheSfida": draws (or, back from the game, restores) each
// team's questions from the chosen file, shows them as cards in a red and a blue column, changes the number
// of questions per team, redraws both lists, swaps one card's question, sets the help level and starts the
// game "SchedaSfida". Its process-wide values are the game's input.
class GestoreSchedeDidatticheSfida : public Controller {
  public:
    // The red and the blue team's question lines ("id|question|A|B|C|D|correct"), in the order the game
    // asks them; the menu empties both when a file is chosen.
    static inline std::vector<std::string> domandeRossa;
    static inline std::vector<std::string> domandeAzzurra;
    // Line 1 of the chosen file (the instructions, backslash-n pairs still in it); empty until a file is
    // prepared.
    static inline std::string istruzioni;
    // The number of questions per team.
    static inline int valoreNumeroDiDomande = 0;
    // Help level of the game: 0 none, 1 one wrong option hidden, 2 two.
    static inline int aiuti = 0;

    static constexpr std::string_view kTitoloInformazioni = "Informazioni";
    static constexpr std::string_view kTestoInformazioni =
        "Richiedendo l'aiuto meno incisivo, verrà rimosso un elemento distrattore, in caso di aiuto più "
        "incisivo verranno rimossi due elementi distrattori.";

    Object* titoloScheda = nullptr;
    // The count's buttons ("Meno", "Più") and field.
    Object* numeroDiDomandeMeno = nullptr;
    Object* numeroDiDomandePiù = nullptr;
    Object* ValoreNumeroDiDomande = nullptr;
    // The cards' container: child 0 the red column, child 1 the blue one; each column's content holds only
    // its cards.
    Object* contenitoreDomande = nullptr;
    Object* contenutoRosso = nullptr;
    Object* contenutoAzzurro = nullptr;
    // The card template: a pressable card whose picture is its background, child 0 its text.
    Object* cartaDomanda = nullptr;
    Object* dropdownAiuti = nullptr;
    Object* infoAiutiButton = nullptr;
    Object* PopUp = nullptr;
    Object* rigeneraButton = nullptr;
    Object* iniziaButton = nullptr;
    Object* indietroButton = nullptr;
    Object* caricamento = nullptr;
    Scurisci* ScurisciSfondo = nullptr;
    AudioSource* bottoni = nullptr;

    // The file's question lines (those that keep the format), in file order.
    std::vector<std::string> domande;
    // Each team's list and pool.
    regole_impostazione_sfida::Squadra rossa;
    regole_impostazione_sfida::Squadra azzurra;
    // The count's bounds: from min(larger team, questions) to min(50, questions).
    contatore::Limiti limiti;

    // Reads the file, draws or restores both lists, builds the cards, wires the controls.
    void start() override;

    // A step of a count button (1 a tap, 10 each half second held) or 0 from the field: changes the count
    // and applies it; true when the step reached a bound (the hold ends).
    bool CambiaNumeroDiDomande(int quantità, bool daCampo = false);
    // The end of editing of the count field: an empty field becomes "1", then the clamp.
    void AggiornaNumeroDaInputField();
    // Trims or extends both lists and both columns to the count.
    void aggiornaLista();
    // Draws both lists anew with the current count.
    void rigeneraLista();
    // Swaps the question of a card of that column (by the question's id).
    void cambiaDomandaRossa(std::string idDomanda);
    void cambiaDomandaAzzurra(std::string idDomanda);
    // After 0.05 s: the message popup with title and text over the overlay.
    Task ApriPopup(std::string titolo, std::string testo);
    // Click; after 0.05 s the popup hidden and the overlay off.
    Task WaitChiudi();
    // After 0.05 s the game starts loading in the background and the loading indicator shows.
    Task IniziaSfida();
    // Click; after 0.05 s back to the menu.
    Task indietro();

    // Builds the scene under root, controller included.
    static void Costruisci(Engine& engine, Object& root);

  private:
    void TrovaOggetti();
    void Sincronizza(Object* contenuto, const regole_impostazione_sfida::Squadra& squadra, bool rossa);
    void Aggiorna();
    void Click();

    StepperTenuto* stepper_ = nullptr;
    bool avvioInCorso_ = false;
};

} // namespace nubio
