#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// The rules of the challenge menu: the subject tabs and which ones a school order shows, the tab restored
// when the menu opens, the folder of a subject's question files and the list's title.
namespace regole_menu_sfida {

// The subject tabs in their order; each name is also the subject's folder under each year.
inline constexpr std::array<std::string_view, 10> kMaterie = {
    "Arte",     "Geografia", "Geometria",  "Inglese", "Francese",
    "Spagnolo", "Italiano",  "Matematica", "Scienze", "Storia"};
// The art tab, the default.
inline constexpr std::string_view kArte = "Arte";

// Whether the tab at `posizione` (from 0) shows for the school order: the primary school hides positions
// 2, 4 and 5 (Geometria, part of mathematics there, Francese and Spagnolo).
bool Visibile(std::string_view ordinamento, std::size_t posizione);
// Whether a subject of that name has a tab that shows for the school order.
bool MateriaVisibile(std::string_view ordinamento, std::string_view materia);

// The tab the menu opens on: the remembered one when it names a tab the school order shows, else the art
// tab (none and "" both mean the art tab).
std::string LinguettaDaRipristinare(const std::optional<std::string>& ricordata,
                                    std::string_view ordinamento);

// The folder of a subject's question files: "sfide/" + order + "/" + year + "/" + subject.
std::string Cartella(std::string_view ordinamento, std::string_view anno, std::string_view materia);

// The title over the list: "Esercizi di " + subject.
std::string Titolo(std::string_view materia);

} // namespace regole_menu_sfida
} // namespace nubio
