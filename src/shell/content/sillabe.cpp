#include "shell/content/sillabe.h"

namespace nubio {

Sillabe::Sillabe(std::string name, TableLog log) : ContentTable(std::move(name), std::move(log)) {}

void Sillabe::Load(std::string_view text) {
    rowList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            rowList.push_back(Riga{std::move(row.fields[0]), std::move(row.fields[1])});
        },
        &rowList);
    isLoaded = true;
}

Sillabe::Riga* Sillabe::GetAt(int i) {
    return i >= 0 && i < NumRows() ? &rowList[static_cast<std::size_t>(i)] : nullptr;
}
const Sillabe::Riga* Sillabe::GetAt(int i) const {
    return i >= 0 && i < NumRows() ? &rowList[static_cast<std::size_t>(i)] : nullptr;
}

void Sillabe::RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick) {
    ShuffleTable(lista, 3, pick);
}

} // namespace nubio
