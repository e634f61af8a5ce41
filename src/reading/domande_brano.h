#pragma once

#include "shell/content/table_shuffle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of a passage's quiz that reading comprehension and the storyteller, epic and literature
// screens share: which questions are asked, in which order the answers are shown, and which answer is
// the right one.
namespace domande_brano {

// Questions asked in one run.
inline constexpr int kDomandePerProva = 5;

// Draws the questions of a run out of a passage with `disponibili` questions: an index is picked uniformly
// in 0..disponibili-1 and picked again while it is already chosen, until `quante` different ones are
// chosen. A passage with fewer questions gives all of them, in the random order of the draw (a draw that
// waited for five different questions would never end). The indices come in drawing order.
std::vector<int> Estrai(int disponibili, const PickIndex& pick, int quante = kDomandePerProva);

// The answers in the order the buttons show them: the table shuffle (for m from the number of answers down
// to 3, swap the answer at a uniformly drawn k in 0..m-1 with the one at m-1). Four answers give twelve
// orders of equal chance; three answers give a-b-c, a-c-b and c-b-a.
std::vector<std::string> OrdinaRisposte(std::vector<std::string> risposte, const PickIndex& pick);

// The first answer (in screen order) whose text equals `corretta` exactly, or -1 when none does (then every
// answer is wrong and none is marked as the right one).
int IndiceCorretta(const std::vector<std::string>& risposte, std::string_view corretta);

// The question counter: "Domanda " + n + "/" + totale.
std::string Contatore(int n, int totale);

// The log line of a question shown, so a seeded flow knows which answer button is right (the button's
// name, "nessuna" when no answer equals the right one): "<schermo>: question <n>: right answer <pulsante>".
// Never a student's data.
std::string RigaRegistro(std::string_view schermo, int n, std::string_view pulsante);

// A pick of uniform indices from one generator (the generator must outlive the pick).
PickIndex PickDa(RandomGenerator& generatore);

// A new generator from the installed random service (tests seed it), or from the system's entropy.
std::unique_ptr<RandomGenerator> NuovoGeneratore();

} // namespace domande_brano
} // namespace nubio
