#pragma once

#include "shell/content/content_table.h"
#include "shell/content/table_shuffle.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One sentence and its two analysis strings.
struct RigaAnalisiGrammaticaleLogica {
    std::string id;
    std::string frase;
    std::string strutturaAnalisiGrammaticale;
    std::string strutturaAnalisiLogica;
};

// Sentences with their grammatical and logical analysis (asset "FrasiAnalisiGrammaticaleLogica").
class FrasiAnalisiGrammaticaleLogica : public RowTable<RigaAnalisiGrammaticaleLogica> {
  public:
    // Its rows, under the name the screens use.
    using FraseAnalisiGrammaticaleLogica = RigaAnalisiGrammaticaleLogica;

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 4;

    // Creates an empty table; name is used in the log lines.
    explicit FrasiAnalisiGrammaticaleLogica(std::string name = "FrasiAnalisiGrammaticaleLogica",
                                            TableLog log = {});

    // Empties the row list and fills it; a sentence whose analyses do not add up to its word count is
    // loaded all the same and reported on the log in one message. A row with a count of more than one digit
    // in either analysis is left out with a log line (the exercise reads one digit per group).
    void Load(std::string_view text);

    // Shuffles sentences in place, down to n = 3.
    static void RandomizzaRighe(std::vector<FraseAnalisiGrammaticaleLogica>& lista,
                                const PickIndex& pick = {});
    // The sum of the counts of an analysis string (0 when it holds none).
    static int CalculateSum(std::string_view analisi);
};

} // namespace nubio
