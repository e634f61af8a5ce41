#pragma once

#include "shell/content/forme.h"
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

// Makes non-words from the syllable table, one syllable per position: the first starts with the initial (and
// has position 1's structure), each further one comes from all syllables (or those of its position's
// structure). A non-word is spelled as an Italian word could be: every syllable follows the one before as
// Italian spelling allows (nonparole::UnioneAmmessa), the last ends in a vowel, and a written accent can only
// be its last letter. One that is a word of the table or any Italian form is drawn again, whatever its
// length; so is one the writing exercise could not lay on its train (each syllable is drawn so that the
// letters still fit). Each non-word draws its own number of syllables from the lengths of the range that can
// be made. Built from copies of the tables (the forms list is shared and never changes), so a worker and the
// main loop may both read it.
class GeneratoreNonParole {
  public:
    GeneratoreNonParole(const std::vector<Sillabe::Riga>& sillabe, std::unordered_set<std::string> parole,
                        RichiestaNonParole richiesta, std::shared_ptr<const Forme> forme = nullptr);

    // Whether some length of the range has a syllable to draw from at every position (the first with the
    // initial, the last among those that can end a word). A structure no syllable has makes a length
    // infeasible: nothing is ever drawn from an empty list.
    bool Fattibile() const { return !lunghezze_.empty(); }
    // One syllable of a non-word and its position.
    struct Pezzo {
        int posizione;
        std::string sillaba;
    };
    // The syllables of one non-word, or none when infeasible or when no draw within a bounded number of
    // tries gave one that is no word (nor one of `evitare`, when given).
    std::optional<std::vector<Pezzo>>
    Costruisci(const PickIndex& pick, const std::unordered_set<std::string>* evitare = nullptr) const;

    // One non-word, or none (see Costruisci).
    std::optional<std::string> Una(const PickIndex& pick,
                                   const std::unordered_set<std::string>* evitare = nullptr) const;
    // n different non-words, none of `evitare`; fewer when the syllables cannot give so many.
    std::vector<std::string> Molte(int n, const PickIndex& pick,
                                   const std::unordered_set<std::string>* evitare = nullptr) const;

    // Whether the text is a word of the table or one of the forms, with its accent or without it.
    bool ÈParola(const std::string& testo) const;

    const RichiestaNonParole& Richiesta() const { return richiesta_; }

  private:
    // The syllables position p draws from (indices into sillabe_), for a position that ends the non-word or
    // not.
    const std::vector<std::size_t>& Candidate(int posizione, bool ultima) const;

    std::vector<std::string> sillabe_;
    std::vector<int> lettere_;
    std::unordered_set<std::string> parole_;
    std::shared_ptr<const Forme> forme_;
    RichiestaNonParole richiesta_;
    // By position (1..massimo): the candidates of a position inside the non-word and of its last position,
    // and the fewest letters among each.
    std::vector<std::vector<std::size_t>> interne_, finali_;
    std::vector<int> minimeInterne_, minimeFinali_;
    // The lengths of the range that can be made.
    std::vector<int> lunghezze_;
};

} // namespace nubio
