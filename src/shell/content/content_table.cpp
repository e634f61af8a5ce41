/*
 * Holds the non-template part of the content tables: the log sink, the wording of the diagnostics
 * and the byte-order mark removal. The specific messages all go through Log, so replacing the sink
 * redirects every one of them.
 */
#include "shell/content/content_table.h"

#include <iostream>

namespace nubio {

ContentTable::ContentTable(std::string name, TableLog log) : name_(std::move(name)), log_(std::move(log)) {}

void ContentTable::SetLog(TableLog log) {
    log_ = std::move(log);
}

void ContentTable::Log(std::string line) const {
    // Calling an empty std::function would throw, hence the stderr fallback.
    if (log_) {
        log_(std::move(line));
    } else {
        std::cerr << line << '\n';
    }
}

void ContentTable::LogShortRow(int line, std::size_t fields, std::size_t needed) const {
    Log(name_ + ": riga " + std::to_string(line) + " saltata, " + std::to_string(fields) + " campi su " +
        std::to_string(needed));
}

// The column counts from 0 while the line counts from 1, so a passage's first question group is
// reported at column 2.
void ContentTable::LogIncompleteGroup(int line, std::size_t column, std::size_t width) const {
    Log(name_ + ": riga " + std::to_string(line) + ", domanda incompleta dalla colonna " +
        std::to_string(column) + " (servono " + std::to_string(width) + " campi) saltata");
}

void ContentTable::LogLongCount(int line, std::string_view struttura) const {
    Log(name_ + ": riga " + std::to_string(line) + " saltata, conteggio di più cifre in '" +
        std::string(struttura) + "'");
}

// Left in place, the mark would become part of the first field.
std::string_view ContentTable::WithoutBom(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    return text;
}

} // namespace nubio
