#pragma once

#include <array>
#include <string_view>

namespace nubio::materie {

// The school-order captions of the teacher tools' school menus, and the subjects each order offers, in
// menu order: the QR codes and the concept maps file their documents under these captions.
inline constexpr std::array<std::string_view, 2> kScuole = {"Primaria", "Secondaria"};
inline constexpr std::array<std::string_view, 8> kMateriePrimaria = {
    "Arte", "Geografia", "Geometria", "Inglese", "Italiano", "Matematica", "Scienze", "Storia"};
inline constexpr std::array<std::string_view, 10> kMaterieSecondaria = {
    "Arte",     "Geografia",  "Geometria", "Francese", "Inglese",
    "Italiano", "Matematica", "Scienze",   "Spagnolo", "Storia"};

} // namespace nubio::materie
