#pragma once

#include "shell/content/csv_parser2.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nubio {

// Where the tables write their diagnostic lines (skipped rows, analysis sums that do not add up).
using TableLog = std::function<void(std::string)>;

// What the ten table classes share: the table's name for the log, the log sink and the loaded flag.
class ContentTable {
  public:
    // name appears in every log line of the table; an empty log writes to stderr.
    explicit ContentTable(std::string name, TableLog log = {});

    // True once the first Load has finished, also when the table had no data rows.
    bool IsLoaded() const { return isLoaded; }

    // Replaces the log sink; an empty one writes to stderr.
    void SetLog(TableLog log);

    // The name used in the log lines.
    const std::string& Name() const { return name_; }

  protected:
    // One parsed data row and the file line (from 1) on which it began.
    struct DataRow {
        CsvParser2::Row& fields;
        int line;
    };

    // Parses text (a leading UTF-8 byte-order mark removed) and calls f for every data row in file
    // order, the header row skipped when skipHeader; a row with fewer than minFields fields would be
    // read past its end, so it is logged once and left out instead.
    // list, when given, is first given room for every data row, so that filling it never moves its rows.
    template <class F, class List = std::nullptr_t>
    void ForEachDataRow(std::string_view text, bool skipHeader, std::size_t minFields, F&& f,
                        List* list = nullptr) {
        std::vector<int> lines;
        std::vector<CsvParser2::Row> rows = CsvParser2::Parse(WithoutBom(text), &lines);
        if constexpr (!std::is_same_v<List, std::nullptr_t>) {
            if (list != nullptr && rows.size() > 1) {
                list->reserve(rows.size());
            }
        }
        for (std::size_t i = skipHeader ? 1 : 0; i < rows.size(); ++i) {
            if (rows[i].size() < minFields) {
                LogShortRow(lines[i], rows[i].size(), minFields);
                continue;
            }
            f(DataRow{rows[i], lines[i]});
        }
    }

    // Writes one diagnostic line.
    void Log(std::string line) const;

    // Logs a question group that ends before its last column.
    void LogIncompleteGroup(int line, std::size_t column, std::size_t width) const;

    // Removes a UTF-8 byte-order mark from the start of a table's text.
    static std::string_view WithoutBom(std::string_view text);

    bool isLoaded = false;

  private:
    void LogShortRow(int line, std::size_t fields, std::size_t needed) const;

    std::string name_;
    TableLog log_;
};

} // namespace nubio
