/*
 * Turns text into speech with espeak-ng on a worker thread and hands the sound to a PcmPlayer.
 * speak() only stores a job and wakes the worker; run() takes it, synthesize() gathers the samples
 * through collect(), and the player gets the result. Raising generation_ marks running work as
 * outdated, which collect() and run() both check. mutex_ guards the job and voice settings, while
 * a process-wide lock guards the library; synthesize() lets go of the first before taking the
 * second.
 */
#include "shell/platform/media/espeak_tts.h"

#include "shell/platform/media/media_log.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace nubio {

namespace {

// The espeak library keeps global state: one lock for every call into it, shared by all instances.
std::mutex& espeak_mutex() {
    static std::mutex m;
    return m;
}

// Handed to collect() as user data for one synthesis. It owns nothing, so it and what it points to
// must outlive that synthesis.
struct SynthTarget {
    std::vector<std::int16_t>* samples = nullptr;
    const std::atomic<std::uint64_t>* generation = nullptr;
    std::uint64_t expected = 0;
};

// Called by the library with each block of samples; returning 0 continues and 1 aborts.
int collect(short* wav, int count, espeak_EVENT* events) {
    if (!events)
        return 0;
    auto* target = static_cast<SynthTarget*>(events->user_data);
    if (!target)
        return 0;
    // A newer speak() or a stop() makes the running synthesis give up early.
    if (target->generation && target->generation->load() != target->expected)
        return 1;
    // The library passes a null wav to signal the end of the synthesis.
    if (wav && count > 0)
        target->samples->insert(target->samples->end(), wav, wav + count);
    return 0;
}

// Starts the library on first use; the sample rate, or 0 when espeak-ng-data is missing.
int espeak_rate_locked() {
    // -1 means not tried yet and 0 means the start failed. A failure is remembered and not
    // retried. The caller must hold espeak_mutex().
    static int rate = -1;
    if (rate < 0) {
        // Synchronous output gives the samples to the callback instead of playing them, and
        // DONT_EXIT keeps missing data from ending the process.
        int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, espeakINITIALIZE_DONT_EXIT);
        rate = r > 0 ? r : 0;
        if (rate > 0)
            espeak_SetSynthCallback(&collect);
    }
    return rate;
}

// Testing a voice also selects it in the library, so synthesize() selects its own again for each
// text.
bool voice_exists_locked(const std::string& name) { return espeak_SetVoiceByName(name.c_str()) == EE_OK; }

} // namespace

std::optional<std::string> espeak_voice_for(std::string_view language) {
    if (language.empty())
        return std::nullopt;
    std::string tag;
    // "en_US" becomes "en-us"; a character other than a letter, _ or - means no voice, digits
    // included.
    for (char c : language) {
        if (c == '_')
            c = '-';
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '-')
            return std::nullopt;
        tag += char(std::tolower(static_cast<unsigned char>(c)));
    }
    std::lock_guard lock(espeak_mutex());
    if (espeak_rate_locked() <= 0)
        return std::nullopt;
    if (voice_exists_locked(tag))
        return tag;
    // Falls back from the full tag to its language part, as from "de-xx" to "de".
    std::string primary = tag.substr(0, tag.find('-'));
    if (!primary.empty() && voice_exists_locked(primary))
        return primary;
    return std::nullopt;
}

EspeakTts::EspeakTts(std::unique_ptr<PcmPlayer> player) : player_(std::move(player)) {
    // Started in the body, when the members that run() uses have been initialised.
    worker_ = std::thread([this] { run(); });
}

EspeakTts::~EspeakTts() {
    {
        // Changed under the lock so the worker cannot miss it between its check and its sleep. The
        // new generation cuts a running synthesis short, which keeps the join brief.
        std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
    }
    wake_.notify_all();
    worker_.join();
    // Stopped after the join, because until then the worker could still start playback.
    if (player_)
        player_->stop();
}

Outcome EspeakTts::set_language(std::string_view language) {
    // Looked up before mutex_ is taken; an unknown language leaves the previous voice in place.
    auto voice = espeak_voice_for(language);
    if (!voice)
        return Error{"no espeak-ng voice for language '" + std::string(language) + "'"};
    std::lock_guard lock(mutex_);
    voice_ = *voice;
    return Outcome::success();
}

void EspeakTts::set_pitch(float pitch) {
    // NaN and infinity have no usable rounded value, so they count as the normal pitch.
    float p = std::isfinite(pitch) ? pitch : 1.f;
    std::lock_guard lock(mutex_);
    pitch_ = std::clamp(int(std::lround(kNormalPitch * p)), 0, 100);
}

void EspeakTts::set_rate(float rate) {
    float r = std::isfinite(rate) ? rate : 1.f;
    std::lock_guard lock(mutex_);
    rate_ = std::clamp(int(std::lround(kNormalRate * r)), espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
}

std::string EspeakTts::voice() const {
    std::lock_guard lock(mutex_);
    return voice_;
}

Expected<Pcm> EspeakTts::synthesize(std::string_view text) {
    std::string voice;
    int rate, pitch;
    {
        // Copies the settings, so a change made during synthesis applies from the next text on.
        std::lock_guard lock(mutex_);
        voice = voice_;
        rate = rate_;
        pitch = pitch_;
    }
    Pcm pcm;
    std::lock_guard lock(espeak_mutex());
    pcm.rate = espeak_rate_locked();
    if (pcm.rate <= 0)
        return Error{"espeak-ng could not start (is espeak-ng-data installed?)"};
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK)
        return Error{"espeak-ng voice '" + voice + "' not available"};
    // Set for every text, since other instances share the library's parameters.
    espeak_SetParameter(espeakRATE, rate, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    std::string z(text);
    // The generation is read only now, perhaps after a wait for the library. A stop() during that
    // wait goes unnoticed by collect(), but run() compares an earlier number and drops the result.
    SynthTarget target{&pcm.samples, &generation_, generation_.load()};
    // The size includes the terminating zero, which the copy in z supplies.
    espeak_ERROR e = espeak_Synth(z.c_str(), z.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &target);
    if (e != EE_OK)
        return Error{"espeak-ng could not synthesise the text"};
    espeak_Synchronize();
    return pcm;
}

Outcome EspeakTts::speak(std::string_view text) {
    if (player_)
        player_->stop();
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        // There is one slot and no queue: a new text replaces one still waiting.
        job_ = std::string(text);
    }
    wake_.notify_all();
    return Outcome::success();
}

void EspeakTts::stop() {
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        job_.reset();
    }
    if (player_)
        player_->stop();
}

bool EspeakTts::is_speaking() const {
    {
        std::lock_guard lock(mutex_);
        // The worker swaps job_ for busy_ under this lock, so no gap shows between the two.
        if (job_ || busy_)
            return true;
    }
    return player_ && player_->playing();
}

void EspeakTts::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        // The condition also catches a job stored before the wait began, and quitting wins over a
        // waiting job.
        wake_.wait(lock, [this] { return quit_ || job_.has_value(); });
        if (quit_)
            return;
        std::string text = std::move(*job_);
        job_.reset();
        busy_ = true;
        std::uint64_t mine = generation_.load();
        // synthesize() locks mutex_ itself, so holding it here would deadlock; speak() and stop()
        // also stay free to interrupt.
        lock.unlock();
        Expected<Pcm> pcm = synthesize(text);
        // The sound is played only if no newer speak() or stop() has raised the number and there
        // are samples at all.
        if (!pcm)
            media_log("speech: " + pcm.error().message);
        else if (player_ && generation_.load() == mine && !pcm.value().samples.empty())
            if (Outcome st = player_->play(pcm.value()); !st)
                media_log_once("speech-play", "speech not heard: " + st.message());
        lock.lock();
        busy_ = false;
    }
}

} // namespace nubio
