#pragma once

#include <string>
#include <string_view>

namespace nubio::nonparole {

// How Italian spelling lets syllables follow one another inside a made-up word. A syllable's coda is the
// run of consonant letters after its last vowel, its onset the run before its first vowel; an accented
// vowel (à è é ì í ò ó ù ú) counts as a vowel and as one letter.

// The consonant letters after the last vowel ("" for an open syllable: "pa"; "n" for "con").
std::string_view Coda(std::string_view sillaba);
// The consonant letters before the first vowel ("str" for "stra", "" for "a").
std::string_view Attacco(std::string_view sillaba);
// Letters, an accented vowel counting as one.
int Lettere(std::string_view testo);
// Whether the text holds a written accent anywhere.
bool HaAccento(std::string_view testo);
// Whether the syllable may end a word: it ends in a vowel, and a written accent, if any, is its last letter
// ("tà", "ché"; not "chéa", "sun").
bool PuòChiudere(std::string_view sillaba);
// The text with its written accents taken off ("stà" gives "sta"): a made-up word that is a word once its
// accent is gone reads as a misspelling of it.
std::string SenzaAccenti(std::string_view testo);
// Whether `seconda` may follow `prima`: after an open syllable any onset but a silent h, or a different
// vowel in hiatus ("po-e-ta"; not "ca-a", nor three vowels in a row: "to-ao"); after a closed one
// only an onset Italian writes after that coda: the same consonant doubled ("pal-la", "oc-chio", "ac-qua"),
// a liquid or nasal before a consonant it meets in Italian words ("par-te", "al-tro", "cam-po", "con-tro",
// "in-stal-la"), "s" before a stop ("pas-ta"). A coda of two consonants, a closed syllable before a vowel,
// and any other meeting ("t-str", "c-p", "n-b") are refused.
// `prima` may be the whole text so far: its last letters are what the next syllable meets ("li-cco-to-a"
// + "o" makes a run of three vowels).
bool UnioneAmmessa(std::string_view prima, std::string_view seconda);

} // namespace nubio::nonparole
