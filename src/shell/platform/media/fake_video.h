#pragma once

#include "shell/platform/video.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace nubio {

// Video players for tests and headless runs: no decoding; every call is recorded as "SOURCE: action" in the
// service's shared record. A source is present unless the service was told it is missing; a present video
// has frame_count frames of 4 x 4 pixels (frame n is filled with the grey n % 256) at 25 frames a second.
class FakeVideoService : public VideoService {
  public:
    FakeVideoService();

    std::unique_ptr<VideoPlayer> create_player() override;

    // Makes a source unavailable (prepare fails, nothing is shown).
    void set_missing(const std::string& source) { state_->missing.insert(source); }
    // Frames of every video (default 50: two seconds).
    void set_frame_count(int frames) { state_->frame_count = frames; }
    // Every call made on the players, in order ("Cards.mp4: prepare", "Cards.mp4: seek 0", ...).
    const std::vector<std::string>& events() const { return state_->events; }
    // Number of players made.
    int players_created() const { return state_->created; }
    void clear() { state_->events.clear(); }

    // The record shared by the service and its players.
    struct State {
        std::set<std::string> missing;
        std::vector<std::string> events;
        int frame_count = 50;
        int created = 0;
    };

  private:
    std::shared_ptr<State> state_;
};

} // namespace nubio
