#pragma once

#include "engine/resources/rgba_image.h"

namespace nubio {

/// The picture made smaller (or kept) to width x height by averaging the source pixels each new pixel
/// covers, weighted by their alpha (so transparent pixels lend no colour to an edge). Neither side may
/// grow: a larger size, or an empty picture or size, gives an empty image.
RgbaImage scale_down_rgba(const RgbaImage& source, int width, int height);

} // namespace nubio
