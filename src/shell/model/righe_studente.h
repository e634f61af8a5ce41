#pragma once

#include "shell/platform/dates.h"

#include <string>
#include <string_view>

namespace nubio {

// The lines every student tile shows under the name (the main screen's grid, the challenge's members
// popup), so both reckon the sex and the age alike.
namespace righe_studente {

// Whole years completed on `oggi` by a student born on `data_n` ("dd/MM/yyyy"; a birthday today counts, a
// 29 February birthday completes on 1 March in common years); -1 when the text is not a valid date.
int EtàInAnni(std::string_view data_n, const Date& oggi);
// "<b>Sesso</b> " followed by "Maschio" (1), "Femmina" (2) or "-" (any other value).
std::string Sesso(int sesso);
// "<b>Età</b> " followed by the age on `oggi`, or "-" for an empty or unreadable date.
std::string Età(std::string_view data_n, const Date& oggi);

} // namespace righe_studente
} // namespace nubio
