/*
 * Fills the timeline list by moving the six text columns of a row into an event.
 */
#include "shell/content/eventi_la_linea_del_tempo.h"

namespace nubio {

EventiLaLineaDelTempo::EventiLaLineaDelTempo(std::string name, TableLog log)
    : RowTable(std::move(name), std::move(log)) {}

void EventiLaLineaDelTempo::Load(std::string_view text) {
    rowList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            Evento e;
            e.id = std::move(f[0]);
            e.classe = std::move(f[1]);
            e.epoca = std::move(f[2]);
            // The file's column order differs from the struct's: evento is column 3, ahead of anno
            // and descrizione, so filling the struct by position would misplace them.
            e.evento = std::move(f[3]);
            e.anno = std::move(f[4]);
            e.descrizione = std::move(f[5]);
            rowList.push_back(std::move(e));
        },
        &rowList);
    isLoaded = true;
}

} // namespace nubio
