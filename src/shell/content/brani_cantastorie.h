#pragma once

#include "shell/content/brani_con_domande.h"

#include <string>

namespace nubio {

// The storyteller, epic and literature passages (eleven assets, one per school year), each with
// three-answer questions.
class BraniCantastorie : public TabellaBrani {
  public:
    // The width of one question group.
    static constexpr std::size_t kGroupWidth = 5;

    // Creates an empty table; name is used in the log lines.
    explicit BraniCantastorie(std::string name = "BraniCantastorie", TableLog log = {})
        : TabellaBrani(std::move(name), std::move(log), kGroupWidth - 2) {}
};

} // namespace nubio
