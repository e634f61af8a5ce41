#pragma once

#include "shell/content/content_table.h"
#include "shell/content/table_shuffle.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The sentences of the sentence corrector (asset "Frasi"); the file has no header: every line is a sentence.
class Frasi : public ContentTable {
  public:
    // One sentence.
    struct Riga {
        std::string frase;
    };

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 1;

    // Creates an empty table; name is used in the log lines.
    explicit Frasi(std::string name = "Frasi", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from every line of the text.
    void Load(std::string_view text);
    // The shared row list itself.
    std::vector<Riga>& GetRowList() { return rowList; }
    const std::vector<Riga>& GetRowList() const { return rowList; }
    // The number of rows.
    int NumRows() const { return static_cast<int>(rowList.size()); }
    // The row at i (from 0), or nullptr when i is outside the list.
    Riga* GetAt(int i);
    const Riga* GetAt(int i) const;

    // Shuffles sentences in place down to n = 2, so every order can come out.
    static void RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick = {});

  private:
    std::vector<Riga> rowList;
};

} // namespace nubio
