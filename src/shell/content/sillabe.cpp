#include "shell/content/sillabe.h"

#include <array>

namespace nubio {

namespace {

constexpr std::array<std::string Sillabe::Riga::*, Sillabe::kColumns> kFileColumns = {
    &Sillabe::Riga::sillaba, &Sillabe::Riga::struttura_ortografica};

} // namespace

Sillabe::Sillabe(std::string name, TableLog log) : ContentTable(std::move(name), std::move(log)) {}

void Sillabe::Load(std::string_view text) {
    rowList.clear();
    FillRows(text, true, rowList, kFileColumns);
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
