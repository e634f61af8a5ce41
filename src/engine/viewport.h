#pragma once

#include "engine/math.h"

#include <optional>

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

/// Smallest window the app opens or remembers.
inline constexpr float kMinimumWindowWidth = 480;
inline constexpr float kMinimumWindowHeight = 270;

/// The size a window opens at on a desktop whose usable area (screen less panels and window frames) has this
/// size: the remembered size when it fits there, else the largest one of the reference shape that fits.
Vec2 opening_window_size(Vec2 usable, std::optional<Vec2> remembered);

} // namespace nubio
