/*
 * Loads passages whose questions have a number of answers fixed at construction. That number sets
 * the group width, which Load uses to step through the fields after title and text.
 */
#include "shell/content/brani_con_domande.h"

#include <array>

namespace nubio {

// Capped at 4 because Load indexes an array of four answer pointers with it.
TabellaBrani::TabellaBrani(std::string name, TableLog log, std::size_t risposte)
    : RowTable(std::move(name), std::move(log)), risposte_(risposte < 4 ? risposte : 4) {}

void TabellaBrani::Load(std::string_view text) {
    rowList.clear();
    const std::size_t larghezza = GroupWidth();
    ForEachDataRow(
        text, true, kColumns,
        [this, larghezza](DataRow row) {
            auto& f = row.fields;
            Brano brano;
            brano.titolo = std::move(f[0]);
            brano.testo = std::move(f[1]);
            for (std::size_t col = 2; col < f.size(); col += larghezza) {
                if (col + larghezza > f.size()) {
                    LogIncompleteGroup(row.line, col, larghezza);
                    break;
                }
                Brano::Domanda d;
                // These point into d, so they are used only before d is moved into the list.
                const std::array<std::string*, 4> risposte = {&d.a, &d.b, &d.c, &d.d};
                d.testo = std::move(f[col]);
                for (std::size_t k = 0; k < risposte_; ++k) {
                    *risposte[k] = std::move(f[col + 1 + k]);
                }
                // The right answer follows the last option: with three answers it is at col + 4,
                // the end of a five-field group.
                d.corretta = std::move(f[col + 1 + risposte_]);
                brano.listaDomande.push_back(std::move(d));
            }
            rowList.push_back(std::move(brano));
        },
        &rowList);
    isLoaded = true;
}

} // namespace nubio
