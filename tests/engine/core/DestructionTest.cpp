// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <functional>

using engine::GameObject;
using engine::Scene;
using testing_support::Recorder;
using testing_support::Recording;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs a callback from one of its hooks.
class HookAction final : public engine::Component {
public:
    explicit HookAction(int order = 0) : _order(order) {}
    std::function<void()> onDisable;
    std::function<void()> onDestroy;
    int ExecutionOrder() const override { return _order; }

protected:
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }

private:
    int _order;
};

// Most of these once freed an object while the scene still pointed at it (from a
// pending destroy or from its list of components), so a later frame read freed
// memory; the address sanitizer run is what catches that.
class DestructionEdges : public ::testing::Test {
protected:
    engine::LogCapture log;
    Recorder r;
    engine::Engine e;

    Scene& Load(const std::function<void(Scene&)>& build) {
        e.AddScene(build);
        e.LoadSceneNow(0);
        e.Step(kFrame);
        r.calls.clear();
        return e.scene();
    }
    Recording& Record(GameObject& o, int order = 0) { return o.AddComponent<Recording>(&r, order); }
};

TEST_F(DestructionEdges, ParentAndThenItsChildDestroyedInOneFrame) {
    Scene& s = Load([&](Scene& scene) {
        GameObject& parent = scene.CreateObject("Parent");
        Record(parent);
        Record(scene.CreateObject("Child", &parent));
    });
    s.Destroy(*s.Find("Parent"));
    s.Destroy(*s.Find("Child"));
    e.StepFrames(2, kFrame);
    EXPECT_EQ(r.Only(".destroy"), (std::vector<std::string>{"Parent.destroy", "Child.destroy"}));
    EXPECT_EQ(s.objectCount(), 0u);
}

TEST_F(DestructionEdges, ChildDestroyedFromItsParentsDestructionHook) {
    Scene& s = Load([&](Scene& scene) {
        GameObject& parent = scene.CreateObject("Parent");
        GameObject& child = scene.CreateObject("Child", &parent);
        Recording& childRecording = Record(child);
        auto& action = parent.AddComponent<HookAction>();
        action.onDestroy = [&scene, &child, &childRecording] {
            scene.Destroy(child);
            scene.Destroy(childRecording);
        };
    });
    s.Destroy(*s.Find("Parent"));
    e.StepFrames(2, kFrame);
    EXPECT_EQ(r.Only(".destroy"), std::vector<std::string>{"Child.destroy"});
    EXPECT_EQ(s.objectCount(), 0u);
}

TEST_F(DestructionEdges, WhatIsAddedToAnImmediatelyDestroyedObjectGoesWithIt) {
    Scene& s = Load([&](Scene& scene) { scene.CreateObject("Doomed"); });
    GameObject& doomed = *s.Find("Doomed");
    s.DestroyImmediate(doomed);
    engine::Handle<Recording> late = &Record(doomed);
    engine::Handle<GameObject> adopted = &s.CreateObject("Adopted", &doomed);
    Record(*adopted.Get());
    EXPECT_TRUE(late.IsEmpty());
    e.StepFrames(2, kFrame);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_TRUE(adopted.IsEmpty());
    EXPECT_EQ(s.objectCount(), 0u);
}

TEST_F(DestructionEdges, DisableHookThatDestroysASiblingAtOnceSilencesIt) {
    Scene& s = Load([&](Scene& scene) {
        GameObject& root = scene.CreateObject("Root");
        GameObject& first = scene.CreateObject("First", &root);
        GameObject& second = scene.CreateObject("Second", &root);
        first.AddComponent<HookAction>(-10).onDisable = [&scene, &second] { scene.DestroyImmediate(second); };
        Record(second);
    });
    s.Find("Root")->SetActive(false);
    EXPECT_TRUE(r.calls.empty());
    e.Step(kFrame);
    EXPECT_TRUE(r.calls.empty());
}

// A factory that failed half-way used to leave its half-built copy in the scene for good.
TEST_F(DestructionEdges, AFailedCopyLeavesNothingBehind) {
    int builds = 0;
    GameObject* shot = nullptr;
    Scene& s = Load([&](Scene& scene) {
        shot = &scene.CreateTemplate("Shot", [&](GameObject& root) {
            Record(scene.CreateObject("Trail", &root));
            if (++builds > 1) throw std::runtime_error("no art");
        });
    });
    const size_t before = s.objectCount();
    EXPECT_THROW(s.Instantiate(*shot), std::runtime_error);
    e.Step(kFrame);
    EXPECT_EQ(s.objectCount(), before);
    EXPECT_TRUE(r.calls.empty());
}

// A component added to its own object from a destruction hook is created and
// enabled there (the object is still active); the routine it started used to
// outlive the object and resume on freed memory.
TEST_F(DestructionEdges, RoutinesOfAComponentAddedInADestructionHookEndWithTheObject) {
    struct Ticker final : engine::Component {
        engine::Routine Tick() {
            for (;;)
                co_await engine::WaitNextFrame{};
        }
        void OnEnable() override { StartRoutine(Tick()); }
    };
    Scene& s = Load([&](Scene& scene) {
        GameObject& o = scene.CreateObject("Doomed");
        o.AddComponent<HookAction>().onDestroy = [&o] { o.AddComponent<Ticker>(); };
    });
    s.Destroy(*s.Find("Doomed"));
    e.Step(kFrame);
    EXPECT_EQ(s.routines().runningCount(), 0u);
    e.StepFrames(2, kFrame);
    EXPECT_EQ(s.objectCount(), 0u);
}

} // namespace
