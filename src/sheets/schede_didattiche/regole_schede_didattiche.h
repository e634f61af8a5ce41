#pragma once

#include "shell/content/quesiti.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::regole_schede_didattiche {

// The subject of the sheets: the school-subjects menu's last tab, the art tab "Arte" when it has none or an
// empty one.
std::string Materia(const std::optional<std::string>& ultimoPannelloScelto);

// The year options of a school order: "I".."V" for the primary school (index 0), "I".."III" otherwise.
std::vector<std::string> OpzioniAnno(int ordinamento);

// The distinct topics of a subject (lower-cased `materia`) and year (index from 0) in Italian dictionary
// order: base letters first, then accents, then case.
std::vector<std::string> Argomenti(const std::vector<Quesiti::Riga>& righe, std::string_view materia,
                                   int anno);

// One sheet item: its label and the description it previews.
struct VoceScheda {
    std::string scheda;
    std::string descrizione;
    bool operator==(const VoceScheda&) const = default;
};
// The distinct (`scheda`, `descrizione`) pairs of a subject, topic and year, in table order.
std::vector<VoceScheda> Schede(const std::vector<Quesiti::Riga>& righe, std::string_view materia,
                               std::string_view argomento, int anno);

// The sheet panel's hint: "Seleziona una scheda didattica di \n" and the topic in double quotes.
std::string TestoSuggerimento(std::string_view argomento);

// A saved dropdown index ("0", "1", ...), or none for a text that is no index.
std::optional<int> Indice(std::string_view valore);

} // namespace nubio::regole_schede_didattiche
