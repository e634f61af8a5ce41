#pragma once

// Entry points of the SDL backend library (target nubio_render_sdl). This header only declares
// them; the SDL library defines them. Code that calls them must be built only when that target
// exists (the app defines NUBIO_HAVE_SDL_RENDER then).

#include "engine/audio.h"
#include "engine/render/backend.h"

#include <memory>
#include <string>

namespace nubio {

/// How to open the SDL backend.
struct SdlBackendOptions {
    /// No window: draw only into an off-screen software surface (screenshots still work).
    bool headless = false;
    /// Window or surface size in pixels.
    int width = 1920;
    int height = 1080;
    std::string title = "Nubio";
};

/// Opens the SDL render backend; an error text when it cannot (e.g. no display for a window).
Result<std::unique_ptr<RenderBackend>> create_sdl_backend(const SdlBackendOptions& options);

/// Opens the SDL_mixer audio device; an error text when there is no sound device.
Result<std::unique_ptr<AudioDevice>> create_sdl_audio_device();

} // namespace nubio
