#pragma once

#include "engine/input.h"
#include "engine/math.h"
#include "engine/result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Engine;
class Object;

/// Drives an engine the way a person would, on fake time: taps, typing, Escape, drags, waiting.
/// Paths are '/'-separated object names starting at a root object of the scene; a single name is the
/// first active object of that name. Every action steps frames of frame_dt and reports an error text
/// instead of throwing.
class Driver {
  public:
    explicit Driver(Engine& engine, double frame_dt = 1.0 / 60);

    Engine& engine() const { return engine_; }
    double frame_dt() const { return dt_; }

    /// The object at a path, or null.
    Object* find(std::string_view path) const;
    /// Screen position (pixels, y upwards) of the centre of a UI object (or of a world object).
    Result<Vec2> screen_position(std::string_view path) const;

    /// Presses and releases the pointer on the centre of the object (one frame each, then one more).
    Status tap(std::string_view path);
    /// Presses and releases the pointer at a screen position.
    Status tap_at(Vec2 screen_pixels);
    /// Taps a field, replaces its content with text by typing, then presses Return.
    Status type(std::string_view path, std::string_view text);
    /// Presses Escape (the back key).
    Status press_escape();
    /// Presses a key for one frame.
    void press_key(Key key);
    /// Drags from one object's centre to another's in a few frames.
    Status drag(std::string_view from, std::string_view to);
    /// Drags through screen points (pixels, y upwards): down at the first, moves, up at the last.
    Status drag(const std::vector<Vec2>& points);
    /// Chooses an option of a dropdown through its list (opens it, taps the item).
    Status choose(std::string_view dropdown_path, int index);

    /// Runs frames covering at least seconds of fake time.
    void advance(double seconds);
    /// Runs n frames.
    void frames(int n);
    /// Runs frames until pred holds; fails with a message naming what after max_seconds (watchdog).
    Status run_until(const std::function<bool()>& pred, double max_seconds, std::string_view what);

    /// The text a widget shows: Text content, InputField content, Dropdown caption, Toggle "on"/"off".
    Result<std::string> text(std::string_view path) const;
    /// Active in the hierarchy and not fully transparent.
    Result<bool> visible(std::string_view path) const;
    /// The object's Selectable is interactable (opacity groups included).
    Result<bool> interactable(std::string_view path) const;
    /// Writes a PNG of the current frame through the backend.
    Status screenshot(const std::string& png_path);

  private:
    Engine& engine_;
    double dt_;
};

/// Whether an object is active in the hierarchy and not fully transparent.
bool is_visible(const Object& object);

} // namespace nubio
