// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/FollowCamera.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Polygon = std::vector<glm::vec2>;

// Checked independently of the confiner: every corner of the view inside the
// polygon (even-odd rule, a hair of slack on the boundary) and no corner of
// the polygon poking into the view.
bool InsidePolygon(const Polygon& poly, glm::vec2 p) {
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is tested too. With an empty
    // polygon the loop never runs and the answer is false.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        glm::vec2 a = poly[i], b = poly[j];
        glm::vec2 ab = b - a;
        // Nearest point of the edge to p, as a fraction from a to b. Two equal neighbouring
        // corners would make this 0 / 0, so shapes need distinct ones.
        float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        if (glm::length(p - (a + ab * t)) < 1e-3f) return true;
        // Comparing with > on both ends skips horizontal edges, so ab.y is never zero in the
        // division, and counts a corner at p's height for one of its edges only. For p = (10, 0)
        // in the street band, only the edge at x = 44 lies to the right: one flip, inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ab.x / ab.y) inside = !inside;
    }
    return inside;
}

::testing::AssertionResult ViewInside(const Polygon& poly, glm::vec2 c, glm::vec2 h) {
    for (glm::vec2 corner :
         {c + glm::vec2(-h.x, -h.y), c + glm::vec2(h.x, -h.y), c + h, c + glm::vec2(-h.x, h.y)}) {
        if (!InsidePolygon(poly, corner))
            return ::testing::AssertionFailure()
                   << "view corner (" << corner.x << ", " << corner.y << ") outside";
    }
    // A notch narrower than the view can poke in between its corners while all four are inside,
    // which the first loop would miss.
    for (glm::vec2 v : poly) {
        // The slack lets a corner of the shape lie on the view's border, where a confined view
        // often comes to rest.
        if (std::fabs(v.x - c.x) < h.x - 1e-3f && std::fabs(v.y - c.y) < h.y - 1e-3f)
            return ::testing::AssertionFailure()
                   << "shape corner (" << v.x << ", " << v.y << ") inside the view";
    }
    return ::testing::AssertionSuccess();
}

class FollowCameraTest : public ::testing::Test {
protected:
    // The scene's builder fills the pointers below, so the scene is loaded here, before a test
    // body uses them.
    FollowCameraTest() {
        render = &engine.AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
        engine.AddScene([this](Scene& scene) {
            target = &scene.CreateObject("Target");
            GameObject& camObject = scene.CreateObject("Camera");
            camObject.SetLocalPosition({0, 0, -10});
            camera = &camObject.AddComponent<Camera>();
            // The rig is an object apart from the camera: what the tests read from the camera has
            // to come across from the components here during a step.
            GameObject& rig = scene.CreateObject("Rig");
            follow = &rig.AddComponent<FollowCamera>();
            follow->follow = target;
            // Half the view's height, so the view is 6 units high unless a test changes it.
            follow->lensOrthoSize = 3;
            confiner = &rig.AddComponent<CameraConfiner>();
            noise = &rig.AddComponent<CameraNoise>();
        });
        engine.LoadSceneNow(0);
    }
    glm::vec2 View() const { return camera->viewCentre(); }

    // The pointers below refer to objects of this engine's scene and are good only while that
    // scene stays loaded.
    Engine engine;
    RenderSystem* render = nullptr;
    GameObject* target = nullptr;
    Camera* camera = nullptr;
    FollowCamera* follow = nullptr;
    CameraConfiner* confiner = nullptr;
    CameraNoise* noise = nullptr;
};

} // namespace

TEST_F(FollowCameraTest, FollowsItsTargetAndSetsTheLens) {
    target->SetPosition({7, 2, 0});
    follow->followOffset = {1, 0.5f};
    engine.Step(1.0 / 60);
    // 7 + 1 and 2 + 0.5: these values are exact in a float, so plain equality holds.
    EXPECT_EQ(View(), glm::vec2(8, 2.5f));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.0f);
    EXPECT_EQ(glm::vec2(follow->gameObject().position()), glm::vec2(8, 2.5f));
    // The lens changes at run time.
    follow->lensOrthoSize = 4.85f;
    engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.85f);
}

TEST_F(FollowCameraTest, ViewStaysInsideTheConfinerWhileTheTargetLeavesIt) {
    struct Case {
        const char* name;
        Polygon shape;
        glm::vec2 start, end;
    };
    // The shapes differ in what they demand. On the way across the L the target passes (15.5, 17),
    // above the foot and right of the upright, hence outside. The slanted roof rises from 6 to 12,
    // so the height allowed depends on x.
    const std::vector<Case> cases = {
        {"street band, target runs off to the right and up",
         {{0, -5}, {44, -5}, {44, 6}, {0, 6}},
         {10, 0},
         {70, 30}},
        {"street band, target falls into a pit below",
         {{0, -5}, {44, -5}, {44, 6}, {0, 6}},
         {20, 0},
         {22, -40}},
        {"L-shaped arena, target cuts the corner",
         {{0, 0}, {30, 0}, {30, 8}, {12, 8}, {12, 20}, {0, 20}},
         {25, 4},
         {6, 30}},
        {"slanted end area, target climbs past the roof",
         {{0, 0}, {40, 0}, {40, 12}, {0, 6}},
         {5, 3},
         {38, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the shape and the camera's place left by the case before
        // must be replaced first.
        confiner->SetBoundingShape(c.shape);
        follow->SnapToTarget();
        const int frames = 90;
        // Both ends are included: 91 steps, the last with a factor of exactly 1. In the first case
        // frame 45 has the target at (40, 15), already above the top at 6.
        for (int i = 0; i <= frames; ++i) {
            glm::vec2 p = c.start + (c.end - c.start) * (static_cast<float>(i) / frames);
            target->SetPosition({p, 0});
            engine.Step(1.0 / 60);
            ASSERT_TRUE(ViewInside(c.shape, View(), camera->viewHalfExtents())) << "frame " << i;
        }
        // While the target is inside, far from the edges, the view is on it.
        target->SetPosition({c.start, 0});
        engine.StepFrames(2, 1.0 / 60);
        // A start too near an edge has to be pushed off by the confiner, so the view is expected
        // on it only where it fits there.
        if (ViewInside(c.shape, c.start, camera->viewHalfExtents())) {
            EXPECT_NEAR(View().x, c.start.x, 1e-3f);
            EXPECT_NEAR(View().y, c.start.y, 1e-3f);
        }
    }
}

TEST_F(FollowCameraTest, AnotherShapeGivenAtRunTimeHoldsFromTheNextFrame) {
    const Polygon street{{0, -5}, {44, -5}, {44, 6}, {0, 6}};
    // Lies wholly apart from the street, and the target stays at (20, 0), outside it. A view
    // inside the arena can therefore come only from the new shape.
    const Polygon arena{{100, -20}, {140, -20}, {140, -5}, {100, -5}};
    confiner->SetBoundingShape(street);
    target->SetPosition({20, 0, 0});
    engine.Step(1.0 / 60);
    ASSERT_TRUE(ViewInside(street, View(), camera->viewHalfExtents()));
    confiner->SetBoundingShape(arena);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(ViewInside(arena, View(), camera->viewHalfExtents()));
    // A bigger lens inside the new shape.
    follow->lensOrthoSize = 6;
    // The view is now 12 high in an arena 15 high, so its centre has to lie between y = -14 and
    // -11.
    engine.Step(1.0 / 60);
    EXPECT_TRUE(ViewInside(arena, View(), camera->viewHalfExtents()));
}

TEST_F(FollowCameraTest, AViewTooBigForTheShapeIsCentredOnIt) {
    confiner->SetBoundingShape({{0, 0}, {100, 0}, {100, 4}, {0, 4}}); // 4 high, the view is 6 high
    target->SetPosition({30, 50, 0});
    engine.Step(1.0 / 60);
    // Halfway between 0 and 4, though the target is at 50. The width leaves room, so x still
    // follows the target: each axis is settled by itself.
    EXPECT_NEAR(View().y, 2.0f, 1e-4f);
    EXPECT_NEAR(View().x, 30.0f, 1e-4f);
}

TEST_F(FollowCameraTest, NoiseShakesSmoothlyWithinItsGainsAndLeavesTheGamesNumbersAlone) {
    // Starts from the engine's own seed, so it gives the same numbers as the engine's generator
    // only if nothing at all has drawn from that one.
    Random untouched(engine.random().seed());
    target->SetPosition({5, 5, 0});
    engine.Step(1.0 / 60);
    EXPECT_EQ(View(), glm::vec2(5, 5)); // amplitude gain 0: still
    noise->amplitudeGain = 1.2f;
    noise->frequencyGain = 1.0f;
    // The furthest the view may go from the target along one axis.
    const float reach = noise->amplitude * noise->amplitudeGain;
    glm::vec2 previous = View();
    float largest = 0, largestStep = 0;
    for (int i = 0; i < 240; ++i) {
        engine.Step(1.0 / 60);
        glm::vec2 offset = View() - glm::vec2(5, 5);
        largest = std::max(largest, std::max(std::fabs(offset.x), std::fabs(offset.y)));
        largestStep = std::max(largestStep, glm::length(View() - previous));
        previous = View();
        // The virtual camera itself stays on the target; only the view shakes.
        EXPECT_EQ(glm::vec2(follow->gameObject().position()), glm::vec2(5, 5));
    }
    // The lower bound shows that the view does shake, and the upper allows 5% over the reach. The
    // bound on the step shows smoothness: a fresh random offset each frame would soon jump further
    // than half the reach.
    EXPECT_GT(largest, reach * 0.2f);
    EXPECT_LE(largest, reach * 1.05f);
    EXPECT_LT(largestStep, reach * 0.5f);
    noise->amplitudeGain = 0;
    engine.Step(1.0 / 60);
    EXPECT_EQ(View(), glm::vec2(5, 5));
    // The shared generator was never drawn from.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(engine.random().Next(), untouched.Next());
}

TEST(FollowCameraOnItsCamera, ShakingWithoutATargetStaysAroundWhereTheCameraStands) {
    // With no target the virtual camera holds its own position; when it sits on the
    // camera's object, that position carries last frame's shake, which must not pile up.
    Engine engine;
    engine.AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    CameraNoise* noise = nullptr;
    GameObject* camObject = nullptr;
    // The builder writes to locals by reference, which is sound because the scene is loaded below,
    // while they are still in scope.
    engine.AddScene([&](Scene& scene) {
        camObject = &scene.CreateObject("Camera");
        camObject->SetLocalPosition({4, 1, -10});
        camObject->AddComponent<Camera>();
        camObject->AddComponent<FollowCamera>();
        noise = &camObject->AddComponent<CameraNoise>();
    });
    engine.LoadSceneNow(0);
    noise->amplitudeGain = 1;
    const float reach = noise->amplitude * noise->amplitudeGain;
    // Ten seconds of frames, long enough for offsets that added up to wander out of reach.
    for (int i = 0; i < 600; ++i) {
        engine.Step(1.0 / 60);
        const glm::vec2 offset = glm::vec2(camObject->position()) - glm::vec2(4, 1);
        ASSERT_LE(std::max(std::fabs(offset.x), std::fabs(offset.y)), reach * 1.05f) << "frame " << i;
    }
    noise->amplitudeGain = 0;
    engine.Step(1.0 / 60);
    EXPECT_NEAR(camObject->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(camObject->position().y, 1.0f, 1e-4f);
}
