#pragma once

#include "shell/content/brani_con_domande.h"

#include <string>

namespace nubio {

// The passages of reading comprehension (asset "BraniComprensione"), each with four-answer questions.
class BraniComprensione : public TabellaBrani {
  public:
    // The width of one question group.
    static constexpr std::size_t kGroupWidth = 6;

    // Creates an empty table; name is used in the log lines.
    explicit BraniComprensione(std::string name = "BraniComprensione", TableLog log = {})
        : TabellaBrani(std::move(name), std::move(log), kGroupWidth - 2) {}

    // The table as text in its own '|' format, which Load reads back to the same passages (the question ids
    // aside): a header with one question group per question of the longest passage, then one row per
    // passage.
    std::string Testo() const;
};

} // namespace nubio
