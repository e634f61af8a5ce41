/*
 * Reads the paced reader's passages from table text and writes them back, with the same three
 * columns in the same order both ways.
 */
#include "shell/content/brani_reader.h"

#include "shell/content/csv_writer2.h"

namespace nubio {

BraniReader::BraniReader(std::string name, TableLog log) : RowTable(std::move(name), std::move(log)) {}

void BraniReader::Load(std::string_view text) {
    rowList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            // Moving the fields out is fine because the row reader clears its field vector after
            // each row.
            rowList.push_back(Brano_reader{std::move(f[0]), std::move(f[1]), std::move(f[2])});
        },
        &rowList);
    isLoaded = true;
}

std::string BraniReader::Testo() const {
    std::string out = CsvWriter2::Row({"titolo", "testo", "categoria"});
    for (const Brano_reader& b : rowList) {
        out += CsvWriter2::Row({b.titolo, b.testo, b.categoria});
    }
    return out;
}

} // namespace nubio
