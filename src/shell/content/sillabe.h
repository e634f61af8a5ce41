#pragma once

#include "shell/content/content_table.h"
#include "shell/content/table_shuffle.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One syllable.
struct RigaSillabe {
    std::string sillaba;
    std::string struttura_ortografica; // e.g. "CV", "CCV", "V"
};

// The syllable table (asset "Sillabe"): every syllable with its orthographic structure code.
class Sillabe : public RowTable<RigaSillabe> {
  public:
    // Its rows, under the name the screens use.
    using Riga = RigaSillabe;

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 2;

    // Creates an empty table; name is used in the log lines.
    explicit Sillabe(std::string name = "Sillabe", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from the table's text.
    void Load(std::string_view text);

    // Shuffles syllable rows in place, down to n = 3.
    static void RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick = {});
};

} // namespace nubio
