#pragma once

#include "shell/content/content_table.h"
#include "shell/content/table_shuffle.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One sentence.
struct RigaFrasi {
    std::string frase;
};

// The sentences of the sentence corrector (asset "Frasi"); the file has no header: every line is a sentence.
class Frasi : public RowTable<RigaFrasi> {
  public:
    // Its rows, under the name the screens use.
    using Riga = RigaFrasi;

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 1;

    // Creates an empty table; name is used in the log lines.
    explicit Frasi(std::string name = "Frasi", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from every line of the text.
    void Load(std::string_view text);

    // Shuffles sentences in place down to n = 2, so every order can come out.
    static void RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick = {});
};

} // namespace nubio
