#pragma once

#include "engine/result.h"

#include <filesystem>
#include <string>

namespace nubio {

class Engine;

/// Records the frames of a run as numbered pictures ("frame_00001.png", ...) through the backend's
/// screenshot, at a steady rate of the engine's clock (fake time in headless runs): a frame is written
/// whenever the clock has passed the next due time, at most one per engine frame. Made to record preview
/// videos from a game's own headless run; scripts/assets/record_preview.sh encodes the pictures.
class FrameRecorder {
  public:
    /// Records into folder (created if missing) at frames_per_second until destroyed.
    FrameRecorder(Engine& engine, std::filesystem::path folder, int frames_per_second);
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    /// Pictures written so far.
    int frames_written() const { return written_; }
    /// The first failure (a folder that cannot be made, a screenshot the backend cannot take), or success.
    const Status& status() const { return status_; }

  private:
    void on_frame();

    Engine& engine_;
    std::filesystem::path folder_;
    double interval_;
    double next_ = 0;
    int written_ = 0;
    int listener_ = 0;
    Status status_ = Status::success();
};

} // namespace nubio
