/*
 * Checks speech synthesis with the real eSpeak engine, and the recording double that stands in for
 * it elsewhere. Synthesis tests pass no player and measure the returned samples by length and
 * loudness. The playback test supplies a player that only stores what it is given, in state shared
 * with the test because the speech object takes ownership of the player. Speech reaches that
 * player from a worker thread, so the shared state is read under its mutex and waited for by
 * polling.
 */
#include "shell/platform/media/espeak_tts.h"
#include "shell/platform/media/recording_tts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace nubio {
namespace {

// Root mean square, the loudness of 16-bit samples: {3, 4} gives sqrt(25 / 2), about 3.5. Widening
// to double before multiplying keeps the sum from overflowing, and no samples count as silence.
double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (auto v : s)
        sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

// Hears nothing; keeps what it was asked to play. "Playing" lasts until stop() or the next play.
class RecordingPcmPlayer : public PcmPlayer {
  public:
    // Held by shared_ptr on both sides, so the test can still inspect it after the player has been
    // moved into the speech object.
    struct Shared {
        std::mutex mutex;
        std::vector<Pcm> played;
        int stops = 0;
        bool playing = false;
    };
    explicit RecordingPcmPlayer(std::shared_ptr<Shared> s) : s_(std::move(s)) {}
    Outcome play(const Pcm& pcm) override {
        std::lock_guard lock(s_->mutex);
        s_->played.push_back(pcm);
        s_->playing = true;
        return Outcome::success();
    }
    void stop() override {
        std::lock_guard lock(s_->mutex);
        ++s_->stops;
        s_->playing = false;
    }
    bool playing() const override {
        std::lock_guard lock(s_->mutex);
        return s_->playing;
    }

  private:
    std::shared_ptr<Shared> s_;
};

// Waits (bounded) for the speech worker; the worker thread is real, the test stays deterministic in outcome.
template <class F> bool eventually(F pred) {
    // At most 2000 sleeps of 5 ms, about 10 seconds plus the time spent in pred; the call after
    // the loop catches a change made during the last sleep.
    for (int i = 0; i < 2000; ++i) {
        if (pred())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pred();
}

TEST(Espeak, VoiceForLanguageTags) {
    struct Case {
        const char* tag;
        const char* voice; // null: refused
    };
    // Case and the separator, - or _, do not matter. The region is dropped for "it-IT" but kept
    // for "en-US", and text around a known code, as in "../it", refuses the tag.
    const Case cases[] = {{"it-IT", "it"}, {"it", "it"}, {"IT_it", "it"}, {"en-US", "en-us"},
                          {"", nullptr},   {"xx-YY", nullptr}, {"it;rm -rf", nullptr}, {"../it", nullptr}};
    for (const Case& c : cases) {
        auto v = espeak_voice_for(c.tag);
        if (c.voice) {
            ASSERT_TRUE(v) << c.tag;
            EXPECT_EQ(*v, c.voice) << c.tag;
        } else {
            EXPECT_FALSE(v) << c.tag;
        }
    }
}

TEST(Espeak, SynthesisesAnItalianPhraseToAudibleSound) {
    EspeakTts tts(nullptr);
    ASSERT_TRUE(tts.set_language("it-IT"));
    tts.set_pitch(1);
    tts.set_rate(1);
    EXPECT_EQ(tts.voice(), "it");
    auto pcm = tts.synthesize("Buongiorno, bambini. Oggi leggiamo insieme.");
    ASSERT_TRUE(pcm) << pcm.error().message;
    EXPECT_GT(pcm.value().rate, 8000);
    EXPECT_GT(pcm.value().seconds(), 1.0);
    EXPECT_LT(pcm.value().seconds(), 10.0);
    // The threshold is on the 16-bit scale, whose peak is 32767.
    EXPECT_GT(rms(pcm.value().samples), 300) << "not silence";

    // Rate 2 says the same in clearly less time.
    tts.set_rate(2);
    auto fast = tts.synthesize("Buongiorno, bambini. Oggi leggiamo insieme.");
    ASSERT_TRUE(fast);
    // If the first phrase lasted 3 seconds, the fast one must stay under 2.4.
    EXPECT_LT(fast.value().seconds(), pcm.value().seconds() * 0.8);
}

TEST(Espeak, UnknownLanguageKeepsTheVoice) {
    EspeakTts tts(nullptr);
    ASSERT_TRUE(tts.set_language("it-IT"));
    // A refused tag must leave the earlier choice in force, not clear it.
    EXPECT_FALSE(tts.set_language("zz-ZZ"));
    EXPECT_EQ(tts.voice(), "it");
}

TEST(Espeak, SpeechGoesToThePlayerAndStopSilencesIt) {
    auto shared = std::make_shared<RecordingPcmPlayer::Shared>();
    EspeakTts tts(std::make_unique<RecordingPcmPlayer>(shared));
    ASSERT_TRUE(tts.set_language("it-IT"));
    ASSERT_TRUE(tts.speak("Bravo!"));
    EXPECT_TRUE(tts.is_speaking()) << "speaking from the call on, before the worker even starts";
    // The predicate takes the lock on each poll and releases it between polls, so the worker can
    // get in to store the samples.
    ASSERT_TRUE(eventually([&] {
        std::lock_guard lock(shared->mutex);
        return !shared->played.empty();
    }));
    EXPECT_TRUE(tts.is_speaking());
    {
        // The lock ends with this block: the player's own methods take the same non-recursive
        // mutex, and calling stop() while holding it could deadlock.
        std::lock_guard lock(shared->mutex);
        EXPECT_GT(rms(shared->played[0].samples), 300);
    }
    tts.stop();
    EXPECT_FALSE(tts.is_speaking());
}

TEST(RecordingTts, RecordsSettingsAndTexts) {
    RecordingTts tts;
    EXPECT_TRUE(tts.set_language("it-IT"));
    // Refused, so the language read next is still the earlier one.
    EXPECT_FALSE(tts.set_language("1t"));
    EXPECT_EQ(tts.language(), "it-IT");
    tts.set_pitch(1);
    tts.set_rate(0.8f);
    tts.speak("uno");
    EXPECT_FALSE(tts.is_speaking()) << "speech ends at once by default";
    // From here speech lasts until finish() or stop() ends it, which lets a test observe the
    // speaking state.
    tts.hold_speech(true);
    tts.speak("due");
    EXPECT_TRUE(tts.is_speaking());
    tts.finish();
    EXPECT_FALSE(tts.is_speaking());
    tts.speak("tre");
    tts.stop();
    EXPECT_FALSE(tts.is_speaking());
    EXPECT_EQ(tts.spoken(), (std::vector<std::string>{"uno", "due", "tre"}));
    // Only the explicit stop() counts; finish() ends speech without adding to it.
    EXPECT_EQ(tts.stops(), 1);
    EXPECT_FLOAT_EQ(tts.rate(), 0.8f);
}

} // namespace
} // namespace nubio
