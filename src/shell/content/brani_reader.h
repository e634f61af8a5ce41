#pragma once

#include "shell/content/content_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The passages of the paced reader (asset "BraniReader"), in file order.
class BraniReader : public ContentTable {
  public:
    // One passage.
    struct Brano_reader {
        std::string titolo;
        std::string testo;
        std::string categoria;
    };

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 3;

    // Creates an empty table; name is used in the log lines.
    explicit BraniReader(std::string name = "BraniReader", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from the table's text.
    void Load(std::string_view text);
    // The table as text in its own '|' format, which Load reads back to the same rows: the header
    // "titolo|testo|categoria", then one row per passage.
    std::string Testo() const;
    // The shared row list itself.
    std::vector<Brano_reader>& GetRowList() { return listaBrani; }
    const std::vector<Brano_reader>& GetRowList() const { return listaBrani; }
    // The number of rows.
    int NumRows() const { return static_cast<int>(listaBrani.size()); }
    // The row at i (from 0), or nullptr when i is outside the list.
    Brano_reader* GetAt(int i);
    const Brano_reader* GetAt(int i) const;

  private:
    std::vector<Brano_reader> listaBrani;
};

} // namespace nubio
