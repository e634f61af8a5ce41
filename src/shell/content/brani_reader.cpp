#include "shell/content/brani_reader.h"

namespace nubio {

BraniReader::BraniReader(std::string name, TableLog log) : ContentTable(std::move(name), std::move(log)) {}

void BraniReader::Load(std::string_view text) {
    listaBrani.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            listaBrani.push_back(Brano_reader{std::move(f[0]), std::move(f[1]), std::move(f[2])});
        },
        &listaBrani);
    isLoaded = true;
}

BraniReader::Brano_reader* BraniReader::GetAt(int i) {
    return i >= 0 && i < NumRows() ? &listaBrani[static_cast<std::size_t>(i)] : nullptr;
}
const BraniReader::Brano_reader* BraniReader::GetAt(int i) const {
    return i >= 0 && i < NumRows() ? &listaBrani[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace nubio
