#pragma once

#include "engine/audio.h"
#include "engine/render/sdl/clip_cache.h"
#include "engine/render/sdl/voice_mixer.h"
#include "engine/resources/resource_manager.h"
#include "engine/result.h"

#include <memory>
#include <string>

namespace nubio {

/// The engine's audio device on SDL_mixer: SDL_mixer opens the sound card and decodes the clips
/// (WAV, OGG, MP3, FLAC); our VoiceMixer mixes them through Mix_HookMusic, which gives pitch as playback
/// speed and the per-voice output samples. SDL_mixer's own channels stay free (the speech synthesiser
/// plays through them). Decoded clips are kept for the next play within a bound (see ClipCache).
class SdlAudioDevice : public AudioDevice {
  public:
    /// Decoded clips that no voice plays are kept up to this many bytes: every sound effect of the app
    /// (a few megabytes decoded), while a passage's narration (tens of megabytes) goes once it has ended
    /// and another clip has been played since.
    static constexpr std::size_t kIdleClipBudget = 16u << 20;

    /// Opens the default sound device; an error text when there is none.
    static Result<std::unique_ptr<SdlAudioDevice>>
    open(ResourceManager& resources = ResourceManager::shared(),
         std::size_t idle_clip_budget = kIdleClipBudget);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId play(const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    bool is_playing(VoiceId voice) const override;
    void set_volume(VoiceId voice, float volume) override;
    void set_pitch(VoiceId voice, float pitch) override;
    void output_samples(VoiceId voice, std::span<float> out) const override;
    /// Once a frame: lets the clips that went idle go beyond the budget.
    void advance(double dt) override;

    /// The decoded clips held (for tests and diagnostics).
    const ClipCache& clips() const { return clips_; }

  private:
    SdlAudioDevice(ResourceManager& resources, int rate, int channels, std::size_t idle_clip_budget);
    std::shared_ptr<const AudioClip> decode(const std::string& clip);
    static void hook(void* self, unsigned char* stream, int bytes);

    ResourceManager& resources_;
    VoiceMixer mixer_;
    int channels_;
    ClipCache clips_;
};

} // namespace nubio
