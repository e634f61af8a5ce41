#pragma once

#include <optional>
#include <string>

namespace nubio {

// A text resource as the challenge screens pass it on: its name (the file name without extension) and its
// whole text.
struct RisorsaTesto {
    std::string nome;
    std::string testo;
};

// Controller of the two-team challenge menu "DisciplineScolasticheSfida". Its process-wide values carry the
// teams' class and points and the chosen subject and file to the set-up and the game for as long as the
// app runs.
class GestoreDisciplineScolasticheSfida {
  public:
    // Name of the subject tab chosen last in this menu; none until a tab is chosen (none and "" both mean
    // the art tab).
    static inline std::optional<std::string> ultimoPannelloScelto;
    // The chosen subject: its tab's name and the folder of its question files.
    static inline std::string materia = "Arte";
    // The question file chosen last; none until a file is chosen.
    static inline std::optional<RisorsaTesto> csvSelezionato;
    // School year ("I" to "V") of the class whose two teams play; none until first written.
    static inline std::optional<std::string> anno;
    // School order ("Primaria" or "Secondaria") of that class; none until first written.
    static inline std::optional<std::string> ordinamento;
    // Score of the red team; 0 when the process starts.
    static inline int puntirosso = 0;
    // Score of the blue team; 0 when the process starts.
    static inline int puntiazzurro = 0;
};

} // namespace nubio
