/*
 * These tests play small clips built in memory through a VoiceMixer and read the mixed samples
 * back, with no audio device. Clips and mixers both run at 1000 frames a second, so at pitch 1
 * output frame i carries clip frame i. Each call to mix advances the playing voices, so later
 * checks depend on how many frames were pulled before.
 */
#include "engine/render/sdl/voice_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace nubio {
namespace {

// A mono clip whose sample i is i / 1000 (so positions can be read back from the output).
std::shared_ptr<const AudioClip> ramp(int frames, int rate = 1000) {
    auto c = std::make_shared<AudioClip>();
    c->channels = 1;
    c->rate = rate;
    c->samples.resize(frames);
    for (int i = 0; i < frames; ++i)
        c->samples[i] = float(i) / 1000.f;
    return c;
}

// The buffer starts at 9, outside the clamped range, so a sample the mixer leaves unwritten shows
// up. The channel count must match the mixer's own, because m.mix is given only the frames.
std::vector<float> mix(VoiceMixer& m, int frames, int channels = 2) {
    std::vector<float> out(std::size_t(frames) * channels, 9.f);
    m.mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, VolumeAndMonoToStereo) {
    VoiceMixer m(1000, 2);
    VoiceId v = m.start(ramp(100), 0.5f, 1, false);
    ASSERT_NE(v, 0u);
    auto out = mix(m, 10);
    EXPECT_FLOAT_EQ(out[2 * 4], 0.002f);
    EXPECT_FLOAT_EQ(out[2 * 4 + 1], 0.002f) << "a mono clip is heard on both sides";
    m.set_volume(v, 2.f);
    out = mix(m, 1);
    // The first call consumed frames 0 to 9, so this one plays frame 10, worth 0.010; an uncapped
    // volume of 2 would give 0.020.
    EXPECT_FLOAT_EQ(out[0], 0.010f) << "volume is capped at 1";
}

TEST(VoiceMixer, PitchIsPlaybackSpeedAndAClipEndsUnlessLooping) {
    struct Case {
        float pitch;
        bool loop;
        int frames_until_silent; // -1: still playing after 400 frames
    };
    const Case cases[] = {{1, false, 100}, {2, false, 50}, {0.5f, false, 200}, {1, true, -1}};
    for (const Case& c : cases) {
        VoiceMixer m(1000, 1);
        VoiceId v = m.start(ramp(100), 1, c.pitch, c.loop);
        int frames = 0;
        // The 400-frame limit ends the loop for the looping voice. Counting in blocks of 10 is why
        // the length is checked within 10.
        while (m.is_playing(v) && frames < 400) {
            mix(m, 10, 1);
            frames += 10;
        }
        if (c.frames_until_silent < 0)
            EXPECT_TRUE(m.is_playing(v)) << "pitch " << c.pitch;
        else
            EXPECT_NEAR(frames, c.frames_until_silent, 10) << "pitch " << c.pitch;
    }
}

TEST(VoiceMixer, LoopWrapsAroundToTheStart) {
    VoiceMixer m(1000, 1);
    m.start(ramp(10), 1, 1, true);
    auto out = mix(m, 25, 1);
    EXPECT_FLOAT_EQ(out[9], 0.009f);
    EXPECT_FLOAT_EQ(out[10], 0.f);
    EXPECT_FLOAT_EQ(out[24], 0.004f);
}

TEST(VoiceMixer, OutputSamplesBelongToTheirVoiceAndAreTheLatest) {
    VoiceMixer m(1000, 2);
    VoiceId a = m.start(ramp(2000), 1, 1, false);
    auto silent = std::make_shared<AudioClip>();
    silent->channels = 2;
    silent->rate = 1000;
    silent->samples.assign(4000, 0.25f);
    VoiceId b = m.start(silent, 1, 1, false);
    mix(m, 700);
    std::array<float, 512> got{};
    m.output_samples(a, got);
    // After 700 frames the 512-sample window covers frames 188 to 699.
    EXPECT_FLOAT_EQ(got.back(), 0.699f) << "the newest sample is last";
    EXPECT_FLOAT_EQ(got.front(), 0.188f);
    m.output_samples(b, got);
    EXPECT_FLOAT_EQ(got[100], 0.25f);
    m.stop(a);
    m.output_samples(a, got);
    EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0.f), 0.f) << "a stopped voice is silent";
    EXPECT_EQ(m.voices(), 1u);
}

TEST(VoiceMixer, OutputIsClampedAndBadArgumentsAreHarmless) {
    VoiceMixer m(1000, 1);
    auto loud = std::make_shared<AudioClip>();
    loud->channels = 1;
    loud->samples.assign(100, 0.8f);
    loud->rate = 1000;
    m.start(loud, 1, 1, false);
    m.start(loud, 1, 1, false);
    // Two voices at 0.8 add up to 1.6, which is clamped to 1.
    EXPECT_FLOAT_EQ(mix(m, 5, 1)[0], 1.f);
    EXPECT_EQ(m.start(nullptr, 1, 1, false), 0u);
    EXPECT_EQ(m.start(std::make_shared<AudioClip>(), 1, 1, false), 0u);
    VoiceId v = m.start(loud, std::nanf(""), -3, false);
    EXPECT_NE(v, 0u);
    m.set_pitch(12345, 2);
    m.stop(12345);
    EXPECT_FALSE(m.is_playing(12345));
}

} // namespace
} // namespace nubio
