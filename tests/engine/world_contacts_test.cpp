// World pieces that come into view and touch each other: the activation hook, collider outlines and their
// overlaps, trigger enter and exit frames, and colliders set by layouts.

#include "engine_fixture.h"

#include "engine/layout_loader.h"
#include "engine/world/collider.h"

#include <string>
#include <vector>

using namespace nubio;
using nubio::testing::EngineTest;

namespace {

// Records its hooks in one shared journal, with the frame they came in.
struct Journal : Component {
    // Not owned: it points at the fixture's log, and has to be set before the first hook runs,
    // since note() writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    // Starts at a place no test uses, so a home that was never taken cannot pass for a real one.
    Vec3 home{-99, -99, 0};
    // Builds one line from tag, event and frame number, such as "pupazzo activate @1". The frame
    // is read when the hook runs, so the line tells when the engine called it.
    void note(const std::string& what) {
        log->push_back(tag + " " + what + " @" + std::to_string(engine().clock().frame()));
    }
    // Takes the home anew at each activation, so it follows a piece that was moved while hidden.
    void on_activate() override {
        home = object()->world_position();
        note("activate");
    }
    void on_deactivate() override { note("deactivate"); }
    void start() override { note("start"); }
    // The line names the listener by its tag and the other side by its object name, as in
    // "macchina enter Carburante @3".
    void on_trigger_enter(Collider& other) override { note("enter " + other.object()->name()); }
    void on_trigger_exit(Collider& other) override { note("exit " + other.object()->name()); }
};

class WorldContactsTest : public EngineTest {
  protected:
    std::vector<std::string> log;
    // Adds a journal and then connects it. The component has no log while add() runs, so this
    // relies on activation coming later, in the next frame, and not from inside add().
    Journal* watch(Object* o, std::string tag) {
        auto* j = o->add<Journal>();
        j->log = &log;
        j->tag = std::move(tag);
        return j;
    }
    // Makes an object with a box collider centred on it. The size is the full extent, so {1, 1}
    // reaches half a unit to each side.
    Collider* box(const std::string& name, Vec3 at, Vec2 size, bool trigger = false) {
        Object* o = engine.create_object(name);
        o->transform().position = at;
        auto* c = o->add<Collider>();
        c->size = size;
        c->is_trigger = trigger;
        return c;
    }
    // Hands over the lines so far and leaves the log empty, so that each check covers what
    // happened since the last one.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

} // namespace

TEST_F(WorldContactsTest, ActivationComesOncePerActivationBeforeStartAndOffAndOnInOneFrameCounts) {
    Object* shelf = engine.create_object("Scaffale");
    Object* figure = shelf->create_child("Pupazzo");
    Object* hidden = shelf->create_child("Nascosto");
    // Switched off before the first frame, so this child has had no activation and no start when
    // it is first shown further down.
    hidden->set_active(false);
    watch(figure, "pupazzo");
    watch(hidden, "nascosto");
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"pupazzo activate @1", "pupazzo start @1"}))
        << "an object active from the start hears of it once, before start; an inactive one not at all";

    // The game shows the shelf anew for a trial: off and on within one frame, then moves the figure.
    shelf->set_active(false);
    // Both hooks run inside set_active, with no frame in between, so both lines carry frame 1.
    // Start does not come again.
    shelf->set_active(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"pupazzo deactivate @1", "pupazzo activate @1"}));
    frames(3);
    EXPECT_TRUE(log.empty()) << "staying active calls nothing";

    // The figure itself off while the shelf goes off: one deactivation only, and nothing for the figure
    // when the shelf comes back without it.
    figure->set_active(false);
    // The figure is off already, so the shelf going off changes nothing for it. Its own flag also
    // keeps it off when the shelf returns.
    shelf->set_active(false);
    shelf->set_active(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"pupazzo deactivate @4"}));
    figure->set_active(true);
    // Activation comes at once, but the first start waits for the next frame: @4 and then @5. The
    // figure had its start in frame 1 and gets no second one.
    hidden->set_active(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"pupazzo activate @4", "nascosto activate @4"}));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"nascosto start @5"}));
}

TEST_F(WorldContactsTest, ThePieceTakesItsHomeWhereItStandsWhenItComesIntoView) {
    Object* shelf = engine.create_object("Scaffale");
    Object* figure = shelf->create_child("Pupazzo");
    Journal* j = watch(figure, "pupazzo");
    // Set after the journal was added but before the first frame, and still taken as home, because
    // the first activation comes with that frame.
    figure->transform().position = {1, 2, 0};
    frames(1);
    EXPECT_EQ(j->home, (Vec3{1, 2, 0}));
    shelf->set_active(false);
    // Moved while hidden. The shelf stands at the origin, so the figure's world position equals
    // its local one.
    figure->transform().position = {3, -1, 0};
    shelf->set_active(true);
    EXPECT_EQ(j->home, (Vec3{3, -1, 0}));

    // Moving under an inactive parent counts as leaving the view, and back as coming into it.
    Object* closet = engine.create_object("Armadio");
    closet->set_active(false);
    // Discards the lines of the first half, so the next check holds the two parent changes alone.
    take();
    figure->set_parent(closet);
    figure->set_parent(shelf);
    EXPECT_EQ(take(), (std::vector<std::string>{"pupazzo deactivate @1", "pupazzo activate @1"}));
}

// Runs without the fixture on an engine of its own. Backend and audio device are declared first,
// so they outlive the engine built on them.
TEST(Overlap, OutlinesOfBoxesAndCirclesMeetOrNot) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    struct Piece {
        bool circle;
        Vec2 at;
        Vec2 size;  // box size, or {radius, 0}
        float turn; // degrees about z
        Vec2 scale;
        Vec2 offset;
    };
    struct Case {
        const char* what;
        Piece a, b;
        bool meet;
    };
    // Two units wide and centred on the origin, so its sides lie at -1 and 1. Most cases measure a
    // second piece against it.
    const Piece unit{false, {0, 0}, {2, 2}, 0, {1, 1}, {0, 0}};
    // Touching counts as meeting: the box at x = 2 begins at 1, where the unit box ends. Scaled by
    // 2.1, the box at x = 3 begins at 0.9 and meets. The offset of 3 moves a box from 1.5 to 4.5,
    // clear of the other. A circle takes the larger scale, so radius 1 with scale (1, 3) reaches 3
    // and meets one that begins at 2.5. The circle at (1.8, 1.8) is 1.13 from the corner, more
    // than its radius.
    const Case cases[] = {
        {"boxes apart", unit, {false, {2.5f, 0}, {2, 2}, 0, {1, 1}, {}}, false},
        {"boxes overlapping", unit, {false, {1.5f, 0.5f}, {2, 2}, 0, {1, 1}, {}}, true},
        {"boxes touching edge to edge", unit, {false, {2, 0}, {2, 2}, 0, {1, 1}, {}}, true},
        // The bounds meet, the outlines do not: a turned box's corner stops short of the other.
        {"turned box beside the corner", unit, {false, {2.3f, 2.3f}, {2, 2}, 45, {1, 1}, {}}, false},
        {"turned box reaching in", unit, {false, {2.3f, 0}, {2, 2}, 45, {1, 1}, {}}, true},
        {"scaled box reaches", unit, {false, {3, 0}, {2, 2}, 0, {2.1f, 1}, {}}, true},
        {"offset moves the outline away", unit, {false, {1.5f, 0}, {2, 2}, 0, {1, 1}, {3, 0}}, false},
        {"circles apart",
         {true, {0, 0}, {1, 0}, 0, {1, 1}, {}},
         {true, {2.1f, 0}, {1, 0}, 0, {1, 1}, {}},
         false},
        {"circles touching",
         {true, {0, 0}, {1, 0}, 0, {1, 1}, {}},
         {true, {2, 0}, {1, 0}, 0, {1, 1}, {}},
         true},
        {"scaled circle",
         {true, {0, 0}, {1, 0}, 0, {1, 3}, {}},
         {true, {3.5f, 0}, {1, 0}, 0, {1, 1}, {}},
         true},
        {"circle near a box corner", unit, {true, {1.8f, 1.8f}, {1, 0}, 0, {1, 1}, {}}, false},
        {"circle on a box edge", unit, {true, {1.9f, 0}, {1, 0}, 0, {1, 1}, {}}, true},
        {"circle inside a box",
         {false, {0, 0}, {6, 6}, 0, {1, 1}, {}},
         {true, {0, 0}, {0.5f, 0}, 0, {1, 1}, {}},
         true},
    };
    for (const Case& c : cases) {
        // Fills both size and radius from the same field, since the shape decides which one
        // counts. No frame is stepped, so the overlap test has to work from the transforms as they
        // stand.
        auto make = [&](const Piece& p) {
            Object* o = engine.create_object("Pezzo");
            o->transform().position = {p.at.x, p.at.y, 0};
            o->transform().rotation = {0, 0, p.turn};
            o->transform().scale = {p.scale.x, p.scale.y, 1};
            auto* col = o->add<Collider>();
            col->shape = p.circle ? Collider::Shape::Circle : Collider::Shape::Box;
            col->size = p.size;
            col->radius = p.size.x;
            col->offset = p.offset;
            return col;
        };
        Collider* a = make(c.a);
        Collider* b = make(c.b);
        EXPECT_EQ(Physics::overlap(*a, *b), c.meet) << c.what;
        // The answer must not depend on the order of the arguments, which matters most for a box
        // against a circle.
        EXPECT_EQ(Physics::overlap(*b, *a), c.meet) << c.what << " (the other way round)";
    }
}

TEST_F(WorldContactsTest, EnterOnTheFirstFrameOfContactAndExitOnTheFirstFrameApart) {
    // One trigger in the pair is enough for both sides to hear of the contact.
    Collider* car = box("Macchina", {-3, 0, 0}, {1, 1}, true);
    Collider* can = box("Carburante", {0, 0, 0}, {1, 1});
    watch(car->object(), "macchina");
    watch(can->object(), "tanica");
    frames(1);
    // Drops the activate and start lines of frame 1.
    take();
    // One unit per frame along x: contact while |x| <= 1.
    std::vector<std::string> seen;
    for (int x = -2; x <= 3; ++x) {
        // Frame 2 has x = -2. At x = -1 in frame 3 the edges touch and the contact begins; at x =
        // 1 in frame 5 they still touch, so the exit comes at x = 2 in frame 6.
        car->object()->transform().position.x = float(x);
        frames(1);
        for (auto& line : take())
            seen.push_back(line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"macchina enter Carburante @3", "tanica enter Macchina @3",
                                              "macchina exit Carburante @6", "tanica exit Macchina @6"}));
}

TEST_F(WorldContactsTest, HidingOrSwitchingOffEndsAContactAndBringingItBackStartsAnother) {
    Collider* car = box("Macchina", {0, 0, 0}, {1, 1}, true);
    Collider* can = box("Carburante", {0.5f, 0, 0}, {1, 1});
    watch(car->object(), "macchina");
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"macchina activate @1", "macchina start @1",
                                                "macchina enter Carburante @1"}));
    can->object()->set_active(false); // the can is hidden on arrival
    // The exit is found by the frame's contact check and not by set_active, hence the stamp @2.
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"macchina exit Carburante @2"}));
    can->object()->set_active(true);
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"macchina enter Carburante @3"}));
    // Switching off the collider alone ends the contact just as hiding the object does.
    car->enabled = false;
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"macchina exit Carburante @4"}));
    car->enabled = true;
    // The boxes still overlap, but with this flag off neither is a trigger. The old contact ended
    // in frame 4, so no exit is due either.
    car->is_trigger = false;
    frames(2);
    EXPECT_TRUE(take().empty()) << "two plain hit areas report no contact";
}

TEST_F(WorldContactsTest, TwoTriggersMeetOnceAndTheSurvivorHearsADestroyedPieceLeave) {
    // All three boxes overlap one another. A and B are both triggers, yet each must hear of the
    // other once and not once per trigger.
    Collider* a = box("A", {0, 0, 0}, {1, 1}, true);
    Collider* b = box("B", {0.2f, 0, 0}, {1, 1}, true);
    Collider* c = box("C", {-0.2f, 0, 0}, {1, 1});
    watch(a->object(), "a");
    watch(b->object(), "b");
    frames(1);
    auto lines = take();
    // The first frame also brings activate and start lines, which are not the point here.
    std::erase_if(lines, [](const std::string& l) { return l.find("enter") == std::string::npos; });
    EXPECT_EQ(lines,
              (std::vector<std::string>{"a enter B @1", "b enter A @1", "a enter C @1", "b enter C @1"}));
    engine.destroy(b->object());
    // Two frames pass to show that the exit comes once, in frame 2, and is not repeated in frame
    // 3.
    frames(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"a exit B @2"})) << "the piece going away hears nothing";
    // The contact with C has outlived B, and ends in frame 4 when C moves away.
    c->object()->transform().position.x = 5;
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"a exit C @4"}));
}

TEST_F(WorldContactsTest, LayoutsSetAColliderOffsetSizeAndTrigger) {
    auto made = load_layout_json(engine.scene_root(), R"({"objects": [
      {"name": "Macchina", "position": [0, -7], "components": [
        {"type": "collider", "size": [1.2, 0.6], "offset": [0, 0.4], "trigger": true}]},
      {"name": "Ruota", "components": [{"type": "collider", "shape": "circle", "radius": 0.3, "offset": [-1, 0]}]}
    ]})");
    ASSERT_TRUE(made) << made.error();
    auto* car = engine.find("Macchina")->get<Collider>();
    EXPECT_TRUE(car->is_trigger);
    EXPECT_EQ(car->size, (Vec2{1.2f, 0.6f}));
    // With the offset the box is centred at (0, -6.6) and spans y from -6.9 to -6.3. Without it
    // the span would be -7.3 to -6.7, and both this check and the next would turn out the other
    // way.
    EXPECT_TRUE(car->contains({0.5f, -6.4f}));
    EXPECT_FALSE(car->contains({0, -7.2f})) << "the box sits 0.4 above the object";
    auto* wheel = engine.find("Ruota")->get<Collider>();
    EXPECT_FALSE(wheel->is_trigger);
    // The circle is centred at (-1, 0) with radius 0.3: this point is 0.2 away, the object's own
    // origin a full unit.
    EXPECT_TRUE(wheel->contains({-1.2f, 0}));
    EXPECT_FALSE(wheel->contains({0, 0}));

    auto bad = load_layout_json(engine.scene_root(), R"({"objects": [
      {"name": "X", "components": [{"type": "collider", "size": [-1, 1]}]}]})");
    // A negative size makes the whole load fail, with an error that names the reason.
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find("negative"), std::string::npos) << bad.error();
}
