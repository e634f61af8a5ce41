/*
 * Loads one sentence per row and shuffles sentence lists in place.
 */
#include "shell/content/frasi.h"

namespace nubio {

Frasi::Frasi(std::string name, TableLog log) : RowTable(std::move(name), std::move(log)) {}

void Frasi::Load(std::string_view text) {
    rowList.clear();
    // The false says there is no header, so the first line is data too.
    ForEachDataRow(text, false, kColumns,
                   [this](DataRow row) { rowList.push_back(Riga{std::move(row.fields[0])}); });
    isLoaded = true;
}

void Frasi::RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick) {
    ShuffleTable(lista, 2, pick);
}

} // namespace nubio
