#pragma once

#include <string_view>

namespace nubio {

// Sum of the counts of an analysis string: every non-overlapping match, left to right, of two ASCII letters
// followed by decimal digits adds the number of its digits; a number beyond 32 bits is skipped.
int AnalysisSum(std::string_view analisi);

// Whether a count of the analysis string, found as AnalysisSum finds them, has more than one digit. The
// exercise reads groups of a two-letter code and one digit, so it cannot read such a string as written.
bool AnalysisHasLongCount(std::string_view analisi);

// Number of words of a sentence as the analysis check counts them: the parts between single spaces
// (empty parts count, so two spaces in a row add a word), an elided word written joined to the next counting
// as one of its own ("l’albero" is two words; "po’" ending its word cuts nothing).
int AnalysisWordCount(std::string_view frase);

} // namespace nubio
