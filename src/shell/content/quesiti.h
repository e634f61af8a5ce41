#pragma once

#include "shell/content/content_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The didactic-sheet questions (assets "QuesitiSchedeDidattichePrimaria" and "...Secondaria"), in file order.
class Quesiti : public ContentTable {
  public:
    // One question of a sheet.
    struct Riga {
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

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 18;

    // Creates an empty table; name is used in the log lines.
    explicit Quesiti(std::string name = "Quesiti", TableLog log = {});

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

  private:
    std::vector<Riga> rowList;
};

} // namespace nubio
