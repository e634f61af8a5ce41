#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"
#include "shell/platform/dates.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Engine;
class Object;
class Scurisci;
struct Studente;

// A text resource as the challenge screens pass it on: its name (the file name without extension) and its
// whole text.
struct RisorsaTesto {
    std::string nome;
    std::string testo;
};

// Controller of the two-team challenge menu "DisciplineScolasticheSfida": the teams' points, the members
// popup, the subject tabs and, for the chosen subject, a button per question file of the playing class's
// school order and year; a file button opens the set-up "SchedeDidatticheSfida". Its process-wide values
// carry the teams' class and points and the chosen subject and file to the set-up and the game for as long
// as the app runs.
class GestoreDisciplineScolasticheSfida : public Controller {
  public:
    // Name of the subject tab chosen last in this menu; none until a tab is chosen (none and "" both mean
    // the art tab).
    static inline std::optional<std::string> ultimoPannelloScelto;
    // The chosen subject: its tab's name and the folder of its question files.
    static inline std::string materia = "Arte";
    // The question file chosen last; none until a file is chosen.
    static inline std::optional<RisorsaTesto> csvSelezionato;
    // School year ("I" to "V") of the class whose two teams play; none until first written.
    static inline std::optional<std::string> anno;
    // School order ("Primaria" or "Secondaria") of that class; none until first written.
    static inline std::optional<std::string> ordinamento;
    // Score of the red team; 0 when the process starts.
    static inline int puntirosso = 0;
    // Score of the blue team; 0 when the process starts.
    static inline int puntiazzurro = 0;
    // Today's local date, for the members' ages; tests replace it to fix the day.
    static std::function<Date()> dataOdierna;

    // Clip of the file list's frame, played each time the list is rebuilt.
    static constexpr std::string_view kClipLista = "AnimazioneStepRegistrazione";
    // Text shown in the list when a subject has no question file.
    static constexpr std::string_view kNessunFile = "Non ci sono ancora sfide per questa materia.";

    Object* puntiRosso = nullptr;
    Object* puntiAzzurro = nullptr;
    // The tab column; its children are the subject tabs, each named after its subject.
    Object* pannelloBottoni = nullptr;
    // The art tab "Arte".
    Object* pannelloArteButton = nullptr;
    // The tab shown as chosen.
    Object* ultimoPannelloSceltoButton = nullptr;
    Object* titoloEsercizi = nullptr;
    // The file list's frame (it carries the entrance clip) and the buttons' container.
    Object* listaFile = nullptr;
    Object* contenitoreBottoni = nullptr;
    // The text shown when the list is empty.
    Object* nessunFile = nullptr;
    // The templates of a file button (child 0 its label area: child 0 the name, child 1 the title) and of a
    // member's tile (child 0 the body: picture, name, sex, age).
    Object* bottoneFile = nullptr;
    Object* tileStudente = nullptr;
    Object* indietroButton = nullptr;
    // Child 1 the cancel button, child 2 the confirm button.
    Object* popUpAnnullaSfida = nullptr;
    Object* popUpRiepilogoSquadre = nullptr;
    Object* mostraRiepilogoSquadre = nullptr;
    Object* chiudiRiepilogoSquadre = nullptr;
    Object* colonnaRossa = nullptr;
    Object* colonnaAzzurra = nullptr;
    Scurisci* ScurisciSfondo = nullptr;

    // Opening: points, the file list, the tabs for the school order, wiring, the members' tiles.
    void start() override;
    // The first frame restores the last tab.
    void update(double dt) override;

    // A press on a subject tab: chooses that subject.
    void ScegliMateria(Object* linguetta);
    // Rebuilds the file buttons from the chosen subject's folder.
    void CaricaBottoniCsv();
    // A press on a file button: empties both teams' lists, remembers the file and after 0.05 s opens the
    // set-up.
    Task ScegliFile(RisorsaTesto file);
    // Closes the open popup: after 0.05 s the cancel popup when shown, else the members popup; then the
    // overlay off.
    Task WaitChiudi();
    // The back button: the overlay on and the cancel popup shown, at once.
    void IndietroButtonClick();
    // The cancel popup's confirm button: back to the main screen at once.
    void ConfermaAnnulla();
    // The members-popup button: the popup shown and the overlay on, at once.
    void MostraRiepilogoSquadre();

    // The files the list shows, in order (tests read it).
    int NumeroFile() const { return numeroFile_; }

    // Builds the scene under root, controller included.
    static void Costruisci(Engine& engine, Object& root);

  private:
    void TrovaOggetti();
    void RipristinaLinguetta();
    void RiempiSquadra(Object* colonna, const std::vector<Studente>& squadra, const Color& colore);

    bool primoFrame_ = true;
    int numeroFile_ = 0;
    bool sceltaInCorso_ = false;
};

} // namespace nubio
