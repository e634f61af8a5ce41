#pragma once

#include "engine/audio.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace nubio {

/// A decoded sound: interleaved float samples in -1..1.
struct AudioClip {
    int channels = 2;
    int rate = 44100;
    std::vector<float> samples;
    /// Number of sample frames (one sample per channel).
    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

/// Mixes the playing voices into the output stream with per-voice volume, pitch (playback speed) and loop,
/// and keeps each voice's last 512 output samples of channel 0. The audio thread calls mix(); every other
/// call comes from the main loop; a mutex keeps them apart.
class VoiceMixer {
  public:
    /// Samples kept per voice for output_samples().
    static constexpr std::size_t kHistory = 512;

    VoiceMixer(int output_rate, int output_channels);

    /// Starts a clip; 0 when the clip is empty.
    VoiceId start(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
    void stop(VoiceId voice);
    void stop_all();
    bool is_playing(VoiceId voice) const;
    void set_volume(VoiceId voice, float volume);
    void set_pitch(VoiceId voice, float pitch);
    /// The voice's latest output samples of channel 0, oldest first, right-aligned in out (zeros when
    /// silent).
    void output_samples(VoiceId voice, std::span<float> out) const;
    /// Writes frames of output (interleaved, output_channels wide), overwriting out.
    void mix(float* out, int frames);
    /// Voices still sounding.
    std::size_t voices() const;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        std::array<float, kHistory> history{};
        std::size_t history_pos = 0;
    };

    int rate_;
    int channels_;
    mutable std::mutex mutex_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 0;
};

} // namespace nubio
