#pragma once

#include "shell/content/csv_parser2.h"

#include <array>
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
    // The rows are read one at a time into one reused field vector (f may move the fields out of it), so
    // loading a table costs no vector per row and no second copy of the table.
    template <class F, class List = std::nullptr_t>
    void ForEachDataRow(std::string_view text, bool skipHeader, std::size_t minFields, F&& f,
                        List* list = nullptr) {
        text = WithoutBom(text);
        if constexpr (!std::is_same_v<List, std::nullptr_t>) {
            const std::size_t most = CsvParser2::MaxRows(text);
            if (list != nullptr && most > 1) {
                list->reserve(most);
            }
        }
        struct Visitor {
            ContentTable& table;
            F& f;
            std::size_t minFields;
            bool skipNext;
            CsvParser2::Row fields;

            void Field(std::string_view value) { fields.emplace_back(value); }
            void EndRow(int line) {
                if (skipNext) {
                    skipNext = false;
                } else if (fields.size() < minFields) {
                    table.LogShortRow(line, fields.size(), minFields);
                } else {
                    f(DataRow{fields, line});
                }
                fields.clear();
            }
        } visitor{*this, f, minFields, skipHeader, {}};
        CsvParser2::Read(text, visitor);
    }

    // The same reading as ForEachDataRow for a table whose rows are plain text columns: field i of every
    // data row is written straight into the member columns[i] of a new element of list (fields past the
    // last column are ignored), with no field vector in between; a row with fewer fields than columns is
    // logged and left out. list is given room for every row first, as ForEachDataRow does.
    template <class Record, std::size_t N>
    void FillRows(std::string_view text, bool skipHeader, std::vector<Record>& list,
                  const std::array<std::string Record::*, N>& columns) {
        text = WithoutBom(text);
        const std::size_t most = CsvParser2::MaxRows(text);
        if (most > 1) {
            list.reserve(list.size() + most);
        }
        struct Visitor {
            ContentTable& table;
            std::vector<Record>& list;
            const std::array<std::string Record::*, N>& columns;
            bool skipNext;
            std::size_t fields = 0;

            void Field(std::string_view value) {
                if (skipNext) {
                    return;
                }
                if (fields == 0) {
                    list.emplace_back(); // the row's element, taken back at EndRow when the row is short
                }
                if (fields < N) {
                    // The member is still empty: appending skips the overlap checks of an assignment.
                    (list.back().*columns[fields]).append(value);
                }
                ++fields;
            }
            void EndRow(int line) {
                if (skipNext) {
                    skipNext = false;
                } else if (fields < N) {
                    if (fields > 0) {
                        list.pop_back();
                    }
                    table.LogShortRow(line, fields, N);
                }
                fields = 0;
            }
        } visitor{*this, list, columns, skipHeader};
        CsvParser2::Read(text, visitor);
    }

    // Writes one diagnostic line.
    void Log(std::string line) const;

    // Logs a question group that ends before its last column.
    void LogIncompleteGroup(int line, std::size_t column, std::size_t width) const;

    // Logs an analysis row left out because a count of `struttura` has more than one digit.
    void LogLongCount(int line, std::string_view struttura) const;

    // Removes a UTF-8 byte-order mark from the start of a table's text.
    static std::string_view WithoutBom(std::string_view text);

    bool isLoaded = false;

  private:
    void LogShortRow(int line, std::size_t fields, std::size_t needed) const;

    std::string name_;
    TableLog log_;
};

// A table that holds one list of rows, as most of them do: the list itself (shared: shuffles and every reader
// see the same list object), its size and the row at an index. Load of the derived table fills rowList.
template <class Row> class RowTable : public ContentTable {
  public:
    using ContentTable::ContentTable;

    // The shared row list itself.
    std::vector<Row>& GetRowList() { return rowList; }
    const std::vector<Row>& GetRowList() const { return rowList; }
    // The number of rows.
    int NumRows() const { return static_cast<int>(rowList.size()); }
    // The row at i (from 0), or nullptr when i is outside the list.
    Row* GetAt(int i) { return i >= 0 && i < NumRows() ? &rowList[static_cast<std::size_t>(i)] : nullptr; }
    const Row* GetAt(int i) const {
        return i >= 0 && i < NumRows() ? &rowList[static_cast<std::size_t>(i)] : nullptr;
    }

  protected:
    std::vector<Row> rowList;
};

} // namespace nubio
