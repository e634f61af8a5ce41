#pragma once

// Entry points of the SDL backend library (target nubio_render_sdl). This header only declares
// them; the SDL library defines them. Code that calls them must be built only when that target
// exists (the app defines NUBIO_HAVE_SDL_RENDER then).

#include "engine/audio.h"
#include "engine/render/backend.h"
#include "engine/resources/rgba_image.h"

#include <memory>
#include <optional>
#include <string>

namespace nubio {

/// How a window shows its frames.
enum class WindowPresent {
    /// Through the window's surface when the only renderer draws on the processor (no GPU, or OpenGL
    /// through a software rasteriser such as llvmpipe), else through OpenGL.
    Automatic,
    /// Through OpenGL whatever draws it (the whole window copied every present).
    Gl,
    /// Through the window's surface, only the changed rectangles sent to the display.
    Surface,
};

/// How to open the SDL backend.
struct SdlBackendOptions {
    SdlBackendOptions(bool headless_ = false, int width_ = 1920, int height_ = 1080,
                      std::string title_ = "Nubio")
        : headless(headless_), width(width_), height(height_), title(std::move(title_)) {}

    /// No window: draw only into an off-screen software surface (screenshots still work).
    bool headless;
    /// Window or surface size in pixels.
    int width;
    int height;
    std::string title;
    /// Opens the window at the largest size of the reference shape that fits the desktop's usable area
    /// (screen less panels and the window's frame) instead of width x height, or at the remembered size
    /// when that fits.
    bool fit_to_desktop = false;
    std::optional<Vec2> remembered_size;
    /// How the window shows its frames; Automatic follows NUBIO_PRESENT ("gl" or "surface") when set.
    WindowPresent present = WindowPresent::Automatic;
};

/// Opens the SDL render backend; an error text when it cannot (e.g. no display for a window).
Result<std::unique_ptr<RenderBackend>> create_sdl_backend(const SdlBackendOptions& options);

/// Draws lists off screen with SDL's software renderer and real fonts, without a window or display: pictures
/// made from the world (a printed page) look the same in a headless run as in the app.
class SoftwareCanvas {
  public:
    virtual ~SoftwareCanvas() = default;
    /// The fonts' metrics, to place texts as render() draws them.
    virtual TextMeasurer& measurer() = 0;
    /// Draws the list into an RGBA image of the list's screen size (opaque).
    virtual Result<RgbaImage> render(const DrawList& list) = 0;
};

/// Opens a software canvas; an error text when SDL cannot.
Result<std::unique_ptr<SoftwareCanvas>> create_software_canvas();

/// Opens the SDL_mixer audio device; an error text when there is no sound device.
Result<std::unique_ptr<AudioDevice>> create_sdl_audio_device();

} // namespace nubio
