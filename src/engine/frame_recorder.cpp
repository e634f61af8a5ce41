#include "engine/frame_recorder.h"

#include "engine/engine.h"
#include "engine/log.h"

#include <cstdio>
#include <system_error>

namespace nubio {

FrameRecorder::FrameRecorder(Engine& engine, std::filesystem::path folder, int frames_per_second)
    : engine_(engine), folder_(std::move(folder)),
      interval_(1.0 / (frames_per_second > 0 ? frames_per_second : 30)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        status_ = Status::failure("cannot make the folder " + folder_.string() + ": " + ec.message());
        return;
    }
    listener_ = engine_.frame_ended.add([this] { on_frame(); });
}

FrameRecorder::~FrameRecorder() {
    if (listener_)
        engine_.frame_ended.remove(listener_);
}

void FrameRecorder::on_frame() {
    // A little slack keeps a rate that divides the frame rate (30 of 60) on whole frames despite rounding.
    if (!status_ || engine_.clock().now() + 1e-9 < next_)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", written_ + 1);
    Status st = engine_.screenshot((folder_ / name).string());
    if (!st) {
        status_ = Status::failure("frame " + std::to_string(written_ + 1) + ": " + st.error());
        log_error("recording stopped: " + status_.error());
        return;
    }
    // The first picture sets the beat; after a stall the beat goes on from now rather than writing a burst
    // of catch-up pictures.
    next_ = written_ == 0 ? engine_.clock().now() + interval_ : next_ + interval_;
    if (next_ < engine_.clock().now())
        next_ = engine_.clock().now() + interval_;
    ++written_;
}

} // namespace nubio
