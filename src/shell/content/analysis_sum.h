#pragma once

#include <string_view>

namespace nubio {

// Sum of the counts of an analysis string: every non-overlapping match, left to right, of two ASCII letters
// followed by decimal digits adds the number of its digits; a number beyond 32 bits is skipped.
int AnalysisSum(std::string_view analisi);

// Number of words of a sentence as the analysis check counts them: the parts between single spaces
// (empty parts count, so two spaces in a row add a word).
int AnalysisWordCount(std::string_view frase);

} // namespace nubio
