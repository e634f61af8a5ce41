#pragma once

#include "engine/render/sdl_entry.h"

#include <string_view>

namespace nubio {

/// The way asked for in the environment variable NUBIO_PRESENT ("gl" or "surface"; anything else, or
/// nothing, leaves the choice to the backend).
WindowPresent window_present_from(const char* value);

/// Whether an OpenGL renderer string names a rasteriser that draws on the processor (Mesa's llvmpipe,
/// softpipe, swrast, lavapipe...): presenting through it copies the whole window every frame.
bool is_software_rasteriser(std::string_view gl_renderer);

} // namespace nubio
