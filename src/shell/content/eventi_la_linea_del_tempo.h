#pragma once

#include "shell/content/content_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The timeline events (asset "LineaDelTempo"), in file order; this table offers no row count.
class EventiLaLineaDelTempo : public ContentTable {
  public:
    // One event.
    struct Evento {
        std::string id;
        std::string classe;
        std::string epoca;
        std::string anno;
        std::string descrizione;
        std::string evento;
    };

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 6;

    // Creates an empty table; name is used in the log lines.
    explicit EventiLaLineaDelTempo(std::string name = "EventiLaLineaDelTempo", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from the table's text.
    void Load(std::string_view text);
    // The shared row list itself.
    std::vector<Evento>& GetRowList() { return rowList; }
    const std::vector<Evento>& GetRowList() const { return rowList; }
    // The row at i (from 0), or nullptr when i is outside the list.
    Evento* GetAt(int i);
    const Evento* GetAt(int i) const;

  private:
    std::vector<Evento> rowList;
};

} // namespace nubio
