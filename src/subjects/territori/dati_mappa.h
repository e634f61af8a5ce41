#pragma once

#include "engine/math.h"
#include "engine/result.h"
#include "engine/world/polygon.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio::territori {

// One territory of a map as the maps script writes it: its name, the box of its pictures (centre and size,
// world units), a point well inside it and its outline rings (even-odd rule).
struct TerritorioMappa {
    std::string nome;
    Vec2 centro;
    Vec2 dimensione;
    Vec2 interno;
    Rings anelli;
};

// A map: the box of its picture and its territories in the list's order.
struct DatiMappa {
    Vec2 centroSfondo;
    Vec2 dimensioneSfondo;
    std::vector<TerritorioMappa> territori;
};

// The map files "territori/<cartella>.txt" and their picture folders, by class ("I", "II", else "III").
std::string CartellaMappa(std::string_view classe);
// Reads a map file's text: "#" lines are comments, then "sfondo|cx cy w h", then one line per territory
// "Nome|cx cy w h|px py|ring|ring...", a ring being "x,y x,y ..." with at least three corners. A short or
// malformed line is an error naming its line.
Result<DatiMappa> LeggiMappa(std::string_view testo);
// Reads the map of a class from the assets.
Result<DatiMappa> CaricaMappa(std::string_view classe);

} // namespace nubio::territori
