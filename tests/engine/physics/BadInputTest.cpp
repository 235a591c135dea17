// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsScene.h"

#include <cmath>
#include <limits>

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// Feeds unusable sizes, radii, point lists, scales, NaN vectors and query arguments to the physics
// components and the world, and checks how they are refused. The first test runs a table: a case
// misuses a fresh object, then a floor and a crate are built at the same x, and the log and the
// crate's resting height are checked. The two tests after it look at what remains: a refused size
// leaves the old one in force, and a shape flattened by its scale stays out of physics until the
// scale is mended.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The label what is printed with a failure, act does the misuse on the object or the world, and
// warning is the text that must turn up in the log.
struct BadCase {
    const char* what;
    std::function<void(GameObject&, PhysicsWorld&)> act;
    const char* warning;
};

class BadInputTest : public PhysicsScene {};

// Each bad input is refused with a warning that names the object; the world
// around it goes on working (a crate still lands on the floor).
TEST_F(BadInputTest, IsRefusedWithAWarningNamingTheObject) {
    const BadCase cases[] = {
        {"zero box size", [](GameObject& o, PhysicsWorld&) { o.AddComponent<BoxCollider>(glm::vec2(0, 1)); },
         "Bad/BoxCollider: size (0, 1) is not positive"},
        {"negative box size set later",
         [](GameObject& o, PhysicsWorld&) {
             o.AddComponent<BoxCollider>().SetSize({-1, 1});
         },
         "Bad/BoxCollider: size (-1, 1) refused"},
        {"zero radius", [](GameObject& o, PhysicsWorld&) { o.AddComponent<CircleCollider>(0.0f); },
         "Bad/CircleCollider: radius 0 is not positive"},
        {"negative radius set later",
         [](GameObject& o, PhysicsWorld&) { o.AddComponent<CircleCollider>().SetRadius(-2); },
         "Bad/CircleCollider: radius -2 refused"},
        {"two-point polygon",
         [](GameObject& o, PhysicsWorld&) {
             o.AddComponent<PolygonCollider>(std::vector<glm::vec2>{{0, 0}, {1, 0}});
         },
         "Bad/PolygonCollider: it has 2 points; a polygon needs at least three"},
        {"two points set later",
         [](GameObject& o, PhysicsWorld&) {
             // The collider starts as a valid triangle, so the refused pair has three earlier
             // points to fall back on, and the warning counts them.
             o.AddComponent<PolygonCollider>(std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}})
                 .SetPoints({{0, 0}, {1, 1}});
         },
         "Bad/PolygonCollider: 2 points refused: a polygon needs at least three; kept the 3 it had"},
        {"points on one line",
         [](GameObject& o, PhysicsWorld&) {
             // Four points pass the minimum of three, but they lie on the line y = x, so it is the
             // area that fails.
             o.AddComponent<PolygonCollider>(std::vector<glm::vec2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}});
         },
         "Bad/PolygonCollider: the shape spans no area"},
        {"too many corners",
         [](GameObject& o, PhysicsWorld&) {
             std::vector<glm::vec2> round;
             // A step of 0.5236 radians is about 30 degrees, so the points go once round the unit
             // circle without repeating the first: the last is at 11 * 0.5236 = 5.76, short of
             // 6.28.
             for (int i = 0; i < 12; ++i) {
                 const float a = static_cast<float>(i) * 0.5236f;
                 round.push_back({std::cos(a), std::sin(a)});
             }
             o.AddComponent<PolygonCollider>(round);
         },
         "Bad/PolygonCollider: the shape has 12 corners; at most 8"},
        {"zero scale",
         [](GameObject& o, PhysicsWorld&) {
             // The box keeps its default size here; the object's scale is what flattens it.
             o.SetLocalScale({0, 1, 1});
             o.AddComponent<BoxCollider>();
         },
         "Bad/BoxCollider: the shape spans no area"},
        {"NaN offset",
         [](GameObject& o, PhysicsWorld&) {
             o.AddComponent<BoxCollider>().SetOffset({kNaN, 0});
         },
         "Bad/BoxCollider: offset (nan, 0) refused"},
        {"NaN offset given to the constructor",
         [](GameObject& o, PhysicsWorld&) { o.AddComponent<CircleCollider>(1.0f, glm::vec2(0, kNaN)); },
         "Bad/CircleCollider: its offset is not a finite number"},
        {"NaN position",
         [](GameObject& o, PhysicsWorld&) {
             o.AddComponent<Rigidbody>();
             o.AddComponent<BoxCollider>();
             o.SetPosition({kNaN, 0, 0});
         },
         "Position of Bad is not a finite number"},
        {"NaN velocity",
         [](GameObject& o, PhysicsWorld&) {
             o.AddComponent<Rigidbody>().SetVelocity({0, kNaN});
         },
         "Bad/Rigidbody: velocity refused"},
        {"NaN impulse",
         [](GameObject& o, PhysicsWorld&) {
             o.AddComponent<Rigidbody>().AddForce({kNaN, 0}, ForceMode::Impulse);
         },
         "Bad/Rigidbody: force refused"},
        {"zero mass", [](GameObject& o, PhysicsWorld&) { o.AddComponent<Rigidbody>().SetMass(0); },
         "Bad/Rigidbody: mass 0 refused"},
        {"NaN circle query",
         [](GameObject&, PhysicsWorld& p) {
             EXPECT_EQ(p.OverlapCircle({kNaN, 0}, 1), nullptr);
         },
         "Physics circle query at (nan, 0)"},
        {"negative radius query",
         [](GameObject&, PhysicsWorld& p) {
             EXPECT_EQ(p.OverlapCircle({0, 0}, -1), nullptr);
         },
         "with radius -1"},
        {"NaN area query",
         [](GameObject&, PhysicsWorld& p) {
             EXPECT_EQ(p.OverlapArea({0, 0}, {kNaN, 1}), nullptr);
         },
         "Physics area query between (0, 0) and (nan, 1)"},
        {"NaN ray",
         [](GameObject&, PhysicsWorld& p) {
             EXPECT_FALSE(p.Raycast({0, 0}, {kNaN, 1}, 5));
         },
         "Physics ray from (0, 0)"},
    };
    float x = 0;
    for (const BadCase& c : cases) {
        // Emptied so that the count of one below covers this case alone.
        log.Clear();
        GameObject& bad = Object("Bad", {x, 5});
        c.act(bad, *physics);
        GameObject& floor = Block("Floor", {x, -0.5f}, {2, 1});
        GameObject& crate = Crate("Crate", {x, 3});
        // The floor's top is at y 0, so the 1x1 crate must settle with its centre at 0.5. The 90
        // frames also give a bad shape time to warn again, which the count of one forbids.
        Frames(90);
        EXPECT_TRUE(log.Contains(c.warning))
            << c.what << "\n  got: " << (log.texts().empty() ? "" : log.texts()[0]);
        EXPECT_EQ(log.WarningCount(), 1) << c.what;
        EXPECT_NEAR(Y(crate), 0.5f, 0.03f) << c.what;
        for (GameObject* o : {&bad, &floor, &crate})
            scene().Destroy(*o);
        // Destroy takes effect at the end of a frame, so without this step the three objects would
        // still exist when the next case begins.
        Frames(1);
        x += 10;
    }
}

TEST_F(BadInputTest, ARefusedValueKeepsTheLastGoodOne) {
    GameObject& o = Object("Kept", {0, 0});
    auto& box = o.AddComponent<BoxCollider>(glm::vec2(2, 2));
    box.SetSize({0, 0});
    EXPECT_EQ(box.size(), glm::vec2(2, 2));
    // The 2x2 box reaches 1 from its centre, so this point is inside only while the old size
    // holds.
    EXPECT_EQ(physics->OverlapPoint({0.9f, 0.9f}), &box);
}

TEST_F(BadInputTest, ABadShapeWarnsOnceAndRecoversWhenMadeGood) {
    GameObject& o = Object("Flat", {0, 0});
    o.SetLocalScale({1, 0, 1});
    auto& box = o.AddComponent<BoxCollider>();
    for (int i = 0; i < 10; ++i) {
        // Moving the flat shape gives it a fresh reason to warn on each of the ten frames.
        o.Translate({0.1f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(log.Count("Flat/BoxCollider: the shape spans no area"), 1);
    EXPECT_FALSE(box.isInPhysics());
    o.SetLocalScale({1, 1, 1});
    // Ten moves of 0.1 have brought the box to x 1. No frame is stepped after the scale is mended,
    // so the query itself must see the box again.
    EXPECT_EQ(physics->OverlapPoint({1, 0}), &box);
    EXPECT_TRUE(box.isInPhysics());
}

} // namespace
