#pragma once

#include "engine/math.h"
#include "engine/resources/resource_manager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::file_sfida {

// The teams' colours in the three challenge screens: the red and the blue team's points, tiles and cards and
// the winner's background.
inline const Color kColoreRossi{1, 0, 0, 1};
inline const Color kColoreAzzurri{0, 0.6901961f, 0.9411765f, 1};

// One question of a challenge file: "id|question|A|B|C|D|correct", the right option "1" to "4".
struct Domanda {
    std::string id, testo, a, b, c, d, corretta;
    bool operator==(const Domanda&) const = default;
};

// A challenge file as the three challenge screens read it.
struct FileSfida {
    // Line 0 without the CR of its line end: the file's button title.
    std::string titolo;
    // Line 1 as written, without the CR of its line end: the set-up hands it to the game as it is.
    std::string rigaIstruzioni;
    // Line 1 with each backslash-n pair turned into a line break.
    std::string istruzioni;
    // Lines 3 onwards that keep the question format, in file order.
    std::vector<Domanda> domande;
    // One line for each line dropped, naming the file and the line (from 1) and what is wrong with it.
    std::vector<std::string> scartate;
};

// The lines of a text: each ends at LF, or at CR LF (the CR is not part of the line); nothing else is
// trimmed.
std::vector<std::string> Righe(std::string_view testo);
// The instructions' backslash-n pairs as line breaks.
std::string Istruzioni(std::string_view riga);
// One question line as the set-up hands it to the game: none for a line that breaks the format (empty, fewer
// than seven fields, a right option other than "1" to "4"), with what is wrong in `errore` when given.
std::optional<Domanda> LeggiDomanda(std::string_view riga, std::string* errore = nullptr);
// Reads a challenge file named `nome` (its name names it in the lines of what was dropped). Lines 3 onwards
// with fewer than seven fields, empty, with a right option other than "1" to "4" or an id already read are
// dropped; further fields of a line are ignored. Line 2 is not read.
FileSfida Leggi(std::string_view nome, std::string_view testo);

// A question as the set-up hands it to the game: "id|question|A|B|C|D|correct" (fields beyond the seventh
// are not kept); LeggiDomanda reads it back.
std::string Riga(const Domanda& domanda);

// A file of a folder, read.
struct FileLetto {
    // The resource's name (the file name without extension).
    std::string nome;
    // Its whole text.
    std::string testo;
    FileSfida file;
};

// A folder's files, read.
struct Cartella {
    // The files with at least one question, in the load's order (each keeps its own `scartate`).
    std::vector<FileLetto> file;
    // What was dropped, over all files: each line left out, and each file left without a question (it
    // gets no button).
    std::vector<std::string> scartate;
};

// Reads every file of a folder's load (ResourceManager::read_texts).
Cartella LeggiCartella(const std::vector<NamedText>& risorse);

} // namespace nubio::file_sfida
