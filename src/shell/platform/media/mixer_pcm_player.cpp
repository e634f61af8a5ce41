/*
 * Converts mono 16-bit speech to the open device's format and plays it on a free SDL_mixer
 * channel. The chunk, its buffer and the channel number belong together and change under mutex_,
 * as calls come from more than one thread.
 */
#include "shell/platform/media/mixer_pcm_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace nubio {

MixerPcmPlayer::~MixerPcmPlayer() {
    std::lock_guard lock(mutex_);
    release_locked();
}

// The caller must hold mutex_. SDL_mixer may have given the channel to another sound since, so it
// is halted only if it still carries this chunk. The buffer goes last because the chunk points
// into it.
void MixerPcmPlayer::release_locked() {
    if (channel_ >= 0 && chunk_ && Mix_GetChunk(channel_) == chunk_)
        Mix_HaltChannel(channel_);
    if (chunk_)
        Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    channel_ = -1;
    buffer_.clear();
}

Outcome MixerPcmPlayer::play(const Pcm& pcm) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) == 0)
        return Error{"no open sound device for speech"};
    if (pcm.samples.empty() || pcm.rate <= 0)
        return Error{"no speech to play"};
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, pcm.rate, format, Uint8(channels), freq) < 0)
        return Error{std::string("speech conversion: ") + SDL_GetError()};
    std::lock_guard lock(mutex_);
    release_locked();
    const std::size_t in_bytes = pcm.samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer must hold the largest intermediate size. For 22050 Hz
    // mono to 44100 Hz 16-bit stereo, 2000 bytes grow to about 8000.
    buffer_.assign(in_bytes * std::size_t(cvt.len_mult > 0 ? cvt.len_mult : 1), 0);
    std::memcpy(buffer_.data(), pcm.samples.data(), in_bytes);
    cvt.buf = buffer_.data();
    cvt.len = int(in_bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return Error{std::string("speech conversion: ") + SDL_GetError()};
    const std::size_t out_bytes = cvt.needed ? std::size_t(cvt.len_cvt) : in_bytes;
    chunk_ = Mix_QuickLoad_RAW(buffer_.data(), Uint32(out_bytes));
    if (!chunk_)
        return Error{std::string("speech chunk: ") + Mix_GetError()};
    channel_ = Mix_PlayChannel(-1, chunk_, 0);
    if (channel_ < 0) {
        std::string why = Mix_GetError();
        release_locked();
        return Error{"speech not played: " + why};
    }
    return Outcome::success();
}

void MixerPcmPlayer::stop() {
    std::lock_guard lock(mutex_);
    release_locked();
}

bool MixerPcmPlayer::playing() const {
    std::lock_guard lock(mutex_);
    // Comparing the chunk keeps another sound on a reused channel from counting as speech.
    return channel_ >= 0 && chunk_ && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_;
}

} // namespace nubio
