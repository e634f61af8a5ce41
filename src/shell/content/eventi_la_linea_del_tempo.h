#pragma once

#include "shell/content/content_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One event.
struct EventoLineaDelTempo {
    std::string id;
    std::string classe;
    std::string epoca;
    std::string anno;
    std::string descrizione;
    std::string evento;
};

// The timeline events (asset "LineaDelTempo"), in file order; this table offers no row count.
class EventiLaLineaDelTempo : public RowTable<EventoLineaDelTempo> {
  public:
    // Its rows, under the name the screens use.
    using Evento = EventoLineaDelTempo;

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 6;

    // Creates an empty table; name is used in the log lines.
    explicit EventiLaLineaDelTempo(std::string name = "EventiLaLineaDelTempo", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from the table's text.
    void Load(std::string_view text);
};

} // namespace nubio
