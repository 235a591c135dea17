// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsScene.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// Drives rigid bodies through short simulated scenes and compares the outcome with motion worked
// out by hand. A test builds its objects, sets them up through Rigidbody or their transforms, then
// calls Frames, which here advances the simulation by kDt per frame. Checks placed before a Frames
// call cover what takes effect at once, such as an impulse; checks after it cover what needs a
// step, such as gravity or a force. Some tests also ask the physics world which collider lies at a
// point, to see that shapes follow their objects.
constexpr float kG = 9.81f;
constexpr float kDt = 1.0f / 60.0f;

// Box2D's polygons keep a thin skin, so a body comes to rest a hair above the floor.
constexpr float kRestSlack = 0.03f;

class RigidbodyTest : public PhysicsScene {};

// Moves its object left every physics step and wraps it round, as the street does.
class Scroll final : public Component {
protected:
    void OnPhysicsStep() override {
        glm::vec3 p = gameObject().position();
        p.x -= 6 * time().deltaTime();
        // Adding 40 rather than setting a fixed x keeps the overshoot, so tiles stay evenly
        // spaced: -20.05 becomes 19.95. The 40 equals the length of a row of forty tiles one unit
        // wide.
        if (p.x < -20) p.x += 40;
        gameObject().SetPosition(p);
    }
};

TEST_F(RigidbodyTest, FallsUnderItsGravityScaleAndRestsOnTheFloor) {
    Block("Floor", {0, -0.5f}, {20, 1});
    GameObject& light = Crate("Light", {-3, 10});
    GameObject& heavy = Crate("Heavy", {3, 10});
    BodyOf(heavy).SetGravityScale(3);

    Frames(12);
    // Semi-implicit Euler: after n steps from rest v = -g s n dt.
    EXPECT_NEAR(BodyOf(light).velocity().y, -kG * 1 * 12 * kDt, 1e-3f);
    EXPECT_NEAR(BodyOf(heavy).velocity().y, -kG * 3 * 12 * kDt, 1e-3f);
    // Each step moves the body by its already updated velocity, so the drop is g dt² (1 + 2 + ...
    // + 12), which is 78 g dt² or about 0.213, not the 72 g dt² of the continuous formula.
    EXPECT_NEAR(Y(light), 10 - kG * kDt * kDt * 12 * 13 / 2, 1e-3f);
    EXPECT_LT(Y(heavy), Y(light));

    // Three seconds leave time to land and settle: at scale 1 a fall of 9.5 units takes about 1.4
    // seconds.
    Frames(180);
    for (GameObject* o : {&light, &heavy}) {
        EXPECT_NEAR(Y(*o), 0.5f, kRestSlack) << o->name();
        EXPECT_NEAR(BodyOf(*o).velocity().y, 0.0f, 1e-2f) << o->name();
    }
}

TEST_F(RigidbodyTest, AnImpulseChangesTheVelocityInTheSameUpdate) {
    Block("Floor", {0, -0.5f}, {20, 1});
    GameObject& jumper = Crate("Jumper", {0, 0.5f});
    BodyOf(jumper).SetMass(2);
    Frames(30);
    // Read after settling, because the resting height may differ slightly from 0.5 and the checks
    // below compare against it exactly.
    const float before = Y(jumper);

    BodyOf(jumper).AddForce({0, 12}, ForceMode::Impulse);
    EXPECT_NEAR(BodyOf(jumper).velocity().y, 6.0f, 1e-3f); // 12 / mass 2
    // The impulse alters velocity without a step, but the position has to wait for the next one.
    EXPECT_FLOAT_EQ(Y(jumper), before);

    Frames(1);
    // One step of gravity takes 0.1635 off the 6, leaving about 5.84.
    EXPECT_NEAR(BodyOf(jumper).velocity().y, 6.0f - kG * kDt, 1e-3f);
    EXPECT_GT(Y(jumper), before);
}

TEST_F(RigidbodyTest, AForceActsOverTheNextStepOnly) {
    GameObject& pushed = Crate("Pushed", {0, 0});
    BodyOf(pushed).SetGravityScale(0);
    BodyOf(pushed).AddForce({60, 0});
    // Unlike an impulse, a plain force is held until the step, so the velocity is still zero here.
    EXPECT_FLOAT_EQ(BodyOf(pushed).velocity().x, 0.0f);
    Frames(1);
    EXPECT_NEAR(BodyOf(pushed).velocity().x, 60 * kDt, 1e-4f);
    // The second step gets no new force. Had the first one lingered, the velocity would rise from
    // 1 to 2.
    Frames(1);
    EXPECT_NEAR(BodyOf(pushed).velocity().x, 60 * kDt, 1e-4f);
}

TEST_F(RigidbodyTest, BodyAtRestFallsWhenItsFloorIsMovedAway) {
    GameObject& floor = Block("Floor", {0, -0.5f}, {4, 1});
    GameObject& crate = Crate("Crate", {0, 0.5f});
    Frames(120); // long past any sleep timer
    EXPECT_NEAR(Y(crate), 0.5f, kRestSlack);

    // A sleeping body has to be woken by the loss of its support. Twenty steps of free fall cover
    // about 0.57 units, just enough to take the centre from 0.5 to below zero, so a wake-up
    // delayed by a few steps fails the test.
    floor.SetPosition({50, -0.5f, 0});
    Frames(20);
    EXPECT_LT(Y(crate), 0.0f);
    EXPECT_LT(BodyOf(crate).velocity().y, -1.0f);
}

// The street is teleported under a resting unit every step; the unit must neither
// be dragged along nor bumped by the seams between tiles.
TEST_F(RigidbodyTest, BodyRestingOnAScrolledStreetStaysPut) {
    // Tile centres run from -20 to 19 with touching edges, so the wrap in Scroll closes the row
    // without a gap.
    for (int i = 0; i < 40; ++i)
        Block("Tile", {static_cast<float>(i) - 20, -0.5f}, {1, 1}).AddComponent<Scroll>();
    GameObject& unit = Crate("Unit", {0.3f, 0.5f}, {0.6f, 1});
    BodyOf(unit).SetConstraints(RigidbodyConstraints::FreezeRotation);
    BodyOf(unit).SetGravityScale(3);
    Frames(30);
    const glm::vec3 rest = unit.position();
    // At 0.1 units per step, 300 steps draw 30 units of street, and so about 30 seams, under the
    // unit. Checking after every step catches a brief bump that a final check would miss, and
    // ASSERT stops at the first bad frame.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        ASSERT_NEAR(X(unit), rest.x, 1e-3f) << "frame " << i;
        ASSERT_NEAR(Y(unit), rest.y, 1e-3f) << "frame " << i;
    }
}

// What carries a player into the laser: a scrolled obstacle pushes the body ahead of it.
TEST_F(RigidbodyTest, AScrolledStaticColliderPushesABodyAheadOfIt) {
    Block("Floor", {0, -0.5f}, {100, 1});
    GameObject& obstacle = Block("Obstacle", {3, 0.5f}, {1, 1});
    obstacle.AddComponent<Scroll>();
    GameObject& unit = Crate("Unit", {0, 0.5f}, {0.6f, 1});
    BodyOf(unit).SetConstraints(RigidbodyConstraints::FreezeRotation);
    // The obstacle travels 6 units, from x 3 to -3. Its left face ends at -3.5, which puts the
    // centre of the pushed unit near -3.8.
    Frames(60);
    EXPECT_LT(X(unit), -2.5f);
    // Distance from the unit's right face to the obstacle's left face, using half widths 0.3 and
    // 0.5. Near zero means the two neither overlap deeply nor have separated.
    const float gap = (X(obstacle) - 0.5f) - (X(unit) + 0.3f);
    EXPECT_NEAR(gap, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsAndKeepsTheVelocity) {
    GameObject& runner = Crate("Runner", {0, 0});
    Rigidbody& body = BodyOf(runner);
    body.SetGravityScale(0);
    body.SetVelocity({2, 1});
    Frames(1);

    runner.SetPosition({10, -4, 0});
    EXPECT_EQ(body.velocity(), glm::vec2(2, 1));
    Frames(1);
    // The step starts from the written position and adds the kept velocity: 10 + 2/60 is about
    // 10.033. A simulation still using its old position would end near 0.07.
    EXPECT_NEAR(X(runner), 10 + 2 * kDt, 1e-4f);
    EXPECT_NEAR(Y(runner), -4 + 1 * kDt, 1e-4f);
    EXPECT_EQ(body.velocity(), glm::vec2(2, 1));
}

TEST_F(RigidbodyTest, ConstraintsFreezeEachAxisAndChangeAtRunTime) {
    struct Case {
        const char* name;
        RigidbodyConstraints constraints;
        bool movesX;
        bool movesY;
    };
    const Case cases[] = {
        {"none", RigidbodyConstraints::None, true, true},
        {"freeze x", RigidbodyConstraints::FreezePositionX, false, true},
        {"freeze y", RigidbodyConstraints::FreezePositionY, true, false},
        {"freeze both", RigidbodyConstraints::FreezePosition, false, false},
        {"freeze x and rotation",
         RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation, false, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        GameObject& o = Crate(c.name, {x, 0});
        // Starting places five units apart keep a new crate from overlapping the starting place of
        // an earlier one.
        x += 5;
        Rigidbody& body = BodyOf(o);
        body.SetGravityScale(0);
        body.SetConstraints(c.constraints);
        body.AddForce({3, 3}, ForceMode::Impulse);
        const glm::vec3 start = o.position();
        Frames(10);
        // Exact comparison is intended: a frozen axis must not drift by even a rounding error, and
        // its velocity must stay exactly zero after the impulse.
        EXPECT_EQ(o.position().x != start.x, c.movesX) << c.name;
        EXPECT_EQ(o.position().y != start.y, c.movesY) << c.name;
        EXPECT_EQ(body.velocity().x != 0, c.movesX) << c.name;
        EXPECT_EQ(body.velocity().y != 0, c.movesY) << c.name;

        // Lifting the constraints lets the next push move every axis.
        body.SetConstraints(RigidbodyConstraints::None);
        // A new baseline, so that the movement checked below comes after the constraints were
        // lifted and not from the first push.
        const glm::vec3 held = o.position();
        body.AddForce({3, 3}, ForceMode::Impulse);
        Frames(5);
        EXPECT_NE(o.position().x, held.x) << c.name;
        EXPECT_NE(o.position().y, held.y) << c.name;
    }
}

TEST_F(RigidbodyTest, FrozenRotationKeepsTheBodyUpright) {
    GameObject& spinner = Crate("Spinner", {0, 0});
    GameObject& still = Crate("Still", {5, 0});
    for (GameObject* o : {&spinner, &still}) {
        BodyOf(*o).SetGravityScale(0);
        BodyOf(*o).SetAngularVelocity(90);
    }
    // Frozen after the spin was set, so the constraint has to clear an angular velocity that
    // already exists, and do so without waiting for a step.
    BodyOf(still).SetConstraints(RigidbodyConstraints::FreezeRotation);
    EXPECT_FLOAT_EQ(BodyOf(still).angularVelocity(), 0.0f);
    // Sixty steps make one second, so 90 degrees per second gives a quarter turn.
    Frames(60);
    // The simulation's turn is written back into the transform.
    EXPECT_NEAR(spinner.eulerAngles().z, 90.0f, 0.5f);
    EXPECT_FLOAT_EQ(still.eulerAngles().z, 0.0f);
}

TEST_F(RigidbodyTest, TeleportIgnoresFrozenAxes) {
    GameObject& o = Crate("Pinned", {0, 0});
    BodyOf(o).SetGravityScale(0);
    BodyOf(o).SetConstraints(RigidbodyConstraints::FreezePosition);
    // Constraints hold back the simulation, not code that writes the transform. The two steps that
    // follow would expose a body being pulled back to its old place.
    o.SetPosition({7, 3, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(X(o), 7.0f);
    EXPECT_FLOAT_EQ(Y(o), 3.0f);
}

TEST_F(RigidbodyTest, KinematicBodyMovesByItsVelocityOnly) {
    GameObject& lift = Crate("Lift", {0, 0});
    Rigidbody& body = BodyOf(lift);
    body.SetBodyType(BodyType::Kinematic);
    body.SetVelocity({1, 0});
    // A kinematic body takes no impulse, and gravity does not pull it either, although its scale
    // is left alone here. Y therefore stays exactly 0.
    body.AddForce({0, 100}, ForceMode::Impulse);
    Frames(60);
    EXPECT_NEAR(X(lift), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Y(lift), 0.0f);
}

TEST_F(RigidbodyTest, KinematicBodyCarriesADynamicOneItPushes) {
    GameObject& pusher = Crate("Pusher", {0, 0.5f});
    BodyOf(pusher).SetBodyType(BodyType::Kinematic);
    BodyOf(pusher).SetVelocity({2, 0});
    GameObject& crate = Crate("Crate", {1.5f, 0.5f});
    BodyOf(crate).SetGravityScale(0);
    // The pusher's right face goes from 0.5 to 2.5, meeting the crate's left face at 1 on the way.
    // The crate's centre must then be at 3 or beyond, well past the limit tested.
    Frames(60);
    EXPECT_GT(X(crate), 2.5f);
}

TEST_F(RigidbodyTest, MassDoesNotDependOnColliderSize) {
    GameObject& small = Crate("Small", {0, 0}, {0.5f, 0.5f});
    GameObject& large = Crate("Large", {5, 0}, {3, 3});
    for (GameObject* o : {&small, &large}) {
        BodyOf(*o).SetGravityScale(0);
        BodyOf(*o).SetMass(4);
    }
    Frames(1); // the shapes are built
    for (GameObject* o : {&small, &large}) {
        // The areas are 0.25 and 9, yet 8 / 4 gives 2 for both. Mass derived from the shapes would
        // give two different speeds.
        BodyOf(*o).AddForce({8, 0}, ForceMode::Impulse);
        EXPECT_NEAR(BodyOf(*o).velocity().x, 2.0f, 1e-4f) << o->name();
    }
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheNearestBodyAbove) {
    Block("Floor", {0, -0.5f}, {20, 1});
    GameObject& unit = Object("Unit", {0, 5});
    unit.AddComponent<Rigidbody>();
    // The position is relative to the unit, which has no collider of its own. With the feet
    // resting at 0.5, the unit stands one higher, at 1.5.
    GameObject& feet = Object("Feet", {0, -1}, 0, &unit);
    feet.AddComponent<BoxCollider>(glm::vec2(1, 1));
    Frames(180);
    // The body rests on its child's collider: the child's bottom on the floor.
    EXPECT_NEAR(feet.position().y, 0.5f, kRestSlack);
    EXPECT_NEAR(Y(unit), 1.5f, kRestSlack);
    EXPECT_EQ(ColliderOf(feet).attachedRigidbody(), &BodyOf(unit));
}

TEST_F(RigidbodyTest, ABodyAddedOrRemovedAtRunTimeTakesOverOrReleasesColliders) {
    GameObject& crate = Block("Crate", {0, 5}, {1, 1});
    Frames(30);
    EXPECT_FLOAT_EQ(Y(crate), 5.0f); // static while it has no body

    Rigidbody& body = crate.AddComponent<Rigidbody>();
    // Thirty steps of falling cover about 1.27 units, from 5 to about 3.73.
    Frames(30);
    EXPECT_LT(Y(crate), 4.0f);
    EXPECT_EQ(ColliderOf(crate).attachedRigidbody(), &body);

    // Disabling the body hands the collider back as a static one: it stops where it is, reports no
    // body, and queries still find it there.
    body.SetEnabled(false);
    const float held = Y(crate);
    Frames(30);
    EXPECT_FLOAT_EQ(Y(crate), held);
    EXPECT_EQ(ColliderOf(crate).attachedRigidbody(), nullptr);
    EXPECT_EQ(physics->OverlapPoint({0, held}), &ColliderOf(crate));

    body.SetEnabled(true);
    Frames(10);
    EXPECT_LT(Y(crate), held);
}

TEST_F(RigidbodyTest, BodyReenteringPhysicsStartsAtRest) {
    GameObject& crate = Crate("Crate", {0, 20});
    Frames(30);
    ASSERT_LT(BodyOf(crate).velocity().y, -1.0f);
    // The crate leaves physics while falling at about 4.9 units per second. That speed must not
    // survive the return.
    crate.SetActive(false);
    crate.SetActive(true);
    EXPECT_EQ(BodyOf(crate).velocity(), glm::vec2(0, 0));
}

TEST_F(RigidbodyTest, TurningAboutTheVerticalAxisMirrorsChildColliders) {
    GameObject& unit = Object("Unit", {0, 0});
    unit.AddComponent<Rigidbody>().SetGravityScale(0);
    GameObject& sword = Object("Sword", {1, 0}, 0, &unit);
    sword.AddComponent<BoxCollider>(glm::vec2(0.5f, 0.5f));
    GameObject& shield = Object("Shield", {0, 0}, 0, &unit);
    shield.AddComponent<CircleCollider>(0.25f, glm::vec2(0, 2));
    auto& tail = unit.AddComponent<BoxCollider>(glm::vec2(0.5f, 0.5f), glm::vec2(-3, 0));

    EXPECT_EQ(physics->OverlapPoint({1, 0}), &ColliderOf(sword));
    EXPECT_EQ(physics->OverlapPoint({-3, 0}), &tail);
    // A half turn about y negates x offsets: the sword goes from 1 to -1 and the tail from -3 to
    // 3, while the shield at x 0 stays. No step runs in between, so the queries themselves must
    // see the turn.
    unit.SetEulerAngles({0, 180, 0});
    EXPECT_EQ(physics->OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(physics->OverlapPoint({-1, 0}), &ColliderOf(sword));
    EXPECT_EQ(physics->OverlapPoint({3, 0}), &tail);
    EXPECT_EQ(physics->OverlapPoint({0, 2}), &ColliderOf(shield));

    // Still mirrored after the simulation has written the body back.
    BodyOf(unit).SetVelocity({1, 0});
    Frames(60);
    EXPECT_NEAR(X(unit), 1.0f, 1e-3f);
    EXPECT_EQ(unit.eulerAngles(), glm::vec3(0, 180, 0));
    // With the unit at x 1, the mirrored sword is centred at 1 - 1 = 0 and the tail at 1 + 3 = 4.
    EXPECT_EQ(physics->OverlapPoint({0.05f, 0}), &ColliderOf(sword));
    EXPECT_EQ(physics->OverlapPoint({4, 0}), &tail);
}

TEST_F(RigidbodyTest, StaticCollidersFollowTheirParentsTransform) {
    GameObject& piece = Object("Piece", {0, 0});
    GameObject& roof = Object("Roof", {2, 3}, 0, &piece);
    auto& collider = roof.AddComponent<BoxCollider>(glm::vec2(2, 0.5f));
    EXPECT_EQ(physics->OverlapPoint({2, 3}), &collider);
    piece.Translate({-1.5f, 0, 0});
    EXPECT_EQ(physics->OverlapPoint({0.5f, 3}), &collider);
    // A quarter turn takes the roof's offset (2, 3) to (-3, 2), measured from the piece at x -1.5.
    // The scale of 2 below doubles that to (-6, 4).
    piece.SetEulerAngles({0, 0, 90}); // the roof swings up to the left
    EXPECT_EQ(physics->OverlapPoint({-1.5f - 3, 2}), &collider);
    piece.SetLocalScale({2, 2, 1});
    EXPECT_EQ(physics->OverlapPoint({-1.5f - 6, 4}), &collider);
    piece.SetLocalScale({1, 1, 1});
    piece.SetEulerAngles({0, 180, 0}); // facing left: the roof's x offset flips
    EXPECT_EQ(physics->OverlapPoint({-1.5f - 2, 3}), &collider);
    // The mirrored roof spans x -4.5 to -2.5, so the place it would have without the turn is
    // empty.
    EXPECT_EQ(physics->OverlapPoint({-1.5f + 2, 3}), nullptr);
}

} // namespace
