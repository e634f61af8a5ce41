#pragma once

#include "engine/audio.h"
#include "engine/render/sdl/voice_mixer.h"
#include "engine/resources/resource_manager.h"
#include "engine/result.h"

#include <map>
#include <memory>
#include <string>

namespace nubio {

/// The engine's audio device on SDL_mixer: SDL_mixer opens the sound card and decodes the clips
/// (WAV, OGG, MP3, FLAC); our VoiceMixer mixes them through Mix_HookMusic, which gives pitch as playback
/// speed and the per-voice output samples. SDL_mixer's own channels stay free (the speech synthesiser
/// plays through them).
class SdlAudioDevice : public AudioDevice {
  public:
    /// Opens the default sound device; an error text when there is none.
    static Result<std::unique_ptr<SdlAudioDevice>>
    open(ResourceManager& resources = ResourceManager::shared());
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId play(const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    bool is_playing(VoiceId voice) const override;
    void set_volume(VoiceId voice, float volume) override;
    void set_pitch(VoiceId voice, float pitch) override;
    void output_samples(VoiceId voice, std::span<float> out) const override;

  private:
    SdlAudioDevice(ResourceManager& resources, int rate, int channels);
    std::shared_ptr<const AudioClip> load(const std::string& clip);
    static void hook(void* self, unsigned char* stream, int bytes);

    ResourceManager& resources_;
    VoiceMixer mixer_;
    int channels_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

} // namespace nubio
