#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The two variants of the reading syllabifier: they differ in the consonant rule for "G" and in whether a
// passage's separators are returned.
enum class VarianteSillabatore {
    // Reading comprehension: "G" before any consonant opens the next syllable (do-gma); separators dropped.
    Comprensione,
    // Paced reader: only "GN" opens the next syllable (dog-ma); separators returned after each word.
    Reader,
};

// Rule-based Italian syllabifier for reading passages. Pure: no state, every call returns a new list.
// Texts are UTF-8; positions count characters (code points), so an accented vowel is one character and a
// character outside the Basic Multilingual Plane is never cut in two.
// Two readings beyond the letter rules: an elided word is one word with the next, its apostrophe skipped by
// the rules ("l'erba" is "l'er-ba", "un'amica" "u-n'a-mi-ca": no consonant is a syllable alone), and "qu"
// before a vowel is one onset ("qui", "quie-to").
class Sillabatore {
  public:
    // True when the upper-case form of c is one of "AEIOUÁÉÍÓÚÀÈÌÒÙ".
    static bool isVocale(char32_t c);

    // The syllables of one word, each a slice of it with case and accents unchanged; joined they give the
    // word back. Any text is accepted: a character that is not a vowel counts as a consonant.
    static std::vector<std::string> dividiParolaInSillabe(std::string_view parola,
                                                          VarianteSillabatore variante);

    // The number of syllables dividiParolaInSillabe would return, without building them.
    static int contaSillabeParola(std::string_view parola, VarianteSillabatore variante);

    // Comprehension: the syllables of every word of the passage, separators dropped. Reader: for every word
    // its syllables followed by the separator after it (empty when the passage ends with the word), a
    // leading separator first; joined, the reader's items give the passage back.
    static std::vector<std::string> dividiBranoInSillabe(std::string_view brano,
                                                         VarianteSillabatore variante);

    // The number of syllables of a passage (the words' syllables only).
    static int contaSillabeBrano(std::string_view brano, VarianteSillabatore variante);

    // True for the letters that make up words in a passage: a to z and àáèéìíòóùú, in either case.
    static bool isLetteraDiParola(char32_t c);

    // The end (a byte offset) of the word that starts at `da`: a run of letters in which an apostrophe (' or
    // ’) between two letters stays, since an elided word is read with the next one ("l'erba" is one word of
    // two syllables, "ler-ba"); `da` itself when no letter stands there.
    static std::size_t fineParola(std::string_view testo, std::size_t da);
};

// The syllabifier as reading comprehension uses it (syllables per second).
struct SillabatoreComprensione {
    // See Sillabatore::isVocale.
    static bool isVocale(char32_t c) { return Sillabatore::isVocale(c); }
    // See Sillabatore::dividiParolaInSillabe.
    static std::vector<std::string> dividiParolaInSillabe(std::string_view parola) {
        return Sillabatore::dividiParolaInSillabe(parola, VarianteSillabatore::Comprensione);
    }
    // The syllables of every word of the passage; separators are dropped.
    static std::vector<std::string> dividiBranoInSillabe(std::string_view brano) {
        return Sillabatore::dividiBranoInSillabe(brano, VarianteSillabatore::Comprensione);
    }
    // The syllable count of one word, the size of dividiParolaInSillabe.
    static int contaSillabeParola(std::string_view parola) {
        return Sillabatore::contaSillabeParola(parola, VarianteSillabatore::Comprensione);
    }
    // The passage's syllable count, the size of dividiBranoInSillabe.
    static int contaSillabeBrano(std::string_view brano) {
        return Sillabatore::contaSillabeBrano(brano, VarianteSillabatore::Comprensione);
    }
};

// The syllabifier as the paced reader uses it (highlighting units and their timing).
struct SillabatoreReader {
    // See Sillabatore::isVocale.
    static bool isVocale(char32_t c) { return Sillabatore::isVocale(c); }
    // See Sillabatore::dividiParolaInSillabe.
    static std::vector<std::string> dividiParolaInSillabe(std::string_view parola) {
        return Sillabatore::dividiParolaInSillabe(parola, VarianteSillabatore::Reader);
    }
    // Syllables and separators in order; joined they give the passage back.
    static std::vector<std::string> dividiBranoInSillabe(std::string_view brano) {
        return Sillabatore::dividiBranoInSillabe(brano, VarianteSillabatore::Reader);
    }
    // The syllable count of one word as given (every character in it counts), the size of
    // dividiParolaInSillabe.
    static int contaSillabeParola(std::string_view parola) {
        return Sillabatore::contaSillabeParola(parola, VarianteSillabatore::Reader);
    }
    // The syllable count of a passage or sentence: the sum over its words, separators not counted.
    static int contaSillabeBrano(std::string_view brano) {
        return Sillabatore::contaSillabeBrano(brano, VarianteSillabatore::Reader);
    }
};

} // namespace nubio
