// The world button on a bare engine: a press on its collider runs its action once, a switched-off area and a
// press beside it do nothing, and the interface over the area keeps its press.
#include "shell/esercizio/area_tocco.h"

#include "engine/engine.h"
#include "engine/render/null_backend.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

// Sends pointer presses at world positions through a real engine with null video and audio, and
// counts how often the area's action runs. The fixture builds a scene with a camera and one area
// before each test, and the raw pointers it keeps belong to that scene. A press is converted from
// world to screen and sent as down and up in separate steps, so that the engine sees two distinct
// events.
class Area : public ::testing::Test {
  protected:
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Camera* camera = nullptr;
    AreaTocco* area = nullptr;
    int premuto = 0;

    void SetUp() override {
        engine.scenes().add("Prova", [this](Engine& e, Object& root) {
            camera = e.create_object("Main Camera", &root)->add<Camera>();
            Object* o = e.create_object("Pompa", &root);
            o->transform().position = {2, -1, 0};
            o->add<Collider>()->size = {1, 2};
            area = o->add<AreaTocco>();
            area->premuto = [this] { ++premuto; };
        });
        engine.load_scene("Prova");
        // The camera and area pointers are used only after this first step, once the scene builder
        // has run.
        engine.step(1.0 / 60);
    }
    void Premi(Vec2 mondo, int dito = 0) {
        const Vec2 p = camera->world_to_screen({mondo.x, mondo.y, 0}, engine.screen_size());
        engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p, dito));
        engine.step(1.0 / 60);
        engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, p, dito));
        engine.step(1.0 / 60);
    }
};

TEST_F(Area, APressOnItsColliderRunsItsActionOnce) {
    // This point is 0.8 above the area's position, less than half its height of 2. The next one is
    // 1.2 to the side, more than its whole width of 1.
    Premi({2, -0.2f});
    EXPECT_EQ(premuto, 1);
    Premi({3.2f, -1});
    EXPECT_EQ(premuto, 1) << "a press beside the area";
}

TEST_F(Area, ASwitchedOffAreaTakesNoPress) {
    area->Abilita(false);
    EXPECT_FALSE(area->Abilitata());
    Premi({2, -1});
    EXPECT_EQ(premuto, 0);
    area->Abilita(true);
    Premi({2, -1});
    EXPECT_EQ(premuto, 1);
}

TEST_F(Area, TheInterfaceOverTheAreaKeepsItsPress) {
    Object* canvas = make_panel(engine.scene_root(), "Canvas", RectTransform::stretch());
    const Vec2 schermo = camera->world_to_screen({2, -1, 0}, engine.screen_size());
    // The button is placed in canvas units, which may differ from screen pixels, so the point is
    // converted to land exactly over the area.
    const Vec2 tela = engine.screen_to_canvas(schermo);
    make_button(*canvas, "Suggerimento", RectTransform::at({0, 0}, tela, {80, 80}), "?");
    engine.step(1.0 / 60);
    Premi({2, -1});
    EXPECT_EQ(premuto, 0);
}

} // namespace
} // namespace nubio::testing
