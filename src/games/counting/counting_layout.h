#pragma once

namespace nubio {

class Engine;
class Object;

// The scene of the counting screen (without its controller): the game list, hints, trial count, the start
// and model ranges, the preview card, the start button, the overlay and the popups.
namespace counting_layout {

// The laid-out values: the start range, the model range and the trial count.
inline constexpr int kPartenzaDa = 0;
inline constexpr int kPartenzaA = 2;
inline constexpr int kModelloDa = 3;
inline constexpr int kModelloA = 10;
inline constexpr const char* kProve = "10";

void Costruisci(Engine& engine, Object& root);

} // namespace counting_layout
} // namespace nubio
