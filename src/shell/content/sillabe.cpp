/*
 * Fills the syllable rows from text through the shared FillRows, with member pointers saying which
 * field takes which column, and leaves shuffling to ShuffleTable.
 */
#include "shell/content/sillabe.h"

#include <array>

namespace nubio {

namespace {

// The order is that of the file's columns; swapping the two would swap the fields.
constexpr std::array<std::string Sillabe::Riga::*, Sillabe::kColumns> kFileColumns = {
    &Sillabe::Riga::sillaba, &Sillabe::Riga::struttura_ortografica};

} // namespace

Sillabe::Sillabe(std::string name, TableLog log) : RowTable(std::move(name), std::move(log)) {}

void Sillabe::Load(std::string_view text) {
    rowList.clear();
    FillRows(text, true, rowList, kFileColumns);
    isLoaded = true;
}

void Sillabe::RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick) {
    ShuffleTable(lista, 3, pick);
}

} // namespace nubio
