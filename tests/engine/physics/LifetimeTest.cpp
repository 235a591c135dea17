// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsScene.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// Checks that the physics world keeps step with objects and components that come and go. Bodies
// and colliders are destroyed at once or at the end of a frame, scenes are loaded and reloaded,
// and the world's counts, its queries and the crates' movement show what is left in it. The tests
// that use the fixture have a world before the first load; the last two build their own engine, to
// add the world late or not at all.
class LifetimeTest : public PhysicsScene {};

TEST_F(LifetimeTest, DestroyingAtOnceReleasesTheShapesBeforeTheNextStep) {
    GameObject& floor = Block("Floor", {0, -0.5f}, {10, 1});
    GameObject& crate = Crate("Crate", {0, 0.5f});
    GameObject& child = Object("Arm", {1, 0}, 0, &crate);
    child.AddComponent<BoxCollider>(glm::vec2(0.5f, 0.5f));
    Frames(30);
    // The floor, the crate and the arm: a child's collider counts separately from its parent's.
    EXPECT_EQ(physics->colliderCount(), 3);

    scene().DestroyImmediate(floor);
    Frames(1);
    EXPECT_EQ(physics->colliderCount(), 2);
    EXPECT_EQ(physics->OverlapPoint({3, -0.5f}), nullptr);
    Frames(20);
    // The crate was resting at 0.5, so sinking below 0 shows that the contact went with the floor.
    EXPECT_LT(Y(crate), 0.0f);

    scene().DestroyImmediate(crate);
    EXPECT_EQ(physics->OverlapPoint({X(crate), Y(crate)}), nullptr);
    Frames(2);
    EXPECT_EQ(physics->colliderCount(), 0);
    EXPECT_EQ(physics->bodyCount(), 0);
}

TEST_F(LifetimeTest, DestroyingABodyAtTheEndOfTheFrameTakesItsChildrenWithIt) {
    GameObject& crate = Crate("Crate", {0, 0});
    Object("Arm", {1, 0}, 0, &crate).AddComponent<CircleCollider>();
    scene().Destroy(crate);
    Frames(1);
    EXPECT_EQ(physics->colliderCount(), 0);
    EXPECT_EQ(physics->bodyCount(), 0);
}

TEST_F(LifetimeTest, DestroyingTheBodyAloneLeavesItsCollidersStatic) {
    GameObject& crate = Crate("Crate", {0, 5});
    Frames(10);
    // Destroys the Rigidbody component alone; the crate object and its collider stay.
    scene().Destroy(BodyOf(crate));
    Frames(1); // gone at the end of this frame
    // Read after the frame that removes the body, because the crate may still fall during it.
    const float held = Y(crate);
    Frames(10);
    EXPECT_FLOAT_EQ(Y(crate), held);
    EXPECT_EQ(physics->OverlapPoint({0, held}), &ColliderOf(crate));
}

TEST_F(LifetimeTest, AReloadStartsAnEmptyWorld) {
    Block("Zone", {0, 0}, {2, 2}).GetComponent<Collider>()->SetTrigger(true);
    GameObject& visitor = Crate("Visitor", {0, 0});
    Listen(visitor);
    Frames(1);
    // The visitor starts inside the zone, so a single enter event is due; this proves the listener
    // works before silence is tested.
    ASSERT_EQ(events.size(), 1u);
    engine.LoadSceneNow(0);
    EXPECT_EQ(physics->colliderCount(), 0);
    EXPECT_EQ(physics->bodyCount(), 0);
    // Drops whatever the load itself may have reported, so that the check below covers just the
    // frames after it.
    events.clear();
    Frames(5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(physics->OverlapPoint({0, 0}), nullptr);
}

TEST_F(LifetimeTest, CollidersBuiltInTheSceneJoinAtLoad) {
    engine.AddScene([](Scene& s) {
        GameObject& floor = s.CreateObject("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>(glm::vec2(10, 1));
        GameObject& crate = s.CreateObject("Crate");
        crate.SetPosition({0, 3, 0});
        crate.AddComponent<Rigidbody>();
        crate.AddComponent<BoxCollider>();
        s.CreateObject("Hidden").AddComponent<BoxCollider>();
        s.Find("Hidden")->SetActive(false);
    });
    // Index 1, because the fixture has already added its empty scene as 0.
    engine.LoadSceneNow(1);
    // The hidden object was switched off while the scene was built, so its box is not counted.
    EXPECT_EQ(physics->colliderCount(), 2);
    Frames(120);
    EXPECT_NEAR(Y(*scene().Find("Crate")), 0.5f, 0.03f);
}

TEST(PhysicsWorldLate, AWorldAddedAfterTheLoadAdoptsWhatIsAlreadyThere) {
    LogCapture log;
    Engine e;
    e.AddScene([](Scene& s) {
        GameObject& floor = s.CreateObject("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>(glm::vec2(10, 1));
        GameObject& crate = s.CreateObject("Crate");
        crate.SetPosition({0, 3, 0});
        crate.AddComponent<Rigidbody>();
        crate.AddComponent<BoxCollider>();
    });
    e.LoadSceneNow(0);
    PhysicsWorld& physics = e.AddSystem<PhysicsWorld>();
    // Counted before any frame is stepped: adding the world is enough to take in the two boxes and
    // the one body.
    EXPECT_EQ(physics.colliderCount(), 2);
    EXPECT_EQ(physics.bodyCount(), 1);
    e.StepFrames(120, 1.0 / 60.0);
    EXPECT_NEAR(e.scene().Find("Crate")->position().y, 0.5f, 0.03f);
}

TEST(PhysicsWorldLate, WithoutAWorldCollidersAndBodiesDoNothing) {
    LogCapture log;
    Engine e;
    e.AddScene([](Scene& s) {
        GameObject& crate = s.CreateObject("Crate");
        crate.SetPosition({0, 3, 0});
        auto& body = crate.AddComponent<Rigidbody>();
        crate.AddComponent<BoxCollider>();
        // A velocity set with no world must be accepted without a warning.
        body.SetVelocity({1, 0});
    });
    e.LoadSceneNow(0);
    e.StepFrames(10, 1.0 / 60.0);
    GameObject& crate = *e.scene().Find("Crate");
    EXPECT_FLOAT_EQ(crate.position().y, 3.0f);
    Rigidbody* body = crate.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isSimulated());
    EXPECT_EQ(log.WarningCount(), 0);
}

} // namespace
