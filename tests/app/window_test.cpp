// The real window, under a virtual X display (ctest runs this on a 1366 x 768 display of its own): the
// size it opens at, pictures drawn by the window's own renderer after resizes, and frames drawn only when
// something changed.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/render/sdl/sdl_backend.h"
#include "engine/resources/runtime_images.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/viewport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace nubio {
namespace {

std::unique_ptr<SdlBackend> OpenWindow(SdlBackendOptions o) {
    auto b = SdlBackend::open(o);
    EXPECT_TRUE(b) << (b ? "" : b.error());
    return b ? std::move(*b) : nullptr;
}

// SDL's video stays up for the whole run: opening and closing the X connection for every window now and
// then finds the virtual display refusing a new client for a moment.
class Video : public ::testing::Environment {
  public:
    void SetUp() override {
        if (std::getenv("DISPLAY"))
            up_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    void TearDown() override {
        if (up_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

  private:
    bool up_ = false;
};
const auto* const kVideo = ::testing::AddGlobalTestEnvironment(new Video);

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X display (ctest runs it on one of its own)";
    }
};

TEST_F(WindowTest, OpensAtTheLargestWideSizeThatFitsOrAtTheRememberedOne) {
    // ctest gives this test a 1366 x 768 screen of its own; the window follows whatever usable area it finds.
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const Vec2 room{float(usable.w), float(usable.h)};
    const Vec2 largest = opening_window_size(room, std::nullopt);
    ASSERT_GE(room.x, 1000) << "a screen too small for this test";
    ASSERT_GE(room.y, 600) << "a screen too small for this test";
    struct Case {
        std::optional<Vec2> remembered;
        Vec2 expected;
    } cases[] = {
        {std::nullopt, largest},
        {Vec2{1000, 600}, {1000, 600}},
        {Vec2{room.x + 100, room.y}, largest},
    };
    for (const auto& c : cases) {
        SdlBackendOptions o;
        o.fit_to_desktop = true;
        o.remembered_size = c.remembered;
        auto backend = OpenWindow(o);
        ASSERT_TRUE(backend);
        EXPECT_EQ(backend->window_size(), c.expected) << "remembered " << (c.remembered ? c.remembered->x : 0)
                                                      << " x " << (c.remembered ? c.remembered->y : 0);
    }
    EXPECT_EQ(largest.y == room.y || largest.x == room.x, true) << "one side fills the screen";
}

// Colour channels that differ between two frames of the same size (the alpha channel left out).
int DifferingChannels(const RgbaImage& a, const RgbaImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                differing += a.at(x, y)[ch] != b.at(x, y)[ch];
    return differing;
}

// A grid of round student pictures over the whole canvas, as the main screen lays them out.
// Run both ways of showing frames: OpenGL (a graphics card, or the environment's choice) and the window's
// surface (what a processor-drawn renderer uses).
class WindowSceneTest : public WindowTest, public ::testing::WithParamInterface<WindowPresent> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped())
            return;
        SdlBackendOptions o;
        o.width = 1280;
        o.height = 720;
        o.present = GetParam();
        backend = OpenWindow(o);
        ASSERT_TRUE(backend);
        if (GetParam() == WindowPresent::Surface)
            ASSERT_TRUE(backend->presents_through_surface());
        else
            ASSERT_FALSE(backend->presents_through_surface());
        engine = std::make_unique<Engine>(*backend, audio);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col) {
                Object* p = make_image(
                    engine->scene_root(), "Foto" + std::to_string(row * 3 + col),
                    RectTransform::at({0, 1}, {40.f + col * 640, -60.f - row * 250}, {116, 116}, {0, 1}),
                    "Immagini/ImmaginiProfiloPaziente/" + std::to_string((row + col) % 3));
                p->get<Image>()->style = ImageStyle::Rounded;
                p->get<Image>()->corner_radius = 58;
            }
        engine->step(1.0 / 60);
    }
    void Resize(int w, int h) {
        SDL_SetWindowSize(backend->window(), w, h);
        for (int i = 0; i < 3; ++i)
            engine->step(1.0 / 60);
    }
    NullAudioDevice audio;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
};

TEST_P(WindowSceneTest, PicturesAreDrawnAfterEveryResize) {
    for (auto [w, h] :
         {std::pair{1920, 1080}, {1280, 720}, {1024, 600}, {800, 600}, {600, 1000}, {1366, 768}}) {
        Resize(w, h);
        ASSERT_EQ(backend->screen_size(), (Vec2{float(w), float(h)})) << w << " x " << h;
        // What the window keeps after the resize is the whole new frame.
        auto kept = backend->read_kept_frame();
        ASSERT_TRUE(kept) << kept.error();
        DrawList list = engine->build_draw_list();
        auto img = backend->render_in_window(list);
        ASSERT_TRUE(img) << img.error();
        ASSERT_EQ(kept->width, img->width);
        ASSERT_EQ(kept->height, img->height);
        EXPECT_EQ(DifferingChannels(*kept, *img), 0)
            << "the kept frame differs from a whole paint in " << w << " x " << h;
        int pictures = 0;
        for (const auto& cmd : list.commands) {
            const auto* d = std::get_if<DrawImage>(&cmd);
            if (!d || d->sprite.empty())
                continue;
            ++pictures;
            const std::uint8_t* px =
                img->at(int(d->rect.x + d->rect.w / 2), int(d->rect.y + d->rect.h * 0.4f));
            const Color bg = list.clear_color;
            bool background = std::abs(px[0] - bg.r * 255) < 4 && std::abs(px[1] - bg.g * 255) < 4 &&
                              std::abs(px[2] - bg.b * 255) < 4;
            EXPECT_FALSE(background) << d->sprite << " at " << d->rect.x << ", " << d->rect.y << " in " << w
                                     << " x " << h << " is not drawn";
        }
        EXPECT_EQ(pictures, 12);
    }
}

TEST_P(WindowSceneTest, AFrameIsDrawnOnlyWhenSomethingChanged) {
    std::uint64_t first = backend->frames_presented();
    EXPECT_GE(first, 1u);
    for (int i = 0; i < 30; ++i)
        engine->step(1.0 / 60);
    EXPECT_EQ(backend->frames_presented(), first) << "a still screen is not drawn again";
    // Written from outside any frame (no input, step, update or animation did it): the writer says so.
    engine->scene_root().find_descendant("Foto4", true)->get<Image>()->color.a = 0.5f;
    engine->mark_changed();
    engine->step(1.0 / 60);
    EXPECT_EQ(backend->frames_presented(), first + 1);
    engine->step(1.0 / 60);
    EXPECT_EQ(backend->frames_presented(), first + 1);
    // A resize repaints even though the scene is the same.
    Resize(1000, 600);
    EXPECT_GE(backend->frames_presented(), first + 2);
    std::uint64_t after = backend->frames_presented();
    for (int i = 0; i < 10; ++i)
        engine->step(1.0 / 60);
    EXPECT_EQ(backend->frames_presented(), after);
}

// A changed frame paints only the rectangle that changed into the frame the window keeps, and the kept frame
// is then exactly what painting the whole list gives.
TEST_P(WindowSceneTest, AChangedFramePaintsOnlyItsDamagedRectangleAndLooksLikeAWholePaint) {
    Object* nome = make_text(engine->scene_root(), "Nome", RectTransform::at({0.5f, 0.5f}, {0, 0}, {400, 60}),
                             "Marco Rossi", 40);
    Object* video = make_image(engine->scene_root(), "Video",
                               RectTransform::at({1, 0}, {-40, 40}, {320, 180}, {1, 0}), "runtime:anteprima");
    auto frame_of = [](std::uint8_t grey) {
        RgbaImage img;
        img.width = 32;
        img.height = 18;
        img.pixels.assign(std::size_t(32) * 18 * 4, grey);
        return img;
    };
    RuntimeImages::shared().put("runtime:anteprima", frame_of(40));
    for (int i = 0; i < 3; ++i)
        engine->step(1.0 / 60);
    const Vec2 window = backend->screen_size();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a text changed", [&] { nome->get<Text>()->text = "Anna Bianchi"; }},
        {"a picture moved", [&] { engine->find("Foto4")->rect().anchored_position.x += 30; }},
        {"a video's new frame", [&] { RuntimeImages::shared().put("runtime:anteprima", frame_of(200)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = backend->frames_presented();
        c.change();
        engine->mark_changed();
        engine->step(1.0 / 60);
        ASSERT_EQ(backend->frames_presented(), before + 1);
        const Rect painted = backend->last_painted();
        EXPECT_LT(painted.w * painted.h, window.x * window.y / 4) << "not the whole window";
        auto kept = backend->read_kept_frame();
        ASSERT_TRUE(kept) << kept.error();
        engine->rebuild_layout();
        auto whole = backend->render_in_window(engine->build_draw_list());
        ASSERT_TRUE(whole) << whole.error();
        ASSERT_EQ(kept->width, whole->width);
        ASSERT_EQ(kept->height, whole->height);
        EXPECT_EQ(DifferingChannels(*kept, *whole), 0) << "the kept frame differs from a whole paint";
        // The whole paint above went to the window, not to the kept frame: the next frame paints it all
        // again.
        engine->mark_changed();
        engine->step(1.0 / 60);
    }
    (void)video;
    RuntimeImages::shared().remove("runtime:anteprima");
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowSceneTest, ::testing::Values(WindowPresent::Gl, WindowPresent::Surface),
                         [](const auto& info) { return info.param == WindowPresent::Gl ? "Gl" : "Surface"; });

} // namespace
} // namespace nubio
