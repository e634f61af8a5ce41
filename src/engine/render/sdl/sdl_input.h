#pragma once

#include "engine/input.h"

#include <SDL.h>

#include <map>
#include <vector>

namespace nubio {

/// Turns SDL events into the engine's input events: the mouse is pointer 0, each touch finger gets a small
/// id of its own (1, 2, ...), positions become pixels of the drawable with y upwards.
class SdlInputTranslator {
  public:
    /// Appends the engine events for one SDL event. window_size is the window in SDL's coordinates (mouse
    /// events), pixel_size the drawable in pixels (what the engine draws to).
    void translate(const SDL_Event& event, Vec2 window_size, Vec2 pixel_size, std::vector<InputEvent>& out);
    /// Number of fingers currently down.
    std::size_t fingers_down() const { return fingers_.size(); }

  private:
    int finger_id(SDL_FingerID finger, bool create);

    std::map<SDL_FingerID, int> fingers_;
};

} // namespace nubio
