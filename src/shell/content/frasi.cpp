#include "shell/content/frasi.h"

namespace nubio {

Frasi::Frasi(std::string name, TableLog log) : ContentTable(std::move(name), std::move(log)) {}

void Frasi::Load(std::string_view text) {
    rowList.clear();
    ForEachDataRow(text, false, kColumns,
                   [this](DataRow row) { rowList.push_back(Riga{std::move(row.fields[0])}); });
    isLoaded = true;
}

Frasi::Riga* Frasi::GetAt(int i) {
    return i >= 0 && i < NumRows() ? &rowList[static_cast<std::size_t>(i)] : nullptr;
}
const Frasi::Riga* Frasi::GetAt(int i) const {
    return i >= 0 && i < NumRows() ? &rowList[static_cast<std::size_t>(i)] : nullptr;
}

void Frasi::RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick) {
    ShuffleTable(lista, 2, pick);
}

} // namespace nubio
