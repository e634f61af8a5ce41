// The executable's command line (window size, seed of the random service, frame recording) and the window
// size it keeps for the next run.

#include "app/app.h"
#include "app/window_memory.h"
#include "shell/platform/atomic_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

// Covers three pieces: the text form of a window size, the command line parser, and the file that
// keeps the size between runs. Each reports refusal through its return value, an empty optional or
// a false result, so the tests need no window. The limits are tried on both sides: 1 and 8192
// pass, while a width of 0 or 8193 gives nullopt.
TEST(WindowSizeText, WholePixelsWidthByHeight) {
    struct Case {
        const char* text;
        std::optional<Vec2> expected;
    } cases[] = {
        {"1280x720", Vec2{1280, 720}},   {"600x1000", Vec2{600, 1000}}, {"1x1", Vec2{1, 1}},
        {"8192x8192", Vec2{8192, 8192}}, {"8193x100", std::nullopt},    {"0x720", std::nullopt},
        {"1280", std::nullopt},          {"1280x", std::nullopt},       {"x720", std::nullopt},
        {"1280 x 720", std::nullopt},    {"-5x720", std::nullopt},      {"12.5x7", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_window_size(c.text), c.expected) << c.text;
}

TEST(AppArgs, SizeIsCheckedLikeEveryOption) {
    auto ok = parse_app_args({"--headless", "--size", "800x600"});
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok->width, 800);
    EXPECT_EQ(ok->height, 600);
    EXPECT_EQ(parse_app_args({})->width, 0) << "no size asked: the app chooses";
    // 100x100 is well-formed, and even 1x1 passes parse_window_size, so this refusal comes from a
    // stricter limit on the option itself.
    for (auto bad : {std::vector<std::string>{"--size"}, {"--size", "100x100"}, {"--size", "big"}})
        EXPECT_FALSE(parse_app_args(bad));
}

TEST(WindowMemory, TheLastSizeComesBackAndABrokenFileIsIgnored) {
    testing::TempDir dir;
    // Nothing here creates the nubio folder, so the first write has to make it.
    const auto file = dir / "nubio" / "window-size";
    EXPECT_EQ(read_window_size(file), std::nullopt) << "first run";
    ASSERT_TRUE(write_window_size(file, {1000, 600}));
    EXPECT_EQ(read_window_size(file), (Vec2{1000, 600}));
    // Sizes are kept as whole pixels, rounded to the nearest: 1251.6 comes back as 1252, where
    // cutting off the fraction would give 1251.
    ASSERT_TRUE(write_window_size(file, {1251.6f, 704}));
    EXPECT_EQ(read_window_size(file), (Vec2{1252, 704}));
    // Text that is not a size reads as nullopt, the same answer as on a first run.
    ASSERT_TRUE(write_file_atomically(file, "enorme\n").ok());
    EXPECT_EQ(read_window_size(file), std::nullopt);
    EXPECT_FALSE(write_window_size(file, {0, 0}));
}

TEST(AppArgs, SeedAndRecordingOptions) {
    auto o = parse_app_args(
        {"--headless", "--scene", "Galleria", "--seed", "42", "--record", "/tmp/f", "--record-fps", "25"});
    ASSERT_TRUE(o) << o.error();
    ASSERT_TRUE(o->seed.has_value());
    EXPECT_EQ(*o->seed, 42u);
    EXPECT_EQ(o->record, "/tmp/f");
    EXPECT_EQ(o->record_fps, 25);

    auto plain = parse_app_args({"--headless"});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->seed.has_value()) << "without --seed the generators come from the system";
    EXPECT_TRUE(plain->record.empty());
    EXPECT_EQ(plain->record_fps, 30);
}

TEST(AppArgs, BadSeedsAndRecordingsAreRefusedNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // 0 and 120 fall on either side of the allowed 1 to 60. The last row has its DIR and fails
    // only because --headless is absent.
    const Case cases[] = {
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "7x"}, "--seed needs a whole number"},
        {{"--headless", "--record"}, "--record needs a DIR"},
        {{"--headless", "--record", "d", "--record-fps", "0"},
         "--record-fps needs a whole number from 1 to 60"},
        {{"--headless", "--record", "d", "--record-fps", "120"}, "--record-fps needs"},
        {{"--record", "d"}, "--record needs --headless"},
    };
    for (const Case& c : cases) {
        auto o = parse_app_args(c.args);
        // Fatal, because error() below is meaningful only on a failed result.
        ASSERT_FALSE(o) << c.says;
        EXPECT_NE(o.error().find(c.says), std::string::npos) << o.error();
        EXPECT_NE(o.error().find("usage:"), std::string::npos);
    }
}

} // namespace
} // namespace nubio
