/*
 * Formats the sex and age lines of a student tile; both age functions use -1 for an age that
 * cannot be given.
 */
#include "shell/model/righe_studente.h"

#include <optional>

namespace nubio::righe_studente {

int EtàInAnni(std::string_view data_n, const Date& oggi) {
    const std::optional<Date> nascita = parse_dd_mm_yyyy(data_n);
    return nascita ? age_in_years(*nascita, oggi) : -1;
}

std::string Sesso(int sesso) {
    const char* testo = sesso == 1 ? "Maschio" : sesso == 2 ? "Femmina" : "-";
    return std::string("<b>Sesso</b> ") + testo;
}

std::string Età(std::string_view data_n, const Date& oggi) {
    const int età = data_n.empty() ? -1 : EtàInAnni(data_n, oggi);
    // An empty date skips parsing, and any negative age shows as "-", while 0 is a real age and is
    // printed.
    return std::string("<b>Età</b> ") + (età < 0 ? std::string("-") : std::to_string(età));
}

} // namespace nubio::righe_studente
