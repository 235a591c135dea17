// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Core.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Rotation;
using engine::Scene;

namespace {

// Checks handles to objects and components, rotation maths, object transforms and seeded random
// numbers. Tests that need objects build their own Engine, add a scene, load it at once and find
// the objects by name; the pure maths tests need no engine. Destroying is only a request until the
// frame ends, so the handle tests ask for it, look once, step one frame and look again.
constexpr double kFrame = 1.0 / 60.0;

// Has no tie to Component, so finding Target through it shows that GetComponent and Handle also
// work with an interface a component merely implements.
struct Hittable {
    virtual ~Hittable() = default;
    virtual int Hit() = 0;
};
struct Target final : engine::Component, Hittable {
    int Hit() override { return 7; }
};

TEST(Handles, ReadEmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    engine::LogCapture log;
    Engine e;
    e.AddScene([](Scene& s) { s.CreateObject("T").AddComponent<Target>(); });
    e.LoadSceneNow(0);
    GameObject* o = e.scene().Find("T");
    // Three handles of different types lead to the same object or its component, so all three must
    // empty together.
    Handle<GameObject> object = o;
    Handle<Target> component = o->GetComponent<Target>();
    Handle<Hittable> asInterface = o->GetComponent<Hittable>();
    ASSERT_TRUE(asInterface);
    EXPECT_EQ(asInterface->Hit(), 7);
    e.scene().Destroy(*o);
    EXPECT_TRUE(object && component && asInterface); // still there until the frame ends
    e.Step(kFrame);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(asInterface);
    // Using an empty handle throws instead of reaching memory the object no longer owns.
    EXPECT_THROW((void)object->name(), engine::EmptyHandleError);
}

TEST(Handles, DestroyingOneComponentLeavesTheObject) {
    engine::LogCapture log;
    Engine e;
    e.AddScene([](Scene& s) { s.CreateObject("T").AddComponent<Target>(); });
    e.LoadSceneNow(0);
    GameObject* o = e.scene().Find("T");
    Handle<Target> component = o->GetComponent<Target>();
    // Only the component goes at the end of the step. Its object lives on, which is why the raw
    // pointer o may still be used afterwards.
    e.scene().Destroy(*component);
    e.Step(kFrame);
    EXPECT_FALSE(component);
    EXPECT_EQ(o->GetComponent<Target>(), nullptr);
    EXPECT_NE(e.scene().Find("T"), nullptr);
}

struct EulerCase {
    glm::vec3 in;
    glm::vec3 expected;
};

TEST(Rotations, EulerAnglesReadBackNormalisedAndExactForFacing) {
    // Angles are in degrees and come back from 0 up to, but not including, 360: -90 reads as 270,
    // and 540 as 540 - 360 = 180.
    const EulerCase cases[] = {
        {{0, 180, 0}, {0, 180, 0}},   {{0, -180, 0}, {0, 180, 0}}, {{0, 360, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},       {{0, 540, 0}, {0, 180, 0}},  {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 0, -45}, {0, 0, 315}},  {{0, 180, 15}, {0, 180, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        glm::vec3 out = Rotation::ToEuler(Rotation::Euler(c.in));
        EXPECT_NEAR(out.x, c.expected.x, 1e-3);
        EXPECT_NEAR(out.y, c.expected.y, 1e-3);
        EXPECT_NEAR(out.z, c.expected.z, 1e-3);
    }
    // The game compares facing with ==: these must be exact, not merely near.
    EXPECT_EQ(Rotation::ToEuler(Rotation::Euler(0, 180, 0)).y, 180.0f);
    EXPECT_EQ(Rotation::ToEuler(Rotation::Euler(0, 0, 0)).y, 0.0f);
}

TEST(Rotations, ATurnAboutTheVerticalAxisFacesTheOtherWayAndMirrorsChildren) {
    engine::LogCapture log;
    Engine e;
    e.AddScene([](Scene& s) {
        GameObject& unit = s.CreateObject("Unit");
        s.CreateObject("Strike", &unit).SetLocalPosition({1.5f, 0.5f, 0});
    });
    e.LoadSceneNow(0);
    GameObject& unit = *e.scene().Find("Unit");
    unit.SetPosition({10, 0, 0});
    unit.SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(unit.right(), glm::vec3(-1, 0, 0), 1e-6f)));
    // The half turn about the vertical axis flips the child's local x from 1.5 to -1.5, so its
    // world x is 10 - 1.5 = 8.5. Its height is unchanged.
    glm::vec3 strike = unit.FindChild("Strike")->position();
    EXPECT_NEAR(strike.x, 8.5f, 1e-5);
    EXPECT_NEAR(strike.y, 0.5f, 1e-5);
    EXPECT_EQ(unit.eulerAngles().y, 180.0f);
}

TEST(Rotations, LookAndFromToRotations) {
    // The rotation points the local z axis along the given direction and keeps the local y axis
    // upright.
    glm::quat look = Rotation::LookRotation({1, 0, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(look * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(look * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0), 1e-5f)));

    // Turning x onto y is a quarter turn about z, hence the 90 degrees read back below.
    glm::quat turn = Rotation::FromTo({1, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(turn * glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), 1e-5f)));
    EXPECT_NEAR(Rotation::ToEuler(turn).z, 90.0f, 1e-3);

    // Opposite vectors turn about the axis documented for them, here the vertical one.
    glm::quat back = Rotation::FromTo({1, 0, 0}, {-1, 0, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(back * glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), 1e-5f)));
    // Many axes turn a vector onto its opposite. Up staying up singles out the vertical one, as a
    // half turn about z would point it down.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(back * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0), 1e-5f)));
}

TEST(Rotations, InterpolationGoesHalfWayAndClamps) {
    glm::quat a = Rotation::Euler(0, 0, 0), b = Rotation::Euler(0, 0, 90);
    EXPECT_NEAR(Rotation::ToEuler(Rotation::Slerp(a, b, 0.5f)).z, 45.0f, 1e-3);
    // A fraction above 1 is held at 1, so the result stops at 90 degrees and does not run on to
    // 180.
    EXPECT_NEAR(Rotation::ToEuler(Rotation::Slerp(a, b, 2.0f)).z, 90.0f, 1e-3);
    // The last argument is the largest step in degrees, not a fraction: 30 of the 90 are covered.
    EXPECT_NEAR(Rotation::ToEuler(Rotation::RotateTowards(a, b, 30)).z, 30.0f, 1e-3);
}

TEST(Transforms, NonFinitePositionsAreRejectedWithAWarningNamingTheObject) {
    engine::LogCapture log;
    Engine e;
    e.AddScene([](Scene& s) { s.CreateObject("Crate").SetPosition({1, 2, 0}); });
    e.LoadSceneNow(0);
    GameObject& crate = *e.scene().Find("Crate");
    // One bad component rejects the whole vector. The y given here is 0, so the old y of 2 shows
    // that nothing was taken over.
    crate.SetPosition({std::nanf(""), 0, 0});
    EXPECT_EQ(crate.position(), glm::vec3(1, 2, 0));
    EXPECT_TRUE(log.Contains("Position of Crate is not a finite number"));
}

TEST(Transforms, ReparentingKeepsTheWorldPoseWhenAsked) {
    engine::LogCapture log;
    Engine e;
    e.AddScene([](Scene& s) {
        GameObject& p = s.CreateObject("Parent");
        p.SetPosition({5, 1, 0});
        p.SetEulerAngles({0, 180, 0});
        s.CreateObject("Child").SetPosition({7, 3, 0});
    });
    e.LoadSceneNow(0);
    GameObject& child = *e.scene().Find("Child");
    // The true asks for the world pose to be kept, so the local one has to be worked out anew. The
    // child is (2, 2) away from its parent, and undoing the parent's half turn flips x, giving
    // (-2, 2).
    child.SetParent(e.scene().Find("Parent"), true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), glm::vec3(7, 3, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.localPosition(), glm::vec3(-2, 2, 0), 1e-5f)));
}

TEST(RandomNumbers, SameSeedSameDrawsAndRangesExcludeTheUpperBound) {
    // The two generators agree only while they make the same calls in the same order, so each draw
    // from a is matched at once by one from b.
    engine::Random a(99), b(99);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.Range(0, 3);
        EXPECT_EQ(x, b.Range(0, 3));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 3);
        // Both ends of the range must turn up, so a generator stuck on one value would fail. The
        // fixed seed makes the outcome the same on every run.
        sawLow |= x == 0;
        sawHigh |= x == 2;
        float f = a.Range(1.5f, 2.5f);
        EXPECT_EQ(f, b.Range(1.5f, 2.5f));
        ASSERT_GE(f, 1.5f);
        // Unlike the whole-number range, this check lets the upper bound itself through.
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

} // namespace
