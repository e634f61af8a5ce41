#pragma once

#include "shell/content/content_table.h"
#include "shell/content/table_shuffle.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One sentence and its analysis string (two-letter codes, each followed by its word count).
struct RigaAnalisiPeriodo {
    std::string id;
    std::string frase;
    std::string struttura;
};

// Sentences with their clause analysis (asset "FrasiAnalisiDelPeriodo").
class FrasiAnalisiPeriodo : public RowTable<RigaAnalisiPeriodo> {
  public:
    // Its rows, under the name the screens use.
    using FraseAnalisiPeriodo = RigaAnalisiPeriodo;

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 3;

    // Creates an empty table; name is used in the log lines.
    explicit FrasiAnalisiPeriodo(std::string name = "FrasiAnalisiPeriodo", TableLog log = {});

    // Empties the row list and fills it; a sentence whose analysis does not add up to its word count is
    // loaded all the same and reported on the log (id, word count, sum, then each word on its own line). A
    // row with a count of more than one digit is left out with a log line (the exercise reads one digit
    // per group).
    void Load(std::string_view text);

    // Shuffles sentences in place, down to n = 3.
    static void RandomizzaRighe(std::vector<FraseAnalisiPeriodo>& lista, const PickIndex& pick = {});
    // The sum of the counts of an analysis string (0 when it holds none).
    static int CalculateSum(std::string_view struttura);
};

} // namespace nubio
