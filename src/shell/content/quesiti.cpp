/*
 * Maps the 18 columns of a question row onto named fields through an array of pointers and appends
 * the result to the list.
 */
#include "shell/content/quesiti.h"

namespace nubio {

Quesiti::Quesiti(std::string name, TableLog log) : RowTable(std::move(name), std::move(log)) {}

void Quesiti::Load(std::string_view text) {
    rowList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            Riga r;
            // The order here is the file's column order, so corretta takes index 17; one entry too
            // few would leave a null pointer that the loop writes through.
            std::string* campi[kColumns] = {
                &r.anno,       &r.materia, &r.argomento,   &r.scheda, &r.descrizione, &r.tipo,
                &r.id_quesito, &r.domanda, &r.img_domanda, &r.ris1,   &r.ris2,        &r.ris3,
                &r.ris4,       &r.ris5,    &r.ris6,        &r.ris7,   &r.ris8,        &r.corretta};
            for (std::size_t i = 0; i < kColumns; ++i) {
                *campi[i] = std::move(f[i]);
            }
            rowList.push_back(std::move(r));
        },
        &rowList);
    isLoaded = true;
}

} // namespace nubio
