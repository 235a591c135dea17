// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Engine;
using engine::GameObject;
using engine::Scene;
using testing_support::Recorder;
using testing_support::Recording;

namespace {

// Checks the order in which the engine calls component hooks, from loading a scene through its
// frames to teardown. Recording components write entries such as "A.create" to a shared Recorder,
// and the tests compare the list with the expected one. Within a step, first-frame hooks come
// before physics and frame hooks, while requested destruction and scene loads wait for the end.
// The Recorder is declared before the Engine in each test, so that it outlives any hook that runs
// while the engine is destroyed.
constexpr double kFrame = 1.0 / 60.0;

// A lower order runs earlier. The component is returned so that a test can switch it off or on
// later.
Recording& AddRecording(GameObject& o, Recorder& r, int order = 0) {
    return o.AddComponent<Recording>(&r, order);
}

// Runs a callback once, from its frame hook, on the frame it is told.
class FrameAction final : public engine::Component {
public:
    std::function<void()> action;
    // Counted in this component's own frame hooks, starting at 1, so 2 means the second frame in
    // which it runs.
    int onFrame = 1;
    int ExecutionOrder() const override { return order; }
    // Well below the orders given to the recording components, so the action happens before their
    // frame hooks in the same frame.
    int order = -50;

protected:
    void OnFrame() override {
        // The count stands on the left of the test so that it goes up in each frame, even with no
        // action set. It equals onFrame just once, so the action cannot repeat.
        if (++_frames == onFrame && action) action();
    }

private:
    int _frames = 0;
};

// The expected list includes the hooks that run while the scene loads, although frames counts only
// the steps taken after that.
struct Scenario {
    const char* name;
    std::function<void(Scene&, Recorder&)> build;
    int frames;
    std::vector<std::string> expected;
};

std::vector<Scenario> Scenarios() {
    return {
        {"load runs creation in execution order, then first-frame and frame hooks",
         [](Scene& s, Recorder& r) {
             // Made in the order A, B, C, but with orders 0, -10 and 5, so each group of hooks
             // runs B, A, C.
             AddRecording(s.CreateObject("A"), r, 0);
             AddRecording(s.CreateObject("B"), r, -10);
             AddRecording(s.CreateObject("C"), r, 5);
         },
         1,
         {"B.create", "B.enable", "A.create", "A.enable", "C.create", "C.enable", "B.first", "A.first",
          "C.first", "B.physics", "A.physics", "C.physics", "B.frame", "A.frame", "C.frame"}},
        {"an object activated inside a frame hook gets its first frame hook next frame",
         [](Scene& s, Recorder& r) {
             GameObject& late = s.CreateObject("Late");
             AddRecording(late, r);
             // Switched off while the scene is still being built, so even its creation hook is
             // held back until it is activated.
             late.SetActive(false);
             auto& act = s.CreateObject("Driver").AddComponent<FrameAction>();
             // Both captures name references, so the function refers to the object and the
             // recorder themselves and stays valid after the build function has returned. The two
             // added entries show that creation and enabling run inside SetActive.
             act.action = [&late, &r] {
                 r.calls.push_back("activate");
                 late.SetActive(true);
                 r.calls.push_back("activated");
             };
         },
         2,
         {"activate", "Late.create", "Late.enable", "activated", "Late.first", "Late.physics", "Late.frame"}},
        {"an object disabled mid-frame misses the rest of that frame",
         [](Scene& s, Recorder& r) {
             GameObject& victim = s.CreateObject("Victim");
             AddRecording(victim, r, 10);
             auto& act = s.CreateObject("Driver").AddComponent<FrameAction>();
             // In the second frame the physics hook has already run when the driver, at order -50,
             // switches the victim off. The victim's frame hook at order 10 is then skipped, and
             // the third frame adds nothing.
             act.onFrame = 2;
             act.action = [&victim] { victim.SetActive(false); };
         },
         3,
         {"Victim.create", "Victim.enable", "Victim.first", "Victim.physics", "Victim.frame",
          "Victim.physics", "Victim.disable"}},
        {"an object destroyed inside a frame hook finishes the frame, then goes",
         [](Scene& s, Recorder& r) {
             GameObject& victim = s.CreateObject("Victim");
             AddRecording(victim, r, 10);
             auto& act = s.CreateObject("Driver").AddComponent<FrameAction>();
             act.action = [&s, &victim, &r] {
                 // This only asks for destruction. The victim's frame hook at order 10 still
                 // follows in the same frame, and the disable and destroy hooks come once the
                 // frame is over.
                 s.Destroy(victim);
                 r.calls.push_back("destroy asked");
             };
         },
         2,
         {"Victim.create", "Victim.enable", "Victim.first", "Victim.physics", "destroy asked", "Victim.frame",
          "Victim.disable", "Victim.destroy"}},
        {"reactivating runs enable again but never creation or first frame",
         [](Scene& s, Recorder& r) {
             GameObject& o = s.CreateObject("O");
             AddRecording(o, r);
             auto& act = s.CreateObject("Driver").AddComponent<FrameAction>();
             // Both switches happen between the physics and frame hooks of the first frame, so
             // disable and enable appear there and the frame hook still runs. The second frame
             // shows no new creation or first-frame hook.
             act.action = [&o] {
                 o.SetActive(false);
                 o.SetActive(true);
             };
         },
         2,
         {"O.create", "O.enable", "O.first", "O.physics", "O.disable", "O.enable", "O.frame", "O.physics",
          "O.frame"}},
    };
}

class LifecycleScenarios : public ::testing::Test {
protected:
    engine::LogCapture log;
};

TEST_F(LifecycleScenarios, CallbackOrderMatchesTheFrameContract) {
    for (const Scenario& sc : Scenarios()) {
        SCOPED_TRACE(sc.name);
        // A new recorder and engine for each scenario keep one list from running into the next.
        // The list is compared before the engine goes, so teardown entries are not part of it.
        Recorder r;
        Engine e;
        e.AddScene([&](Scene& s) { sc.build(s, r); });
        e.LoadSceneNow(0);
        e.StepFrames(sc.frames, kFrame);
        EXPECT_EQ(r.calls, sc.expected);
    }
}

TEST_F(LifecycleScenarios, ActivatedThenPlacedObjectSeesItsPlaceAtStartUp) {
    struct ReadsPosition final : engine::Component {
        // Starts away from the origin, so that a hook that never ran is not mistaken for one that
        // saw (0, 0, 0).
        glm::vec3 seenAtCreate{-1};
        glm::vec3 seenAtFirstFrame{-1};
        void OnCreate() override { seenAtCreate = gameObject().position(); }
        void OnFirstFrame() override { seenAtFirstFrame = gameObject().position(); }
    };
    Engine e;
    ReadsPosition* reader = nullptr;
    GameObject* placed = nullptr;
    e.AddScene([&](Scene& s) {
        placed = &s.CreateObject("Placed");
        reader = &placed->AddComponent<ReadsPosition>();
        placed->SetActive(false);
    });
    e.LoadSceneNow(0);
    // The creation hook runs inside this call, before the object is placed, and sees the origin.
    // The first-frame hook waits for the step and sees (4, 2, 0), so code that needs the final
    // place belongs there.
    placed->SetActive(true);
    placed->SetPosition({4, 2, 0});
    e.Step(kFrame);
    EXPECT_EQ(reader->seenAtCreate, glm::vec3(0, 0, 0));
    EXPECT_EQ(reader->seenAtFirstFrame, glm::vec3(4, 2, 0));
}

TEST_F(LifecycleScenarios, ImmediateDestroyInCreationHookRunsNoFurtherHook) {
    struct SelfDestruct final : engine::Component {
        Recorder* r = nullptr;
        void OnCreate() override {
            r->Add(gameObject(), "create");
            // Takes effect inside the hook, so the enable and destroy hooks below must not run,
            // and neither must those of the other component on the object.
            scene().DestroyImmediate(gameObject());
        }
        void OnEnable() override { r->Add(gameObject(), "enable"); }
        void OnDestroy() override { r->Add(gameObject(), "destroy"); }
    };
    Recorder r;
    Engine e;
    engine::Handle<GameObject> handle;
    e.AddScene([&](Scene& s) {
        GameObject& o = s.CreateObject("Dup");
        // The field can be set after the component is added, because during a scene build the
        // hooks wait until the build function has finished.
        o.AddComponent<SelfDestruct>().r = &r;
        // Would write a second "Dup.create" if its creation hook still ran, so the single entry
        // expected below covers this component too.
        AddRecording(o, r, 10);
        handle = &o;
    });
    e.LoadSceneNow(0);
    // Checked before any step: unlike Destroy, the immediate form does not wait for the end of a
    // frame.
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_EQ(e.scene().Find("Dup"), nullptr);
    e.StepFrames(2, kFrame);
    EXPECT_EQ(r.calls, std::vector<std::string>{"Dup.create"});
}

TEST_F(LifecycleScenarios, ReloadTearsDownEveryDisableThenEveryDestroyThenBuildsAnew) {
    Recorder r;
    Engine e;
    e.AddScene([&](Scene& s) {
        AddRecording(s.CreateObject("A"), r, 0);
        AddRecording(s.CreateObject("B"), r, 1);
    });
    e.LoadSceneNow(0);
    e.Step(kFrame);
    // Drops the entries from loading and the first frame, so that the list holds only what the
    // reload causes.
    r.calls.clear();
    e.LoadScene(0); // asked for now, carried out at the end of the frame
    EXPECT_TRUE(r.calls.empty());
    e.Step(kFrame);
    // The old scene finishes its frame, then all disable hooks run in reverse creation order, and
    // only then the destroy hooks. The new scene is created and enabled within the same step, but
    // its first-frame hooks wait for the next one.
    std::vector<std::string> expected = {"A.physics", "B.physics", "A.frame",   "B.frame",
                                         "B.disable", "A.disable", "B.destroy", "A.destroy",
                                         "A.create",  "A.enable",  "B.create",  "B.enable"};
    EXPECT_EQ(r.calls, expected);
}

// Teardown ran backwards through the execution-order list, so copies made by an early
// creation hook (a pool filling itself) went before components created after them.
TEST_F(LifecycleScenarios, TeardownRunsInReverseCreationOrderAlsoForCopiesMadeByAnEarlyHook) {
    struct FillsPool final : engine::Component {
        // Puts the pool's creation hook before that of Later, although Later is already in the
        // scene by then. The copy is therefore created between the two.
        int ExecutionOrder() const override { return -10; }
        const GameObject* source = nullptr;
        void OnCreate() override { scene().Instantiate(*source); }
    };
    Recorder r;
    Engine e;
    e.AddScene([&](Scene& s) {
        GameObject& copied = s.CreateTemplate("Copy", [&r](GameObject& root) { AddRecording(root, r, 0); });
        GameObject& pool = s.CreateObject("Pool");
        // Added before FillsPool at the same order, so "Pool.create" is written before the pool
        // makes its copy.
        AddRecording(pool, r, -10);
        pool.AddComponent<FillsPool>().source = &copied;
        AddRecording(s.CreateObject("Later"), r, 0);
    });
    e.LoadSceneNow(0);
    EXPECT_EQ(r.Only(".create"), (std::vector<std::string>{"Pool.create", "Copy.create", "Later.create"}));
    e.Step(kFrame);
    r.calls.clear();
    e.Shutdown();
    // The exact reverse of the creation order checked above. The copy goes before the pool that
    // made it, and all disable hooks run before the first destroy hook.
    std::vector<std::string> expected = {"Later.disable", "Copy.disable", "Pool.disable",
                                         "Later.destroy", "Copy.destroy", "Pool.destroy"};
    EXPECT_EQ(r.calls, expected);
}

TEST_F(LifecycleScenarios, FieldsStayUsableInsideDestructionHooksAtTeardown) {
    // Every object is still there while destruction hooks run, whatever their order.
    struct Holder final : engine::Component {
        engine::Handle<GameObject> other;
        std::string* seen = nullptr;
        void OnDestroy() override { *seen = other ? other->name() : "gone"; }
    };
    std::string first, last;
    Engine e;
    e.AddScene([&](Scene& s) {
        // The two objects point at each other, so whichever hook runs second looks at an object
        // whose own destruction hook has already run. It must still read a name and not "gone".
        GameObject& a = s.CreateObject("A");
        GameObject& b = s.CreateObject("B");
        auto& ha = a.AddComponent<Holder>();
        ha.other = &b;
        ha.seen = &first;
        auto& hb = b.AddComponent<Holder>();
        hb.other = &a;
        hb.seen = &last;
    });
    e.LoadSceneNow(0);
    e.Step(kFrame);
    e.Shutdown();
    EXPECT_EQ(first, "B");
    EXPECT_EQ(last, "A");
}

TEST_F(LifecycleScenarios, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower final : engine::Component {
        // Runs ahead of the recording component at order 0, so an exception that escaped the hook
        // loop would cost Good its frame hook.
        int ExecutionOrder() const override { return -5; }
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    Recorder r;
    Engine e;
    e.AddScene([&](Scene& s) {
        s.CreateObject("Bad").AddComponent<Thrower>();
        AddRecording(s.CreateObject("Good"), r, 0);
    });
    e.LoadSceneNow(0);
    e.StepFrames(2, kFrame);
    EXPECT_EQ(r.Only(".frame").size(), 2u);
    // Once for each of the two frames: a component that throws is not switched off and is called
    // again in the next frame.
    EXPECT_EQ(log.Count("Bad/Thrower.OnFrame: boom"), 2);
}

TEST_F(LifecycleScenarios, ComponentAddedAtRunTimeIsCreatedInsideTheAdd) {
    Recorder r;
    Engine e;
    e.AddScene([](Scene& s) { s.CreateObject("Host"); });
    e.LoadSceneNow(0);
    GameObject& host = *e.scene().Find("Host");
    r.calls.push_back("before");
    // The scene is already running and the host is active, so creation and enabling happen before
    // AddComponent returns. The remaining hooks wait for the next step.
    AddRecording(host, r);
    r.calls.push_back("after");
    e.Step(kFrame);
    std::vector<std::string> expected = {"before",     "Host.create",  "Host.enable", "after",
                                         "Host.first", "Host.physics", "Host.frame"};
    EXPECT_EQ(r.calls, expected);
}

TEST_F(LifecycleScenarios, ExecutionOrderIsInheritedFromTheBaseClass) {
    struct Base : engine::Component {
        int ExecutionOrder() const override { return -7; }
    };
    struct Derived final : Base {};
    Engine e;
    e.AddScene([](Scene& s) { s.CreateObject("X"); });
    e.LoadSceneNow(0);
    // Derived has no override of its own, so the value can only come from Base.
    EXPECT_EQ(e.scene().Find("X")->AddComponent<Derived>().ExecutionOrder(), -7);
}

TEST_F(LifecycleScenarios, DisabledComponentGetsNoFrameHooksAndStartsWhenEnabled) {
    Recorder r;
    Engine e;
    Recording* c = nullptr;
    e.AddScene([&](Scene& s) {
        c = &AddRecording(s.CreateObject("C"), r);
        // A disabled component on an active object still gets its creation hook at load, unlike
        // one on an inactive object, where that waits too. Only enabling and the later hooks are
        // held back.
        c->SetEnabled(false);
    });
    e.LoadSceneNow(0);
    e.Step(kFrame);
    EXPECT_EQ(r.calls, std::vector<std::string>{"C.create"});
    // Enabling adds just the enable hook. Creation has already happened and is not repeated, and
    // the first-frame hook comes in the next step.
    c->SetEnabled(true);
    e.Step(kFrame);
    std::vector<std::string> expected = {"C.create", "C.enable", "C.first", "C.physics", "C.frame"};
    EXPECT_EQ(r.calls, expected);
}

// Loading at once from a frame hook used to free the scene under the hook loop
// that was still running it.
TEST_F(LifecycleScenarios, LoadingAtOnceFromAHookWaitsForTheEndOfTheFrame) {
    Recorder r;
    Engine e;
    e.AddScene([&](Scene& s) {
        AddRecording(s.CreateObject("A"), r, 0);
        // The driver runs first in the frame, so the frame hooks of A and B that follow show that
        // the old scene was still whole. The reloaded scene has a new driver that counts from
        // zero, so a second step would ask for another load; the test takes only one.
        s.CreateObject("Driver").AddComponent<FrameAction>().action = [&e] { e.LoadSceneNow(0); };
        AddRecording(s.CreateObject("B"), r, 0);
    });
    // Called outside a frame, where the load does happen at once.
    e.LoadSceneNow(0);
    r.calls.clear();
    e.Step(kFrame);
    std::vector<std::string> expected = {"A.first",  "B.first",   "A.physics", "B.physics", "A.frame",
                                         "B.frame",  "B.disable", "A.disable", "B.destroy", "A.destroy",
                                         "A.create", "A.enable",  "B.create",  "B.enable"};
    EXPECT_EQ(r.calls, expected);
    EXPECT_EQ(log.Count("loads at the end of the frame"), 1);
}

// The same from a disable hook at teardown used to tear the scene down a second
// time inside the first.
TEST_F(LifecycleScenarios, LoadingAtOnceFromATeardownHookDoesNotNestTeardowns) {
    struct LoadsOnDisable final : engine::Component {
        // Runs while the scene is already being torn down, so the request must not start another
        // teardown.
        void OnDisable() override { engine().LoadSceneNow(0); }
    };
    Recorder r;
    Engine e;
    e.AddScene([&](Scene& s) {
        // Made before A, so its disable hook runs after A's but before any destroy hook. A nested
        // teardown would show up as extra entries for A.
        s.CreateObject("Loader").AddComponent<LoadsOnDisable>();
        AddRecording(s.CreateObject("A"), r, 0);
    });
    e.LoadSceneNow(0);
    r.calls.clear();
    e.Shutdown();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A.disable", "A.destroy"}));
    // The load asked for during shutdown is not carried out afterwards, so no scene is left.
    EXPECT_FALSE(e.hasScene());
}

} // namespace
