// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorLibrary.h"
#include "engine/core/Core.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts the operations animation events call on it.
class Listener final : public Component {
public:
    int strikes = 0;
    std::vector<int> counts;
    std::function<void()> onSwap;
    void Strike() { ++strikes; }
    void Swap() {
        if (onSwap) onSwap();
    }
    void Count(int n) { counts.push_back(n); }
    void DescribeMessages(MessageTable& table) override {
        table.Add("Strike", &Listener::Strike);
        table.Add("Count", &Listener::Count);
        table.Add("Swap", &Listener::Swap);
    }
};

// Runs a callback as it is enabled.
class OnEnableHook final : public Component {
public:
    std::function<void()> run;

protected:
    void OnEnable() override {
        if (run) run();
    }
};

// Takes a "wake" flag from clips and runs a callback as it does.
class WriteHook final : public Component, public AnimatedProperties {
public:
    std::function<void()> run;
    bool ApplyAnimatedProperty(std::string_view property, const AnimatedValue&) override {
        if (property != "wake") return false;
        if (run) run();
        return true;
    }
};

// "Idle" loops 0.5 s; "Attack" plays 0.4 s once with a strike at 0.2 s; "Res"
// plays 0.3 s once and hands over to "Idle"; "Hold" plays 1 s once.
const char* kController = R"({
  "defaultState": "Idle",
  "states": [
    { "name": "Idle", "clip": "IdleClip", "loop": true },
    { "name": "Attack", "clip": "AttackClip", "loop": false },
    { "name": "Res", "clip": "ResClip", "loop": false, "next": "Idle" },
    { "name": "Hold", "clip": "HoldClip", "loop": false },
    { "name": "Fast", "clip": "IdleClip", "loop": true, "speed": 2 }
  ],
  "clips": [
    { "name": "IdleClip", "length": 0.5, "events": [ { "time": 0.25, "function": "Strike" } ] },
    { "name": "AttackClip", "length": 0.4, "events": [ { "time": 0.2, "function": "Strike" } ] },
    { "name": "ResClip", "length": 0.3, "events": [ { "time": 0.3, "function": "Count", "int": 3 } ] },
    { "name": "HoldClip", "length": 1.0 }
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    explicit AnimatorTest(EngineOptions options = {}) : engine(options) {
        engine.AddSystem<AnimationSystem>();
        engine.AddScene([this](Scene& scene) {
            unit = &scene.CreateObject("Unit");
            listener = &unit->AddComponent<Listener>();
            animator = &unit->AddComponent<Animator>();
        });
        engine.LoadSceneNow(0);
        animator->SetController(Parse(kController));
    }
    std::shared_ptr<const AnimatorController> Parse(const char* text) {
        std::string error;
        auto c = AnimatorLibrary::Of(engine).Parse(nlohmann::json::parse(text), "Test", error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    void Frames(int n) { engine.StepFrames(n, kDt); }

    static constexpr double kDt = 1.0 / 60;
    Engine engine;
    GameObject* unit = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

class AnimatorLongFrameTest : public AnimatorTest {
protected:
    static EngineOptions LongFrames() {
        EngineOptions o;
        o.maxDeltaTime = 100; // let one frame really last seconds
        return o;
    }
    AnimatorLongFrameTest() : AnimatorTest(LongFrames()) {}
};

} // namespace

TEST_F(AnimatorTest, NormalizedTimeAndClipNameForOnceAndLoopingClips) {
    struct Case {
        const char* state;
        const char* clip;
        double length;
        double speed;
    };
    const Case cases[] = {
        {"Idle", "IdleClip", 0.5, 1}, {"Hold", "HoldClip", 1.0, 1}, {"Fast", "IdleClip", 0.5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        animator->Play(c.state, 0, 0);
        int done = 0;
        for (int frames : {1, 30, 90, 150}) {
            Frames(frames - done);
            done = frames;
            // It keeps growing: past 1 for the clip that plays once, passes counted for a looping one.
            EXPECT_NEAR(animator->normalizedTime(), frames * kDt * c.speed / c.length, 1e-4)
                << frames << " frames";
            EXPECT_EQ(animator->currentStateName(), c.state);
            EXPECT_EQ(animator->currentClipName(), c.clip);
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        }
    }
}

TEST_F(AnimatorTest, PlayingTheCurrentStateContinuesItPlayingFromATimeRestartsIt) {
    animator->Play("Hold");
    Frames(30);
    const float half = animator->normalizedTime();
    EXPECT_NEAR(half, 0.5f, 1e-4f);
    animator->Play("Hold"); // what a state that asks every frame does
    EXPECT_FLOAT_EQ(animator->normalizedTime(), half);
    Frames(6);
    EXPECT_NEAR(animator->normalizedTime(), 0.6f, 1e-4f);
    animator->Play("Hold", 0, 0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
    animator->Play("Hold", 0, 0);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, APlayTakesEffectAtOnce) {
    Frames(10);
    animator->Play("Attack");
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_EQ(animator->currentClipName(), "AttackClip");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, AClipThatEndsHandsOverToItsFollowUpWithTheTimeLeft) {
    animator->Play("Res");
    Frames(17); // 0.2833 s: still in "Res"
    EXPECT_EQ(animator->currentStateName(), "Res");
    EXPECT_NEAR(animator->normalizedTime(), 17 * kDt / 0.3, 1e-4);
    EXPECT_TRUE(listener->counts.empty());
    Frames(3); // 0.3333 s: "Res" ended at 0.3, "Idle" has run for the rest
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_NEAR(animator->normalizedTime(), (20 * kDt - 0.3) / 0.5, 1e-4);
    // The event at the very end of "Res" fired once, as the clip ended.
    EXPECT_EQ(listener->counts, std::vector<int>{3});
}

TEST_F(AnimatorTest, ReactivationStartsOverFromTheDefaultState) {
    animator->Play("Hold");
    Frames(20);
    unit->SetActive(false);
    Frames(5);
    EXPECT_NEAR(animator->normalizedTime(), 20 * kDt, 1e-4); // held while inactive
    unit->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtSmallFrames) {
    struct Case {
        const char* state;
        int frames;
        int strikes;
    };
    // "Idle" strikes at 0.25 s of every 0.5 s pass; "Attack" once at 0.2 s of its only pass.
    const Case cases[] = {{"Idle", 14, 0},   {"Idle", 16, 1},   {"Idle", 60, 2},   {"Idle", 120, 4},
                          {"Attack", 11, 0}, {"Attack", 13, 1}, {"Attack", 240, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " for " + std::to_string(c.frames) + " frames");
        animator->Play(c.state, 0, 0);
        listener->strikes = 0;
        Frames(c.frames);
        EXPECT_EQ(listener->strikes, c.strikes);
    }
}

TEST_F(AnimatorLongFrameTest, EventsFireOncePerPassWhenOneFrameSkipsPastThem) {
    struct Case {
        const char* state;
        double frame;
        int strikes;
        int afterTwoFrames;
    };
    const Case cases[] = {
        {"Idle", 0.3, 1, 1}, {"Idle", 2.0, 4, 8}, {"Idle", 10.1, 20, 40}, {"Attack", 5.0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " in one frame of " + std::to_string(c.frame) + " s");
        animator->Play(c.state, 0, 0);
        listener->strikes = 0;
        engine.Step(c.frame);
        EXPECT_EQ(listener->strikes, c.strikes);
        engine.Step(c.frame); // and the next long frame goes on from there
        EXPECT_EQ(listener->strikes, c.afterTwoFrames);
    }
}

TEST_F(AnimatorLongFrameTest, EventsFireOncePerPassAcrossAChainOfFollowUpsInOneFrame) {
    // "Swing" and "Back" hand over to each other every 0.05 s, each counting as it starts:
    // one frame of 2.01 s starts 41 passes, and every one of them counts.
    animator->SetController(Parse(R"({
      "defaultState": "Swing",
      "states": [ { "name": "Swing", "clip": "SwingClip", "loop": false, "next": "Back" },
                  { "name": "Back", "clip": "BackClip", "loop": false, "next": "Swing" } ],
      "clips": [ { "name": "SwingClip", "length": 0.05, "events": [ { "time": 0, "function": "Count", "int": 1 } ] },
                 { "name": "BackClip", "length": 0.05, "events": [ { "time": 0, "function": "Count", "int": 2 } ] } ]
    })"));
    engine.Step(2.01);
    ASSERT_EQ(listener->counts.size(), 41u); // 20 full passes of each and the start of one more
    for (size_t i = 0; i < listener->counts.size(); ++i)
        EXPECT_EQ(listener->counts[i], i % 2 == 0 ? 1 : 2) << "pass " << i;
    EXPECT_EQ(animator->currentStateName(), "Swing");
    EXPECT_NEAR(animator->normalizedTime(), 0.2, 1e-3);
}

TEST_F(AnimatorTest, ReplacingTheControllerStartsItsDefaultStateAndListsItsClips) {
    ASSERT_EQ(animator->clips().size(), 4u);
    EXPECT_EQ(animator->clips()[1].name(), "AttackClip");
    EXPECT_FLOAT_EQ(animator->clips()[1].length(), 0.4f);
    animator->Play("Attack");
    Frames(5);
    animator->SetController(Parse(R"({
      "defaultState": "Fly",
      "states": [ { "name": "Fly", "clip": "FlyClip" }, { "name": "Revers", "clip": "ReversClip", "loop": false, "next": "Fly" } ],
      "clips": [ { "name": "FlyClip", "length": 0.8 }, { "name": "ReversClip", "length": 1.5 } ]
    })"));
    EXPECT_EQ(animator->currentStateName(), "Fly");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
    ASSERT_EQ(animator->clips().size(), 2u);
    EXPECT_EQ(animator->clips()[1].name(), "ReversClip");
    EXPECT_FLOAT_EQ(animator->clips()[1].length(), 1.5f);
    animator->Play("Attack"); // gone with the old controller
    EXPECT_EQ(animator->currentStateName(), "Fly");
}

TEST_F(AnimatorTest, AMissingStateWarnsOnceAndChangesNothing) {
    animator->Play("Hold");
    Frames(3);
    LogCapture log;
    for (int i = 0; i < 5; ++i) {
        animator->Play("DownJump");
        animator->Play("DownJump", 0, 0);
        Frames(1);
    }
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("DownJump"));
    EXPECT_EQ(animator->currentStateName(), "Hold");
    EXPECT_NEAR(animator->normalizedTime(), 8 * kDt, 1e-4);
}

TEST_F(AnimatorTest, AnEmptyOrMissingControllerWarnsOnceAndKeepsAClock) {
    struct Case {
        const char* name;
        std::shared_ptr<const AnimatorController> controller;
    };
    LogCapture log;
    const Case cases[] = {
        {"no states", Parse(R"({ "states": [] })")},
        {"no controller", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        animator->SetController(c.controller);
        for (int i = 0; i < 3; ++i)
            animator->Play("Idle");
        Frames(30);
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(animator->currentStateName().empty());
        EXPECT_TRUE(animator->currentClipName().empty());
        EXPECT_TRUE(animator->clips().empty());
        // A wait for "played through" still ends: one pass is a second.
        EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    }
}

TEST_F(AnimatorTest, AnEventMayReplaceTheControllerThatCarriesIt) {
    // The event's own controller is held by nobody else, so replacing it inside the
    // event frees the clip the event lives in while the message is still being handed
    // round the object's components.
    animator->SetController(Parse(R"({
      "defaultState": "Arm",
      "states": [ { "name": "Arm", "clip": "ArmClip", "loop": false } ],
      "clips": [ { "name": "ArmClip", "length": 0.5,
                   "events": [ { "time": 0.1, "function": "Swap" }, { "time": 0.2, "function": "Strike" } ] } ]
    })"));
    listener->onSwap = [this] { animator->SetController(Parse(kController)); };
    // A second receiver after the animator: the message's name is looked up again for it.
    Listener& second = unit->AddComponent<Listener>();
    Frames(10);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The rest of the old clip's events went with it.
    EXPECT_EQ(listener->strikes, 0);
    EXPECT_EQ(second.strikes, 0);
}

TEST_F(AnimatorTest, AKeyThatWakesCodeWhichReplacesTheControllerEndsThatSample) {
    // A key may run other code in the middle of the clip's keys: switching a child on
    // runs its enable hooks, a property write runs its component. Code there that gives
    // the animator another controller must not leave the old clip's keys writing
    // through bindings that went with it.
    struct Case {
        const char* name;
        const char* firstTrack;
        bool haloStartsActive;
    };
    const Case cases[] = {
        {"a child switched on", R"({ "path": "Halo", "property": "active", "keys": [[0, true]] })", false},
        {"a property taken by a component", R"({ "path": "Halo", "property": "wake", "keys": [[0, true]] })",
         true},
    };
    GameObject& halo = engine.scene().CreateObject("Halo", unit);
    auto& onEnable = halo.AddComponent<OnEnableHook>();
    auto& onWrite = halo.AddComponent<WriteHook>();
    size_t clips = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        halo.SetActive(c.haloStartsActive);
        unit->SetLocalPosition({0, 0, 0});
        animator->SetController(
            Parse(("{ \"states\": [ { \"name\": \"Glow\", \"clip\": \"GlowClip\", \"loop\": false } ],"
                   " \"clips\": [ { \"name\": \"GlowClip\", \"length\": 1.0, \"tracks\": [ " +
                   std::string(c.firstTrack) +
                   R"(, { "property": "position.x", "keys": [[0, 5], [1, 6]] } ] } ] })")
                      .c_str()));
        // More clips than any controller before it, so the animator's own lists are made anew.
        clips *= 2;
        std::string many = R"({ "states": [ { "name": "Idle", "clip": "C0" } ], "clips": [ )";
        for (size_t k = 0; k < clips; ++k)
            many += (k ? ", " : "") + std::string("{ \"name\": \"C") + std::to_string(k) + "\" }";
        auto replacement = Parse((many + " ] }").c_str());
        onEnable.run = onWrite.run = [this, replacement] { animator->SetController(replacement); };
        Frames(3);
        onEnable.run = onWrite.run = nullptr;
        EXPECT_TRUE(halo.activeSelf());
        EXPECT_EQ(animator->currentStateName(), "Idle");
        EXPECT_EQ(unit->localPosition().x, 0.0f); // the old clip's later key was not written
    }
}
