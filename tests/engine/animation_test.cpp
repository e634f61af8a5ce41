// Clips as data: forwards, backwards, speeds, time and length, rewind, wrap modes, JSON.

#include "engine_fixture.h"

#include "engine/animation.h"
#include "engine/ui/opacity_group.h"

using namespace nubio;
using nubio::testing::EngineTest;

namespace {
// Plays a one-second clip on an engine stepped in frames of 1/60 s and reads the result from the
// poses of the object and its child. Each fixture test adds a clip to the shared Animation
// component, sets speed or time, starts playback and counts frames. The frame counts rest on one
// rule: the first frame after a start shows the starting pose without moving on, so a run of N
// steps takes N + 1 frames. The JSON test needs no engine, and the last test plays a clip loaded
// from the assets.
std::shared_ptr<AnimationClip> slide(WrapMode wrap = WrapMode::Once) {
    auto c = std::make_shared<AnimationClip>();
    c->name = "Scorri";
    c->wrap = wrap;
    // The empty path means the object that carries the Animation. Between the keys the value is
    // linear, so x is 100 times the time: 0.5 s gives 50.
    c->add_track("", TrackProperty::PositionX, {{0, 0}, {1, 100}});
    // A stepped track: the child is off before 0.5 s and on from that key onwards.
    c->add_track("Figlio", TrackProperty::Active, {{0, 0}, {0.5, 1}});
    return c;
}

class AnimationTest : public EngineTest {
  protected:
    // Members are initialised in order of declaration: child and anim are both made from obj, so
    // it must stay first.
    Object* obj = engine.create_object("Animato");
    Object* child = obj->create_child("Figlio");
    Animation* anim = obj->add<Animation>();
    float x() const { return obj->transform().position.x; }
};
} // namespace

TEST_F(AnimationTest, PlaysForwardsAtSpeedAndStopsAtTheEnd) {
    anim->add_clip(slide());
    EXPECT_EQ(anim->default_clip(), "Scorri");
    EXPECT_DOUBLE_EQ(anim->length("Scorri"), 1.0);
    struct Case {
        float speed;
        // Steps to the end are length / speed * 60, for example 1 / 0.8 * 60 = 75.
        int frames_to_end;
    } cases[] = {{1, 60}, {2, 30}, {0.8f, 75}};
    for (auto c : cases) {
        anim->set_speed("Scorri", c.speed);
        anim->rewind("Scorri");
        ASSERT_TRUE(anim->play());
        frames(1);
        EXPECT_FLOAT_EQ(x(), 0) << "the first frame shows the starting pose";
        // One step short of the end: at speed 1 the clip stands at 59/60 s here and must still be
        // playing.
        frames(c.frames_to_end - 1);
        EXPECT_TRUE(anim->is_playing()) << "speed " << c.speed;
        frames(1);
        EXPECT_FALSE(anim->is_playing()) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(x(), 100);
        // Only the time goes back; the pose stays at the end, as x is still 100.
        EXPECT_DOUBLE_EQ(anim->time("Scorri"), 0) << "a finished once-clip goes back to its start";
    }
}

TEST_F(AnimationTest, PlaysBackwardsFromItsEnd) {
    anim->add_clip(slide());
    anim->set_speed("Scorri", -2);
    // With a negative speed the clip ends at time 0, so it has to be put at its end before it
    // plays.
    anim->set_time("Scorri", anim->length("Scorri"));
    anim->play("Scorri");
    frames(1);
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_TRUE(child->active_self()) << "stepped track: on from 0.5 s";
    frames(15); // 15 * (2/60) = 0.5 s back
    EXPECT_NEAR(x(), 50, 0.01);
    // One step more takes the time from 0.5 s to about 0.467 s, before the child's key, so the
    // child goes off.
    frames(1);
    EXPECT_FALSE(child->active_self());
    frames(15);
    EXPECT_FALSE(anim->is_playing());
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FALSE(child->active_self());
}

TEST_F(AnimationTest, PlayForwardsAndBackwardsStartFromTheirEndWhateverCameBefore) {
    anim->add_clip(slide(WrapMode::Hold));
    // Half way forwards, then backwards at 2: from the end (x 100), back at 0 after half a second.
    ASSERT_TRUE(anim->play_forwards("Scorri"));
    // One starting frame and 29 steps leave x near 48. A backwards start that kept this time would
    // show 48, not 100, on its first frame.
    frames(30);
    ASSERT_TRUE(anim->play_backwards("Scorri", 2));
    EXPECT_FLOAT_EQ(anim->speed("Scorri"), -2);
    frames(1);
    EXPECT_FLOAT_EQ(x(), 100);
    frames(30);
    EXPECT_FALSE(anim->is_playing());
    EXPECT_FLOAT_EQ(x(), 0);
    // Forwards at 0.8 (a negative speed is taken as its magnitude): from 0 (the first frame shows it) to the
    // end in 75 frames more.
    ASSERT_TRUE(anim->play_forwards("Scorri", -0.8f));
    EXPECT_FLOAT_EQ(anim->speed("Scorri"), 0.8f);
    frames(1);
    EXPECT_FLOAT_EQ(x(), 0);
    frames(75);
    EXPECT_FALSE(anim->is_playing());
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_FALSE(anim->play_forwards("Nessuna"));
    EXPECT_FALSE(anim->play_backwards("Nessuna"));
}

TEST_F(AnimationTest, BackwardsFromTimeZeroEndsAtOnce) {
    anim->add_clip(slide());
    anim->set_speed("Scorri", -0.5f);
    anim->play("Scorri");
    frames(1);
    EXPECT_FALSE(anim->is_playing());
}

TEST_F(AnimationTest, HoldKeepsTheEndAndLoopWraps) {
    anim->add_clip(slide(WrapMode::Hold));
    anim->play("Scorri");
    // Nine frames more than the 61 the clip needs: the time must stop at the length, neither
    // running on nor going back to 0.
    frames(70);
    EXPECT_DOUBLE_EQ(anim->time("Scorri"), 1.0);
    auto loop = slide(WrapMode::Loop);
    // Clips are addressed by name and slide() gives them all the same one, so the second needs its
    // own.
    loop->name = "Giro";
    anim->add_clip(loop);
    anim->play("Giro");
    EXPECT_FALSE(anim->is_playing("Scorri")) << "playing one clip stops the others";
    // The starting frame and 90 steps make 1.5 s, which wraps to 0.5 s and so to x 50.
    frames(1 + 90);
    EXPECT_TRUE(anim->is_playing("Giro"));
    EXPECT_NEAR(x(), 50, 0.01);
}

TEST_F(AnimationTest, RewindAndSetTimeDoNotPlay) {
    anim->add_clip(slide());
    anim->set_time("Scorri", 0.7);
    anim->rewind("Scorri");
    frames(3);
    EXPECT_FALSE(anim->is_playing());
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FALSE(anim->play("Sconosciuta"));
}

TEST(AnimationClipJson, RoundTripAndErrors) {
    auto parsed = parse_clip_json(R"({"name":"Toast","wrap":"hold","tracks":[
        {"path":"Etichetta","property":"color.a","keys":[[0,0],[0.25,1],[2,1],[2.3,0]]},
        {"property":"active","keys":[[0,true],[2.3,false]]}]})");
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ((*parsed)->name, "Toast");
    EXPECT_DOUBLE_EQ((*parsed)->length, 2.3) << "length defaults to the last key";
    EXPECT_EQ((*parsed)->wrap, WrapMode::Hold);
    // Half way between the keys at 0 and 0.25 s, so half way between the values 0 and 1.
    EXPECT_FLOAT_EQ((*parsed)->tracks[0].sample(0.125), 0.5f);
    auto again = parse_clip_json(clip_to_json(**parsed));
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)->tracks.size(), 2u);

    for (const char* bad :
         {"[]", "{\"tracks\":[]}", R"({"name":"x","tracks":[{"property":"volume","keys":[]}]})",
          R"({"name":"x","tracks":[{"property":"alpha","keys":[[0]]}]})", "{not json"})
        EXPECT_FALSE(parse_clip_json(bad)) << bad;
}

TEST_F(AnimationTest, ClipAssetOfTheDemoSceneLoads) {
    auto clip = load_clip_asset("Galleria/ApriPannello");
    ASSERT_TRUE(clip) << clip.error();
    // Starting from 0 means that an alpha of 1 at the end can only come from the clip.
    obj->add<OpacityGroup>()->alpha = 0;
    anim->add_clip(*clip);
    anim->play();
    advance(1);
    EXPECT_FLOAT_EQ(obj->get<OpacityGroup>()->alpha, 1.f);
    EXPECT_FALSE(load_clip_asset("../layouts/Galleria")) << "paths may not leave the clips folder";
}
