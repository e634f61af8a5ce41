#pragma once

#include "engine/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_measurer.h"
#include "engine/result.h"

#include <optional>
#include <string>
#include <vector>

namespace nubio {

/// What draws the engine's frames and delivers the platform's input. The engine builds a DrawList
/// per frame and hands it over; a headless backend draws nothing.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    /// Size of the screen (window or off-screen surface) in pixels.
    virtual Vec2 screen_size() const = 0;
    /// Font metrics used for text layout; must match what draw() renders.
    virtual TextMeasurer& measurer() = 0;
    /// Whether frames are shown; false makes the loop skip building and presenting the draw list.
    virtual bool presents() const = 0;
    /// Draws and shows one frame.
    virtual void present(const DrawList& list) = 0;
    /// Renders a draw list into a PNG file (works without a display where the backend can).
    virtual Status screenshot(const DrawList& list, const std::string& png_path) = 0;
    /// Appends the platform events since the last call (pointer positions y upwards, bottom-left origin).
    virtual void poll_events(std::vector<InputEvent>& out) {}
    /// Waits for the next frame at the requested rate; returns the real seconds since the previous frame.
    virtual double pace_frame(int frames_per_second) {
        return 1.0 / (frames_per_second > 0 ? frames_per_second : 60);
    }
    /// Like pace_frame, but while nothing moves (idle_seconds > 0: no animation, no polled step, the next
    /// timed step that far away) a window waits for input for up to that long; returns the real seconds since
    /// the previous frame.
    virtual double wait_frame(int frames_per_second, double idle_seconds) {
        return pace_frame(frames_per_second);
    }
    /// Shows or hides the on-screen keyboard / starts or stops text input events.
    virtual void set_text_input(bool on) {}
    /// The window's size in the desktop's units (what to open at next time); none without a window.
    virtual std::optional<Vec2> window_size() const { return std::nullopt; }
};

} // namespace nubio
