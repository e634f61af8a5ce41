// Texts under a scaled parent measured with real fonts: a picture of a scene laid out in its own small
// units (the writing exercise's train) is scaled up to the screen, and its letters must be measured at the
// pixel size they are drawn at, not at a font of a pixel or two whose hinting makes every letter too wide.
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/sdl/sdl_backend.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

TEST(TestoInScala, ALetterUnderAScaledParentFitsTheBoxItFillsOnScreen) {
    auto backend = SdlBackend::open({true, 1920, 1080, "test"});
    ASSERT_TRUE(backend) << backend.error();
    NullAudioDevice audio;
    Engine engine(**backend, audio);
    Text* lettera = nullptr;
    Text* grande = nullptr;
    engine.scenes().add("Prova", [&](Engine&, Object& root) {
        Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
        // 120 pixels per unit: a box of 1 x 1.25 units is 120 x 150 pixels, the letter 0.5 units is 60.
        Object* quadro = make_panel(*canvas, "Quadro", RectTransform::at({0, 0}, {400, 400}, {0, 0}, {0, 0}));
        quadro->transform().scale = {120, 120, 1};
        lettera =
            make_text(*quadro, "Lettera", RectTransform::at({0.5f, 0.5f}, {0, 0}, {1, 1.25f}), "M", 0.5f)
                ->get<Text>();
        lettera->wrap = false;
        // The same letter drawn at 60 pixels without a scale, for comparison.
        grande = make_text(*canvas, "Grande", RectTransform::at({0, 0}, {900, 400}, {120, 150}), "M", 60)
                     ->get<Text>();
        grande->wrap = false;
    });
    ASSERT_TRUE(engine.load_scene("Prova"));
    engine.step(1.0 / 60);
    EXPECT_FALSE(lettera->overflowing());
    EXPECT_NEAR(lettera->preferred_width() * 120, grande->preferred_width(), 2);
    EXPECT_NEAR(lettera->preferred_height() * 120, grande->preferred_height(), 2);
    lettera->text = "MMM";
    EXPECT_TRUE(lettera->overflowing()) << "three letters are wider than the box";
}

} // namespace
} // namespace nubio
