/*
 * Loads sentences with one analysis string and compares its sum of counts with the sentence's word
 * count. Rows with a long count are dropped before storing; a mismatch found after storing is only
 * logged, word by word, to show how the sentence was split.
 */
#include "shell/content/frasi_analisi_periodo.h"

#include "shell/content/analysis_sum.h"

namespace nubio {

FrasiAnalisiPeriodo::FrasiAnalisiPeriodo(std::string name, TableLog log)
    : RowTable(std::move(name), std::move(log)) {}

void FrasiAnalisiPeriodo::Load(std::string_view text) {
    rowList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            // The exercise reads one digit per group: a longer count would be read as the next code.
            if (AnalysisHasLongCount(f[2])) {
                LogLongCount(row.line, f[2]);
                return;
            }
            rowList.push_back(FraseAnalisiPeriodo{std::move(f[0]), std::move(f[1]), std::move(f[2])});
            const FraseAnalisiPeriodo& r = rowList.back();
            const int parole = AnalysisWordCount(r.frase);
            const int somma = CalculateSum(r.struttura);
            if (parole != somma) {
                Log(r.id + " " + std::to_string(parole) + " " + std::to_string(somma));
                // A view into the stored sentence, shortened from the front after each logged
                // word; the sentence itself is unchanged.
                std::string_view rest = r.frase;
                for (;;) {
                    const std::size_t sp = rest.find(' ');
                    // At the last word sp is npos and substr returns all that remains: "Il sole"
                    // logs "Il", then "sole". Two spaces in a row log an empty piece between them.
                    Log(std::string(rest.substr(0, sp)));
                    if (sp == std::string_view::npos) {
                        break;
                    }
                    rest.remove_prefix(sp + 1);
                }
            }
        },
        &rowList);
    isLoaded = true;
}

void FrasiAnalisiPeriodo::RandomizzaRighe(std::vector<FraseAnalisiPeriodo>& lista, const PickIndex& pick) {
    ShuffleTable(lista, 3, pick);
}

int FrasiAnalisiPeriodo::CalculateSum(std::string_view struttura) {
    return AnalysisSum(struttura);
}

} // namespace nubio
