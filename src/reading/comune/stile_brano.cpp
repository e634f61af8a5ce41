/*
 * Turns the option index of a size or background choice into its value through two switches
 * without state; an index outside the cases, such as -1 or 6, gives nullopt, which leaves the
 * caller's current value in place.
 */
#include "reading/comune/stile_brano.h"

namespace nubio::stile_brano {

std::optional<float> Dimensione(int opzione) {
    switch (opzione) {
    case 0:
        return 25.f;
    case 1:
        return 15.f;
    case 2:
        return 35.f;
    default:
        return std::nullopt;
    }
}

std::optional<Color> Sfondo(int opzione) {
    switch (opzione) {
    case 0:
        return Color{1, 1, 1, 1};
    case 1:
        return Color{0, 0, 0, 1};
    case 2:
        return Color{0.5f, 0.5f, 0.5f, 1};
    case 3:
        return kRosso;
    case 4:
        return kVerde;
    case 5:
        return kBlu;
    default:
        return std::nullopt;
    }
}

} // namespace nubio::stile_brano
