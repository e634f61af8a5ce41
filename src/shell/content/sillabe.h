#pragma once

#include "shell/content/content_table.h"
#include "shell/content/table_shuffle.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The syllable table (asset "Sillabe"): every syllable with its orthographic structure code.
class Sillabe : public ContentTable {
  public:
    // One syllable.
    struct Riga {
        std::string sillaba;
        std::string struttura_ortografica; // e.g. "CV", "CCV", "V"
    };

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 2;

    // Creates an empty table; name is used in the log lines.
    explicit Sillabe(std::string name = "Sillabe", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from the table's text.
    void Load(std::string_view text);
    // The shared row list itself.
    std::vector<Riga>& GetRowList() { return rowList; }
    const std::vector<Riga>& GetRowList() const { return rowList; }
    // The number of rows.
    int NumRows() const { return static_cast<int>(rowList.size()); }
    // The row at i (from 0), or nullptr when i is outside the list.
    Riga* GetAt(int i);
    const Riga* GetAt(int i) const;

    // Shuffles syllable rows in place, down to n = 3.
    static void RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick = {});

  private:
    std::vector<Riga> rowList;
};

} // namespace nubio
