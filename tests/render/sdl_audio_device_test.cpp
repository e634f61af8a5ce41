// The SDL_mixer device on SDL's dummy sound driver (no sound card): what it keeps of the clips it decoded.
#include "engine/render/sdl/sdl_audio_device.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace nubio {
namespace {

// A mono 16-bit WAV file of a tone, `seconds` long at 22050 Hz (as the spoken clips are made).
std::string Tono(double seconds) {
    const std::uint32_t rate = 22050, frames = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
    return out;
}

class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    // Chosen here rather than in the test's environment: ctest's test discovery keeps only the first of
    // several variables given there, and with no sound card SDL would try ALSA and fail.
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        for (int i = 0; i < 8; ++i)
            cartella_.write("audio/Brani/Narrazione" + std::to_string(i) + ".wav", Tono(2));
        cartella_.write("audio/Corretto.wav", Tono(0.2));
        auto d = SdlAudioDevice::open(risorse_, kBudget);
        ASSERT_TRUE(d) << d.error();
        device_ = std::move(d.value());
    }

    // A 2 s clip decoded as the device plays it: stereo float at 44100 Hz.
    static constexpr std::size_t kNarrazione = 2 * 44100 * 2 * sizeof(float);
    static constexpr std::size_t kBudget = kNarrazione * 3 / 2;

    test::TempDir cartella_;
    ResourceManager risorse_{cartella_.path()};
    std::unique_ptr<SdlAudioDevice> device_;
};

TEST_F(SdlAudioDeviceTest, TheClipsItKeepsStayWithinTheBoundAndAPlayingOneIsNotCut) {
    const VoiceId primo = device_->play("Audio/Brani/Narrazione0", 1, 1, true);
    ASSERT_NE(primo, 0u);
    for (int i = 1; i < 8; ++i) {
        const VoiceId v = device_->play("Audio/Brani/Narrazione" + std::to_string(i), 1, 1, false);
        ASSERT_NE(v, 0u) << i;
        device_->play("Audio/Corretto", 1, 1, false);
        device_->stop(v);
        device_->advance(1.0 / 60);
        // The looping narration, the idle budget and the clip played last at the most.
        EXPECT_LE(device_->clips().bytes(), kNarrazione + kBudget + kNarrazione) << i;
    }
    EXPECT_TRUE(device_->is_playing(primo)) << "the clip a voice plays is never taken from it";
    EXPECT_TRUE(device_->clips().holds("Audio/Brani/Narrazione0"));
    EXPECT_LE(device_->clips().idle_bytes(), kBudget);
    EXPECT_LT(device_->clips().clips(), 8u);

    // Played again while it is kept: not decoded a second time.
    const std::size_t decodifiche = device_->clips().decodes();
    device_->play("Audio/Corretto", 1, 1, false);
    EXPECT_EQ(device_->clips().decodes(), decodifiche);
}

TEST_F(SdlAudioDeviceTest, AMissingClipIsNotPlayedAndNotLookedForAgain) {
    EXPECT_EQ(device_->play("Audio/Manca", 1, 1, false), 0u);
    EXPECT_EQ(device_->play("Audio/Manca", 1, 1, false), 0u);
    EXPECT_EQ(device_->clips().decodes(), 1u);
    EXPECT_EQ(device_->clips().bytes(), 0u);
}

} // namespace
} // namespace nubio
