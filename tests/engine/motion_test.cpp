// Motion helpers driven by the frame time: move-towards, clamp01, critically damped smoothing and turning
// toward an angle, as per-frame games use them.

#include "engine/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace nubio;

TEST(Motion, MoveTowardsAndClampNeverPassTheirBounds) {
    struct Case {
        float from, to, step, out;
    };
    const Case cases[] = {
        {0, 10, 3, 3}, {9, 10, 3, 10}, {10, 0, 4, 6}, {5, 5, 1, 5}, {0, 10, -2, -2},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(move_towards(c.from, c.to, c.step), c.out) << c.from << " -> " << c.to;
    EXPECT_EQ(move_towards(Vec2{0, 0}, Vec2{3, 4}, 2.5f), (Vec2{1.5f, 2}));
    EXPECT_EQ(move_towards(Vec2{0, 0}, Vec2{3, 4}, 5), (Vec2{3, 4})) << "lands exactly on the target";
    EXPECT_EQ(move_towards(Vec3{1, 1, 1}, Vec3{1, 1, 1}, 0), (Vec3{1, 1, 1}));
    // A piece flying home at 7.5 units a second, 60 frames a second, lands exactly after 0.8 s.
    Vec2 p{0, 0};
    int frames = 0;
    while (!(p == Vec2{6, 0}) && frames < 100) {
        p = move_towards(p, {6, 0}, 7.5f / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 48);

    EXPECT_EQ(clamp01(-0.5f), 0);
    EXPECT_EQ(clamp01(0.25f), 0.25f);
    EXPECT_EQ(clamp01(7), 1);
    EXPECT_EQ(clamp01(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Motion, SmoothDampGetsThereInAboutItsTimeWithoutOvershootAtAnyFrameRate) {
    for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(dt);
        Vec2 car{0, -7};
        Vec2 velocity{0, 0};
        const Vec2 fork{2, -3};
        float last_distance = 1e9f;
        double t = 0;
        double at_5_percent = -1;
        for (; t < 3; t += dt) {
            car = smooth_damp(car, fork, velocity, 0.5f, dt);
            float d = (fork - car).length();
            EXPECT_LE(d, last_distance + 1e-5f) << "critically damped: never swings back";
            EXPECT_GE(fork.y - car.y, -1e-5f) << "never past the target";
            last_distance = d;
            if (at_5_percent < 0 && d < 0.05f * std::sqrt(20.f))
                at_5_percent = t;
        }
        // A critically damped spring of smooth time T covers 95% of the way in about 2.4 T.
        EXPECT_NEAR(at_5_percent, 1.2, 0.15);
        EXPECT_LT(last_distance, 1e-3f);
    }
    float v = 0;
    EXPECT_EQ(smooth_damp(1, 5, v, 0.5f, 0), 1) << "a frame of no time changes nothing";
    EXPECT_EQ(v, 0);
    float capped = smooth_damp(0, 100, v, 0.5f, 0.1, 10);
    EXPECT_LE(capped, 1.0001f) << "max speed 10 moves at most 1 in 0.1 s";
}

TEST(Motion, RotateTowardsTakesTheShorterArcAndLandsExactly) {
    struct Case {
        float from, to, step, out;
    };
    const Case cases[] = {
        {0, 65, 100.f / 60, 100.f / 60}, // left turn at the first fork, one frame at 100 degrees a second
        {0, 295, 10, 350},               // a right turn goes clockwise through 0
        {350, 10, 30, 10},               // across 0 within reach: exactly the target
        {300, 295, 10, 295},
        {180, 0, 10, 170},
        {-30, 30, 100, 30},
        {720, 0, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rotate_towards(c.from, c.to, c.step), c.out, 1e-4f) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(delta_angle(350, 10), 20);
    EXPECT_FLOAT_EQ(delta_angle(10, 350), -20);
    // Turning from 0 to 295 (65 degrees clockwise) at 100 degrees a second, 64 frames a second: 41 whole
    // steps, then the last one lands on the heading itself.
    float angle = 0;
    int frames = 0;
    while (angle != 295 && frames < 200) {
        angle = rotate_towards(angle, 295, 100.f / 64);
        ++frames;
    }
    EXPECT_EQ(frames, 42);
}
