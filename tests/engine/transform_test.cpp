// Rectangles, world placement and re-parenting that keeps or drops the world placement.

#include "engine_fixture.h"

#include <cmath>

using namespace nubio;
using nubio::testing::EngineTest;

// Covers how anchors, pivot and size become a rectangle, how the canvas scales with the screen,
// and what re-parenting does to local and world values. The re-parenting tests write local values
// directly, read the world placement, call set_parent and read it again; its second argument
// decides whether the local values are recomputed to keep that placement. World results are
// compared within a tolerance because they pass through float arithmetic.
TEST(RectTransformTest, AnchorsPivotAndSize) {
    Rect parent{0, 0, 1000, 500};
    struct Case {
        RectTransform r;
        Rect expected;
    } cases[] = {
        {RectTransform::stretch(), {0, 0, 1000, 500}},
        {RectTransform::at({0.5f, 0.5f}, {0, 0}, {100, 50}), {450, 225, 100, 50}},
        {RectTransform::at({0, 1}, {10, -20}, {100, 50}, {0, 1}), {10, 430, 100, 50}},
        {RectTransform::at({1, 0}, {-5, 5}, {40, 40}, {1, 0}), {955, 5, 40, 40}},
    };
    // The corner is the anchor point plus the offset less pivot times size. Third case: (0, 500) +
    // (10, -20) - (0, 50) = (10, 430).
    for (auto& c : cases)
        EXPECT_EQ(c.r.rect_in(parent), c.expected);
}

TEST_F(EngineTest, CanvasKeepsTheReferenceResolutionOnAMatchingScreen) {
    EXPECT_FLOAT_EQ(engine.ui_scale(), 1.f);
    backend.set_screen_size({3840, 2160});
    EXPECT_FLOAT_EQ(engine.ui_scale(), 2.f);
    EXPECT_FLOAT_EQ(engine.canvas_size().x, 1920.f);
}

TEST_F(EngineTest, ReparentKeepsUiWorldRectWhenAsked) {
    Object* a = engine.create_object("A");
    a->rect() = RectTransform::at({0, 0}, {100, 100}, {400, 400}, {0, 0});
    Object* b = engine.create_object("B");
    b->rect() = RectTransform::at({1, 1}, {-50, -50}, {600, 300}, {1, 1});
    // With b at twice the scale, moving c's position alone would double its world size; its local
    // values must make up for the scale too.
    b->transform().scale = {2, 2, 1};
    Object* c = a->create_child("C");
    c->rect() = RectTransform::at({0.5f, 0.5f}, {10, 20}, {80, 40});
    Rect before = c->world_rect();
    c->set_parent(b, true);
    Rect after = c->world_rect();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(after.w, before.w, 1e-3);
    EXPECT_NEAR(after.h, before.h, 1e-3);
    // c returns with the local values computed for b, so even under its first parent it does not
    // land where it began.
    c->set_parent(a, false);
    EXPECT_EQ(c->parent(), a);
    EXPECT_NE(c->world_rect(), before) << "without keeping, the local values move with the new parent";
}

TEST_F(EngineTest, ReparentKeepsWorldPlacementUnderRotationAndScale) {
    Object* p = engine.create_object("P");
    p->transform().position = {3, -2, 1};
    p->transform().rotation = {0, 0, 90};
    p->transform().scale = {2, 2, 1};
    Object* o = engine.create_object("O");
    o->transform().position = {1, 1, 0};
    o->transform().rotation = {0, 0, 30};
    Vec3 before = o->world_position();
    ASSERT_TRUE(o->set_parent(p, true));
    Vec3 after = o->world_position();
    EXPECT_NEAR(after.x, before.x, 1e-4);
    EXPECT_NEAR(after.y, before.y, 1e-4);
    // The parent's turn is taken off: 30 - 90 = -60. Likewise the scale becomes 1 / 2.
    EXPECT_NEAR(o->transform().rotation.z, -60, 1e-3);
    EXPECT_NEAR(o->transform().scale.x, 0.5, 1e-5);
    EXPECT_FALSE(p->set_parent(o, true)) << "an object cannot go under its own child";
}

TEST(Mat3Test, EulerRoundTrip) {
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{-45, 80, 170}, Vec3{0, 0, -90}}) {
        Vec3 back = Mat3::rotation(e).to_euler();
        // Matrices are compared, not angles, because different triples can give one rotation: 170
        // and -190 degrees about z, for example.
        Mat3 a = Mat3::rotation(e), b = Mat3::rotation(back);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(a.m[i][j], b.m[i][j], 1e-4);
    }
}
