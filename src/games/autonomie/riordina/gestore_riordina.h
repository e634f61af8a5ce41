#pragma once

#include "engine/sequence.h"
#include "games/autonomie/riordina/regole_riordina.h"
#include "shell/esercizio/gestore_prove.h"

#include <array>
#include <string>
#include <vector>

namespace nubio {

class AudioSource;
class Engine;
class Object;
class Oggetto;

// "Riordina", the autonomy game: a hall with three doors, to the bathroom, the kitchen and the bedroom. Each
// room holds objects that belong to the other two rooms among objects that belong there; the child enters
// the rooms one at a time, each once, drags every misplaced object onto the sign of its room and, with the
// room clear, taps the sign of a room not yet visited. The first error ends the trial as wrong. The hint
// lights up the misplaced objects. Built on the kit's trial frame (game word "autonomie", record field
// "stimoli", summary with onset into the autonomy hub).
class GestoreRiordina : public GestoreProve {
  public:
    // Clip names: the doors' arrival in the hall, a sign tapped, the feedback's appearance.
    static constexpr std::string_view kAnimazioneStanze = "AnimazioneStanze";
    static constexpr std::string_view kAnimazioneCartello = "AnimazioneCartello";
    static constexpr std::string_view kFeedback = "Feedback";
    // The backgrounds of the hall and of the rooms.
    static constexpr const char* kSfondoIngresso = "Immagini/Abilità strumentali/Autonomie/Riordina/Sfondo";
    static std::string Sfondo(riordina::Luogo luogo);

    // ---- the trial's id lists ----
    std::vector<int> arrayTargetBagno, arrayTargetCucina, arrayTargetLetto;
    std::vector<int> arrayDistrattoreBagno, arrayDistrattoreCucina, arrayDistrattoreLetto;

    // ---- scene objects ----
    // The bathroom, kitchen and bedroom signs and the hall's central door (to the bedroom).
    std::array<Object*, 4> stanze{};
    // Slots of the misplaced objects (named "Target"; child 0 the trail, child 1 the glow) and of the
    // objects that belong.
    std::array<Object*, riordina::kPostiFuoriPosto> target{};
    std::array<Object*, riordina::kPostiAppartenenti> distra{};
    // The rooms' containers: the slots of the room being visited are its children.
    std::array<Object*, 3> scenari{};
    // The background picture, the feedbacks (each with a sound and the clip "Feedback") and the veil shown at
    // the end of every trial.
    Object* sfondo = nullptr;
    Object* corretto = nullptr;
    Object* errato = nullptr;
    Object* blur = nullptr;

    // ---- trial state ----
    // Misplaced objects not yet placed, per room.
    int targetBagno = 0, targetCucina = 0, targetLetto = 0;
    // Each room's sign (or door) was tapped in this trial, and how often.
    bool checkSettore0 = false, checkSettore1 = false, checkSettore2 = false;
    int countC0 = 0, countC1 = 0, countC2 = 0;
    // The hint is on in this trial.
    bool attivaSuggerimento = false;

    // The level's numbers.
    int Step() const { return riordina::DiLivello(difficolta).step; }
    int Distrattore() const { return riordina::DiLivello(difficolta).distrattore; }
    // The room being visited (none in the hall).
    std::optional<riordina::Stanza> StanzaAttuale() const { return attuale_; }
    // Misplaced objects left in a room.
    int Rimasti(riordina::Stanza stanza) const;
    // An object released over a sign: judged there (the drop sequences start).
    void Deposita(Oggetto& oggetto, Object& cartello);
    // A press on a sign or door (one of `stanze`) that reached it.
    void ToccaStanza(Object& stanza);

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    void Inizia() override;
    void ApplicaSuggerimento() override;

  private:
    void InitPosizioni();
    Task Run();
    Task Settore(riordina::Stanza stanza);
    Task ContinueRun(Object* oggetto, Object* cartello);
    Task Errore(Object* oggetto);
    void Errore();
    Task LoadRun();
    void ColliderStanze(bool acceso);
    void ColliderOggetti(bool acceso);
    void Bagliori(bool accesi);
    void MostraCartelli(riordina::Luogo luogo);
    void Suona(Object* o);
    void Anima(Object* o, std::string_view clip);
    int& Rimasti(riordina::Stanza stanza);
    std::vector<int>& FuoriPosto(riordina::Stanza stanza);
    std::vector<int>& Appartenenti(riordina::Stanza stanza);

    std::optional<riordina::Stanza> attuale_;
};

} // namespace nubio
