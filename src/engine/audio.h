#pragma once

#include "engine/component.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace nubio {

/// Identifies one playing voice of an AudioDevice.
using VoiceId = std::uint64_t;

/// Plays the app's sound clips (resource paths such as "Audio/Corretto").
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// Starts a clip; returns 0 when it cannot be played.
    virtual VoiceId play(const std::string& clip, float volume, float pitch, bool loop) = 0;
    /// Stops a voice (no-op for unknown ids).
    virtual void stop(VoiceId voice) = 0;
    /// Whether the voice is still sounding.
    virtual bool is_playing(VoiceId voice) const = 0;
    /// Changes volume (0..1) and pitch of a playing voice.
    virtual void set_volume(VoiceId voice, float volume) = 0;
    virtual void set_pitch(VoiceId voice, float pitch) = 0;
    /// Copies the last output samples of channel 0 of the voice (zeros when silent).
    virtual void output_samples(VoiceId voice, std::span<float> out) const = 0;
    /// Called once per frame with the frame time (lets a device without a clock age its voices).
    virtual void advance(double dt) {}
};

/// A device that plays nothing and records what was asked, for headless runs and tests.
class NullAudioDevice : public AudioDevice {
  public:
    struct Played {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
    };
    /// A pitch change of a voice that was still playing.
    struct PitchChange {
        VoiceId voice;
        std::string clip;
        float pitch;
    };

    VoiceId play(const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    bool is_playing(VoiceId voice) const override;
    void set_volume(VoiceId voice, float volume) override;
    void set_pitch(VoiceId voice, float pitch) override;
    void output_samples(VoiceId voice, std::span<float> out) const override;
    void advance(double dt) override;

    /// Every clip started, in order.
    const std::vector<Played>& played() const { return played_; }
    /// Whether this clip was started at least once.
    bool has_played(const std::string& clip) const;
    /// Every pitch change of a playing voice, in order.
    const std::vector<PitchChange>& pitch_changes() const { return pitch_changes_; }
    /// The pitch changes of voices of this clip, in order.
    std::vector<float> pitches_of(const std::string& clip) const;
    /// The current pitch of a playing voice (0 when it is not playing).
    float pitch(VoiceId voice) const;
    /// Forgets the record.
    void clear() {
        played_.clear();
        pitch_changes_.clear();
    }
    /// Pretended length of a clip (default 0.5 s) after which a non-looping voice ends.
    void set_clip_length(const std::string& clip, double seconds) { lengths_[clip] = seconds; }
    /// The value of every output sample of a playing voice of this clip (default 0: silence), for a screen
    /// that watches what it plays (a talking picture).
    void set_clip_level(const std::string& clip, float level) { levels_[clip] = level; }

  private:
    struct Voice {
        std::string clip;
        double left;
        bool loop;
        float pitch;
    };
    std::vector<Played> played_;
    std::vector<PitchChange> pitch_changes_;
    std::map<VoiceId, Voice> voices_;
    std::map<std::string, double> lengths_;
    std::map<std::string, float> levels_;
    VoiceId next_ = 0;
};

/// A device that is silent until the real one is attached: the app opens its sound device once the first
/// frame is on the screen, so a slow sound system never delays the window. Voices started before stay silent.
class LateAudioDevice : public AudioDevice {
  public:
    /// Takes the real device; from now on every call goes to it.
    void attach(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
    /// Whether a device is attached.
    bool attached() const { return device_ != nullptr; }

    VoiceId play(const std::string& clip, float volume, float pitch, bool loop) override {
        return device_ ? device_->play(clip, volume, pitch, loop) : 0;
    }
    void stop(VoiceId voice) override {
        if (device_)
            device_->stop(voice);
    }
    bool is_playing(VoiceId voice) const override { return device_ && device_->is_playing(voice); }
    void set_volume(VoiceId voice, float volume) override {
        if (device_)
            device_->set_volume(voice, volume);
    }
    void set_pitch(VoiceId voice, float pitch) override {
        if (device_)
            device_->set_pitch(voice, pitch);
    }
    void output_samples(VoiceId voice, std::span<float> out) const override;
    void advance(double dt) override {
        if (device_)
            device_->advance(dt);
    }

  private:
    std::unique_ptr<AudioDevice> device_;
};

/// Plays a clip on the engine's audio device.
class AudioSource : public CopyableComponent<AudioSource> {
  public:
    /// Resource path of the clip played by play().
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Plays clip when the component starts.
    bool play_on_start = false;

    /// Plays clip from its start, replacing what this source played before.
    void play();
    /// Plays another clip over the current one (not affected by stop()).
    void play_one_shot(const std::string& other_clip, float volume_scale = 1);
    /// Stops the clip started by play().
    void stop();
    /// Whether the clip started by play() is sounding.
    bool is_playing() const;
    /// The last 512 output samples of channel 0 of the clip started by play().
    std::array<float, 512> output_samples() const;
    /// The device's voice of the clip started by play() (0 when none).
    VoiceId voice() const { return voice_; }

    void start() override;
    void update(double dt) override;
    void on_destroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    VoiceId voice_ = 0;
    float applied_volume_ = -1;
    float applied_pitch_ = -1;
};

} // namespace nubio
