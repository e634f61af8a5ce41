/*
 * Holds the sound device that only keeps records, the silent output of a device with nothing
 * attached, and the component that plays clips on the engine's device. The recording device keeps
 * a voice in a map until stop() or advance() removes it. AudioSource remembers one voice id, where
 * 0 means none, together with the volume and pitch it last sent for it; update() compares against
 * those and calls the device on a difference.
 */
#include "engine/audio.h"

#include "engine/engine.h"

#include <algorithm>

namespace nubio {

void LateAudioDevice::output_samples(VoiceId voice, std::span<float> out) const {
    if (device_)
        device_->output_samples(voice, out);
    else
        std::fill(out.begin(), out.end(), 0.f);
}

VoiceId NullAudioDevice::play(const std::string& clip, float volume, float pitch, bool loop) {
    played_.push_back({clip, volume, pitch, loop});
    // The length is read once, when the voice starts: a later set_clip_length() does not change
    // voices already running.
    auto it = lengths_.find(clip);
    double len = it == lengths_.end() ? 0.5 : it->second;
    // Counting up first makes the first id 1, which keeps 0 free to mean "no voice".
    voices_[++next_] = {clip, len, loop, pitch};
    return next_;
}

void NullAudioDevice::stop(VoiceId voice) {
    voices_.erase(voice);
}

bool NullAudioDevice::is_playing(VoiceId voice) const {
    return voices_.count(voice) > 0;
}

void NullAudioDevice::set_volume(VoiceId, float) {}

void NullAudioDevice::set_pitch(VoiceId voice, float pitch) {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return;
    it->second.pitch = pitch;
    pitch_changes_.push_back({voice, it->second.clip, pitch});
}

std::vector<float> NullAudioDevice::pitches_of(const std::string& clip) const {
    std::vector<float> out;
    for (const PitchChange& c : pitch_changes_)
        if (c.clip == clip)
            out.push_back(c.pitch);
    return out;
}

float NullAudioDevice::pitch(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : it->second.pitch;
}

void NullAudioDevice::output_samples(VoiceId voice, std::span<float> out) const {
    float level = 0;
    if (auto v = voices_.find(voice); v != voices_.end())
        if (auto l = levels_.find(v->second.clip); l != levels_.end())
            level = l->second;
    std::fill(out.begin(), out.end(), level);
}

void NullAudioDevice::advance(double dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.loop) {
            // Time left shrinks by the frame time whatever the pitch: a 0.5 s voice stepped by
            // 0.25 ends in the second call.
            it->second.left -= dt;
            if (it->second.left <= 0) {
                // erase() returns the next voice, so this pass must skip the increment below.
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

bool NullAudioDevice::has_played(const std::string& clip) const {
    return std::any_of(played_.begin(), played_.end(), [&](const Played& p) { return p.clip == clip; });
}

void AudioSource::play() {
    AudioDevice& dev = engine().audio();
    if (voice_)
        dev.stop(voice_);
    voice_ = clip.empty() ? 0 : dev.play(clip, volume, pitch, loop);
    // These values have just gone out with play(), so update() does not send them again.
    applied_volume_ = volume;
    applied_pitch_ = pitch;
}

void AudioSource::play_one_shot(const std::string& other_clip, float volume_scale) {
    // The new voice's id is not kept, so later volume and pitch changes do not reach it.
    if (!other_clip.empty())
        engine().audio().play(other_clip, volume * volume_scale, pitch, false);
}

void AudioSource::stop() {
    if (voice_)
        engine().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::is_playing() const {
    return voice_ && engine().audio().is_playing(voice_);
}

std::array<float, 512> AudioSource::output_samples() const {
    std::array<float, 512> out{};
    if (voice_)
        engine().audio().output_samples(voice_, out);
    return out;
}

void AudioSource::start() {
    if (play_on_start)
        play();
}

void AudioSource::update(double) {
    // Volume and pitch reach the device only: nothing drawn changes.
    idle_update();
    if (!voice_)
        return;
    if (volume != applied_volume_) {
        engine().audio().set_volume(voice_, volume);
        applied_volume_ = volume;
    }
    if (pitch != applied_pitch_) {
        engine().audio().set_pitch(voice_, pitch);
        applied_pitch_ = pitch;
    }
}

void AudioSource::on_destroy() {
    stop();
}

std::unique_ptr<Component> AudioSource::clone() const {
    auto c = std::make_unique<AudioSource>(*this);
    // The copy must not share the voice, or stopping or destroying it would silence the original.
    c->voice_ = 0;
    return c;
}

} // namespace nubio
