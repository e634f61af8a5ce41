// World effects on fake time: particle emitters, trails and sorting groups, as the engine steps and draws
// them.

#include "engine_fixture.h"

#include "engine/layout_loader.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/particles.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"

#include <cmath>
#include <functional>
#include <numbers>

using namespace nubio;
using nubio::testing::EngineTest;

namespace {

// Camera at the origin, orthographic size 5 on the 1920 x 1080 null screen: 108 pixels per world unit.
constexpr float kPxPerUnit = 108;

// Gives each test a camera, builders for emitters and frames, and a way to read back what would be
// drawn. Effects are checked in two places: in the component's own state and in the draw commands,
// whose pixel values follow from the camera.
class WorldEffectsTest : public EngineTest {
  protected:
    // The camera keeps its default settings, on which the pixel values expected below depend.
    void SetUp() override { engine.create_object("Camera")->add<Camera>(); }

    ParticleEmitter* emitter(Vec3 at = {}) {
        Object* o = engine.create_object("Scintille");
        o->transform().position = at;
        return o->add<ParticleEmitter>();
    }
    // Frames of a binary-exact length, so emission counts do not hinge on rounding.
    void steps(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i)
            engine.step(dt);
    }
    // Builds a new draw list and copies out the commands of one kind in drawing order. The copies
    // stay valid after the list is gone, and a later call reflects changes made without a frame in
    // between.
    template <class T> std::vector<T> drawn() {
        std::vector<T> out;
        for (auto& c : engine.build_draw_list().commands)
            if (auto* t = std::get_if<T>(&c))
                out.push_back(*t);
        return out;
    }
};

// Degrees counterclockwise from the x axis, between -180 and 180: (0, 1) gives 90. The jump at 180
// is far from the angles tested here.
float angle_of(Vec2 v) {
    return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>;
}

} // namespace

TEST_F(WorldEffectsTest, SteadyRateAndLifetimeSetHowManyParticlesLive) {
    struct Case {
        float rate, lifetime;
        double dt;
        int frames;
        std::size_t live;
    };
    // At rate 2 a frame of 0.25 brings half a particle, so twelve frames bring six; a life of four
    // frames leaves two of them. At rate 3 and 0.125 a frame brings 0.375, and sixteen frames make
    // exactly 6 if the fractions are kept, with none old enough to go.
    const Case cases[] = {
        {4, 1, 0.25, 1, 1},     // one per frame from the first frame
        {4, 1, 0.25, 12, 4},    // steady: each frame one is born and one reaches its lifetime
        {2, 1, 0.25, 12, 2},    // half a particle per frame: every other frame
        {3, 10, 0.125, 16, 6},  // fractions carry over: 3/8 per frame
        {0, 1, 0.25, 8, 0},     // no rate, no particles
        {1000, 1, 60, 1, 1000}, // a one-minute stall is capped at max_particles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "rate " << c.rate << " lifetime " << c.lifetime << " dt " << c.dt);
        ParticleEmitter* e = emitter();
        e->rate = c.rate;
        e->lifetime = c.lifetime;
        steps(c.frames, c.dt);
        EXPECT_EQ(e->particles().size(), c.live);
        // Each case removes its emitter and lets one frame pass, so that the next starts without
        // it.
        engine.destroy(e->object());
        steps(1);
    }
}

TEST_F(WorldEffectsTest, StopLetsLiveParticlesFinishAndBurstsComeAtOnceUpToTheCap) {
    ParticleEmitter* e = emitter();
    e->rate = 4;
    e->lifetime = 1;
    // One particle per frame, aged apart by 0.25, so that they later end one at a time.
    steps(4);
    ASSERT_EQ(e->particles().size(), 4u);
    e->stop();
    steps(1);
    EXPECT_EQ(e->particles().size(), 3u) << "no new ones, the oldest is gone";
    steps(3);
    EXPECT_TRUE(e->particles().empty());
    // A stopped emitter counts as alive while particles remain, and no longer once the last is
    // gone.
    EXPECT_FALSE(e->alive());

    // With no rate, the count after play() can come from the burst alone.
    e->rate = 0;
    e->burst = 12;
    e->max_particles = 20;
    e->play();
    EXPECT_EQ(e->particles().size(), 12u) << "the burst needs no frame";
    EXPECT_TRUE(e->alive());
    // 12 + 30 would make 42; the cap of 20 lets eight more in and drops the rest.
    e->emit(30);
    EXPECT_EQ(e->particles().size(), 20u);
    e->clear();
    EXPECT_TRUE(e->particles().empty());
}

TEST_F(WorldEffectsTest, ParticlesFlyWithSpeedAndGravityAndStayWhereTheyWereBorn) {
    ParticleEmitter* e = emitter({1, 2, 0});
    // Switches off the steady emission, so that the one particle asked for below stays the only
    // one.
    e->emitting = false;
    // With no spread and direction 0 the start velocity is exactly (2, 0).
    e->spread = 0;
    e->direction = 0;
    e->start_speed = 2;
    e->gravity = {0, -4};
    e->lifetime = 5;
    e->emit(1);
    // Moved after the birth: the particle has to keep its course from (1, 2) and not follow.
    e->object()->transform().position = {-3, -3, 0};
    steps(2);
    ASSERT_EQ(e->particles().size(), 1u);
    const auto& p = e->particles()[0];
    // Each quarter second: the speed gains (0, -1) and then moves the particle.
    EXPECT_NEAR(p.velocity.x, 2, 1e-5);
    EXPECT_NEAR(p.velocity.y, -2, 1e-5);
    EXPECT_NEAR(p.position.x, 1 + 1.0, 1e-5) << "left behind by the emitter";
    // The drops are 0.25 and then 0.5, giving 1.25. Moving before adding gravity would give drops
    // of 0 and 0.25, and so 1.75.
    EXPECT_NEAR(p.position.y, 2 - 0.25 - 0.5, 1e-5);
}

TEST_F(WorldEffectsTest, SpreadStaysInsideTheConeAndTheSeedRepeatsTheParticles) {
    auto make = [&](std::uint32_t seed) {
        ParticleEmitter* e = emitter();
        e->emitting = false;
        e->direction = 90;
        e->spread = 60;
        // The seed has to be set before emit(), which draws the random directions.
        e->seed(seed);
        e->emit(200);
        return e;
    };
    ParticleEmitter* a = make(7);
    ParticleEmitter* b = make(7);
    ParticleEmitter* c = make(8);
    // Start values at the wrong ends, so that the first particle replaces both.
    float lowest = 180, highest = 0;
    for (const auto& p : a->particles()) {
        lowest = std::min(lowest, angle_of(p.velocity));
        highest = std::max(highest, angle_of(p.velocity));
        EXPECT_NEAR(p.velocity.length(), 2, 1e-4);
    }
    // The spread is the full width of the cone, centred on the direction: 90 with 30 to either
    // side, so 60 to 120.
    EXPECT_GE(lowest, 60 - 1e-3);
    EXPECT_LE(highest, 120 + 1e-3);
    // Guards against a cone that is too narrow, which the bounds above would let pass. The fixed
    // seed makes the 200 directions the same on every run.
    EXPECT_LT(lowest, 65) << "the whole cone is used";
    EXPECT_GT(highest, 115);
    bool same = true, differ = false;
    for (std::size_t i = 0; i < a->particles().size(); ++i) {
        // Compared exactly, since the same seed must repeat the same numbers. For the other seed a
        // single difference is enough.
        same = same && a->particles()[i].velocity == b->particles()[i].velocity;
        differ = differ || !(a->particles()[i].velocity == c->particles()[i].velocity);
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differ);
}

TEST_F(WorldEffectsTest, BadSettingsAndFramesEmitNothingAndNeverCrash) {
    ParticleEmitter* e = emitter();
    e->lifetime = 0;
    e->burst = 5;
    // The burst has to respect the zero lifetime too, not just the steady rate.
    e->play();
    steps(3);
    EXPECT_TRUE(e->particles().empty()) << "zero lifetime";
    e->lifetime = 1;
    e->rate = std::nanf("");
    e->spread = std::nanf("");
    steps(3);
    EXPECT_TRUE(e->particles().empty()) << "rate not a number";
    e->rate = 4;
    // A cap below zero leaves no room, for the steady rate and for emit() alike.
    e->max_particles = -3;
    steps(3);
    e->emit(10);
    EXPECT_TRUE(e->particles().empty()) << "negative cap";
    e->max_particles = 10;
    e->emit(1);
    // Called directly, because these frame times are meant for the emitter alone. The rate is 4
    // again, so the count of 1 also shows that a bad time brings no births.
    e->update(-1);
    e->update(std::nan(""));
    ASSERT_EQ(e->particles().size(), 1u);
    EXPECT_EQ(e->particles()[0].age, 0) << "a bad frame time ages nothing";
    // The spread is still not a number from above, and this particle was emitted with it.
    EXPECT_TRUE(std::isfinite(e->particles()[0].velocity.x))
        << "a spread that is not a number counts as none";
}

TEST_F(WorldEffectsTest, ParticlesAreDrawnAtTheirPlaceSizeAndColourOfLife) {
    ParticleEmitter* e = emitter({1, 0, 0});
    e->emitting = false;
    e->start_speed = 0;
    // Four frames of 0.25 are half of this lifetime, so size, red, blue and alpha are all halfway
    // between start and end.
    e->lifetime = 2;
    e->start_size = 1;
    e->end_size = 0;
    e->start_color = Color{1, 0, 0, 1};
    e->end_color = Color{0, 0, 1, 0};
    e->sorting_order = 3;
    e->sprite = "Immagini/Stella";
    e->emit(1);
    steps(4); // half its life
    // The upper sprite is created before the lower one, so the expected order cannot come from the
    // order of creation.
    Object* above = engine.create_object("Sopra");
    above->add<Sprite>()->sorting_order = 4;
    Object* below = engine.create_object("Sotto");
    below->add<Sprite>()->sorting_order = 2;

    // Kept in a variable because the command read below is a reference into it.
    auto list = engine.build_draw_list();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<DrawSprite>(list.commands[0]));
    ASSERT_TRUE(std::holds_alternative<DrawParticles>(list.commands[1])) << "between orders 2 and 4";
    const auto& d = std::get<DrawParticles>(list.commands[1]);
    ASSERT_EQ(d.quads.size(), 1u);
    EXPECT_EQ(d.sprite, "Immagini/Stella");
    // One unit to the right of the screen centre is 960 + 108 = 1068, while y stays at the centre.
    EXPECT_NEAR(d.quads[0].center.x, 960 + kPxPerUnit, 1e-2);
    EXPECT_NEAR(d.quads[0].center.y, 540, 1e-2);
    EXPECT_NEAR(d.quads[0].size, kPxPerUnit / 2, 1e-2);
    EXPECT_NEAR(d.quads[0].color.r, 0.5f, 1e-5);
    EXPECT_NEAR(d.quads[0].color.b, 0.5f, 1e-5);
    EXPECT_NEAR(d.quads[0].color.a, 0.5f, 1e-5);

    // No frame passes here, so the particle still exists and it is the drawing that leaves it out.
    e->enabled = false;
    EXPECT_TRUE(drawn<DrawParticles>().empty()) << "a switched-off emitter is not drawn";
}

TEST_F(WorldEffectsTest, TrailStartsAtThePieceAndFadesByAge) {
    Object* piece = engine.create_object("Pezzo");
    auto* trail = piece->add<Trail>();
    // With frames of 0.25 and a time of 1, a point lasts less than four frames after the one that
    // set it.
    trail->time = 1;
    trail->start_width = 0.5f;
    trail->end_width = 0;
    // Fast at first, then slow: a fade by distance would put most of the gradient on the first stretch.
    const float xs[] = {0, 2, 3, 3.25f, 3.5f};
    for (float x : xs) {
        piece->transform().position = {x, 0, 0};
        steps(1);
    }
    // Moved after the trail's update, as animations and sequences do.
    piece->transform().position = {4, 0, 0};
    auto lines = drawn<DrawLine>();
    ASSERT_EQ(lines.size(), 1u);
    const DrawLine& l = lines[0];
    ASSERT_EQ(l.points.size(), 5u) << "the head plus four points younger than a second";
    EXPECT_NEAR(l.points[0].x, 960 + 4 * kPxPerUnit, 1e-2) << "the head is where the piece is now";
    EXPECT_NEAR(l.points[4].x, 960 + 2 * kPxPerUnit, 1e-2) << "the point at x = 0 is older than the time";
    // The gradient is age divided by time, head first. The head at 4 and the last recorded point
    // at 3.5 both have age 0, and 3.25, 3 and 2 follow at 0.25, 0.5 and 0.75. By distance, the
    // point at 3 would already be halfway along from 4 to 2, but so would 3.5 be at a quarter and
    // not at 0.
    const float ages[] = {0, 0, 0.25f, 0.5f, 0.75f};
    ASSERT_EQ(l.gradient.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(l.gradient[i], ages[i], 1e-5) << i;
    EXPECT_NEAR(l.start_width, 0.5f * kPxPerUnit, 1e-2);

    // Two seconds at rest are twice the trail's time, so every point from the movement has run
    // out.
    steps(8);
    EXPECT_TRUE(drawn<DrawLine>().empty()) << "a piece at rest leaves no trail";
}

TEST_F(WorldEffectsTest, TrailSwitchedBackOnStartsAfreshWithoutAStreak) {
    Object* piece = engine.create_object("Ninja");
    Object* child = engine.create_object("Scia", piece);
    auto* trail = child->add<Trail>();
    // Far longer than the test runs, so old points cannot vanish by age and have to be dropped by
    // the restart.
    trail->time = 10;
    struct Off {
        const char* how;
        std::function<void(bool)> set;
    };
    // Two ways to switch off that must end alike: the component's own flag and the activity of the
    // object that carries it.
    const Off ways[] = {{"component", [&](bool on) { trail->enabled = on; }},
                        {"object", [&](bool on) { child->set_active(on); }}};
    for (const Off& way : ways) {
        SCOPED_TRACE(way.how);
        for (float x : {0.f, 1.f, 2.f}) {
            piece->transform().position = {x, 0, 0};
            steps(1);
        }
        // At least three, because the second round starts with the point left over from the first.
        ASSERT_GE(trail->points().size(), 3u);
        way.set(false);
        steps(1);
        // The jump happens while the trail is off. Points kept from before would draw a line from
        // (2, 0) to here.
        piece->transform().position = {-4, 3, 0}; // back home
        way.set(true);
        steps(1);
        ASSERT_EQ(trail->points().size(), 1u);
        EXPECT_EQ(trail->points()[0].position, (Vec3{-4, 3, 0}));
        // A single point has no length, so nothing is drawn yet.
        EXPECT_TRUE(drawn<DrawLine>().empty());
    }
}

TEST_F(WorldEffectsTest, SortingGroupLiftsAPieceWithItsTrailAndHitsFollowIt) {
    Object* other = engine.create_object("Altro");
    other->add<Sprite>()->sorting_order = 10;
    other->add<Collider>()->size = {2, 2};
    Object* piece = engine.create_object("Simbolo");
    piece->add<Sprite>()->sorting_order = 2;
    piece->add<Collider>()->size = {2, 2};
    auto* group = piece->add<SortingGroup>();
    // The group gives its order to the piece and to the child with the trail; inside the group,
    // their own orders 2 and 1 still decide.
    group->sorting_order = 20;
    Object* tail = engine.create_object("Scia", piece);
    auto* trail = tail->add<Trail>();
    trail->sorting_order = 1;
    // Two different positions, since a trail needs some length before it is drawn.
    for (float x : {0.f, 0.5f}) {
        piece->transform().position = {x, 0, 0};
        steps(1);
    }
    // The piece now covers -0.5 to 1.5 on both axes and the other covers -1 to 1, so both lie
    // under the origin and the order alone decides the hit.
    piece->transform().position = {0.5f, 0.5f, 0};

    // One letter per command, in drawing order: L for the trail, O for the sprite with order 10, P
    // for the piece. A command of some other kind would make std::get throw and fail the test.
    auto kinds = [&] {
        std::string out;
        for (auto& c : engine.build_draw_list().commands)
            out += std::holds_alternative<DrawLine>(c)           ? 'L'
                   : std::get<DrawSprite>(c).sorting_order == 10 ? 'O'
                                                                 : 'P';
        return out;
    };
    EXPECT_EQ(kinds(), "OLP") << "the group is one block above order 10, its trail under its piece";
    // Pixel (960, 540) is the world origin. The hit has to go to what is drawn on top, here the
    // piece.
    EXPECT_EQ(Physics::raycast_screen(engine, {960, 540}), piece->get<Collider>());
    group->enabled = false;
    EXPECT_EQ(kinds(), "LPO") << "switched off, the piece sorts by its own order again";
    // The same pixel now hits the other object, which is drawn last with its order 10 against 2.
    EXPECT_EQ(Physics::raycast_screen(engine, {960, 540}), other->get<Collider>());
}

TEST_F(WorldEffectsTest, LayoutsDescribeLinesTrailsParticlesAndSortingGroups) {
    auto made = load_layout_json(engine.scene_root(), R"({"objects": [{"name": "Effetti", "position": [0, 1],
        "components": [
          {"type": "line", "points": [[0, 0], [1, 2, 3]], "start_width": 0.3, "start_color": "#FF0000",
           "texture": "Immagini/Corda", "order": 4},
          {"type": "trail", "time": 0.8, "start_color": "#00FF00", "order": 9, "enabled": false},
          {"type": "particles", "rate": 0, "burst": 30, "lifetime": 0.5, "speed": 3, "spread": 360,
           "gravity": [0, -9.8], "start_size": 0.4, "end_size": 0, "start_color": "#FFD700", "order": 12},
          {"type": "sorting_group", "order": 11}]}]})");
    ASSERT_TRUE(made) << made.error();
    // The result of the load is the object described, with all four components on it.
    Object* o = *made;
    auto* line = o->get<Line>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_EQ(line->points[1], (Vec3{1, 2, 3}));
    // The layout gives a start width and a start colour, and the line's end takes both over.
    EXPECT_FLOAT_EQ(line->end_width, 0.3f) << "one width for both ends unless told";
    EXPECT_EQ(line->end_color, (Color{1, 0, 0, 1}));
    auto* trail = o->get<Trail>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->enabled);
    // Unlike the line, the trail keeps the start colour but takes alpha 0 at its end; the
    // particles do the same below.
    EXPECT_EQ(trail->end_color, (Color{0, 1, 0, 0})) << "a trail fades out unless told";
    auto* e = o->get<ParticleEmitter>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->burst, 30);
    EXPECT_EQ(e->gravity, (Vec2{0, -9.8f}));
    EXPECT_FLOAT_EQ(e->start_color.a, 1);
    EXPECT_FLOAT_EQ(e->end_color.a, 0);
    // With rate 0 in the layout, the 30 particles come from the burst alone.
    e->play();
    EXPECT_EQ(e->particles().size(), 30u);
    ASSERT_NE(o->get<SortingGroup>(), nullptr);
    EXPECT_EQ(o->get<SortingGroup>()->sorting_order, 11);

    // Values out of range and values of the wrong form are both refused. A zero lifetime fails
    // here, although an emitter that gets it from code accepts it and emits nothing.
    for (const char* bad : {R"({"type": "particles", "lifetime": 0})", R"({"type": "particles", "rate": -1})",
                            R"({"type": "line", "points": [[0]]})", R"({"type": "line", "points": 3})",
                            R"({"type": "particles", "gravity": 1})"}) {
        auto r = load_layout_json(
            engine.scene_root(), std::string(R"({"objects": [{"name": "X", "components": [)") + bad + "]}]}");
        EXPECT_FALSE(r) << bad;
    }
}

TEST_F(WorldEffectsTest, AMirroredPictureIsFlippedLeftToRightNeverUpsideDown) {
    Object* o = engine.create_object("Ninja");
    // Wider than high, so that swapped axes would show in the size checks.
    o->add<Sprite>()->size = {2, 1};
    struct Caso {
        Vec3 rotation, scale;
        bool flip_x, flip_y;
        float turn; // degrees, clockwise on screen
    };
    // Turning a picture upside down equals a left to right flip plus a half turn, so flip_y stays
    // false throughout. Turns about z run counterclockwise in the world and clockwise on screen,
    // so 90 becomes -90; mirrored about y, 30 stays 30.
    const Caso casi[] = {
        {{0, 0, 0}, {1, 1, 1}, false, false, 0},    {{0, 180, 0}, {1, 1, 1}, true, false, 0}, // faces left
        {{0, 0, 0}, {-1, 1, 1}, true, false, 0},   // the same by scale
        {{0, 0, 0}, {1, -1, 1}, true, false, 180}, // upside down: flipped and half turned
        {{0, 180, 30}, {1, 1, 1}, true, false, 30}, {{0, 0, 90}, {1, 1, 1}, false, false, -90},
    };
    for (const Caso& c : casi) {
        o->transform().rotation = c.rotation;
        o->transform().scale = c.scale;
        auto sprites = drawn<DrawSprite>();
        ASSERT_EQ(sprites.size(), 1u);
        SCOPED_TRACE(::testing::Message()
                     << c.rotation.y << " " << c.rotation.z << " " << c.scale.x << " " << c.scale.y);
        EXPECT_EQ(sprites[0].flip_x, c.flip_x);
        EXPECT_EQ(sprites[0].flip_y, c.flip_y);
        // Brings the difference into the range from -180 to 180, so that equal turns written
        // differently agree: -180 against 180 differs by -360, which becomes 0.
        const float giro = std::remainder(sprites[0].rotation - c.turn, 360.0f);
        EXPECT_NEAR(giro, 0, 1e-3) << sprites[0].rotation;
        // A negative scale shows up as a flip, and the drawn size stays positive.
        EXPECT_NEAR(sprites[0].size.x, 2 * kPxPerUnit, 1e-3);
        EXPECT_NEAR(sprites[0].size.y, kPxPerUnit, 1e-3);
    }
}

TEST_F(WorldEffectsTest, WorldTextIsCentredOnItsPieceScaledWithItAndSortedAmongTheSprites) {
    Object* balloon = engine.create_object("Palloncino");
    balloon->transform().position = {1, 0, 0};
    balloon->add<Sprite>()->sorting_order = 2;
    auto* number = balloon->add<WorldText>();
    number->text = "12";
    // Between the balloon's 2 and the cloud's 5, so the number must come out in the middle
    // although it shares an object with the lower sprite.
    number->sorting_order = 3;
    number->color = {1, 1, 1, 1};
    Object* cloud = engine.create_object("Nuvola");
    cloud->add<Sprite>()->sorting_order = 5;

    auto list = engine.build_draw_list().commands;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<DrawSprite>(list[0]));
    ASSERT_TRUE(std::holds_alternative<DrawText>(list[1])) << "above its balloon, under the cloud";
    EXPECT_TRUE(std::holds_alternative<DrawSprite>(list[2]));
    auto text = std::get<DrawText>(list[1]);
    // 0.5 world units at 108 pixels per unit: 54 px; the fixed metrics make "12" 54 px wide, 64.8 px tall.
    EXPECT_EQ(text.text, "12");
    EXPECT_FLOAT_EQ(text.font_size, 54);
    EXPECT_FLOAT_EQ(text.position.x, 960 + kPxPerUnit - 27);
    // The position is the top left corner of the text, so half of the 64.8 height is taken off the
    // centre.
    EXPECT_FLOAT_EQ(text.position.y, 540 - 32.4f);
    EXPECT_EQ(text.color, (Color{1, 1, 1, 1}));

    // Twice the scale, two lines, offset up by a quarter unit of the piece (half a unit in the world).
    balloon->transform().scale = {2, 2, 1};
    number->text = "1\n20";
    number->offset = {0, 0.25f};
    auto texts = drawn<DrawText>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].font_size, 108);
    // The offset grows with the piece: 0.25 times 2 is half a unit, or 54 px. Screen y runs
    // downwards, so up is a subtraction.
    const float centre_y = 540 - 0.5f * kPxPerUnit;
    EXPECT_FLOAT_EQ(texts[0].position.y, centre_y - 129.6f) << "two lines of 129.6 px around the centre";
    EXPECT_FLOAT_EQ(texts[1].position.y, centre_y);
    // At 108 px "1" is 54 wide and "20" is 108, so the lines begin 27 and 54 to the left of the
    // centre. Each line is a command of its own.
    EXPECT_FLOAT_EQ(texts[0].position.x, 960 + kPxPerUnit - 27);
    EXPECT_FLOAT_EQ(texts[1].position.x, 960 + kPxPerUnit - 54) << "each line centred on its own";

    number->text = "";
    EXPECT_TRUE(drawn<DrawText>().empty());
    // Text is put back before the piece is hidden, so that the empty result cannot come from an
    // empty text.
    number->text = "3";
    balloon->set_active(false);
    EXPECT_TRUE(drawn<DrawText>().empty()) << "hidden with its piece";

    auto made = load_layout_json(engine.scene_root(), R"({"objects": [{"name": "Casa", "position": [0, 2],
        "components": [{"type": "world_text", "text": "7", "size": 0.8, "color": "#FF0000", "bold": true,
                        "order": 4}]}]})");
    ASSERT_TRUE(made) << made.error();
    auto* seven = engine.find("Casa")->get<WorldText>();
    EXPECT_EQ(seven->text, "7");
    // The layout's size key sets the font size, in world units like the default of 0.5 above.
    EXPECT_FLOAT_EQ(seven->font_size, 0.8f);
    EXPECT_TRUE(seven->bold);
    EXPECT_EQ(seven->sorting_order, 4);
    EXPECT_EQ(seven->color, (Color{1, 0, 0, 1}));
}
