#pragma once

#include "shell/content/content_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One question of a sheet.
struct RigaQuesiti {
    std::string anno;
    std::string materia;
    std::string argomento;
    std::string scheda;
    std::string descrizione;
    std::string tipo;
    std::string id_quesito;
    std::string domanda;
    std::string img_domanda;
    std::string ris1, ris2, ris3, ris4, ris5, ris6, ris7, ris8;
    std::string corretta;
};

// The didactic-sheet questions (assets "QuesitiSchedeDidattichePrimaria" and "...Secondaria"), in file order.
class Quesiti : public RowTable<RigaQuesiti> {
  public:
    // Its rows, under the name the screens use.
    using Riga = RigaQuesiti;

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 18;

    // Creates an empty table; name is used in the log lines.
    explicit Quesiti(std::string name = "Quesiti", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from the table's text.
    void Load(std::string_view text);
};

} // namespace nubio
