#pragma once

#include "engine/math.h"

namespace nubio {

/// Width and height of the reference canvas every layout is written for.
inline constexpr float kReferenceWidth = 1920;
inline constexpr float kReferenceHeight = 1080;

/// Where the reference canvas is drawn in a window: the largest rectangle of the reference shape that fits,
/// centred, with bars on the two sides that are left over (letterbox or pillarbox).
struct Viewport {
    /// Window pixels, origin at the window's bottom-left corner, y upwards; whole pixels.
    Rect rect;
    /// Pixels per reference unit.
    float scale = 1;

    /// A window position (pixels, y upwards) in viewport pixels, and back.
    Vec2 from_window(Vec2 p) const { return p - rect.min(); }
    Vec2 to_window(Vec2 p) const { return p + rect.min(); }
};

/// The viewport of a window of this size (a window with no area gives a viewport with none).
Viewport fit_viewport(Vec2 window);

} // namespace nubio
