// Ring areas: the point, circle and area tests as tables (edges, corners, pieces and holes), then polygon
// colliders in a scene: placed with their object, found by a point, touched by a trigger circle that
// crosses from one area into its neighbour, and switched off.

#include "engine_fixture.h"

#include "engine/world/collider.h"
#include "engine/world/polygon.h"

#include <string>
#include <vector>

using namespace nubio;
using nubio::testing::EngineTest;

namespace {

// A 4 x 4 square with a 2 x 2 hole in its middle, and an island triangle to its right.
const Ring kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
const Ring kHole{{1, 1}, {1, 3}, {3, 3}, {3, 1}}; // wound the other way on purpose
const Ring kIsland{{6, 0}, {8, 0}, {7, 2}};
// Nothing marks a ring as a hole or a piece: an area is a plain list of rings. (2, 2) lies inside
// both kSquare and kHole and counts as outside, while (7, 1) lies inside kIsland alone and counts
// as inside.
const Rings kLand{kSquare, kHole, kIsland};

// The text in what is printed when a row fails, since the loops run many rows through one
// expectation.
struct PointCase {
    const char* what;
    Vec2 p;
    bool inside;
};

// Rows level with a corner are the awkward ones for a test that counts crossings: a horizontal
// line from (-1, 4) runs along the square's top edge and through two of its corners. The slanted
// edge row is exact, as (6.5, 1) is halfway between (6, 0) and (7, 2).
TEST(PolygonTest, PointsInsideOnEdgesAndCornersCountOutsideAndInHolesDoNot) {
    const std::vector<PointCase> cases{
        {"inside the square's rim", {0.5f, 0.5f}, true},
        {"in the hole", {2, 2}, false},
        {"on the hole's edge", {1, 2}, true},
        {"on the outer edge", {4, 2}, true},
        {"on a corner", {4, 4}, true},
        {"on the hole's corner", {3, 3}, true},
        {"just outside an edge", {4.01f, 2}, false},
        {"left of everything, level with a corner", {-1, 4}, false},
        {"inside the island", {7, 1}, true},
        {"on the island's slanted edge", {6.5f, 1}, true},
        {"between the square and the island", {5, 1}, false},
        {"level with the island's apex, right of it", {7.5f, 2}, false},
        {"below everything", {2, -0.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(polygon::contains(kLand, c.p), c.inside) << c.what;
    EXPECT_FALSE(polygon::contains({}, {0, 0})) << "no ring, no area";
}

struct CircleCase {
    const char* what;
    Vec2 centre;
    float radius;
    bool overlaps;
};

TEST(PolygonTest, ACircleOverlapsWhenItsCentreIsInsideOrItReachesAnEdge) {
    const std::vector<CircleCase> cases{
        {"centre inside", {0.5f, 0.5f}, 0.1f, true},
        {"centre in the hole, clear of its edges", {2, 2}, 0.5f, false},
        {"centre in the hole, reaching its edge", {2, 2}, 1.0f, true},
        {"outside, just touching the right edge", {5, 2}, 1.0f, true},
        {"outside, a hair short of the edge", {5, 2}, 0.99f, false},
        {"diagonally off a corner, touching it", {5, 5}, 1.4143f, true},
        {"diagonally off a corner, short of it", {5, 5}, 1.41f, false},
        {"between square and island, touching the island", {5, 0.5f}, 1.0f, true},
        {"far away, large but short", {20, 20}, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(polygon::overlaps_circle(kLand, c.centre, c.radius), c.overlaps) << c.what;
    // The distance is to the nearest edge of whichever ring, even for a point outside the area:
    // the middle of the hole is 1 from each of the hole's four sides.
    EXPECT_NEAR(polygon::distance_to_edges(kLand, {2, 2}), 1.0f, 1e-6f);
}

// Crossing edges alone cannot decide these rows. The box inside the rim crosses nothing yet
// overlaps, and the box from 1.5 to 2.5 crosses nothing either but sits in the hole, so it must
// not.
TEST(PolygonTest, AreasOverlapByCrossingEdgesByContainmentButNotInsideAHole) {
    // Gives an area of one ring, its corners listed from (x, y) round to (x, y + h).
    auto box = [](float x, float y, float w, float h) {
        return Rings{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
    };
    struct Case {
        const char* what;
        Rings other;
        bool overlaps;
    };
    const std::vector<Case> cases{
        {"crossing the outer edge", box(3.5f, 1.5f, 2, 1), true},
        {"wholly inside the rim", box(0.2f, 0.2f, 0.5f, 0.5f), true},
        {"wholly inside the hole", box(1.5f, 1.5f, 1, 1), false},
        {"holding the whole land", box(-1, -1, 12, 12), true},
        {"sharing only a corner", box(4, 4, 1, 1), true},
        {"in the gap between pieces", box(4.5f, 0.5f, 1, 1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(polygon::overlaps(kLand, c.other), c.overlaps) << c.what;
        // Containment is not symmetric: in the row that holds the whole land, the land's corners
        // are inside the box but none of the box's are inside the land. Swapping the arguments
        // checks that both directions are looked at.
        EXPECT_EQ(polygon::overlaps(c.other, kLand), c.overlaps) << c.what << " (other way round)";
    }
    // The bounds cover all the rings together: the island sets the right side at 8 and the square
    // the top at 4.
    EXPECT_EQ(polygon::bounds(kLand), (Rect{0, 0, 8, 4}));
}

// The trigger tests record enter and exit events as text in one shared log, which they read back
// after running frames.
class PolygonColliderTest : public EngineTest {
  protected:
    std::vector<std::string> log;

    struct Tip : Component {
        // The callbacks use this pointer without checking it, so it must be set before a frame can
        // report a contact; tip() sets it as soon as the component is added.
        std::vector<std::string>* log = nullptr;
        void on_trigger_enter(Collider& other) override { log->push_back("enter " + other.object()->name()); }
        void on_trigger_exit(Collider& other) override { log->push_back("exit " + other.object()->name()); }
    };

    // The shape field is not assigned here: handing over the rings is what makes this collider a
    // polygon.
    Collider* area(const std::string& name, Rings rings, Vec3 at = {}) {
        Object* o = engine.create_object(name);
        o->transform().position = at;
        auto* c = o->add<Collider>();
        c->set_rings(std::move(rings));
        return c;
    }
    // The moving side of the trigger tests. Tip sits on the same object as the circle collider, so
    // its callbacks get the contacts of that circle.
    Collider* tip(Vec3 at, float radius) {
        Object* o = engine.create_object("Punta");
        o->transform().position = at;
        auto* c = o->add<Collider>();
        c->shape = Collider::Shape::Circle;
        c->radius = radius;
        c->is_trigger = true;
        o->add<Tip>()->log = &log;
        return c;
    }
    // Hands over the events and leaves the log empty, so each expectation sees just what happened
    // since the previous call.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST_F(PolygonColliderTest, TheRingsMoveScaleAndTurnWithTheirObjectAndAnOffset) {
    Collider* c = area("Isola", {kSquare}, {10, 0, 0});
    // The offset is applied before the scale: corners at 0 and 4 become -2 and 2, then -4 and 4,
    // and the square spans x from 6 to 14. Added after scaling, the offset would give 8 to 16 and
    // (14.1, 0) would be inside.
    c->offset = {-2, -2}; // the square centred on the object
    c->object()->transform().scale = {2, 2, 1};
    EXPECT_TRUE(c->contains({10, 0}));
    EXPECT_TRUE(c->contains({13.9f, 3.9f})) << "a half side of 2, doubled";
    EXPECT_FALSE(c->contains({14.1f, 0}));
    c->object()->transform().rotation = {0, 0, 45};
    EXPECT_TRUE(c->contains({10, 5.6f})) << "turned by 45 degrees a corner points up, 4 x sqrt(2) away";
    // Inside before the turn, when the half side was 4. Turned, the square is a diamond where the
    // two distances from the centre may add up to 4 x sqrt(2), about 5.66, and here they add up to
    // 7.
    EXPECT_FALSE(c->contains({13.5f, 3.5f}));
    const Rings placed = c->world_rings();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0][0].y, -4 * std::sqrt(2.f), 1e-4f) << "the first corner, turned down";
    // Bounds taken from the unturned square would stop at y = 4 and miss both points.
    const WorldShape s = c->world_shape();
    EXPECT_TRUE(s.bounds.contains({10, 5.6f}) && s.bounds.contains({10, -5.6f}))
        << "the bounds hold the turned rings";
}

// Both rings belong to one collider, so a point on the rim gives one hit rather than one per ring.
TEST_F(PolygonColliderTest, APointFindsThePolygonButNotThroughItsHole) {
    area("Cornice", {kSquare, kHole});
    EXPECT_EQ(Physics::overlap_point(engine, {0.5f, 2}).size(), 1u);
    EXPECT_TRUE(Physics::overlap_point(engine, {2, 2}).empty());
}

TEST_F(PolygonColliderTest, ACircleCrossingIntoTheNeighbourEntersItBeforeLeavingTheFirst) {
    // Two countries sharing the border x = 4; the tip's circle of radius 0.5 walks right along y = 2.
    area("Ovest", {kSquare});
    area("Est", {{{4, 0}, {8, 0}, {8, 4}, {4, 4}}});
    Collider* t = tip({2, 2, 0}, 0.5f);
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Ovest"}));
    std::vector<std::string> seen;
    // The circle's reach decides each step. At 3.6 it extends to 4.1 and touches Est; at 4.4 it
    // still goes back to 3.9, so nothing changes; at 5.0 it starts at 4.5 and has left Ovest; at
    // 9.0 it starts at 8.5, past Est's far edge.
    for (float x : {3.6f, 4.4f, 5.0f, 9.0f}) {
        t->object()->transform().position.x = x;
        frames(1);
        // Each event is tagged with ten times the step's x, cut to a whole number, so 3.6 gives
        // "36" and the list shows at which step it came.
        for (auto& line : take())
            seen.push_back(std::to_string(int(x * 10)) + " " + line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"36 enter Est", "50 exit Ovest", "90 exit Est"}))
        << "on the border the circle touches both; the first is left a step later";
}

TEST_F(PolygonColliderTest, SwitchingThePolygonOffEndsItsContactAndNoNewOneStartsUntilItIsBackOn) {
    Collider* land = area("Isola", {kIsland});
    Collider* t = tip({7, 1, 0}, 0.2f);
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Isola"}));
    land->enabled = false;
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"exit Isola"}));
    // At y = 1 the island spans x from 6.5 to 7.5, so the tip is still within the outline after
    // moving. The silence comes from the switched-off collider and not from the distance.
    t->object()->transform().position.x = 6.8f;
    frames(2);
    EXPECT_TRUE(take().empty()) << "a switched-off outline is not detected";
    // The old contact was ended by the exit, so coming back on is reported as a new enter although
    // the tip has not moved since.
    land->enabled = true;
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Isola"}));
    t->enabled = false;
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"exit Isola"})) << "the tip's own area switched off";
}

} // namespace
