/*
 * Writes the comprehension passages back out as table text, taking the column count from the
 * passage with the most questions.
 */
#include "shell/content/brani_comprensione.h"

#include "shell/content/csv_writer2.h"

#include <algorithm>

namespace nubio {

std::string BraniComprensione::Testo() const {
    std::size_t gruppi = 0;
    for (const Brano& b : rowList) {
        gruppi = std::max(gruppi, b.listaDomande.size());
    }
    std::vector<std::string> intestazione = {"titolo", "testo"};
    // Passages with 1 and 3 questions give a header of 2 + 3 * 6 = 20 columns; the shorter row is
    // not padded and has 8 fields.
    for (std::size_t g = 0; g < gruppi; ++g) {
        intestazione.insert(intestazione.end(), {"testo", "a", "b", "c", "d", "corretta"});
    }
    std::string out = CsvWriter2::Row(intestazione);
    for (const Brano& b : rowList) {
        std::vector<std::string> riga = {b.titolo, b.testo};
        for (const Brano::Domanda& d : b.listaDomande) {
            riga.insert(riga.end(), {d.testo, d.a, d.b, d.c, d.d, d.corretta});
        }
        out += CsvWriter2::Row(riga);
    }
    return out;
}

} // namespace nubio
