/*
 * Maps a class option to its fixed list of topics; negative values share the list of class 0, and
 * anything above 1 gets the last one.
 */
#include "subjects/biologia/regole_biologia.h"

namespace nubio::biologia {

std::vector<std::string> ArgomentiDiClasse(int classe) {
    if (classe <= 0)
        return {"Cellula animale", "Cellula vegetale", "Batteri", "Piante", "Fiori"};
    if (classe == 1)
        return {"Sistema scheletrico", "Apparato cardiocircolatorio", "Apparato digerente",
                "Apparato respiratorio", "Apparato escretore"};
    return {"Sistema nervoso", "Organi di senso", "Apparato riproduttivo"};
}

} // namespace nubio::biologia
