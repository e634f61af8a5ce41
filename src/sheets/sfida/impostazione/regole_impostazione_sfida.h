#pragma once

#include "sheets/sfida/regole_file_sfida.h"
#include "shell/esercizio/contatore.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of the challenge set-up: each team's list of question lines and its pool (the file's questions
// not in its list), drawn, restored, shrunk, grown and swapped with an injected generator; the count's
// bounds; the card text.
namespace regole_impostazione_sfida {

// The count's upper bound before the file's size limits it.
inline constexpr int kMassimoDomande = 50;

// One team's questions: its list in the order the game asks them, and its pool.
struct Squadra {
    std::vector<std::string> lista;
    std::vector<std::string> pool;
    bool operator==(const Squadra&) const = default;
};

// The id of a question line (its text up to the first '|').
std::string Id(std::string_view riga);

// The count's bounds for a larger team of `squadraMaggiore` and a file of `domande` questions: from
// min(larger team, questions) to min(50, questions), so neither list ever needs more than the file holds (at
// least 1 at the bottom while the file has a question).
contatore::Limiti Limiti(int squadraMaggiore, int domande);

// A new draw: the pool a copy of `domande`, then `quante` lines drawn one after another uniformly within
// the pool (at most what the pool holds), each moved from the pool to the end of the list.
Squadra Estrai(const std::vector<std::string>& domande, int quante, RandomGenerator& rng);

// The team's list as it comes back from the game, with the pool of every line of `domande` whose id is
// not the id of a line of the list.
Squadra Ripristina(const std::vector<std::string>& domande, std::vector<std::string> lista);

// The list brought to `conteggio` lines: lowered, the lines past it go back (last first) to the end of the
// pool; raised, new lines are drawn from the pool to the end of the list (while the pool has any).
void Adatta(Squadra& squadra, int conteggio, RandomGenerator& rng);

// Swaps the list's line with this id for one drawn uniformly from the pool, at the same position; the
// replaced line goes to the end of the pool. False, and nothing changes, when the pool is empty or no line
// has the id.
bool Scambia(Squadra& squadra, std::string_view id, RandomGenerator& rng);

// A card's text: "<b>" question "</b>", then "\n<b>A)</b> " option A and likewise B, C and D; the file's
// texts are shown as written (a "<" in a question is not a tag).
std::string TestoCarta(const file_sfida::Domanda& domanda);
// The card text of a question line; the line itself when it breaks the format.
std::string TestoCarta(std::string_view riga);

} // namespace regole_impostazione_sfida
} // namespace nubio
