#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubio::analisi {

// One chunk of a sentence: consecutive words (joined as the sentence writes them: a single space between
// two, none after an elided word; empty for a count of 0) and the code of the element they form.
struct Pezzo {
    std::string testo;
    std::string codice;
    // The chunk ends on an elided word written joined to the next chunk's first ("L’" before "ape"): it is
    // shown with no blank after it.
    bool unitoAlSeguente = false;

    bool operator==(const Pezzo&) const = default;
};

// The words of a sentence: the pieces between single spaces, nothing trimmed (two spaces in a row give an
// empty word that counts); an elided word is cut from the word it is written joined to, keeping its
// apostrophe ("all’alba" is "all’" and "alba"; "po’" at a word's end stays one word).
std::vector<std::string> Parole(std::string_view frase);

// The complete groups of a structure string (its length divided by 3: a trailing piece of one or two
// characters is no group).
int NumeroGruppi(std::string_view struttura);

// The code of group g (its first two characters); "" when g is not a complete group.
std::string_view CodiceGruppo(std::string_view struttura, int g);

// Whether the third character of every complete group is a decimal digit.
bool CifreValide(std::string_view struttura);

// The chunks of a sentence as its structure string lays it out: the groups are read from the start, each
// taking the next `digit` words. A group that needs more words than remain gives no chunk, nor does any
// group after it; words after the last group are not shown; a trailing piece of one or two characters is
// ignored. A group whose third character is not a digit cannot be read: it and the groups after it give
// no chunk (such sentences are left out of the lists before a run meets them).
std::vector<Pezzo> Pezzi(std::string_view frase, std::string_view struttura);

// The slots a sentence's chunks are shown in: one per chunk (an empty chunk shows `vuoto`), each joined to
// the one before when that chunk ends elided, and the sentence's final mark (".", "!", "?" ending the last
// chunk, which keeps a word) in a slot of its own joined to it. `pezzo[i]` is the chunk of slot i, -1 for
// the final mark.
struct Disposizione {
    std::vector<std::string> testi;
    std::vector<bool> unite;
    std::vector<int> pezzo;
};
Disposizione Disponi(const std::vector<Pezzo>& pezzi, std::string_view vuoto);

} // namespace nubio::analisi
