// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing: frames are held to deadlines one period apart from the first, slept to, with at
// most a sliver spun on the clock; time lost to a late frame is won back over the frames after
// it, and a long stall starts a new schedule.
#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using engine::FramePacer;

namespace {

constexpr double kPeriod = 1.0 / 60;
// How far the late frame of the table runs past its deadline.
constexpr double kLateBy = 0.020 - kPeriod;

// A fake clock: every reading costs a microsecond (what the pacer spins shows up as readings),
// and a sleep lasts until the time asked for plus how late the sleeper wakes, or, cut short by a
// signal, half way there.
struct FakeClock {
    double t = 1000; // the schedule must not depend on where the clock starts
    double lateWake = 0;
    int sleepsCutShort = 0;
    int sleeps = 0;
    double spun = 0;

    FramePacer::Clock clock() {
        return {[this] {
                    t += 1e-6;
                    spun += 1e-6;
                    return t;
                },
                [this](double until) {
                    EXPECT_GT(until, t) << "a sleep to a time that has passed";
                    ++sleeps;
                    if (sleepsCutShort > 0) {
                        --sleepsCutShort;
                        t += (until - t) / 2;
                        return;
                    }
                    t = until + lateWake;
                }};
    }
};

struct Case {
    const char* name;
    int frames;
    double lateWake;    // how late every sleep ends
    int sleepsCutShort; // how many sleeps a signal cuts short
    double work;        // what a frame takes, unless listed below
    std::map<int, double> workOf;
    bool presentWaits;
    // Frame -> when it is due, in seconds after frame 0 began; each begins then or at most
    // mostLag (and a few clock readings) later.
    std::map<int, double> beginsAt;
    double mostLag;
    // From this frame on, frames begin exactly one period apart (none: -1).
    int steadyFrom;
};

// What a frame of the varied case takes: anything from 1 to 14 ms, in no simple pattern.
double VariedWork(int frame) {
    return 0.001 + 0.013 * static_cast<double>((frame * 7919) % 101) / 100.0;
}

// How far behind its deadline a frame begins once a sleeper that always wakes `late` seconds
// after the time asked has settled: the lag whose share won back each frame is what the next
// sleep loses again.
double SteadyLag(double late) {
    return (late - FramePacer::kSpin) / FramePacer::kCatchUpShare;
}

TEST(FramePacing, FramesKeepTheirScheduleFromTheFirst) {
    std::map<int, double> varied;
    for (int f = 0; f < 600; ++f)
        varied[f] = VariedWork(f);
    const double share = 1 - FramePacer::kCatchUpShare;
    const Case cases[] = {
        {"steady frames",
         10,
         0,
         0,
         0.004,
         {},
         false,
         {{1, kPeriod}, {5, 5 * kPeriod}, {9, 9 * kPeriod}},
         0,
         1},
        // A steady lag, never a drift.
        {"sleeps that always wake late",
         60,
         0.0003,
         0,
         0.004,
         {},
         false,
         {{1, kPeriod}, {59, 59 * kPeriod}},
         SteadyLag(0.0003),
         40},
        {"a sleep cut short is slept again",
         4,
         0,
         2,
         0.004,
         {},
         false,
         {{1, kPeriod}, {3, 3 * kPeriod}},
         0,
         1},
        // 3.3 ms over its deadline: the next frame starts at once, and the ones after it are
        // shortened a little each until the loop is back on its deadlines.
        {"a late frame",
         20,
         0,
         0,
         0.004,
         {{3, 0.020}},
         false,
         {{3, 3 * kPeriod},
          {4, 3 * kPeriod + 0.020},
          {5, 5 * kPeriod + share * kLateBy},
          {6, 6 * kPeriod + share * share * kLateBy},
          {18, 18 * kPeriod}},
         0,
         17},
        // 100 ms: the frames it missed are not raced through; the schedule starts again.
        {"a long stall starts the schedule again",
         10,
         0,
         0,
         0.004,
         {{3, 0.100}},
         false,
         {{4, 3 * kPeriod + 0.100}, {5, 4 * kPeriod + 0.100}, {9, 8 * kPeriod + 0.100}},
         0,
         5},
        {"no drift over 600 frames",
         601,
         0.0002,
         0,
         0,
         varied,
         false,
         {{100, 100 * kPeriod}, {600, 600 * kPeriod}},
         SteadyLag(0.0002),
         60},
        // vsync: the display holds the loop, and the pacer never waits on top of it.
        {"present waits for the display", 10, 0, 0, 0.004, {}, true, {{1, 0.004}, {9, 9 * 0.004}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock fake;
        fake.lateWake = c.lateWake;
        fake.sleepsCutShort = c.sleepsCutShort;
        FramePacer pacer(60, fake.clock());
        pacer.SetPresentWaits(c.presentWaits);
        EXPECT_DOUBLE_EQ(pacer.period(), kPeriod);
        std::vector<double> begins;
        double mostSpun = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            const double elapsed = pacer.BeginFrame();
            begins.push_back(fake.t);
            if (frame > 0) {
                EXPECT_NEAR(elapsed, begins[frame] - begins[frame - 1], 1e-5);
            }
            const auto listed = c.workOf.find(frame);
            fake.t += listed == c.workOf.end() ? c.work : listed->second;
            const double spunBefore = fake.spun;
            pacer.EndFrame();
            mostSpun = std::max(mostSpun, fake.spun - spunBefore);
        }
        for (const auto& [frame, at] : c.beginsAt) {
            const double begun = begins[frame] - begins[0];
            EXPECT_GE(begun, at - 1e-9) << "frame " << frame << " began early";
            EXPECT_LE(begun, at + c.mostLag + 2e-5) << "frame " << frame << " began late";
        }
        int uneven = -1;
        for (int frame = c.steadyFrom + 1; c.steadyFrom >= 0 && frame < c.frames && uneven < 0; ++frame)
            if (std::abs(begins[frame] - begins[frame - 1] - kPeriod) > 2e-5) uneven = frame;
        EXPECT_EQ(uneven, -1) << "frame " << uneven << " did not begin one period after the one before";
        // Waiting is sleeping: at most the last sliver before a deadline is spun on the clock.
        EXPECT_LE(mostSpun, FramePacer::kSpin + 1e-5);
        if (c.presentWaits) {
            EXPECT_EQ(fake.sleeps, 0);
        }
    }
}

// The time spent suspended is not a frame: after a restart the next frame is timed from
// nothing, and the schedule runs from it rather than racing to catch up with the old one.
TEST(FramePacing, ARestartStartsAFreshSchedule) {
    FakeClock fake;
    FramePacer pacer(60, fake.clock());
    pacer.BeginFrame();
    pacer.EndFrame();
    pacer.Restart();
    fake.t += 5.0;
    EXPECT_EQ(pacer.BeginFrame(), 0.0);
    const double begun = fake.t;
    const int sleepsBefore = fake.sleeps;
    pacer.EndFrame();
    EXPECT_GT(fake.sleeps, sleepsBefore) << "the frame after the restart was not held";
    EXPECT_NEAR(pacer.BeginFrame(), kPeriod, 2e-5);
    EXPECT_NEAR(fake.t - begun, kPeriod, 2e-5);
}

} // namespace
