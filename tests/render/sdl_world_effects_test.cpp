// Particles and trails through the software renderer: round dots, age gradients, and a screenshot of an
// engine scene whose emitter has run for a while.

#include "engine/engine.h"
#include "engine/frame_recorder.h"
#include "engine/render/null_backend.h"
#include "engine/render/sdl/sdl_backend.h"
#include "engine/world/camera.h"
#include "engine/world/line.h"
#include "engine/world/particles.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace nubio {
namespace {

// The checks for an empty pixel compare with 240 directly, so they must change together with this
// colour.
const Color kBackground = Color::rgb255(240, 240, 240);

// Compares red, green and blue separately and ignores alpha. The default tolerance of 24 leaves
// room for blending at edges and rounding.
bool near(const std::uint8_t* p, int r, int g, int b, int tolerance = 24) {
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
           std::abs(p[2] - b) <= tolerance;
}

int count_near(const RgbaImage& img, int r, int g, int b) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            n += near(img.at(x, y), r, g, b);
    return n;
}

// Each test gets its own 320 x 180 headless backend whose resource root is a fresh temporary
// folder, so a picture name is missing unless the test writes it. The backend is declared last and
// is therefore destroyed first, before the resources it was opened with and the folder under them.
class WorldEffectsPaint : public ::testing::Test {
  protected:
    void SetUp() override {
        resources.set_root(tmp.path());
        SdlBackendOptions o;
        o.headless = true;
        o.width = 320;
        o.height = 180;
        auto b = SdlBackend::open(o, resources);
        ASSERT_TRUE(b) << b.error();
        backend = std::move(*b);
    }
    DrawList list() const {
        DrawList l;
        l.screen_size = {320, 180};
        l.clear_color = kBackground;
        return l;
    }
    // A failed render is recorded as a test failure and yields a default image, because an ASSERT
    // cannot be used in a function that returns a value. Check the size before reading pixels
    // where a failure must not run on into them.
    RgbaImage render(const DrawList& l) {
        auto img = backend->render_offscreen(l);
        EXPECT_TRUE(img) << img.error();
        return img ? *img : RgbaImage{};
    }

    test::TempDir tmp;
    ResourceManager resources{"unused"};
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(WorldEffectsPaint, ParticlesAreRoundDotsInTheirColoursAndAMissingPictureStillShows) {
    DrawList l = list();
    DrawParticles dots;
    // The first dot has its centre at (60, 90) and a radius of 40. Pixel (23, 53) is 37 away on
    // both axes, about 52 from the centre, so it is outside the circle though inside the 80-pixel
    // square. Pixel (60, 52) is 38 away and inside.
    dots.quads = {{{60, 90}, 80, Color{1, 0, 0, 1}}, {{180, 90}, 80, Color{0, 0, 1, 1}}};
    l.commands.push_back(dots);
    DrawParticles stars;
    stars.sprite = "Immagini/NonCe";
    // The second particle has size 0 and would be black, so even one stray dot would stand out
    // from the background at (280, 20).
    stars.quads = {{{280, 90}, 40, Color{0, 0.6f, 0, 1}}, {{280, 20}, 0, Color{0, 0, 0, 1}}};
    l.commands.push_back(stars);
    RgbaImage img = render(l);
    ASSERT_EQ(img.width, 320);
    EXPECT_TRUE(near(img.at(60, 90), 255, 0, 0));
    EXPECT_TRUE(near(img.at(180, 90), 0, 0, 255));
    EXPECT_TRUE(near(img.at(23, 53), 240, 240, 240)) << "the square's corner stays empty: a dot";
    EXPECT_TRUE(near(img.at(60, 52), 255, 0, 0)) << "but its edge midpoint is filled";
    EXPECT_TRUE(near(img.at(280, 90), 0, 153, 0)) << "a missing picture falls back to the dot";
    EXPECT_TRUE(near(img.at(280, 20), 240, 240, 240)) << "a zero-sized particle draws nothing";
}

TEST_F(WorldEffectsPaint, LineGradientFollowsTheGivenFractionsNotTheDistance) {
    DrawList l = list();
    DrawLine line;
    line.points = {{10, 90}, {100, 90}, {310, 90}};
    line.start_width = line.end_width = 16;
    line.start_color = Color{1, 0, 0, 1};
    line.end_color = Color{0, 0, 1, 1};
    // One fraction for each point. At x = 55 the blend is half of the way from 0 to 1, giving 128,
    // 0, 128; measured along the whole 300-pixel line it would be only 0.15. From x = 100 on both
    // ends are at 1, so the rest is pure blue.
    line.gradient = {0, 1, 1}; // all of the fade on the short first stretch
    l.commands.push_back(line);
    RgbaImage img = render(l);
    EXPECT_TRUE(near(img.at(55, 90), 128, 0, 128, 30)) << "half way along the first stretch";
    EXPECT_TRUE(near(img.at(200, 90), 0, 0, 255)) << "by distance it would still be mostly red";
}

// The engine's screenshot path with an emitter in the world: what `--screenshot` writes shows particles.
TEST(WorldEffectsScreenshot, ShowsTheParticlesOfARunningEmitter) {
    auto backend = SdlBackend::open({true, 640, 360, "test"});
    ASSERT_TRUE(backend) << backend.error();
    NullAudioDevice audio;
    Engine engine(**backend, audio);
    auto* cam = engine.create_object("Camera")->add<Camera>();
    cam->background = kBackground;
    Object* fountain = engine.create_object("Fontana");
    fountain->transform().position = {0, -3, 0};
    auto* e = fountain->add<ParticleEmitter>();
    e->rate = 60;
    e->lifetime = 2;
    e->start_speed = 6;
    e->spread = 40;
    e->gravity = {0, -2};
    e->start_size = 0.4f;
    e->end_size = 0.2f;
    // Start and end colours are equal, so a particle's age does not change its colour and one
    // reference colour finds them all.
    e->start_color = Color::rgb255(255, 146, 3);
    e->end_color = Color::rgb255(255, 146, 3);
    // One second at 60 particles a second emits about 60, and with a lifetime of 2 seconds none
    // has expired yet. The check for more than 50 leaves a margin.
    for (int i = 0; i < 60; ++i)
        engine.step(1.0 / 60);
    ASSERT_GT(e->particles().size(), 50u);

    test::TempDir tmp;
    auto path = tmp.path() / "particelle.png";
    Status st = engine.screenshot(path.string());
    ASSERT_TRUE(st) << st.error();
    LoadedImage shot = load_png(path);
    ASSERT_TRUE(shot.ok()) << shot.error;
    int orange = count_near(shot.image, 255, 146, 3);
    EXPECT_GT(orange, 2000) << "the dots cover a good part of the fountain";
    EXPECT_LT(orange, 640 * 360 / 2) << "and not the whole frame";
    // Particles rise from the emitter: the upper half holds orange, the bottom rows under the emitter none.
    int top_half = 0;
    // The emitter sits 3 units below the middle. A particle going straight up at speed 6 against
    // gravity 2 covers 6t - t² units, so it crosses the middle after about 0.55 seconds and the
    // older ones are in this half.
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 640; ++x)
            top_half += near(shot.image.at(x, y), 255, 146, 3);
    EXPECT_GT(top_half, 200);
    // Gravity has taken at most 2 from the upward speed of 6 by now, so nothing is falling back
    // yet. ASSERT stops at the first bad column instead of reporting hundreds.
    for (int x = 0; x < 640; ++x)
        ASSERT_FALSE(near(shot.image.at(x, 350), 255, 146, 3)) << x;
}

// A number on a balloon through the software renderer: real glyphs in the text's colour, on the balloon.
TEST(WorldEffectsScreenshot, DrawsWorldTextOnItsPiece) {
    auto backend = SdlBackend::open({true, 640, 360, "test"});
    ASSERT_TRUE(backend) << backend.error();
    NullAudioDevice audio;
    Engine engine(**backend, audio);
    engine.create_object("Camera")->add<Camera>()->background = kBackground;
    Object* balloon = engine.create_object("Palloncino");
    balloon->transform().position = {-3, 0, 0};
    auto* body = balloon->add<Sprite>();
    body->color = Color::rgb255(0, 0, 200);
    body->size = {2.5f, 2.5f};
    auto* number = balloon->add<WorldText>();
    number->text = "8";
    number->font_size = 1.5f;
    number->bold = true;
    number->color = {1, 1, 1, 1};
    // The figure and the balloon share one position, so the order puts the figure on top.
    number->sorting_order = 1;
    engine.step(1.0 / 60);

    auto img = (*backend)->render_offscreen(engine.build_draw_list());
    ASSERT_TRUE(img) << img.error();
    // 36 pixels per unit: the balloon spans x 167..257, y 135..225; the glyph sits in its middle.
    int white_on_balloon = 0, white_elsewhere = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            // The tolerance is 10 because the background is 240, only 15 from white: with the
            // default of 24 every background pixel would count as white.
            bool white = near(img->at(x, y), 255, 255, 255, 10);
            bool inside = x >= 167 && x < 257 && y >= 135 && y < 225;
            (inside ? white_on_balloon : white_elsewhere) += white;
        }
    EXPECT_GT(white_on_balloon, 150) << "the figure's strokes";
    EXPECT_LT(white_on_balloon, 90 * 90 / 2) << "not a white box";
    EXPECT_EQ(white_elsewhere, 0);
    EXPECT_TRUE(near(img->at(172, 140), 0, 0, 200)) << "the balloon around the figure";
}

// Frames recorded for a preview video: one picture every other frame at 30 of 60, numbered, each the frame
// as drawn then (a moving piece is elsewhere in each).
TEST(FrameRecording, WritesNumberedPicturesAtItsRateOfTheEngineClock) {
    auto backend = SdlBackend::open({true, 320, 180, "test"});
    ASSERT_TRUE(backend) << backend.error();
    NullAudioDevice audio;
    Engine engine(**backend, audio);
    engine.create_object("Camera")->add<Camera>()->background = kBackground;
    Object* piece = engine.create_object("Pezzo");
    auto* body = piece->add<Sprite>();
    body->color = Color::rgb255(200, 0, 0);
    piece->transform().position = {-8, 0, 0};

    test::TempDir tmp;
    {
        // The inner block ends the recorder's life while the engine goes on, so the step after it
        // shows that nothing more is written.
        FrameRecorder recorder(engine, tmp.path() / "frames", 30);
        ASSERT_TRUE(recorder.status()) << recorder.status().error();
        // The piece moves half a unit a step and a picture is taken every second step, so 30 steps
        // give 15 pictures one unit apart. It ends at x = 7, still inside the view.
        for (int i = 0; i < 30; ++i) {
            piece->transform().position.x += 0.5f;
            engine.step(1.0 / 60);
        }
        EXPECT_EQ(recorder.frames_written(), 15);
    }
    engine.step(1.0 / 60);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "frames" / "frame_00016.png"))
        << "stops with the recorder";
    // The red piece moves right from picture to picture: 1 unit (18 px) between two pictures.
    int last_x = -1;
    for (int n = 1; n <= 15; ++n) {
        char name[32];
        // Numbers start at 1 and are padded to five digits, as in frame_00001.png.
        std::snprintf(name, sizeof name, "frame_%05d.png", n);
        LoadedImage shot = load_png(tmp.path() / "frames" / name);
        ASSERT_TRUE(shot.ok()) << name << ": " << shot.error;
        ASSERT_EQ(shot.image.width, 320);
        // Scans the middle row from the left for the first red pixel, which is the piece's left
        // edge; -1 means none was found.
        int x = -1;
        for (int px = 0; px < 320 && x < 0; ++px)
            if (near(shot.image.at(px, 90), 200, 0, 0))
                x = px;
        ASSERT_GE(x, 0) << name;
        // The first picture has no earlier one to compare with. One pixel of slack covers rounding
        // of the edge.
        if (last_x >= 0) {
            EXPECT_NEAR(x - last_x, 18, 1) << name;
        }
        last_x = x;
    }
}

// Recording at 30 of 60 needs two steps for a picture to fall due. The failure is kept in the
// status, naming the frame, and the count stays at 0.
TEST(FrameRecording, ABackendThatCannotDrawStopsTheRecordingWithItsReason) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    test::TempDir tmp;
    FrameRecorder recorder(engine, tmp.path() / "frames", 30);
    engine.step(1.0 / 60);
    engine.step(1.0 / 60);
    EXPECT_FALSE(recorder.status());
    EXPECT_NE(recorder.status().error().find("frame 1"), std::string::npos) << recorder.status().error();
    EXPECT_EQ(recorder.frames_written(), 0);

    // No folder can be created under /proc, so this recorder fails on construction and says so
    // through its status instead of throwing.
    FrameRecorder nowhere(engine, "/proc/no/such/folder", 30);
    EXPECT_FALSE(nowhere.status());
}

} // namespace
} // namespace nubio
