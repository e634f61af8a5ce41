/*
 * Stands in for a video decoder by turning clock time into a frame number at 25 frames a second
 * and painting a flat grey picture for it. Players hold the service's State through a shared_ptr,
 * so their calls land in one list, and the state stays alive if a player outlives the service.
 * prepare() decides whether the source is present, update() moves the clock, and show() is where
 * the picture and its serial change.
 */
#include "shell/platform/media/fake_video.h"

#include <algorithm>

namespace nubio {

namespace {

class FakeVideoPlayer : public VideoPlayer {
  public:
    explicit FakeVideoPlayer(std::shared_ptr<FakeVideoService::State> state) : state_(std::move(state)) {}

    void set_source(std::string_view name) override {
        source_ = std::string(name);
        prepared_ = present_ = playing_ = false;
        clock_ = 0;
        show(0);
        note("source");
    }
    const std::string& source() const override { return source_; }
    Outcome prepare() override {
        note("prepare");
        prepared_ = true;
        // Presence is settled here, so a source marked missing later keeps its picture until the
        // next prepare().
        present_ = !state_->missing.count(source_) && state_->frame_count > 0;
        show(0);
        return present_ ? Outcome::success() : Outcome(Error{"no video for '" + source_ + "'"});
    }
    bool is_prepared() const override { return prepared_; }
    bool has_video() const override { return present_; }
    void play() override {
        note("play");
        // A first play() therefore records "play" and then "prepare".
        if (!prepared_)
            prepare();
        playing_ = present_;
    }
    void pause() override {
        note("pause");
        playing_ = false;
    }
    void stop() override {
        note("stop");
        playing_ = false;
        clock_ = 0;
        show(0);
    }
    void seek_frame(std::int64_t frame) override {
        note("seek " + std::to_string(frame));
        clock_ = double(std::max<std::int64_t>(0, frame)) / 25;
        show(frame);
    }
    bool is_playing() const override { return playing_; }
    void set_looping(bool loop) override { looping_ = loop; }
    void update(double dt) override {
        // Written as !(dt > 0) so that a NaN step is dropped along with zero and negative ones.
        if (!playing_ || !(dt > 0))
            return;
        clock_ += dt;
        // The 1e-9 keeps rounding from holding back a frame whose boundary the clock has just
        // reached.
        auto frame = std::int64_t(clock_ * 25 + 1e-9);
        if (frame >= state_->frame_count) {
            if (!looping_) {
                playing_ = false;
                return;
            }
            // With 50 frames, a clock of 2.04 s gives frame 51, which wraps to frame 1 and sets
            // the clock to 0.04 s.
            frame %= state_->frame_count;
            clock_ = double(frame) / 25;
        }
        show(frame);
    }
    std::int64_t frame_index() const override { return frame_; }
    int width() const override { return present_ ? 4 : 0; }
    int height() const override { return present_ ? 4 : 0; }
    const std::vector<std::uint8_t>& frame_rgba() const override { return rgba_; }
    std::uint64_t frame_serial() const override { return serial_; }

  private:
    void note(const std::string& what) { state_->events.push_back(source_ + ": " + what); }
    // Clamps to the last frame, or to 0 when there are no frames. The 64 bytes are 4 x 4 pixels of
    // 4 bytes; frame 300 gets grey 44, and the loop then makes alpha opaque. The serial rises even
    // when the same frame is shown again.
    void show(std::int64_t frame) {
        frame_ = std::clamp<std::int64_t>(frame, 0, std::max(0, state_->frame_count - 1));
        rgba_.assign(present_ ? 64 : 0, std::uint8_t(frame_ % 256));
        for (std::size_t i = 3; i < rgba_.size(); i += 4)
            rgba_[i] = 255;
        ++serial_;
    }

    std::shared_ptr<FakeVideoService::State> state_;
    std::string source_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t serial_ = 0;
    std::int64_t frame_ = 0;
    double clock_ = 0;
    bool prepared_ = false;
    bool present_ = false;
    bool playing_ = false;
    bool looping_ = true;
};

} // namespace

FakeVideoService::FakeVideoService() : state_(std::make_shared<State>()) {}

std::unique_ptr<VideoPlayer> FakeVideoService::create_player() {
    ++state_->created;
    return std::make_unique<FakeVideoPlayer>(state_);
}

} // namespace nubio
