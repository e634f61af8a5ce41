/*
 * Plays clips by fetching decoded samples from the cache and starting a mixer voice on them; the
 * other voice calls pass straight to the mixer. SDL pulls the mixed sound through hook() on its
 * audio thread, while decoding and trimming run inside play() and advance(). The hook holds a bare
 * pointer to the device, so it is installed after construction and removed before anything is torn
 * down.
 */
#include "engine/render/sdl/sdl_audio_device.h"

#include "engine/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace nubio {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// About 23 ms of sound per callback (1024 / 44100).
constexpr int kBufferFrames = 1024;
} // namespace

SdlAudioDevice::SdlAudioDevice(ResourceManager& resources, int rate, int channels,
                               std::size_t idle_clip_budget)
    : resources_(resources), mixer_(rate, channels), channels_(channels),
      clips_(idle_clip_budget, [this](const std::string& clip) { return decode(clip); }) {}

Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::open(ResourceManager& resources,
                                                             std::size_t idle_clip_budget) {
    using R = Result<std::unique_ptr<SdlAudioDevice>>;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return R::fail(std::string("SDL audio: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    // No allowed changes: SDL converts for the card, so the mixer always sees float stereo at kRate.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        // Copied before the shutdown call, which could replace the error text.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::fail("SDL_mixer: " + why);
    }
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice(resources, kRate, kChannels, idle_clip_budget));
    // Moving the unique_ptr out does not move the device itself, so the pointer given to SDL_mixer
    // stays valid.
    Mix_HookMusic(&SdlAudioDevice::hook, d.get());
    return R::ok(std::move(d));
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::hook(void* self, unsigned char* stream, int bytes) {
    auto* d = static_cast<SdlAudioDevice*>(self);
    // A frame is one sample per channel: 8192 bytes of stereo float make 1024 frames.
    int frames = bytes / int(sizeof(float) * d->channels_);
    // SDL hands an aligned buffer, but a copy keeps this independent of that detail.
    thread_local std::vector<float> buffer;
    buffer.resize(std::size_t(frames) * d->channels_);
    d->mixer_.mix(buffer.data(), frames);
    std::memcpy(stream, buffer.data(), buffer.size() * sizeof(float));
}

std::shared_ptr<const AudioClip> SdlAudioDevice::decode(const std::string& clip) {
    std::shared_ptr<const AudioClip> result;
    ResourceFile file = resources_.resolve(ResourceKind::Sound, clip);
    if (!file.ok()) {
        log_warning("sound '" + clip + "' not played: " + file.error);
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(file.path.c_str())) {
        // Mix_LoadWAV has already converted the sound to the opened device's format, so the bytes
        // are interleaved floats and need only copying. One second is 352,800 bytes, or 88,200
        // samples.
        auto c = std::make_shared<AudioClip>();
        c->channels = channels_;
        c->rate = kRate;
        c->samples.resize(chunk->alen / sizeof(float));
        std::memcpy(c->samples.data(), chunk->abuf, c->samples.size() * sizeof(float));
        Mix_FreeChunk(chunk);
        result = std::move(c);
    } else {
        log_warning("sound '" + clip + "' not decoded: " + Mix_GetError());
    }
    return result;
}

VoiceId SdlAudioDevice::play(const std::string& clip, float volume, float pitch, bool loop) {
    auto c = clips_.get(clip);
    if (!c)
        return 0;
    // The reference moves on to the voice, and while it is held there the cache does not count the
    // clip as idle.
    return mixer_.start(std::move(c), volume, pitch, loop);
}

void SdlAudioDevice::stop(VoiceId voice) {
    mixer_.stop(voice);
}
// The cache is not told when a voice ends, so it is checked here regularly; the elapsed time plays
// no part.
void SdlAudioDevice::advance(double) {
    clips_.trim();
}
bool SdlAudioDevice::is_playing(VoiceId voice) const {
    return mixer_.is_playing(voice);
}
void SdlAudioDevice::set_volume(VoiceId voice, float volume) {
    mixer_.set_volume(voice, volume);
}
void SdlAudioDevice::set_pitch(VoiceId voice, float pitch) {
    mixer_.set_pitch(voice, pitch);
}
void SdlAudioDevice::output_samples(VoiceId voice, std::span<float> out) const {
    mixer_.output_samples(voice, out);
}

} // namespace nubio
