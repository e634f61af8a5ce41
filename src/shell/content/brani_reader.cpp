#include "shell/content/brani_reader.h"

#include "shell/content/csv_writer2.h"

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

std::string BraniReader::Testo() const {
    std::string out = CsvWriter2::Row({"titolo", "testo", "categoria"});
    for (const Brano_reader& b : listaBrani) {
        out += CsvWriter2::Row({b.titolo, b.testo, b.categoria});
    }
    return out;
}

BraniReader::Brano_reader* BraniReader::GetAt(int i) {
    return i >= 0 && i < NumRows() ? &listaBrani[static_cast<std::size_t>(i)] : nullptr;
}
const BraniReader::Brano_reader* BraniReader::GetAt(int i) const {
    return i >= 0 && i < NumRows() ? &listaBrani[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace nubio
