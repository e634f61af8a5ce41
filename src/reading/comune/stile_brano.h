#pragma once

#include "engine/math.h"

#include <optional>

namespace nubio::stile_brano {

// The three colours the reading screens' text and background choices share.
inline const Color kRosso = Color::rgb255(239, 83, 80);
inline const Color kVerde = Color::rgb255(114, 169, 143);
inline const Color kBlu = Color::rgb255(83, 134, 228);

// The font size of a size choice (0: 25, 1: 15, 2: 35); none for other choices (the size stays).
std::optional<float> Dimensione(int opzione);
// The background of a background choice (0 white, 1 black, 2 grey, 3 red, 4 green, 5 blue); none for others.
std::optional<Color> Sfondo(int opzione);

} // namespace nubio::stile_brano
