#pragma once

#include <array>

namespace nubio {

// Where the artworks scene puts its pieces, in world units (the camera shows -5..5 in height): the floors'
// centres stay within 4.0, below the piece's height bound of 4.1, so a glide onto any floor ends.
namespace opere_darte_layout {

inline constexpr float kXMuseo = 3.55f;
inline constexpr float kLarghezzaPiano = 9.6f;
inline constexpr float kAltezzaPiano = 2.75f;
// Floor "0" at the bottom.
inline constexpr std::array<float, 3> kYPiani = {-3.0f, -0.25f, 2.5f};
// Inside a floor: the sign, the three slots and the shutter over them (x from the floor's centre).
inline constexpr float kXInsegna = -3.5f;
inline constexpr std::array<float, 3> kXSlot = {-1.05f, 1.3f, 3.65f};
inline constexpr float kLatoSlot = 2.05f;
inline constexpr float kXSerranda = 1.3f;
inline constexpr float kLarghezzaSerranda = 7.2f;
// The platform: its centre's height, where it stands and where it waits out of view; its base.
inline constexpr float kYPiattaforma = -1.8f;
inline constexpr float kXPiattaforma = -5.6f;
inline constexpr float kXPiattaformaFuori = -12.5f;
inline constexpr float kLarghezzaBase = 3.9f;
inline constexpr float kAltezzaBase = 2.1f;

} // namespace opere_darte_layout
} // namespace nubio
