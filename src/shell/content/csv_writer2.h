#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// Writer of the '|'-separated content tables, the inverse of CsvParser2: what it writes reads back as the
// same fields.
class CsvWriter2 {
  public:
    // One field: as it is, unless it begins with a double quote or holds a '|' or a line break; then it is
    // quoted, with every double quote inside doubled.
    static std::string Field(std::string_view value);
    // One row: its fields joined by '|', ended by "\n".
    static std::string Row(const std::vector<std::string>& fields);
};

} // namespace nubio
