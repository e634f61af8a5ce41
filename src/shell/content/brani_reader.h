#pragma once

#include "shell/content/content_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One passage.
struct RigaBraniReader {
    std::string titolo;
    std::string testo;
    std::string categoria;
};

// The passages of the paced reader (asset "BraniReader"), in file order.
class BraniReader : public RowTable<RigaBraniReader> {
  public:
    // Its rows, under the name the screens use.
    using Brano_reader = RigaBraniReader;

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 3;

    // Creates an empty table; name is used in the log lines.
    explicit BraniReader(std::string name = "BraniReader", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from the table's text.
    void Load(std::string_view text);
    // The table as text in its own '|' format, which Load reads back to the same rows: the header
    // "titolo|testo|categoria", then one row per passage.
    std::string Testo() const;
};

} // namespace nubio
