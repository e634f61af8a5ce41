#pragma once

#include "shell/content/sillabe.h"
#include "shell/content/table_shuffle.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace nubio {

// What a list of non-words is made under: the syllable range, the initial and the structure chosen for each
// position ("Tutte" for none), and the writing exercise's limit (only what its keyboard can type, at most so
// many letters).
struct RichiestaNonParole {
    int minimo = 1;
    int massimo = 1;
    // Lower-cased, not trimmed; empty: no initial.
    std::string iniziale{};
    // Position 1 first.
    std::vector<std::string> strutture{};
    // 0: no limit; otherwise only keyboard letters, at most this many.
    int lettereMassime = 0;
};

// Makes non-words from the syllable table: a first syllable that starts with the initial (and has position
// 1's structure), then one syllable per further position from all syllables (or those of its position's
// structure); whenever the text so far equals a word of the word table, one more syllable is drawn for the
// same position. Each non-word draws its own number of syllables from the range. Built from copies of the
// tables, it never changes afterwards, so a worker and the main loop may both read it.
class GeneratoreNonParole {
  public:
    GeneratoreNonParole(const std::vector<Sillabe::Riga>& sillabe, std::unordered_set<std::string> parole,
                        RichiestaNonParole richiesta);

    // Whether every constrained position has a syllable to draw from (the first with the initial too). A
    // structure no syllable has, at any position, makes the request infeasible: nothing is ever drawn from an
    // empty list.
    bool Fattibile() const { return fattibile_; }
    // One syllable of a non-word and the position it was drawn for (a position that made a word takes one
    // more).
    struct Pezzo {
        int posizione;
        std::string sillaba;
    };
    // The syllables of one non-word, or none when infeasible or a position kept making words.
    std::optional<std::vector<Pezzo>> Costruisci(const PickIndex& pick) const;

    // One non-word, or none when infeasible or when no text within the writing exercise's limit came out
    // of a bounded number of tries.
    std::optional<std::string> Una(const PickIndex& pick) const;
    // n non-words (fewer when some could not be made).
    std::vector<std::string> Molte(int n, const PickIndex& pick) const;

    const RichiestaNonParole& Richiesta() const { return richiesta_; }

  private:
    // The syllables a position draws from (indices into sillabe_); position 1 carries the initial.
    const std::vector<std::size_t>& Candidate(int posizione) const;

    std::vector<std::string> sillabe_;
    std::unordered_set<std::string> parole_;
    RichiestaNonParole richiesta_;
    // Candidates of position 1, of positions with a structure (by position), and of any position.
    std::vector<std::size_t> prime_;
    std::vector<std::vector<std::size_t>> perPosizione_;
    std::vector<std::size_t> tutte_;
    bool fattibile_ = false;
};

} // namespace nubio
