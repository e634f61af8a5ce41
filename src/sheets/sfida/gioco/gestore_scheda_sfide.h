#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "sheets/sfida/gioco/regole_scheda_sfida.h"
#include "sheets/sfida/regole_file_sfida.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class AudioSource;
class Engine;
class Object;
class OpacityGroup;

// Controller of the two-team challenge "SchedaSfida" (its object is named "GestoreSchedaSfide"): the
// subject's video and the spoken instructions with the talking robot, then the red team on the left half and
// the blue team on the right half answering their own questions at their own pace (a second finger reaches
// its own half), the help that hides wrong options, each side's finished panel, the winner screen with its
// point, the recap of both sides and the way back to the set-up. Nothing is posted.
class GestoreSchedaSfide : public Controller {
  public:
    // One team's objects.
    struct Squadra {
        // The question panel (question page, interlude, help control), the finished panel.
        Object* scenaQuesiti = nullptr;
        Object* pagina = nullptr;
        Object* intermezzo = nullptr;
        Object* scenaFinito = nullptr;
        // The page's children: the recap bar, the element the winner screen hides, the question text, the
        // four options "1".."4".
        Object* barraRiepilogo = nullptr;
        Object* progresso = nullptr;
        Object* domanda = nullptr;
        std::array<Object*, 4> opzioni{};
        // The help control and its appearance clip.
        Object* suggerimento = nullptr;
        Animation* animazioneSuggerimento = nullptr;
        std::string clipSuggerimento;
        // The team's questions and its state (the per-team fields: nDomanda, corrette, risposte,
        // haFinito, timer).
        std::vector<file_sfida::Domanda> domande;
        regole_scheda_sfida::Lato stato;
        bool suggerimentoAttivo = false;
    };

    // The robot pictures: 0 mouth closed, 1 mouth open.
    static const std::vector<std::string> robottino;

    Squadra rossi;
    Squadra azzurri;
    int ntotali = 0;

    Object* ScenaVittoria = nullptr;
    Object* riepilogo = nullptr;
    Object* tornaAlMenu = nullptr;
    Object* buttonIndietroVittoria = nullptr;
    Object* video = nullptr;
    Object* Istruzioni = nullptr;
    Object* istruzioniImage = nullptr;
    AudioSource* audioSource = nullptr;

    void start() override;
    void update(double dt) override;
    void on_destroy() override;

    // The intro: the subject's video, the instructions read aloud, then both question panels.
    Task AvviaQuestionario();
    // A team presses option `nome` ("1".."4").
    void rispostaRossi(const std::string& nome);
    void rispostaAzzurri(const std::string& nome);
    // A team's next control on its interlude.
    void prossimaRossi();
    void prossimaAzzurri();
    // A team's help control.
    void AttivaSuggerimentoRossi();
    void AttivaSuggerimentoAzzurri();
    // The winner screen and the point, at the last answer of the second team to finish.
    void mostraScenaVittoria();
    // The recap of both teams from question 0, and a team's recap arrows (`indietro` for "ButtonIndietro").
    void mostraRiepilogo();
    void cambiaDomandaRiepilogoRossi(bool indietro);
    void cambiaDomandaRiepilogoAzzurri(bool indietro);
    // Back from the recap to the winner screen.
    void esciRiepilogo();
    // The time text of the finished panels and the winner screen.
    static std::string SecondsToMinutesSeconds(float seconds) {
        return regole_scheda_sfida::SecondsToMinutesSeconds(seconds);
    }

    // Whether the intro is over and the question panels show.
    bool InGioco() const { return inGioco_; }
    // Whether the winner screen has been reached (the point is given).
    bool VittoriaMostrata() const { return vittoriaMostrata_; }
    // Whether the recap shows.
    bool InRiepilogo() const { return inRiepilogo_; }

    // Builds the scene under root, controller included.
    static void Costruisci(Engine& engine, Object& root);

  private:
    void TrovaOggetti();
    void TrovaSquadra(Squadra& s, std::string_view pannello, std::string_view finito, std::string_view aiuto);
    void Collega(Squadra& s, bool rossa);
    void Risposta(Squadra& s, Squadra& altra, const std::string& nome);
    void Prossima(Squadra& s);
    void AttivaSuggerimento(Squadra& s);
    void MostraSuggerimento(Squadra& s);
    void NascondiSuggerimento(Squadra& s);
    void ScriviDomanda(Squadra& s);
    void MostraOpzioni(Squadra& s);
    void PulisciSegni(Squadra& s);
    void SegnaRiepilogo(Squadra& s);
    void CambiaDomandaRiepilogo(Squadra& s, bool indietro);
    void MarginePagina(Squadra& s, float basso);
    void Clic();
    void AggiornaRobot();
    bool inGioco_ = false;
    bool vittoriaMostrata_ = false;
    bool inRiepilogo_ = false;
    int immagineRobot_ = 0;
};

} // namespace nubio
