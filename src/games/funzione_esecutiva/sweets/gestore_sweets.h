#pragma once

#include "engine/sequence.h"
#include "games/funzione_esecutiva/sweets/regole_sweets.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/platform/random.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace nubio {

class AudioSource;
class Caramella;
class Engine;
class Object;

// "Sweets", the second attention game of the executive-function hub: a thought bubble over a child shows a
// sweet, then a matrix of sweets appears in which a few cells hold that sweet; the child drags every copy
// onto the child, who puts it in the bag; one wrong sweet ends the trial as wrong. A detector's sound rises
// as it nears a copy. Built on the kit's trial frame (game word "sweets", record field "stimoli", summary
// with onset).
class GestoreSweets : public GestoreProve {
  public:
    static constexpr std::string_view kApparizione = "Apparizione";
    static constexpr std::string_view kNellaBusta = "NellaBusta";
    static constexpr std::string_view kNuvola = "Nuvola";
    static constexpr std::string_view kReazione = "Reazione";
    static constexpr const char* kCuore =
        "Immagini/Abilità strumentali/FunzioniEsecutive/Attenzione/Sweets/Cuore";
    static constexpr const char* kCroce =
        "Immagini/Abilità strumentali/FunzioniEsecutive/Attenzione/Sweets/Croce";
    // A cell's scale at rest.
    static constexpr float kScalaCella = 0.8f;

    // The matrices of levels 0 to 3; every child is a cell with its Caramella.
    std::array<Object*, 4> step{};
    // Copies of the thought sweet per level.
    std::array<int, 4> target = sweets::kCopie;
    // The sweets' pictures (at least 13); shuffled at every trial, the first is the thought sweet.
    std::vector<std::string> caramelle;
    // The child figure: child 0 the thought sweet, 1 the bubble, 2 the reaction picture, 3 the bag.
    Object* bambino = nullptr;
    // The backdrop behind the matrix.
    Object* blur = nullptr;
    // Copies judged right in the trial, and copies not yet dropped.
    int trovati = 0;
    int count = 0;
    // The controller's own sound (right and wrong).
    AudioSource* audio = nullptr;

    // Whether a sweet may be dropped now: a trial is open and its outcome is not yet known.
    bool PuòRicevere() const;
    // A sweet was dropped near the child: its flight into the bag and its judging (the drop sequence).
    void Lascia(Caramella& caramella);
    // A bob phase for a piece that comes into view: a whole number in 0..89.
    int FaseOscillazione();
    // The judging of the trial's drops so far.
    const sweets::ProvaDolci& Prova() const { return prova_; }

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    void Inizia() override;
    void ApplicaSuggerimento() override;

  private:
    Object* Matrice() const;
    void SetBlur();
    Task Run();
    Task Wait(Object* dolce, int numeroProva);
    Task ProssimaRun(Object* dolce, bool copia, int numeroProva);
    void Reazione(const char* immagine);
    void SpegniCollider();
    void SuggerimentoInteragibile(bool on);
    sweets::ProvaDolci prova_;
    // Counts the trials set up, so a flight that lands after its trial has ended is left alone.
    int numeroProva_ = 0;
};

} // namespace nubio
