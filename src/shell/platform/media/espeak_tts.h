#pragma once

#include "shell/platform/media/pcm_player.h"
#include "shell/platform/tts.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace nubio {

// The espeak-ng voice of a language tag: the full tag lower-cased when espeak knows it ("en-us"),
// else its primary subtag ("it-IT" -> "it"); none for a tag that is empty or not letters and '-'.
std::optional<std::string> espeak_voice_for(std::string_view language);

// Text-to-speech on the espeak-ng library: the text is synthesised into a buffer (synchronous output, no
// sound server involved) on a worker thread, then heard through a PcmPlayer.
class EspeakTts : public Tts {
  public:
    // espeak's rate (words per minute) and pitch (0..100) at the multiplier 1.
    static constexpr int kNormalRate = 175;
    static constexpr int kNormalPitch = 50;

    // `player` hears the speech (SDL_mixer in the app); null only synthesises (speech is then never heard).
    explicit EspeakTts(std::unique_ptr<PcmPlayer> player);
    ~EspeakTts() override;
    EspeakTts(const EspeakTts&) = delete;
    EspeakTts& operator=(const EspeakTts&) = delete;

    Outcome set_language(std::string_view language) override;
    void set_pitch(float pitch) override;
    void set_rate(float rate) override;
    Outcome speak(std::string_view text) override;
    void stop() override;
    bool is_speaking() const override;

    // Synthesises a text with the current voice, pitch and rate, on the calling thread.
    Expected<Pcm> synthesize(std::string_view text);
    // The espeak voice in use.
    std::string voice() const;

  private:
    void run();

    std::unique_ptr<PcmPlayer> player_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> job_;
    bool busy_ = false;
    bool quit_ = false;
    std::atomic<std::uint64_t> generation_{0};
    std::string voice_ = "it";
    int rate_ = kNormalRate;
    int pitch_ = kNormalPitch;
    std::thread worker_;
};

} // namespace nubio
