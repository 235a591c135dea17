// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed loop's turns: playing steps paced frames; suspended, it draws the window only when
// the window needs it, a few times a second at most, and otherwise waits for events.
#include "platform/WindowLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::FramePacer;
using engine::WindowLoop;

namespace {

// The platform as a test double: one fake clock for the pacer and the loop, an event wait that
// passes the time asked for or ends at the next scripted event, and counts of what was done.
struct FakePlatform {
    enum class Event { Exposed, Minimised, Restored };
    struct Scripted {
        double at;
        Event event;
    };

    double t = 50;
    std::vector<Scripted> events; // in time order
    size_t nextEvent = 0;
    int steps = 0;
    int redraws = 0;
    int waits = 0;
    std::vector<double> frameTimes;

    FramePacer::Clock clock() {
        // A reading costs a microsecond, so the pacer's last sliver of spinning comes to an end.
        return {[this] { return t += 1e-6; }, [this](double until) { t = std::max(t, until); }};
    }
    WindowLoop::Parts parts() {
        return {[this] { return t; },
                [this](double frameTime) {
                    ++steps;
                    frameTimes.push_back(frameTime);
                    t += 0.002;
                },
                [this] {
                    ++redraws;
                    t += 0.003;
                },
                [this](int milliseconds) {
                    EXPECT_GT(milliseconds, 0);
                    ++waits;
                    const double until = t + milliseconds / 1000.0;
                    t = nextEvent < events.size() && events[nextEvent].at < until
                            ? std::max(t, events[nextEvent].at)
                            : until;
                }};
    }
    // What the application does with the window events that have come by now.
    void Deliver(WindowLoop& loop) {
        for (; nextEvent < events.size() && events[nextEvent].at <= t; ++nextEvent) {
            switch (events[nextEvent].event) {
            case Event::Exposed:
                loop.NeedsRedraw();
                break;
            case Event::Minimised:
                loop.SetShown(false);
                loop.Suspend();
                break;
            case Event::Restored:
                loop.SetShown(true);
                break;
            }
        }
    }
    void RunFor(WindowLoop& loop, double seconds) {
        const double end = t + seconds;
        while (t < end) {
            Deliver(loop);
            loop.Turn();
        }
    }
};

struct SuspendedCase {
    const char* name;
    bool minimised;                // suspended by minimising rather than by losing the focus
    std::vector<double> exposedAt; // seconds into the suspended second
    std::vector<double> restoredAt;
    int leastRedraws;
    int mostRedraws;
};

TEST(WindowLoop, ASuspendedSecondWaitsForEventsAndDrawsOnlyWhenTheWindowNeedsIt) {
    std::vector<double> flood;
    flood.reserve(200);
    for (int i = 0; i < 200; ++i)
        flood.push_back(i * 0.005);
    const SuspendedCase cases[] = {
        // The overlay once, as the game is suspended; then nothing moves.
        {"the focus lost", false, {}, {}, 1, 1},
        {"exposed twice", false, {0.3, 0.7}, {}, 3, 3},
        // A window dragged over it: drawn every quarter of a second while it lasts.
        {"a flood of exposures", false, flood, {}, 4, 5},
        {"minimised", true, {}, {}, 0, 0},
        {"minimised, then restored", true, {}, {0.5}, 1, 1},
    };
    for (const SuspendedCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform platform;
        FramePacer pacer(60, platform.clock());
        WindowLoop loop(pacer, platform.parts(), 0);
        platform.RunFor(loop, 0.1);
        const int stepsPlaying = platform.steps;
        const double start = platform.t;
        if (c.minimised)
            platform.events.push_back({start, FakePlatform::Event::Minimised});
        else
            loop.Suspend();
        for (double at : c.exposedAt)
            platform.events.push_back({start + at, FakePlatform::Event::Exposed});
        for (double at : c.restoredAt)
            platform.events.push_back({start + at, FakePlatform::Event::Restored});
        const int redrawsBefore = platform.redraws, waitsBefore = platform.waits;
        platform.RunFor(loop, 1.0);
        const int redraws = platform.redraws - redrawsBefore;
        EXPECT_GE(redraws, c.leastRedraws);
        EXPECT_LE(redraws, c.mostRedraws);
        EXPECT_EQ(platform.steps, stepsPlaying) << "the clock moved while suspended";
        // With no event the loop waits the longest wait, so a second is a handful of waits.
        const int waits = platform.waits - waitsBefore;
        EXPECT_GE(waits, 4);
        if (c.exposedAt.size() < 10) {
            EXPECT_LE(waits, 4 + 2 * static_cast<int>(c.exposedAt.size() + 1));
        }
    }
}

TEST(WindowLoop, PlayingStepsPacedFramesAndResumingDoesNotCountTheSuspension) {
    FakePlatform platform;
    FramePacer pacer(60, platform.clock());
    WindowLoop loop(pacer, platform.parts(), 0);
    platform.RunFor(loop, 1.0);
    EXPECT_NEAR(platform.steps, 60, 1);
    EXPECT_EQ(platform.redraws, 0);
    EXPECT_EQ(platform.waits, 0);
    for (size_t i = 1; i < platform.frameTimes.size(); ++i)
        EXPECT_NEAR(platform.frameTimes[i], pacer.period(), 1e-5);

    loop.Suspend();
    platform.RunFor(loop, 3.0);
    loop.Resume();
    const size_t resumedAt = platform.frameTimes.size();
    platform.RunFor(loop, 0.1);
    ASSERT_GT(platform.frameTimes.size(), resumedAt + 1);
    EXPECT_NEAR(platform.frameTimes[resumedAt], pacer.period(), 1e-5);
    EXPECT_NEAR(platform.frameTimes[resumedAt + 1], pacer.period(), 1e-5);
}

TEST(WindowLoop, AFixedFrameTimeIsGivenToEveryFrame) {
    FakePlatform platform;
    FramePacer pacer(60, platform.clock());
    WindowLoop loop(pacer, platform.parts(), 0.01);
    platform.RunFor(loop, 0.2);
    ASSERT_FALSE(platform.frameTimes.empty());
    for (double frameTime : platform.frameTimes)
        EXPECT_EQ(frameTime, 0.01);
}

} // namespace
