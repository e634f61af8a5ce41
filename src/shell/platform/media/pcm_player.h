#pragma once

#include "shell/platform/result.h"

#include <cstdint>
#include <vector>

namespace nubio {

// Mono 16-bit sound as a speech synthesiser produces it.
struct Pcm {
    int rate = 22050;
    std::vector<std::int16_t> samples;
    // Seconds of sound.
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
};

// Where synthesised speech is heard. Called from the speech worker thread and from the main loop.
class PcmPlayer {
  public:
    virtual ~PcmPlayer() = default;

    // Plays the sound, replacing what this player was playing.
    virtual Outcome play(const Pcm& pcm) = 0;
    // Silences the player.
    virtual void stop() = 0;
    // True while the last sound is still being heard.
    virtual bool playing() const = 0;
};

} // namespace nubio
