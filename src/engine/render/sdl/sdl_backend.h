#pragma once

#include "engine/render/backend.h"
#include "engine/render/sdl/sdl_input.h"
#include "engine/render/sdl/sdl_painter.h"
#include "engine/render/sdl/ttf_fonts.h"
#include "engine/render/sdl/ttf_text_measurer.h"
#include "engine/render/sdl_entry.h"
#include "engine/resources/resource_manager.h"
#include "engine/resources/rgba_image.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace nubio {

/// The SDL2 backend: a resizable window drawn through SDL's renderer, or (headless) no window at all.
/// Screenshots always go through SDL's software renderer on an off-screen surface, so they need no display.
class SdlBackend : public RenderBackend {
  public:
    /// Opens the window (or, headless, only the fonts); an error text when SDL cannot.
    static Result<std::unique_ptr<SdlBackend>> open(const SdlBackendOptions& options,
                                                    ResourceManager& resources = ResourceManager::shared());
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Vec2 screen_size() const override;
    TextMeasurer& measurer() override { return measurer_; }
    bool presents() const override { return window_ != nullptr; }
    void present(const DrawList& list) override;
    Status screenshot(const DrawList& list, const std::string& png_path) override;
    void poll_events(std::vector<InputEvent>& out) override;
    double pace_frame(int frames_per_second) override;
    double wait_frame(int frames_per_second, double idle_seconds) override;
    void set_text_input(bool on) override;
    std::optional<Vec2> window_size() const override;

    /// Frames drawn and shown in the window so far (a frame equal to the one shown is not drawn again).
    std::uint64_t frames_presented() const { return frames_presented_; }
    /// Whether frames are shown through the window's surface (only the changed rectangles sent to the
    /// display) rather than through OpenGL.
    bool presents_through_surface() const { return surface_present_; }
    /// The window pixels painted for the last frame presented (its damaged rectangle, or the whole window).
    Rect last_painted() const { return last_painted_; }
    /// The frame the window keeps between presents (what the next partial paint draws over), read back; an
    /// error when the renderer keeps none.
    Result<RgbaImage> read_kept_frame();

    /// The window (null headless), for tests that resize it.
    SDL_Window* window() const { return window_; }
    /// Draws a list with the window's own renderer and reads the pixels back without showing them (tests of
    /// the window's drawing path).
    Result<RgbaImage> render_in_window(const DrawList& list);

    /// Draws a list with the software renderer into an RGBA image of the list's screen size.
    Result<RgbaImage> render_offscreen(const DrawList& list);
    /// Only the painting half of render_offscreen: the frame drawn into the off-screen surface (what a
    /// software-rendered frame costs before anything reads it).
    Status paint_offscreen(const DrawList& list);

  private:
    SdlBackend(const SdlBackendOptions& options, ResourceManager& resources);
    Status open_window();
    void place_in(const SDL_Rect& usable);
    bool ensure_offscreen(int width, int height);
    // The window-sized texture frames are painted into and copied from; null when the renderer has none.
    SDL_Texture* kept_frame();
    // A frame painted into the window's surface and its changed rectangle sent to the display.
    void present_surface(const DrawList& list, std::uint64_t generation);
    // Notes the frame just shown: its list, the runtime pictures' generation it showed, the pixels painted.
    void note_presented(const DrawList& list, std::uint64_t generation, Rect painted);

    SdlBackendOptions options_;
    ResourceManager& resources_;
    TtfFonts fonts_;
    TtfTextMeasurer measurer_;
    SdlInputTranslator input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* window_renderer_ = nullptr;
    std::unique_ptr<SdlPainter> window_painter_;
    SDL_Texture* kept_ = nullptr;
    int kept_w_ = 0;
    int kept_h_ = 0;
    bool kept_failed_ = false;
    Rect last_painted_;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* offscreen_renderer_ = nullptr;
    std::unique_ptr<SdlPainter> offscreen_painter_;
    std::uint64_t last_frame_ticks_ = 0;
    std::optional<DrawList> presented_;
    std::uint64_t presented_generation_ = 0;
    std::uint64_t frames_presented_ = 0;
    bool must_repaint_ = true;
    bool video_started_ = false;
    bool surface_present_ = false;
};

} // namespace nubio
