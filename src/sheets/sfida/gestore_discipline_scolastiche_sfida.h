#pragma once

#include <optional>
#include <string>

namespace nubio {

// Controller of the two-team challenge scene "DisciplineScolasticheSfida". For now it carries only the
// process-wide values that the team confirmation hands to the challenge before the scene opens.
class GestoreDisciplineScolasticheSfida {
  public:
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
