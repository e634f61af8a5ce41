#pragma once

#include "shell/platform/result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One video of the media folder played into pixels that a screen shows as a picture. Time advances only
// through update(), driven by the frame loop, so tests play videos on fake time.
class VideoPlayer {
  public:
    virtual ~VideoPlayer() = default;

    // The video to play: a file name of the media folder such as "Cards.mp4" (a subfolder is allowed);
    // forgets the previous video.
    virtual void set_source(std::string_view name) = 0;
    // The current source.
    virtual const std::string& source() const = 0;
    // Opens the file and decodes its first frame. A missing or unreadable file is logged once and fails;
    // the player then shows nothing, and is_prepared() still turns true so a screen waiting for it goes on.
    virtual Outcome prepare() = 0;
    // True once prepare() has finished, with or without a video.
    virtual bool is_prepared() const = 0;
    // True when a video was opened.
    virtual bool has_video() const = 0;
    // Starts or resumes playback (prepares first when needed).
    virtual void play() = 0;
    // Holds the current frame.
    virtual void pause() = 0;
    // Stops and goes back to the first frame.
    virtual void stop() = 0;
    // Shows the frame of that index (0 = the first), holding there.
    virtual void seek_frame(std::int64_t frame) = 0;
    virtual bool is_playing() const = 0;
    // Loops back to the start at the end (on by default, as the previews are).
    virtual void set_looping(bool loop) = 0;
    // Advances playback by dt seconds of the frame clock.
    virtual void update(double dt) = 0;

    // Index of the frame shown (0 before the first).
    virtual std::int64_t frame_index() const = 0;
    // Size of the frame shown; 0 x 0 without a video.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The frame shown as RGBA rows (width * height * 4 bytes); empty without a video.
    virtual const std::vector<std::uint8_t>& frame_rgba() const = 0;
    // Raised every time frame_rgba() changes.
    virtual std::uint64_t frame_serial() const = 0;

    // Shows at most this many new frames a second (0: every frame); the frames in between are decoded and
    // passed over without being converted. A preview needs about 15.
    virtual void set_shown_rate(double per_second) { (void)per_second; }
    // Converts frames at about this many pixels wide, the width they are drawn at (0: the player's own
    // choice); never wider than the video. Takes effect from the next frame shown.
    virtual void set_output_width(int pixels) { (void)pixels; }
    // While playing, the seconds of the frame clock until a new frame can be shown (0: at the next step).
    virtual double seconds_to_next_shown() const { return 0; }
};

// Makes video players.
class VideoService {
  public:
    virtual ~VideoService() = default;

    // A new player without a source.
    virtual std::unique_ptr<VideoPlayer> create_player() = 0;
};

} // namespace nubio
