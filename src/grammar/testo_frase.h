#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::testo_frase {

// The typographic apostrophe the error rules look for; the straight U+0027 is an ordinary character to them.
inline constexpr char32_t kApostrofo = U'\u2019';

// The words the error rules look at: commas, exclamation and question marks and colons removed, then cut at
// every single space. A full stop or a semicolon stays on its word; two spaces in a row give an empty word.
std::vector<std::u32string> ParoleCandidate(std::u32string_view frase);

// The sentence cut at every single space, empty pieces kept: the words the run shows and compares.
std::vector<std::u32string_view> Parole(std::u32string_view frase);

// The sentence with every apostrophe followed by a space joined to the next word ("l’ albero" -> "l’albero").
std::u32string UnisciApostrofi(std::u32string_view frase);

// Every occurrence of parola in testo, from the left and never overlapping, that stands as a whole word:
// on each side of it a word character must meet a non-word character (the ends of the text count as
// non-word), as a regular-expression word boundary does. So a word that ends in a full stop is found only
// where a word character follows the stop. Each occurrence is replaced by nuova; the start of each replaced
// occurrence in testo is appended to inizi when given.
std::u32string SostituisciParolaIntera(std::u32string_view testo, std::u32string_view parola,
                                       std::u32string_view nuova, std::vector<std::size_t>* inizi = nullptr);

// Every occurrence of da in testo, from the left and never overlapping, replaced by a (an empty da changes
// nothing).
std::u32string SostituisciTutto(std::u32string_view testo, std::u32string_view da, std::u32string_view a);

// True when testo contains parte.
inline bool Contiene(std::u32string_view testo, std::u32string_view parte) {
    return testo.find(parte) != std::u32string_view::npos;
}

} // namespace nubio::testo_frase
