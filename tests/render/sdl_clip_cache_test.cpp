#include "engine/render/sdl/clip_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace nubio {
namespace {

// Clips by name with a given number of samples; a name not listed cannot be decoded. Counts the decodes.
struct Decoder {
    std::map<std::string, std::size_t> samples;
    std::map<std::string, int> runs;
    std::shared_ptr<const AudioClip> operator()(const std::string& name) {
        ++runs[name];
        auto it = samples.find(name);
        if (it == samples.end())
            return nullptr;
        auto c = std::make_shared<AudioClip>();
        c->samples.assign(it->second, 0.f);
        return c;
    }
};

constexpr std::size_t kFloat = sizeof(float);

class ClipCacheTest : public ::testing::Test {
  protected:
    // A budget of 100 floats: the short clips fit together, a narration of 1000 alone overflows it.
    ClipCacheTest() : cache(100 * kFloat, [this](const std::string& n) { return decoder(n); }) {
        decoder.samples = {{"Corretto", 40}, {"Errato", 40}, {"Gira", 30}};
        for (int i = 0; i < 12; ++i)
            decoder.samples["Narrazione" + std::to_string(i)] = 1000;
    }
    Decoder decoder;
    ClipCache cache;
};

TEST_F(ClipCacheTest, AClipPlayedAgainIsDecodedOnceAndAFailedOneIsTriedOnce) {
    auto a = cache.get("Corretto");
    ASSERT_NE(a, nullptr);
    a.reset();
    EXPECT_EQ(cache.get("Corretto").get(), cache.get("Corretto").get());
    EXPECT_EQ(decoder.runs["Corretto"], 1);
    EXPECT_EQ(cache.get("Manca"), nullptr);
    EXPECT_EQ(cache.get("Manca"), nullptr);
    EXPECT_EQ(decoder.runs["Manca"], 1) << "an undecodable clip is not read again on every play";
    EXPECT_EQ(cache.clips(), 1u);
    EXPECT_EQ(cache.bytes(), 40 * kFloat);
}

TEST_F(ClipCacheTest, NarrationsPlayedOneAfterAnotherDoNotPileUp) {
    // Twelve narrations, each with the answers' sounds played while it runs. Kept for good, they would
    // hold twelve narrations at the end; bounded, never more than the idle budget and the narration heard.
    std::size_t piu = 0;
    auto nota = [&] { piu = std::max(piu, cache.bytes()); };
    for (int i = 0; i < 12; ++i) {
        const std::string nome = "Narrazione" + std::to_string(i);
        auto voce = cache.get(nome); // its voice holds it while it plays
        ASSERT_NE(voce, nullptr);
        nota();
        for (const char* effetto : {"Corretto", "Errato"}) {
            cache.get(effetto); // played and ended at once
            cache.trim();
            nota();
        }
        EXPECT_TRUE(cache.holds(nome)) << "a playing clip is never dropped";
        voce.reset(); // the narration ends
        cache.trim();
        nota();
    }
    EXPECT_LE(piu, 100 * kFloat + 1000 * kFloat);
    EXPECT_LE(cache.bytes(), 100 * kFloat);
    EXPECT_FALSE(cache.holds("Narrazione11")) << "an ended narration goes once other clips were played since";
    EXPECT_TRUE(cache.holds("Corretto"));
    EXPECT_TRUE(cache.holds("Errato"));
    EXPECT_EQ(decoder.runs["Corretto"], 1) << "the effects were never dropped for the narrations";
    EXPECT_EQ(decoder.runs["Errato"], 1);
}

TEST_F(ClipCacheTest, TheClipPlayedLastStaysSoANarrationStartedAgainIsNotDecodedAgain) {
    cache.get("Corretto");
    cache.get("Narrazione0"); // played, then stopped before anything else played
    cache.trim();
    EXPECT_TRUE(cache.holds("Narrazione0"));
    EXPECT_FALSE(cache.holds("Corretto")) << "the older idle clips make room for it";
    cache.get("Narrazione0");
    EXPECT_EQ(decoder.runs["Narrazione0"], 1);
}

TEST_F(ClipCacheTest, IdleClipsBeyondTheBudgetGoOldestFirstAndPlayingOnesStay) {
    auto gira = cache.get("Gira"); // still playing (a loop)
    cache.get("Corretto");
    cache.get("Errato");
    cache.trim();
    EXPECT_EQ(cache.idle_bytes(), 80 * kFloat) << "30 playing + 80 idle: the idle ones fit";
    cache.get("Narrazione0");
    cache.trim();
    EXPECT_FALSE(cache.holds("Corretto"));
    EXPECT_FALSE(cache.holds("Errato"));
    EXPECT_TRUE(cache.holds("Gira")) << "held by its voice";
    EXPECT_TRUE(cache.holds("Narrazione0"));
    cache.get("Corretto");
    cache.trim();
    EXPECT_FALSE(cache.holds("Narrazione0"));
    EXPECT_EQ(cache.bytes(), 70 * kFloat);
    gira.reset();
    cache.trim();
    EXPECT_TRUE(cache.holds("Gira")) << "within the budget an ended clip stays for its next play";
}

} // namespace
} // namespace nubio
