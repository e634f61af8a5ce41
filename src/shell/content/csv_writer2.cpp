/*
 * Turns fields into '|'-separated text; Row passes each one through Field, which adds quotes just
 * where the reader would otherwise misread the value.
 */
#include "shell/content/csv_writer2.h"

namespace nubio {

std::string CsvWriter2::Field(std::string_view value) {
    // A double quote further into the value needs no quoting: a"b stays as it is, while "a becomes
    // """a".
    const bool quoted =
        (!value.empty() && value.front() == '"') || value.find_first_of("|\r\n") != std::string_view::npos;
    if (!quoted) {
        return std::string(value);
    }
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    for (char c : value) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string CsvWriter2::Row(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += '|';
        }
        out += Field(fields[i]);
    }
    out += '\n';
    return out;
}

} // namespace nubio
