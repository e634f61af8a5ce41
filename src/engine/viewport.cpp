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

Vec2 opening_window_size(Vec2 usable, std::optional<Vec2> remembered) {
    if (remembered && remembered->x >= kMinimumWindowWidth && remembered->y >= kMinimumWindowHeight &&
        remembered->x <= usable.x && remembered->y <= usable.y)
        return {std::round(remembered->x), std::round(remembered->y)};
    Rect fitted = fit_viewport(usable).rect;
    if (fitted.w < kMinimumWindowWidth || fitted.h < kMinimumWindowHeight)
        return {kMinimumWindowWidth, kMinimumWindowHeight};
    return {fitted.w, fitted.h};
}

} // namespace nubio
