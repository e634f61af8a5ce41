#include "engine/viewport.h"

#include <algorithm>
#include <cmath>

namespace nubio {

Viewport fit_viewport(Vec2 window) {
    Viewport v;
    if (!(window.x > 0) || !(window.y > 0)) {
        v.scale = 0;
        return v;
    }
    const float sx = window.x / kReferenceWidth, sy = window.y / kReferenceHeight;
    v.scale = std::min(sx, sy);
    // The side that decides the scale is filled exactly; the other is rounded to whole pixels, so the bars
    // are whole pixels too and nothing is drawn at half a pixel's offset.
    float w = sx <= sy ? window.x : std::min(window.x, std::round(kReferenceWidth * v.scale));
    float h = sx <= sy ? std::min(window.y, std::round(kReferenceHeight * v.scale)) : window.y;
    v.rect = {std::floor((window.x - w) / 2), std::floor((window.y - h) / 2), w, h};
    return v;
}

} // namespace nubio
