#include "shell/content/brani_comprensione.h"

#include "shell/content/csv_writer2.h"

#include <algorithm>

namespace nubio {

BraniComprensione::BraniComprensione(std::string name, TableLog log)
    : ContentTable(std::move(name), std::move(log)) {}

void BraniComprensione::Load(std::string_view text) {
    branoList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            Brano brano;
            brano.titolo = std::move(f[0]);
            brano.testo = std::move(f[1]);
            for (std::size_t col = 2; col < f.size(); col += kGroupWidth) {
                if (col + kGroupWidth > f.size()) {
                    LogIncompleteGroup(row.line, col, kGroupWidth);
                    break;
                }
                Brano::Domanda d;
                d.testo = std::move(f[col]);
                d.a = std::move(f[col + 1]);
                d.b = std::move(f[col + 2]);
                d.c = std::move(f[col + 3]);
                d.d = std::move(f[col + 4]);
                d.corretta = std::move(f[col + 5]);
                brano.listaDomande.push_back(std::move(d));
            }
            branoList.push_back(std::move(brano));
        },
        &branoList);
    isLoaded = true;
}

std::string BraniComprensione::Testo() const {
    std::size_t gruppi = 0;
    for (const Brano& b : branoList) {
        gruppi = std::max(gruppi, b.listaDomande.size());
    }
    std::vector<std::string> intestazione = {"titolo", "testo"};
    for (std::size_t g = 0; g < gruppi; ++g) {
        intestazione.insert(intestazione.end(), {"testo", "a", "b", "c", "d", "corretta"});
    }
    std::string out = CsvWriter2::Row(intestazione);
    for (const Brano& b : branoList) {
        std::vector<std::string> riga = {b.titolo, b.testo};
        for (const Brano::Domanda& d : b.listaDomande) {
            riga.insert(riga.end(), {d.testo, d.a, d.b, d.c, d.d, d.corretta});
        }
        out += CsvWriter2::Row(riga);
    }
    return out;
}

BraniComprensione::Brano* BraniComprensione::GetAt(int i) {
    return i >= 0 && i < NumRows() ? &branoList[static_cast<std::size_t>(i)] : nullptr;
}
const BraniComprensione::Brano* BraniComprensione::GetAt(int i) const {
    return i >= 0 && i < NumRows() ? &branoList[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace nubio
