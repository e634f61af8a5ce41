#pragma once

#include "shell/platform/media/pcm_player.h"

#include <mutex>

struct Mix_Chunk;

namespace nubio {

// Plays speech on one of SDL_mixer's channels of the already opened audio device (the app's sound device
// opens it); without an open device play() fails and nothing is heard.
class MixerPcmPlayer : public PcmPlayer {
  public:
    MixerPcmPlayer() = default;
    ~MixerPcmPlayer() override;
    MixerPcmPlayer(const MixerPcmPlayer&) = delete;
    MixerPcmPlayer& operator=(const MixerPcmPlayer&) = delete;

    Outcome play(const Pcm& pcm) override;
    void stop() override;
    bool playing() const override;

  private:
    void release_locked();

    mutable std::mutex mutex_;
    Mix_Chunk* chunk_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    int channel_ = -1;
};

} // namespace nubio
