#include "engine/render/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#ifdef NUBIO_HAVE_GALLERY
#include "app/galleria/gestore_galleria.h"
#include "engine/engine.h"
#include "support/test_files.h"

#include <map>

namespace nubio {
namespace {

// The gallery screen drawn headless by the software renderer, as `nubio --headless --screenshot` does.
TEST(GalleryScreenshot, IsFullHdAndShowsManyColours) {
    auto backend = SdlBackend::open({true, 1920, 1080, "test"});
    ASSERT_TRUE(backend) << backend.error();
    NullAudioDevice audio;
    Engine engine(**backend, audio);
    register_galleria(engine.scenes());
    ASSERT_TRUE(engine.load_scene("Galleria"));
    for (int i = 0; i < 30; ++i)
        engine.step(1.0 / 60);
    test::TempDir tmp;
    auto path = tmp.path() / "gallery.png";
    Status st = engine.screenshot(path.string());
    ASSERT_TRUE(st) << st.error();
    LoadedImage img = load_png(path);
    ASSERT_TRUE(img.ok()) << img.error;
    ASSERT_EQ(img.image.width, 1920);
    ASSERT_EQ(img.image.height, 1080);

    // Tolerant of font hinting: count colours in coarse bins and how much of the frame the commonest covers.
    std::map<std::uint32_t, int> bins;
    for (std::size_t i = 0; i < img.image.pixels.size(); i += 4) {
        const std::uint8_t* p = &img.image.pixels[i];
        ++bins[std::uint32_t(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
    }
    int biggest = 0;
    for (auto& [c, n] : bins)
        biggest = std::max(biggest, n);
    EXPECT_GE(bins.size(), 20u) << "several distinct colours";
    EXPECT_LT(biggest, 1920 * 1080 * 9 / 10) << "not one flat colour";
    int orange = bins[0xF90], dark_blue = bins[0x135];
    EXPECT_GT(orange, 1000) << "the app's orange is on screen";
    EXPECT_GT(dark_blue, 1000) << "and its dark blue";
}

} // namespace
} // namespace nubio
#endif
