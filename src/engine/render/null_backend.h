#pragma once

#include "engine/render/backend.h"

namespace nubio {

/// The headless backend: fixed font metrics, no drawing, no window; screenshots are unavailable.
class NullBackend : public RenderBackend {
  public:
    explicit NullBackend(Vec2 screen_size = {1920, 1080}) : size_(screen_size) {}

    Vec2 screen_size() const override { return size_; }
    void set_screen_size(Vec2 size) { size_ = size; }
    TextMeasurer& measurer() override { return measurer_; }
    bool presents() const override { return false; }
    void present(const DrawList& list) override { ++presented_; }
    Status screenshot(const DrawList& list, const std::string& png_path) override {
        return Status::failure("not available yet");
    }
    /// Number of frames handed to present().
    int presented() const { return presented_; }
    /// Queues an event as the platform would deliver it (window pixels, y upwards) at the next frame.
    void queue_event(InputEvent e) { events_.push_back(std::move(e)); }
    void poll_events(std::vector<InputEvent>& out) override {
        for (auto& e : events_)
            out.push_back(std::move(e));
        events_.clear();
    }

  private:
    std::vector<InputEvent> events_;
    Vec2 size_;
    FixedTextMeasurer measurer_;
    int presented_ = 0;
};

} // namespace nubio
