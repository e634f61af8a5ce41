#pragma once

#include "engine/math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The line and colour exercise's rules as pure functions: the pair table, a trial's list of pairs, the
// tints, the hint labels, the parameter screen's category list.
namespace nubio::esprimersi {

// Five pairs of two kinds each; pair 4 is the colour pair.
inline constexpr int kCoppie = 5;
inline constexpr int kCoppiaColori = 4;
// A trial is a chain of this many categories (and squares).
inline constexpr int kCategorie = 5;
// The class and category indices a hand-over may carry.
inline constexpr int kClassi = 5;
inline constexpr int kIndiciCategoria = kCoppie + 1;

// The kind text of each pair and side: shown, spoken, and the name of the kind's picture.
const std::array<std::array<std::string_view, 2>, kCoppie>& TipoLinee();
// The folder of the kinds' pictures (a kind's picture is this folder followed by its text).
inline constexpr std::string_view kCartellaLinee =
    "Immagini/DisciplineScolastiche/Arte/EsprimersiEComunicare/Linea/";
std::string ImmagineTipo(std::string_view tipo);
// The kind text of a picture path (the part after the folder; the path itself when it lies elsewhere).
std::string_view TipoDiImmagine(std::string_view percorso);

// The pairs a trial shows, always five: a chosen category (1..5) is its pair five times; "all" (0) with a
// class other than 0 is every pair once; "all" with class 0 is the four line pairs and `extra` (drawn from
// 0..3 by the caller) once more.
std::vector<int> ArrayRange(int categoria, int classe, int extra);
// Whether "all" with this class draws the extra pair (class 0 only).
bool ConCoppiaExtra(int categoria, int classe);

// The tint of a picture: the colour pair's two (primary light orange, secondary violet), else the lines'
// dark blue; alpha 1.
Color Tinta(std::string_view nomeMostrato, std::string_view nomeImmagine);

// A hint label: the kind text with every "Linea " and every "Colore " taken out ("Orizzontale", "Primario").
std::string EtichettaSuggerimento(std::string_view tipo);

// The square a pick goes into, from the count of pairs left (0 for the first category, 4 for the fifth).
int IndiceQuadrato(std::size_t rimaste);
// The padlock bar's scale after a right pick, from the count of pairs left (0.4 after the first pick).
Vec3 ScalaBarra(std::size_t rimaste);

// The parameter screen's category list for a class index: "Tutte" and the four line pairs, the colour pair
// only for class index 1.
std::vector<std::string> Categorie(int classe);

} // namespace nubio::esprimersi
