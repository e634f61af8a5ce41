#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/text_measurer.h"

namespace nubio {

class Camera;
class Engine;

/// The draw list of the world alone (no UI) as a camera sees it on an off-screen target of `size` pixels:
/// the camera's orthographic size spans the target's height, the frame is cleared with its background.
/// World texts are placed with `measurer`, the target renderer's own metrics.
DrawList build_world_draw_list(Engine& engine, const Camera& camera, Vec2 size, TextMeasurer& measurer);

} // namespace nubio
