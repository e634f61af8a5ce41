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

/// Drives an engine the way a person would, on fake time: taps, typing, Escape, drags, holds, waiting.
/// Paths are '/'-separated object names starting at a root object of the scene; a single name is the
/// first active object of that name. Every action steps frames of frame_dt and reports an error text
/// instead of throwing. An action on an object reaches it only where a finger could: an object off
/// screen, clipped away by a scroll view or covered by another touch target fails the action with a
/// message naming the object. A press on a control that has just appeared where the last press was waits
/// out the double-click time first, as a person's hand does (pushed raw events do not wait).
class Driver {
  public:
    explicit Driver(Engine& engine, double frame_dt = 1.0 / 60);

    Engine& engine() const { return engine_; }
    double frame_dt() const { return dt_; }

    /// The object at a path, or null.
    Object* find(std::string_view path) const;
    /// Screen position (pixels, y upwards) of the centre of a UI object (or of a world object).
    Result<Vec2> screen_position(std::string_view path) const;
    /// Where a finger would touch the object (pixels, y upwards): the centre of its part inside the screen
    /// and every clipping viewport above it (a world object: its position). Fails, naming the object, when
    /// it is inactive, off screen, clipped away, or covered there: by a UI touch target drawn after it that
    /// is neither inside it nor one of its ancestors (a label lets touches through to the button under
    /// it, a popup over a tile does not), or, for a world object, by any UI touch target or by another
    /// object's collider on top.
    Result<Vec2> touch_point(std::string_view path) const;
    Result<Vec2> touch_point(const Object& object, std::string_view name) const;

    /// Presses and releases the pointer where a finger would touch the object (one frame each, then one
    /// more).
    Status tap(std::string_view path);
    /// Presses and releases the pointer at a screen position (which must lie on the screen).
    Status tap_at(Vec2 screen_pixels);
    /// Presses the object, holds the press still for seconds, then releases it.
    Status hold(std::string_view path, double seconds);
    /// Taps a field, replaces its content with text by typing, then ends the edit (as tapping elsewhere does;
    /// press_key(Key::Return) presses Return).
    Status type(std::string_view path, std::string_view text);
    /// Presses Escape (the back key).
    Status press_escape();
    /// Presses a key for one frame.
    void press_key(Key key);
    /// Drags, as a finger would, from where the first object is touched to the second object's centre
    /// (which must be on screen), in a few frames, or moving steadily for `seconds` (a drag to be watched).
    Status drag(std::string_view from, std::string_view to, double seconds = 0);
    /// Drags from an object to a screen point (pixels, y upwards).
    Status drag_to(std::string_view from, Vec2 screen_pixels, double seconds = 0);
    /// Drags through screen points (pixels, y upwards): down at the first (which must lie on the screen),
    /// moves, up at the last.
    Status drag(const std::vector<Vec2>& points);
    /// Turns the mouse wheel by steps (> 0 shows what lies above) with the pointer where a finger would touch
    /// the object, then runs one more frame.
    Status scroll(std::string_view path, float steps);
    /// Turns the mouse wheel by steps with the pointer at a screen position (pixels, y upwards).
    Status scroll_at(Vec2 screen_pixels, float steps);
    /// Two fingers pressed side by side about a screen position, `from` pixels apart, spread (or brought
    /// together) to `to` pixels in a few frames, then lifted.
    Status pinch(Vec2 centre, float from, float to);
    /// Chooses an option of a dropdown through its list (opens it, scrolls the item into view with the
    /// wheel where the list scrolls, taps the item).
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
    Vec2 centre_on_screen(const Object& object) const;
    /// Lets the double-click time run out first when a press at the point would be dropped as the
    /// second press of a double click.
    void wait_to_press(Vec2 screen_pixels);
    Engine& engine_;
    double dt_;
};

/// Whether an object is active in the hierarchy and not fully transparent.
bool is_visible(const Object& object);

} // namespace nubio
