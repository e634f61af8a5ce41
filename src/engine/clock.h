#pragma once

#include <cstdint>

namespace nubio {

/// The one time source of the engine; only the frame loop advances it, logic never reads the wall clock.
class FrameClock {
  public:
    /// Seconds since the engine started, as of the current frame.
    double now() const { return now_; }
    /// Duration of the current frame in seconds.
    double delta() const { return delta_; }
    /// Number of frames stepped so far (the current frame's number).
    std::uint64_t frame() const { return frame_; }
    /// Starts a new frame that lasts dt seconds.
    void advance(double dt) {
        delta_ = dt;
        now_ += dt;
        ++frame_;
    }

  private:
    double now_ = 0;
    double delta_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace nubio
