// The headless audio device: what a game asked of a playing source (clips, pitch changes) is on record
// for the tests.

#include "engine_fixture.h"

#include "engine/audio.h"

using namespace nubio;
using nubio::testing::EngineTest;

// Drives an audio source through its fields and methods while frames run, then reads from the
// recording device what reached it; a second test does the same for a device that is attached
// late. Pitch changes reach the record as frames run, so each new value gets a frame of its own.
TEST_F(EngineTest, PitchChangesOfAPlayingSourceAreRecordedInOrder) {
    Object* detector = engine.create_object("Satellite");
    auto* loop = detector->add<AudioSource>();
    loop->clip = "Audio/Satellite";
    loop->loop = true;
    frames(1);
    loop->pitch = 1.2f;
    frames(1);
    EXPECT_TRUE(audio.pitch_changes().empty()) << "nothing is playing yet";

    loop->play();
    // The pitch at the start belongs to the record of the play, not to the pitch changes, which is
    // why the list below begins at 1.3.
    EXPECT_EQ(audio.played().back().pitch, 1.2f);
    for (float p : {1.3f, 1.3f, 1.45f, 1.5f}) {
        loop->pitch = p;
        frames(1);
    }
    EXPECT_EQ(audio.pitches_of("Audio/Satellite"), (std::vector<float>{1.3f, 1.45f, 1.5f}))
        << "one record per change, none for a frame without one";
    EXPECT_EQ(audio.pitch(loop->voice()), 1.5f);

    loop->stop();
    loop->pitch = 0.7f;
    frames(1);
    EXPECT_EQ(audio.pitches_of("Audio/Satellite").size(), 3u) << "a stopped source changes nothing";
    EXPECT_EQ(audio.pitch(loop->voice()), 0);
}

TEST(LateAudioDevice, SilentUntilTheRealDeviceIsAttachedThenEverythingGoesToIt) {
    LateAudioDevice late;
    EXPECT_EQ(late.play("Audio/Click", 1, 1, false), 0u) << "no device yet: nothing plays";
    // Filled with ones, so a zero afterwards shows that silence was written over the buffer.
    float samples[4] = {1, 1, 1, 1};
    late.output_samples(1, samples);
    EXPECT_EQ(samples[0], 0.f);
    auto real = std::make_unique<NullAudioDevice>();
    // Taken before the move: ownership passes to late, and this pointer stays good only while late
    // keeps the device.
    NullAudioDevice* device = real.get();
    late.attach(std::move(real));
    VoiceId v = late.play("Audio/Click", 0.5f, 1, true);
    EXPECT_NE(v, 0u);
    EXPECT_TRUE(late.is_playing(v));
    late.set_pitch(v, 1.5f);
    late.stop(v);
    EXPECT_FALSE(late.is_playing(v));
    ASSERT_EQ(device->played().size(), 1u);
    EXPECT_EQ(device->played()[0].clip, "Audio/Click");
    EXPECT_EQ(device->pitches_of("Audio/Click"), (std::vector<float>{1.5f}));
}
