#pragma once

#include "shell/content/brani_comprensione.h"
#include "shell/content/brani_reader.h"
#include "shell/platform/result.h"

#include <filesystem>
#include <vector>

namespace nubio {

// The passages a teacher writes in the app (the back end has no place for them), kept in the user's data
// folder as passage tables in their own '|' format, one file per table, each rewritten atomically at every
// change, so a crash leaves the last saved list whole.
class ArchivioBrani {
  public:
    // The folder of the files; empty: "brani" in the app's data folder. Tests point it at a folder of their
    // own (and a second harness on the same folder sees what a restart of the app sees).
    static inline std::filesystem::path cartella;

    // The folder in use.
    static std::filesystem::path Cartella();
    // The files of the comprehension and of the paced reader passages.
    static std::filesystem::path FileComprensione();
    static std::filesystem::path FileReader();

    // The teacher's comprehension passages with their questions, in the order saved; none when nothing was
    // saved yet. A file that cannot be read is an error; rows the table reader cannot use are left out (and
    // logged by it).
    static Expected<std::vector<BraniComprensione::Brano>> CaricaComprensione();
    // Replaces the saved comprehension passages with these.
    static Outcome SalvaComprensione(const std::vector<BraniComprensione::Brano>& brani);

    // The teacher's paced-reader passages, as above.
    static Expected<std::vector<BraniReader::Brano_reader>> CaricaReader();
    static Outcome SalvaReader(const std::vector<BraniReader::Brano_reader>& brani);
};

} // namespace nubio
