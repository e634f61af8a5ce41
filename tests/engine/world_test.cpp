// World side: camera conversions, collider hits by sorting order, press/drag/release reactions.

#include "engine_fixture.h"

#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"

using namespace nubio;
using nubio::testing::EngineTest;

namespace {
// Logs the pointer callbacks an object receives, in call order, so that a test can compare the
// whole sequence with an expected list. The tests build a small scene, push input events and run a
// frame after each one, and the callbacks arrive at the component that shares an object with the
// collider. A held pointer keeps dragging the object it pressed, while other colliders it moves
// onto get an enter.
struct Grab : Component {
    std::vector<std::string> seen;
    void on_pointer_press() override { seen.push_back("press"); }
    void on_pointer_drag() override { seen.push_back("drag"); }
    void on_pointer_release() override { seen.push_back("release"); }
    void on_pointer_enter() override { seen.push_back("enter"); }
};
} // namespace

// At size 6 the 1080-pixel height shows 12 world units, so one unit is 90 pixels. The camera's
// position counts in both directions: the point in front of it lands at the screen's centre, and
// the top edge reads 1 + 6 = 7.
TEST_F(EngineTest, CameraConvertsBothWays) {
    Object* cam = engine.create_object("Camera");
    auto* c = cam->add<Camera>();
    c->orthographic_size = 6;
    cam->transform().position = {2, 1, -10};
    Vec2 screen{1920, 1080};
    Vec2 p = c->world_to_screen({2, 1, 0}, screen);
    EXPECT_FLOAT_EQ(p.x, 960);
    EXPECT_FLOAT_EQ(p.y, 540);
    Vec3 top = c->screen_to_world({960, 1080}, screen);
    EXPECT_FLOAT_EQ(top.y, 7) << "half the height is the orthographic size";
}

TEST_F(EngineTest, TouchReachesTheTopMostColliderAndFollowsThePress) {
    engine.create_object("Camera")->add<Camera>();
    Object* low = engine.create_object("Sotto");
    low->add<Sprite>()->sorting_order = 1;
    low->add<Collider>()->size = {2, 2};
    auto* low_grab = low->add<Grab>();
    Object* high = engine.create_object("Sopra");
    high->add<Sprite>()->sorting_order = 5;
    auto* circle = high->add<Collider>();
    circle->shape = Collider::Shape::Circle;
    // At 108 pixels a unit this is 54 pixels, so the later move by (40, 20), about 45 pixels long,
    // stays on the circle.
    circle->radius = 0.5f;
    auto* high_grab = high->add<Grab>();

    EXPECT_EQ(Physics::raycast_screen(engine, {960, 540}), circle);
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, {960, 540}));
    frames(1);
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerMove, {1000, 560}));
    frames(1);
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, {1000, 560}));
    frames(1);
    EXPECT_EQ(high_grab->seen, (std::vector<std::string>{"press", "drag", "release"}));
    EXPECT_TRUE(low_grab->seen.empty());
    // A disabled collider must not block the ray: the same point now falls through to the box
    // below.
    circle->enabled = false;
    EXPECT_EQ(Physics::raycast_screen(engine, {960, 540}), low->get<Collider>());
    EXPECT_EQ(Physics::raycast_screen(engine, {10, 10}), nullptr);
}

TEST_F(EngineTest, AHeldPointerEntersEachColliderItMovesOnto) {
    engine.create_object("Camera")->add<Camera>();
    // Three unit cells side by side at world x -1, 0 and 1 (screen 108 pixels a unit at 1080 high).
    std::vector<Grab*> cells;
    for (int i = 0; i < 3; ++i) {
        Object* o = engine.create_object("Cella" + std::to_string(i));
        o->transform().position = {float(i - 1), 0, 0};
        // There is no Sprite here, so a collider must be hit without one. Neighbouring cells meet
        // at x -0.5 and 0.5, which the steps avoid.
        o->add<Collider>()->size = {1, 1};
        cells.push_back(o->add<Grab>());
    }
    auto at = [](float world_x) { return Vec2{960 + world_x * 108, 540}; };
    using T = InputEvent::Type;
    struct Step {
        T type;
        float x;
    };
    // A move without a press enters nothing; a press on the first cell, then across all three and back to
    // the middle one; off the cells and onto the last again; released; moved again unheld.
    const std::vector<Step> steps = {{T::PointerMove, 0}, {T::PointerDown, -1},   {T::PointerMove, -1.2f},
                                     {T::PointerMove, 0}, {T::PointerMove, 0.1f}, {T::PointerMove, 1},
                                     {T::PointerMove, 0}, {T::PointerMove, 3},    {T::PointerMove, 1},
                                     {T::PointerUp, 1},   {T::PointerMove, 0}};
    for (const Step& s : steps) {
        engine.input().push(InputEvent::pointer_event(s.type, at(s.x)));
        frames(1);
    }
    // The pressed cell gets a drag for each of the seven held moves, even the one to x 3 where no
    // cell lies, and no enter for its own press.
    EXPECT_EQ(cells[0]->seen, (std::vector<std::string>{"press", "drag", "drag", "drag", "drag", "drag",
                                                        "drag", "drag", "release"}));
    // Moving from 0 to 0.1 stays in this cell and adds nothing; the second enter is the return
    // from x 1.
    EXPECT_EQ(cells[1]->seen, (std::vector<std::string>{"enter", "enter"})) << "once per arrival";
    EXPECT_EQ(cells[2]->seen, (std::vector<std::string>{"enter", "enter"}));
}

TEST_F(EngineTest, APressBeganOffTheCollidersEntersTheFirstOneReached) {
    engine.create_object("Camera")->add<Camera>();
    Object* o = engine.create_object("Cella");
    o->add<Collider>()->size = {1, 1};
    auto* cell = o->add<Grab>();
    // 300 pixels is about 2.8 units, well past the box's half width of 0.5.
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, {960 + 300, 540}));
    frames(1);
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerMove, {960, 540}));
    frames(1);
    engine.input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, {960, 540}));
    frames(1);
    EXPECT_EQ(cell->seen, (std::vector<std::string>{"enter"})) << "not pressed, so no drag or release";
}
