// A hub's preview drawn with the app's own video player (not the fake one the other hub tests use, whose
// 4 x 4 grey frames draw as a dark box): once the video has started, a screenshot shows its current frame in
// the preview, and a later screenshot its later frame.
#include "hub/hub_fixture.h"

#include "engine/resources/rgba_image.h"
#include "engine/resources/runtime_images.h"
#include "shell/platform/media/ffmpeg_video.h"

#include <unistd.h>

#include <array>
#include <filesystem>

namespace nubio::testing {
namespace {

// The mean colour of a square of side 2r + 1 around (x, y), rows top to bottom.
std::array<double, 3> Media(const RgbaImage& img, int x, int y, int r) {
    std::array<double, 3> m{0, 0, 0};
    int n = 0;
    for (int j = y - r; j <= y + r; ++j)
        for (int i = x - r; i <= x + r; ++i) {
            const std::uint8_t* p = img.at(i, j);
            for (int c = 0; c < 3; ++c)
                m[static_cast<std::size_t>(c)] += p[c];
            ++n;
        }
    for (double& v : m)
        v /= n;
    return m;
}

class AnteprimaDisegnata : public HubTest {
  protected:
    // The frame the preview publishes now, and the screenshot of the same frame.
    std::pair<RgbaImage, RgbaImage> Ora() {
        const Image* img = h_->app().get<Image>("video");
        EXPECT_TRUE(img);
        const auto frame = img ? RuntimeImages::shared().get(img->sprite) : std::nullopt;
        EXPECT_TRUE(frame) << "the preview names a published frame";
        const auto file = std::filesystem::temp_directory_path() /
                          ("nubio_anteprima_" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(h_->screenshot(file.string()));
        LoadedImage shot = load_png(file);
        std::filesystem::remove(file);
        EXPECT_TRUE(shot.ok()) << shot.error;
        return {frame ? *frame->image : RgbaImage{}, shot.image};
    }
    // The middle of the preview on screen (pixels, rows top to bottom).
    Vec2 Centro() {
        const auto p = h_->driver().screen_position("video");
        EXPECT_TRUE(p);
        return p ? Vec2{p->x, h_->engine().screen_size().y - p->y} : Vec2{};
    }

    FfmpegVideoService videoVero_;
};

TEST_F(AnteprimaDisegnata, AScreenshotShowsTheFrameThePreviewIsAt) {
    ShellOptions o;
    o.scene_sostitutive = {"Vuota"};
    o.prima_scena = "Vuota";
    o.software_render = true;
    o.schermo = {1920, 1080};
    o.setup = [this](Engine&) { services().video = &videoVero_; };
    h_ = std::make_unique<ShellHarness>(std::move(o));
    h_->open("Autonomie");
    ASSERT_EQ(Video(), "Riordina.mp4");

    std::array<double, 3> prima{};
    // The hall at the start, then a room: both times the screen holds the frame the player is at.
    for (double t : {0.5, 2.0}) {
        SCOPED_TRACE(t);
        h_->advance(t);
        const auto [frame, shot] = Ora();
        ASSERT_FALSE(frame.empty());
        ASSERT_FALSE(shot.empty());
        const Vec2 c = Centro();
        const auto visto = Media(shot, static_cast<int>(c.x), static_cast<int>(c.y), 4);
        const auto atteso = Media(frame, frame.width / 2, frame.height / 2, 6);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(visto[k], atteso[k], 8) << "channel " << k;
        EXPECT_GT(visto[0] + visto[1] + visto[2], 3 * 100.0) << "not a dark box";
        if (t > 1)
            EXPECT_NE(visto, prima) << "the later frame is on screen";
        prima = visto;
    }
}

} // namespace
} // namespace nubio::testing
