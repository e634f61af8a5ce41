/*
 * Turns the storyteller table's text into passages with three-answer questions. Load empties the
 * list, then the base class's row reader passes in each data row that has at least a title and a
 * text, and the remaining fields are cut into question groups.
 */
#include "shell/content/brani_cantastorie.h"

namespace nubio {

BraniCantastorie::BraniCantastorie(std::string name, TableLog log)
    : ContentTable(std::move(name), std::move(log)) {}

void BraniCantastorie::Load(std::string_view text) {
    branoList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            Brano brano;
            brano.titolo = std::move(f[0]);
            brano.testo = std::move(f[1]);
            for (std::size_t col = 2; col < f.size(); col += kGroupWidth) {
                // With a group width of 5, a row of 9 fields yields one question from fields 2 to
                // 6; the group at 7 would need 12 fields, so it is logged and dropped.
                if (col + kGroupWidth > f.size()) {
                    LogIncompleteGroup(row.line, col, kGroupWidth);
                    break;
                }
                Brano::Domanda d;
                d.testo = std::move(f[col]);
                d.a = std::move(f[col + 1]);
                d.b = std::move(f[col + 2]);
                d.c = std::move(f[col + 3]);
                d.corretta = std::move(f[col + 4]);
                brano.listaDomande.push_back(std::move(d));
            }
            branoList.push_back(std::move(brano));
        },
        &branoList);
    isLoaded = true;
}

BraniCantastorie::Brano* BraniCantastorie::GetAt(int i) {
    return i >= 0 && i < NumRows() ? &branoList[static_cast<std::size_t>(i)] : nullptr;
}
const BraniCantastorie::Brano* BraniCantastorie::GetAt(int i) const {
    return i >= 0 && i < NumRows() ? &branoList[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace nubio
