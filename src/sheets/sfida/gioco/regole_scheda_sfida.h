#pragma once

#include "engine/math.h"
#include "sheets/sfida/regole_file_sfida.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of the two-team challenge game, as pure functions: each side's answers and timer, the help's
// hidden options, the winner and its point, the recap's arrows and marks, the time text and the talking
// robot.
namespace regole_scheda_sfida {

// The option buttons' plain colour and the recap's colours of a pressed option, right and wrong.
inline const Color kColoreOpzione = Color::rgb255(18, 53, 91);
inline const Color kColoreGiusta{0, 1, 0, 1};
inline const Color kColoreSbagliata{1, 0.57254905f, 0.011764706f, 1};

// The winner screen's background on a draw (a team's win shows the team's colour).
inline const Color kColorePareggio{0.5f, 0.5f, 0.5f, 1};

// Above this mean absolute value of the sound's latest samples the robot has its mouth open.
inline constexpr float kSogliaRobot = 0.02f;

// One team's half of the game.
struct Lato {
    // Index of the question shown (during the recap, of the question recapped).
    int nDomanda = 0;
    // Right answers so far.
    int corrette = 0;
    // The options pressed ("1" to "4"), in question order.
    std::vector<std::string> risposte;
    // Answered its last question: its timer stands still.
    bool haFinito = false;
    // Seconds since the screen opened, until its last answer.
    float timer = 0;
    // The interlude shows in place of the question page: no answer counts until the next question shows.
    bool inIntermezzo = false;
    // The frame of the last answer taken (a second press of the same half in that frame is ignored).
    std::uint64_t fotogrammaRisposta = std::numeric_limits<std::uint64_t>::max();
};

// What an answer did.
enum class EsitoRisposta {
    // Not taken: the side had finished, its interlude showed, or it already answered in this frame.
    Ignorata,
    // Taken; questions remain: the interlude replaces the page.
    Intermezzo,
    // Taken; it was the side's last question and the other side still plays: the finished panel shows.
    Finito,
    // Taken; it was the last question of the second side to finish: the winner screen shows.
    Vittoria,
};

// The side's timer grows by dt while the side has not finished.
void Avanza(Lato& lato, double dt);

// The side presses option `opzione` ("1" to "4") on question `lato.nDomanda` of `domande` in frame
// `fotogramma`; `ntotali` questions per team; `altro` is the other side.
EsitoRisposta Rispondi(Lato& lato, const Lato& altro, const std::vector<file_sfida::Domanda>& domande,
                       int ntotali, std::string_view opzione, std::uint64_t fotogramma);

// The side's next control: the next question shows (false, nothing changed, unless the interlude showed).
bool Prossima(Lato& lato);

// The positions 0 to 3 of the wrong options of a question whose right option is `corretta` ("1" to "4"), in
// ascending order; none for a right option that is not "1" to "4".
std::vector<int> OpzioniSbagliate(std::string_view corretta);

// The positions the help hides at help level `aiuti`: one (level 1) or two different (level 2) wrong
// options drawn one after the other, never the right one; none at level 0.
std::vector<int> OpzioniDaNascondere(std::string_view corretta, int aiuti, RandomGenerator& rng);

// Who won: the side with more right answers, whatever the times.
enum class Vincitore { Pareggio, Rossi, Azzurri };
Vincitore Vinci(int corretteRossi, int corretteAzzurri);
// "Pareggio!", "Vince la squadra rossa!", "Vince la squadra azzurra!".
std::string TitoloVittoria(Vincitore v);
// Gray, red or blue.
Color ColoreVittoria(Vincitore v);
// The winner's point: one more to `puntirosso` or `puntiazzurro`, none for a draw.
void AssegnaPunto(Vincitore v, int& puntirosso, int& puntiazzurro);

// A score: right answers "/" questions per team.
std::string Punteggio(int corrette, int ntotali);

// The time text: whole minutes, an apostrophe, a space, the seconds within the minute in two digits and a
// double quote (125.7 s gives 2' 05"). A negative or non-finite time reads as 0.
std::string SecondsToMinutesSeconds(float seconds);

// Whether the recap's previous and next arrows take presses.
struct Frecce {
    bool indietro = false;
    bool avanti = false;
    bool operator==(const Frecce&) const = default;
};
// When the recap opens, on question 0: previous off, next on unless there is one question only.
Frecce FrecceIniziali(int ntotali);
// One press of a recap arrow (`indietro` for the previous one) from question `indice`: the new question
// (within 0 .. ntotali - 1) and the arrows there.
struct PassoRiepilogo {
    int indice = 0;
    Frecce frecce;
    bool operator==(const PassoRiepilogo&) const = default;
};
PassoRiepilogo NavigaRiepilogo(int indice, int ntotali, bool indietro);
// The recap bar's label: (indice + 1) "/" ntotali.
std::string Posizione(int indice, int ntotali);

// A recap question's marks: the pressed option's position (-1: no answer), whether it was right, and the
// position whose right-answer marker shows (-1: none; only after a wrong answer).
struct Marcatura {
    int premuta = -1;
    bool giusta = false;
    int segno = -1;
    bool operator==(const Marcatura&) const = default;
};
Marcatura Segna(std::string_view risposta, std::string_view corretta);

// Whether the robot talks: the mean absolute value of the samples exceeds kSogliaRobot (none: silent).
bool RobotParla(std::span<const float> campioni);

} // namespace regole_scheda_sfida
} // namespace nubio
