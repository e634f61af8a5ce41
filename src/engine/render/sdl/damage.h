#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/text_measurer.h"

#include <optional>

namespace nubio {

/// The window pixels that can differ between two frames' draw lists (one rectangle covering every command
/// that changed, where it was and where it is now, cut at its clip); an empty rectangle when nothing differs;
/// none when the whole window must be painted again (another size, viewport or colour, commands added or
/// removed, or a change over most of the window). pictures_changed: a runtime picture (a video frame) may
/// show another frame, so every command drawing one counts as changed.
std::optional<Rect> damaged_area(const DrawList& before, const DrawList& after, bool pictures_changed,
                                 TextMeasurer& measurer);

/// The pixels one command can cover (with a margin for antialiased edges, slanted glyphs and rounding).
Rect command_bounds(const DrawCommand& command, TextMeasurer& measurer);

} // namespace nubio
