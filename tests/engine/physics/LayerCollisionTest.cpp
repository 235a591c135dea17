// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsScene.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// Checks that layer pairs can be told to pass through each other, and when such a change takes
// hold. The fixture stacks a platform over a floor, and a dropped crate shows by its resting
// height which of them stopped it: 1.0 on the platform, -9.5 on the floor. The later tests cover
// queries, scene loads and the matrix type by itself, which needs no engine.
constexpr int kPlayer = 9;
constexpr int kPlatform = 11;

// A one-way platform at y 0 (its top at 0.5) above a floor at y -10.
class LayerCollisionTest : public PhysicsScene {
protected:
    LayerCollisionTest() {
        Block("Floor", {0, -10.5f}, {20, 1});
        platform = &Block("Platform", {0, 0}, {6, 1}, kPlatform);
    }
    // Starts at y 3, clear of the platform, so the crate has to fall before the layer pair
    // matters.
    GameObject& Drop(const std::string& name) { return Crate(name, {0, 3}, {1, 1}, kPlayer); }

    // The scene owns the object, so the pointer is no use after a reload.
    GameObject* platform = nullptr;
};

TEST_F(LayerCollisionTest, IgnoringAPairLetsABodyFallThroughAndRestoringItMakesTheNextLand) {
    physics->IgnoreLayerCollision(kPlayer, kPlatform);
    // Asked with the layers swapped: a pair has no order.
    EXPECT_TRUE(physics->GetIgnoreLayerCollision(kPlatform, kPlayer));
    GameObject& first = Drop("First");
    Frames(120);
    EXPECT_NEAR(Y(first), -9.5f, 0.03f);

    physics->IgnoreLayerCollision(kPlayer, kPlatform, false);
    GameObject& second = Drop("Second");
    Frames(120);
    EXPECT_NEAR(Y(second), 1.0f, 0.03f);
    EXPECT_NEAR(Y(first), -9.5f, 0.03f);
}

TEST_F(LayerCollisionTest, ABodyRestingOnThePlatformFallsAtTheNextStepOnceThePairIsIgnored) {
    GameObject& body = Drop("Body");
    Frames(120);
    ASSERT_NEAR(Y(body), 1.0f, 0.03f);
    physics->IgnoreLayerCollision(kPlayer, kPlatform);
    Frames(1);
    // One step of falling must already show as speed; a body left asleep on the platform would
    // read about zero.
    EXPECT_LT(BodyOf(body).velocity().y, -0.1f);
    Frames(120);
    EXPECT_NEAR(Y(body), -9.5f, 0.03f);
}

TEST_F(LayerCollisionTest, TheLastWriteBeforeAStepIsInForceAndRepeatsAreFree) {
    GameObject& body = Drop("Body");
    Frames(120);
    const float resting = Y(body);
    for (int i = 0; i < 30; ++i) {
        // A roof's script writes the same pairs every frame; only the last write counts.
        physics->IgnoreLayerCollision(kPlayer, kPlatform, true);
        physics->IgnoreLayerCollision(kPlayer, kPlatform, false);
        physics->IgnoreLayerCollision(kPlayer, kPlatform, false);
        Frames(1);
    }
    // Compared almost exactly, since even one step without contact would shift the body.
    EXPECT_FLOAT_EQ(Y(body), resting);
}

TEST_F(LayerCollisionTest, ALayerChangeOfTheBodyActsAtTheNextStep) {
    // The body is dropped on another layer, so this pair does not touch it until SetLayer below.
    physics->IgnoreLayerCollision(8, kPlatform);
    GameObject& body = Drop("Body");
    Frames(120);
    ASSERT_NEAR(Y(body), 1.0f, 0.03f);
    body.SetLayer(8);
    Frames(120);
    EXPECT_NEAR(Y(body), -9.5f, 0.03f);
}

TEST_F(LayerCollisionTest, TheMatrixNeverFiltersQueries) {
    physics->IgnoreLayerCollision(kPlayer, kPlatform);
    physics->IgnoreLayerCollision(kPlatform, kPlatform);
    EXPECT_EQ(physics->OverlapPoint({0, 0}), &ColliderOf(*platform));
}

TEST_F(LayerCollisionTest, EveryLoadStartsFromTheStartingMatrix) {
    // The starting matrix is separate from the one in force: the load brings this pair in and
    // drops the change made on the next line.
    physics->startingCollisions().Ignore(3, 4);
    physics->IgnoreLayerCollision(kPlayer, kPlatform);
    engine.LoadSceneNow(0);
    EXPECT_TRUE(physics->GetIgnoreLayerCollision(3, 4));
    EXPECT_FALSE(physics->GetIgnoreLayerCollision(kPlayer, kPlatform));
}

TEST(LayerCollisionMatrix, IsSymmetricAndRefusesLayersOutOfRange) {
    LogCapture log;
    LayerCollisionMatrix m;
    EXPECT_TRUE(m.Collides(0, 31));
    m.Ignore(2, 7);
    EXPECT_FALSE(m.Collides(7, 2));
    EXPECT_EQ(m.CollisionMask(2), ~(1u << 7));
    m.IgnoreAll(5);
    EXPECT_EQ(m.CollisionMask(5), 0u);
    EXPECT_FALSE(m.Collides(5, 5));
    EXPECT_FALSE(m.Collides(31, 5));
    m.IgnoreAll(5, false);
    EXPECT_TRUE(m.Collides(31, 5));
    // Restoring layer 5 leaves the 2 and 7 pair, ignored earlier, as it was.
    EXPECT_FALSE(m.Collides(2, 7));

    const LayerCollisionMatrix before = m;
    m.Ignore(-1, 3);
    m.Ignore(3, 32);
    m.IgnoreAll(40);
    EXPECT_EQ(m, before);
    // One warning for each refused call: -1, 32 and 40 are out of range.
    EXPECT_EQ(log.WarningCount(), 3);
    EXPECT_TRUE(log.Contains("layers are numbered 0 to 31"));
    EXPECT_FALSE(m.Collides(-1, 0));

    m.Reset();
    EXPECT_EQ(m, LayerCollisionMatrix());
}

} // namespace
