/*
 * Adds up the playing clips into blocks of output samples, resampling each by linear
 * interpolation. start() checks a clip and files it as a voice under a new id; mix() reads every
 * voice from its fractional position, moves it on and drops those that ran out. The other calls
 * look a voice up by id and do nothing, or report silence, once it is gone. All of them share the
 * voice map under one mutex, which mix() holds while it works through the voices.
 */
#include "engine/render/sdl/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace nubio {

namespace {
// Pitch is a playback speed; outside this range a clip would be inaudible or a click.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 8.f;

// NaN and infinity become silence, since one such sample would spoil the whole sum.
float clamp_volume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}
// The sign is dropped, so clips never run backwards, and the lower bound keeps the position moving
// even for a pitch of 0.
float clamp_pitch(float p) {
    return std::isfinite(p) ? std::clamp(std::fabs(p), kMinPitch, kMaxPitch) : 1.f;
}
} // namespace

VoiceMixer::VoiceMixer(int output_rate, int output_channels)
    : rate_(output_rate > 0 ? output_rate : 44100), channels_(std::max(1, output_channels)) {}

VoiceId VoiceMixer::start(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
    // mix() relies on these checks: it wraps by the clip's length and indexes by its channel
    // count, so neither may be zero.
    if (!clip || clip->frames() == 0 || clip->channels <= 0 || clip->rate <= 0)
        return 0;
    std::lock_guard lock(mutex_);
    Voice v;
    v.clip = std::move(clip);
    v.volume = clamp_volume(volume);
    v.pitch = clamp_pitch(pitch);
    v.loop = loop;
    // Counting up before use makes the first id 1, leaving 0 to mean that nothing started.
    VoiceId id = ++next_;
    voices_.emplace(id, std::move(v));
    return id;
}

void VoiceMixer::stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void VoiceMixer::stop_all() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool VoiceMixer::is_playing(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return voices_.count(voice) != 0;
}

void VoiceMixer::set_volume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.volume = clamp_volume(volume);
}

void VoiceMixer::set_pitch(VoiceId voice, float pitch) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.pitch = clamp_pitch(pitch);
}

void VoiceMixer::output_samples(VoiceId voice, std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.f);
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end() || out.empty())
        return;
    const Voice& v = it->second;
    std::size_t n = std::min(out.size(), kHistory);
    // A span of 600 gets 88 leading zeros, then the 512 kept samples.
    std::size_t offset = out.size() - n;
    // history_pos is the next slot to write, so the newest sample lies just before it: at position
    // 10 with n = 256, reading runs from slot 266 round to slot 9.
    for (std::size_t i = 0; i < n; ++i)
        out[offset + i] = v.history[(v.history_pos + kHistory - n + i) % kHistory];
}

std::size_t VoiceMixer::voices() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void VoiceMixer::mix(float* out, int frames) {
    std::fill(out, out + std::size_t(frames) * channels_, 0.f);
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const AudioClip& c = *v.clip;
        const std::size_t length = c.frames();
        // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output moves by
        // exactly 1.
        const double step = double(v.pitch) * c.rate / rate_;
        bool ended = false;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= double(length)) {
                if (!v.loop) {
                    ended = true;
                    break;
                }
                // The remainder keeps the overshoot, so loops stay in time, and copes with steps
                // longer than the clip: 7.5 in a clip of 3 frames becomes 1.5.
                v.position = std::fmod(v.position, double(length));
            }
            std::size_t i0 = std::size_t(v.position);
            // The last frame blends into the first when looping, else into itself, so no read
            // passes the end.
            std::size_t i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
            float t = float(v.position - double(i0));
            float ch0 = 0;
            for (int ch = 0; ch < channels_; ++ch) {
                // A mono clip feeds every output channel; a wider clip gives channel ch (its last one
                // beyond).
                int src = std::min(ch, c.channels - 1);
                float a = c.samples[i0 * c.channels + src], b = c.samples[i1 * c.channels + src];
                float s = (a + (b - a) * t) * v.volume;
                out[std::size_t(f) * channels_ + ch] += s;
                if (ch == 0)
                    ch0 = s;
            }
            // Recorded after the voice's own volume but before other voices are added or the sum
            // is limited.
            v.history[v.history_pos] = ch0;
            v.history_pos = (v.history_pos + 1) % kHistory;
            v.position += step;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
    // Limited only after all voices are summed, so loud voices of opposite sign can still cancel;
    // 0.8 + 0.7 comes out as 1.
    for (std::size_t i = 0; i < std::size_t(frames) * channels_; ++i)
        out[i] = std::clamp(out[i], -1.f, 1.f);
}

} // namespace nubio
