// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsScene.h"

using namespace engine;
using physics_test::PhysicsScene;
using Lines = std::vector<std::string>;

namespace {

// A trigger zone at the origin and a visitor on a body, each writing what it hears.
class TriggerTest : public PhysicsScene {
protected:
    TriggerTest()
        : zone(Object("Zone", {0, 0}, 19)), zoneCollider(zone.AddComponent<BoxCollider>(glm::vec2(2, 2))),
          visitor(Crate("Visitor", {-5, 0}, {0.5f, 0.5f}, 9)) {
        zoneCollider.SetTrigger(true);
        BodyOf(visitor).SetGravityScale(0);
        Listen(zone);
        Listen(visitor);
    }

    // Places the visitor inside the zone, standing still, and lets the enter come through.
    void VisitorInside() {
        visitor.SetPosition({0, 0, 0});
        BodyOf(visitor).SetVelocity({0, 0});
        Frames(1);
        ASSERT_EQ(events, (Lines{"Zone enter Visitor", "Visitor enter Zone"}));
        events.clear();
    }

    GameObject& zone;
    BoxCollider& zoneCollider;
    GameObject& visitor;
};

TEST_F(TriggerTest, APassingBodyGivesOneEnterAndOneLeaveToEachSide) {
    BodyOf(visitor).SetVelocity({10, 0});
    Frames(60);
    EXPECT_GT(X(visitor), 3.0f);
    EXPECT_EQ(events, (Lines{"Zone enter Visitor", "Visitor enter Zone", "Zone leave Visitor",
                             "Visitor leave Zone"}));
}

TEST_F(TriggerTest, CallbacksReachTheColliderObjectAndTheBodyObject) {
    // The visitor's trigger sits on a child; the body's object hears too.
    GameObject& probe = Object("Probe", {0, 0}, 9, &visitor);
    probe.AddComponent<CircleCollider>(0.25f).SetTrigger(true);
    Listen(probe);
    ColliderOf(visitor).SetEnabled(false);
    zoneCollider.SetTrigger(false); // a solid zone; the probe is the trigger now
    visitor.SetPosition({-0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(events, (Lines{"Zone enter Probe", "Probe enter Zone", "Visitor enter Zone"}));
}

TEST_F(TriggerTest, DeactivatingTheTriggerSendsLeaveOnlyToTheVisitor) {
    VisitorInside();
    zone.SetActive(false);
    Frames(1);
    EXPECT_EQ(events, (Lines{"Visitor leave Zone"}));
    Frames(5);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TriggerTest, DisablingTheTriggerColliderSendsLeaveOnlyToTheVisitor) {
    VisitorInside();
    zoneCollider.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(events, (Lines{"Visitor leave Zone"}));
}

TEST_F(TriggerTest, DeactivatingTheVisitorSendsLeaveOnlyToTheTrigger) {
    VisitorInside();
    visitor.SetActive(false);
    Frames(1);
    EXPECT_EQ(events, (Lines{"Zone leave Visitor"}));
}

TEST_F(TriggerTest, ReactivatingTheTriggerAroundTheVisitorReportsAnEnter) {
    VisitorInside();
    zone.SetActive(false);
    Frames(1);
    events.clear();
    zone.SetActive(true);
    Frames(1);
    EXPECT_EQ(events, (Lines{"Zone enter Visitor", "Visitor enter Zone"}));
}

TEST_F(TriggerTest, SwitchingOffAndOnBetweenStepsReportsNothing) {
    VisitorInside();
    zone.SetActive(false);
    zone.SetActive(true);
    Frames(3);
    EXPECT_TRUE(events.empty());
}

// Turning a unit round rebuilds its mirrored shapes. Box2D then ends and begins
// the contact again; the zone must not hear its visitor leave and come back.
TEST_F(TriggerTest, TurningRoundInsideTheZoneReportsNothing) {
    VisitorInside();
    visitor.SetEulerAngles({0, 180, 0});
    Frames(2);
    visitor.SetEulerAngles({0, 0, 0});
    ColliderOf(visitor).SetTrigger(true);
    Frames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerTest, VisitorDestroyedAtOnceInsideTheEnterCallback) {
    Must(zone.GetComponent<physics_test::TriggerLog>()).onTrigger = [this](Collider& other, bool enter) {
        if (enter) scene().DestroyImmediate(other.gameObject());
    };
    BodyOf(visitor).SetVelocity({10, 0});
    Frames(60);
    // The visitor heard nothing: it was gone before its turn came.
    EXPECT_EQ(events, (Lines{"Zone enter Visitor"}));
    EXPECT_EQ(physics->bodyCount(), 0);
    EXPECT_EQ(physics->colliderCount(), 1);
    // The world goes on.
    GameObject& next = Crate("Next", {-5, 0}, {0.5f, 0.5f}, 9);
    BodyOf(next).SetGravityScale(0);
    BodyOf(next).SetVelocity({10, 0});
    Frames(60);
    EXPECT_EQ(events, (Lines{"Zone enter Visitor", "Zone enter Next"}));
}

TEST_F(TriggerTest, VisitorDestroyedAtTheEndOfTheFrameInsideTheEnterCallback) {
    Must(zone.GetComponent<physics_test::TriggerLog>()).onTrigger = [this](Collider& other, bool enter) {
        if (enter) scene().Destroy(other.gameObject());
    };
    BodyOf(visitor).SetVelocity({10, 0});
    Frames(60);
    // Still alive for its own enter; its end is not reported to the zone, which
    // could not be handed a collider that no longer exists.
    EXPECT_EQ(events, (Lines{"Zone enter Visitor", "Visitor enter Zone"}));
    EXPECT_EQ(physics->bodyCount(), 0);
}

TEST_F(TriggerTest, IgnoredLayerPairsMakeNoTriggerContacts) {
    physics->IgnoreLayerCollision(19, 9);
    BodyOf(visitor).SetVelocity({10, 0});
    Frames(60);
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerTest, IgnoringTheLayersWhileInsideEndsTheContactAtTheNextStep) {
    VisitorInside();
    physics->IgnoreLayerCollision(19, 9);
    Frames(1);
    EXPECT_EQ(events, (Lines{"Zone leave Visitor", "Visitor leave Zone"}));
    events.clear();
    physics->IgnoreLayerCollision(19, 9, false);
    Frames(1);
    EXPECT_EQ(events, (Lines{"Zone enter Visitor", "Visitor enter Zone"}));
}

TEST_F(TriggerTest, ALayerChangeTakesEffectAtTheNextStep) {
    physics->IgnoreLayerCollision(19, 8);
    VisitorInside();
    visitor.SetLayer(8);
    Frames(1);
    EXPECT_EQ(events, (Lines{"Zone leave Visitor", "Visitor leave Zone"}));
}

TEST_F(TriggerTest, TwoStaticShapesNeverMakeAContact) {
    GameObject& wall = Block("Wall", {0.5f, 0}, {1, 1}, 9);
    Listen(wall);
    Frames(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerTest, CallbacksComeAfterTheStepWithTheBodyInItsNewPlace) {
    float seenAt = 0;
    Must(visitor.GetComponent<physics_test::TriggerLog>()).onTrigger = [&](Collider&, bool enter) {
        if (enter) seenAt = X(visitor);
    };
    visitor.SetPosition({-1.3f, 0, 0});
    BodyOf(visitor).SetVelocity({6, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(seenAt, -1.2f);
}

} // namespace
