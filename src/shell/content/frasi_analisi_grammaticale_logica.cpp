/*
 * Loads sentences with two analysis strings and checks the counts in both against the sentence's
 * word count. Load first turns away rows with a long count, then stores the row, then compares, so
 * a mismatch is reported while the row stays in the list.
 */
#include "shell/content/frasi_analisi_grammaticale_logica.h"

#include "shell/content/analysis_sum.h"

namespace nubio {

FrasiAnalisiGrammaticaleLogica::FrasiAnalisiGrammaticaleLogica(std::string name, TableLog log)
    : RowTable(std::move(name), std::move(log)) {}

void FrasiAnalisiGrammaticaleLogica::Load(std::string_view text) {
    rowList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            // The exercise reads one digit per group: a longer count would be read as the next code.
            for (std::size_t c : {2u, 3u}) {
                if (AnalysisHasLongCount(f[c])) {
                    LogLongCount(row.line, f[c]);
                    // Ends the work on this row alone, before anything has been moved out of it.
                    return;
                }
            }
            rowList.push_back(FraseAnalisiGrammaticaleLogica{std::move(f[0]), std::move(f[1]),
                                                             std::move(f[2]), std::move(f[3])});
            // The fields were moved away above, so the check reads the stored row; the reference
            // holds until the next push_back.
            const FraseAnalisiGrammaticaleLogica& r = rowList.back();
            const int parole = AnalysisWordCount(r.frase);
            const int grammaticale = CalculateSum(r.strutturaAnalisiGrammaticale);
            const int logica = CalculateSum(r.strutturaAnalisiLogica);
            // One wrong sum is enough: 5 words with sums 5 and 4 give a single message with all
            // three numbers.
            if (grammaticale != parole || logica != parole) {
                Log(r.id + " " + r.frase + "\nNumero parole: " + std::to_string(parole) +
                    "\nNumero analisi grammaticale: " + std::to_string(grammaticale) +
                    "\nNumero analisi logica: " + std::to_string(logica));
            }
        },
        &rowList);
    isLoaded = true;
}

void FrasiAnalisiGrammaticaleLogica::RandomizzaRighe(std::vector<FraseAnalisiGrammaticaleLogica>& lista,
                                                     const PickIndex& pick) {
    ShuffleTable(lista, 3, pick);
}

int FrasiAnalisiGrammaticaleLogica::CalculateSum(std::string_view analisi) {
    return AnalysisSum(analisi);
}

} // namespace nubio
