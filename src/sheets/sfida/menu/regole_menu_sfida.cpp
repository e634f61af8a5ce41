/*
 * Answers the menu's questions about subjects from one fixed table: a name is turned into its
 * position in kMaterie, and the position decides whether the tab shows. The functions share no
 * state, so they can be called in any order.
 */
#include "sheets/sfida/menu/regole_menu_sfida.h"

#include <algorithm>

namespace nubio::regole_menu_sfida {

bool Visibile(std::string_view ordinamento, std::size_t posizione) {
    if (posizione >= kMaterie.size())
        return false;
    return ordinamento != "Primaria" || (posizione != 2 && posizione != 4 && posizione != 5);
}

bool MateriaVisibile(std::string_view ordinamento, std::string_view materia) {
    const auto it = std::find(kMaterie.begin(), kMaterie.end(), materia);
    // "Geometria" is found at position 2, so it is hidden for "Primaria" and shown otherwise; a
    // name outside the table never reaches Visibile.
    return it != kMaterie.end() && Visibile(ordinamento, static_cast<std::size_t>(it - kMaterie.begin()));
}

std::string LinguettaDaRipristinare(const std::optional<std::string>& ricordata,
                                    std::string_view ordinamento) {
    if (ricordata && MateriaVisibile(ordinamento, *ricordata))
        return *ricordata;
    return std::string(kArte);
}

std::string Cartella(std::string_view ordinamento, std::string_view anno, std::string_view materia) {
    return "sfide/" + std::string(ordinamento) + "/" + std::string(anno) + "/" + std::string(materia);
}

std::string Titolo(std::string_view materia) {
    return "Esercizi di " + std::string(materia);
}

} // namespace nubio::regole_menu_sfida
