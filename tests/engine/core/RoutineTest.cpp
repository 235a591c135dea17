// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <utility>

using engine::Engine;
using engine::GameObject;
using engine::Routine;
using engine::Scene;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Logs the frame number at each step of its routines, and the frame hook, into one list.
class Waiter final : public engine::Component {
public:
    std::vector<std::string>* out = nullptr;
    bool flag = false;
    uint64_t startEndOfFrameOnFrame = 0;

    void Mark(const std::string& what) { out->push_back(what + "@" + std::to_string(time().frameCount())); }

    Routine Seconds(double s) {
        Mark("start");
        co_await engine::WaitSeconds{s};
        Mark("seconds");
    }
    Routine EndOfFrameTwice() {
        Mark("start");
        co_await engine::WaitEndOfFrame{};
        Mark("eof");
        co_await engine::WaitEndOfFrame{};
        Mark("eof");
    }
    Routine Until() {
        co_await engine::WaitUntil{[this] { return flag; }};
        Mark("until");
    }
    // Its condition fails the first time the frame checks it; checked again, it starts
    // a routine on another component and holds.
    Routine UntilStarting(Waiter& target) {
        co_await engine::WaitUntil{[this, &target] {
            if (!flag) return flag = true, false;
            target.StartRoutine(target.Forever());
            return true;
        }};
        Mark("until");
    }
    Routine Forever() {
        for (;;) {
            co_await engine::WaitNextFrame{};
            Mark("tick");
        }
    }
    Routine DeactivatesItself() {
        Mark("before");
        gameObject().SetActive(false);
        co_await engine::WaitNextFrame{};
        Mark("after");
    }
    Routine Throws() {
        co_await engine::WaitNextFrame{};
        throw std::runtime_error("bad routine");
    }
    Routine Unscaled(double s) {
        Mark("start");
        co_await engine::WaitUnscaledSeconds{s};
        Mark("unscaled");
    }
    Routine Inner(int frames) {
        Mark("inner");
        for (int i = 0; i < frames; ++i)
            co_await engine::WaitNextFrame{};
        Mark("inner end");
    }
    Routine Outer() {
        Mark("outer");
        co_await Inner(2);
        Mark("between");
        co_await Inner(0); // finishes without waiting: the outer goes on at once
        Mark("outer end");
    }
    Routine TwoDeep() {
        co_await Outer();
        Mark("done");
    }
    // A fade inside a sequence, as the game writes them, while the clock stands still.
    Routine Passage() {
        Mark("passage");
        co_await Unscaled(0.25);
        Mark("passage end");
    }
    Routine CatchesInner() {
        try {
            co_await Throws();
        } catch (const std::exception& e) {
            Mark(std::string("caught ") + e.what());
        }
    }
    Routine LetsInnerFail() {
        co_await Throws();
        Mark("after");
    }
    // Counts its frames as they are freed.
    struct Gone {
        int* count;
        ~Gone() { ++*count; }
    };
    Routine InnerForever(int* freed) {
        Gone gone{freed};
        for (;;)
            co_await engine::WaitNextFrame{};
    }
    Routine OuterForever(int* freed) {
        Gone gone{freed};
        co_await InnerForever(freed);
        Mark("never");
    }

protected:
    void OnFrame() override {
        Mark("frame");
        if (time().frameCount() == startEndOfFrameOnFrame) StartRoutine(EndOfFrameTwice());
    }
};

// Switches its object back on from its first disable hook; it runs before the others of its object.
class Reviver final : public engine::Component {
public:
    int ExecutionOrder() const override { return -1; }
    bool revived = false;

protected:
    void OnDisable() override {
        if (std::exchange(revived, true)) return;
        gameObject().SetActive(true);
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        e.AddScene([this](Scene& s) {
            waiter = &s.CreateObject("W").AddComponent<Waiter>();
            waiter->out = &events;
            other = &s.CreateObject("Other").AddComponent<Waiter>();
            other->out = &events;
        });
        e.LoadSceneNow(0);
    }
    engine::LogCapture log;
    Engine e;
    Waiter* waiter = nullptr;
    Waiter* other = nullptr;
    std::vector<std::string> events;

    std::vector<std::string> Without(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& s : events) {
            if (s.rfind(prefix, 0) != 0) out.push_back(s);
        }
        return out;
    }
};

TEST_F(Routines, StartRunsToTheFirstWaitAtOnce) {
    waiter->StartRoutine(waiter->Seconds(1.0));
    EXPECT_EQ(events, std::vector<std::string>{"start@0"});
}

TEST_F(Routines, SecondsResumeAfterTheFrameHooksOfTheFrameInWhichTheyElapse) {
    e.Step(kFrame); // frame 1
    waiter->StartRoutine(waiter->Seconds(0.5));
    e.StepFrames(31, kFrame);
    // 0.5 s at 60 frames per second: thirty frames after the one that started the wait.
    auto it = std::find(events.begin(), events.end(), "seconds@31");
    ASSERT_NE(it, events.end());
    EXPECT_EQ(*(it - 1), "frame@31"); // Other's frame hook ran before, in the same frame
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& s) { return s.rfind("seconds", 0) == 0; }),
              1);
}

TEST_F(Routines, ZeroSecondsWaitsForTheNextFrame) {
    e.Step(kFrame);
    waiter->StartRoutine(waiter->Seconds(0));
    e.Step(kFrame);
    EXPECT_NE(std::find(events.begin(), events.end(), "seconds@2"), events.end());
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrameAndAgainInTheNext) {
    waiter->startEndOfFrameOnFrame = 2;
    e.StepFrames(3, kFrame);
    auto filtered = Without("frame");
    EXPECT_EQ(filtered, (std::vector<std::string>{"start@2", "eof@2", "eof@3"}));
}

TEST_F(Routines, EndOfFrameAskedBetweenFramesMeansTheNextFramesEnd) {
    e.Step(kFrame);
    waiter->StartRoutine(waiter->EndOfFrameTwice());
    e.StepFrames(2, kFrame);
    EXPECT_EQ(Without("frame"), (std::vector<std::string>{"start@1", "eof@2", "eof@3"}));
}

// The wait asked its condition as it began, so one that held already ran the rest of
// the routine inside the hook that started it.
TEST_F(Routines, AConditionThatHoldsAlreadyIsFirstCheckedInTheRoutineStep) {
    waiter->flag = true;
    waiter->StartRoutine(waiter->Until());
    EXPECT_TRUE(events.empty());
    e.Step(kFrame);
    EXPECT_EQ(Without("frame"), std::vector<std::string>{"until@1"});
}

TEST_F(Routines, ConditionIsCheckedEveryFrame) {
    waiter->StartRoutine(waiter->Until());
    e.StepFrames(3, kFrame);
    EXPECT_TRUE(Without("frame").empty());
    waiter->flag = true;
    e.Step(kFrame);
    EXPECT_EQ(Without("frame"), std::vector<std::string>{"until@4"});
}

TEST_F(Routines, DeactivationEndsTheRoutinesOfTheObjectsComponents) {
    waiter->StartRoutine(waiter->Forever());
    e.StepFrames(2, kFrame);
    waiter->gameObject().SetActive(false);
    e.StepFrames(3, kFrame);
    waiter->gameObject().SetActive(true);
    e.StepFrames(2, kFrame);
    EXPECT_EQ(Without("frame"), (std::vector<std::string>{"tick@1", "tick@2"}));
    EXPECT_EQ(e.scene().routines().runningCount(), 0u);
}

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
    waiter->StartRoutine(waiter->DeactivatesItself());
    e.StepFrames(3, kFrame);
    EXPECT_EQ(Without("frame"), std::vector<std::string>{"before@0"});
    EXPECT_EQ(e.scene().routines().runningCount(), 0u);
}

TEST_F(Routines, ARoutineStartedOnAnotherComponentEndsWithThatComponent) {
    other->StartRoutine(waiter->Forever());
    e.Step(kFrame);
    other->gameObject().SetActive(false);
    e.StepFrames(2, kFrame);
    EXPECT_EQ(Without("frame"), std::vector<std::string>{"tick@1"});
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
    waiter->StartRoutine(waiter->Forever());
    e.scene().Destroy(waiter->gameObject());
    e.StepFrames(3, kFrame);
    EXPECT_EQ(Without("frame"), std::vector<std::string>{"tick@1"});
    EXPECT_EQ(e.scene().routines().runningCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectRunsNothing) {
    waiter->gameObject().SetActive(false);
    EXPECT_FALSE(waiter->StartRoutine(waiter->Seconds(0)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.WarningCount(), 1);
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    waiter->StartRoutine(waiter->Throws());
    e.StepFrames(2, kFrame);
    EXPECT_TRUE(log.Contains("Routine of W/Waiter failed: bad routine"));
    EXPECT_EQ(e.scene().routines().runningCount(), 0u);
}

TEST_F(Routines, StopEndsOneRoutineOnly) {
    auto a = waiter->StartRoutine(waiter->Forever());
    waiter->StartRoutine(waiter->Until());
    waiter->StopRoutine(a);
    e.Step(kFrame);
    EXPECT_EQ(e.scene().routines().runningCount(), 1u);
}

// A condition that started a routine once let the list of routines be compacted
// under the running check, which then resumed the new routine in place of the
// waiting one (or read a slot the growing list had moved).
TEST_F(Routines, AConditionThatStartsARoutineResumesTheRightOne) {
    auto stopped = waiter->StartRoutine(waiter->Forever());
    waiter->StartRoutine(waiter->UntilStarting(*other));
    waiter->StopRoutine(stopped);
    e.StepFrames(3, kFrame);
    EXPECT_EQ(Without("frame"), (std::vector<std::string>{"until@2", "tick@3"}));
}

// Deactivation ended the routines of every component of the batch before it looked
// whether a disable hook had switched the object back on, so a component that was
// never disabled lost its routines.
TEST_F(Routines, ADisableHookThatReactivatesItsObjectKeepsTheOthersRoutines) {
    GameObject& pair = e.scene().CreateObject("Pair");
    auto& reviver = pair.AddComponent<Reviver>();
    auto& sibling = pair.AddComponent<Waiter>();
    sibling.out = &events;
    sibling.StartRoutine(sibling.Forever());
    e.Step(kFrame);
    pair.SetActive(false);
    EXPECT_TRUE(reviver.revived);
    EXPECT_TRUE(pair.activeSelf());
    e.Step(kFrame);
    EXPECT_EQ(Without("frame"), (std::vector<std::string>{"tick@1", "tick@2"}));
    EXPECT_EQ(e.scene().routines().runningCount(), 1u);
}

TEST_F(Routines, ARoutineAwaitsNestedRoutinesAndResumesAsEachEnds) {
    waiter->StartRoutine(waiter->TwoDeep());
    EXPECT_EQ(events, (std::vector<std::string>{"outer@0", "inner@0"}));
    e.StepFrames(3, kFrame);
    std::vector<std::string> expected = {"outer@0", "inner@0",     "inner end@2", "between@2",
                                         "inner@2", "inner end@2", "outer end@2", "done@2"};
    EXPECT_EQ(Without("frame"), expected);
    EXPECT_EQ(e.scene().routines().runningCount(), 0u);
}

TEST_F(Routines, EndingTheOwnerEndsTheOuterAndTheNestedRoutine) {
    int freed = 0;
    waiter->StartRoutine(waiter->OuterForever(&freed));
    e.StepFrames(2, kFrame);
    EXPECT_EQ(freed, 0);
    waiter->gameObject().SetActive(false);
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(e.scene().routines().runningCount(), 0u);
    e.Step(kFrame);
    EXPECT_TRUE(Without("frame").empty());
}

TEST_F(Routines, AnErrorOfANestedRoutineGoesOnInTheOuter) {
    waiter->StartRoutine(waiter->CatchesInner());
    other->StartRoutine(other->LetsInnerFail());
    e.StepFrames(2, kFrame);
    EXPECT_EQ(Without("frame"), std::vector<std::string>{"caught bad routine@1"});
    EXPECT_EQ(log.Count("Routine of Other/Waiter failed: bad routine"), 1);
    EXPECT_EQ(log.Count("failed"), 1);
    EXPECT_EQ(e.scene().routines().runningCount(), 0u);
}

TEST_F(Routines, UnscaledSecondsRunWhileTheTimeScaleIsZero) {
    e.time().SetTimeScale(0);
    waiter->StartRoutine(waiter->Unscaled(0.25));
    other->StartRoutine(other->Seconds(0.25));
    e.StepFrames(15, kFrame);
    // A quarter of a second of real frames: fifteen frames after the one that started the wait.
    EXPECT_EQ(Without("frame"), (std::vector<std::string>{"start@0", "start@0", "unscaled@15"}));
    e.time().SetTimeScale(1);
    e.StepFrames(15, kFrame);
    EXPECT_EQ(Without("frame").back(), "seconds@30"); // the scaled wait counted only the scaled frames
}

TEST_F(Routines, ANestedFadeRunsWhileTheTimeScaleIsZero) {
    e.time().SetTimeScale(0);
    waiter->StartRoutine(waiter->Passage());
    e.StepFrames(15, kFrame);
    std::vector<std::string> expected = {"passage@0", "start@0", "unscaled@15", "passage end@15"};
    EXPECT_EQ(Without("frame"), expected);
}

} // namespace
