// Frame pacing: the wait to the end of a frame period is slept, and only the
// last fraction of a millisecond is spun on the clock.
#include "platform/FramePacer.h"

#include <gtest/gtest.h>

using engine::FramePacer;

namespace {

// A scripted clock: every reading costs a microsecond of spinning, and every
// sleep lasts what was asked plus how late the sleeper wakes.
struct ScriptedClock {
    double t = 0;
    double lateWake = 0;
    double slept = 0;
    double spun = 0;
    int sleeps = 0;

    FramePacer::Clock clock() {
        return {[this] {
                    t += 1e-6;
                    spun += 1e-6;
                    return t;
                },
                [this](double s) {
                    EXPECT_GT(s, 0);
                    t += s + lateWake;
                    slept += s + lateWake;
                    ++sleeps;
                }};
    }
};

// The last 1.5 ms of every frame (plus up to a millisecond the whole-millisecond
// sleep cut off) was spun on the clock: about a fifth of the process's CPU.
TEST(FramePacing, SleepsForNearlyAllTheWaitAndSpinsOnlyAFraction) {
    struct Case {
        double work;     // seconds the frame itself took
        double lateWake; // how late each sleep ends
    };
    const Case cases[] = {{0.000, 0},     {0.002, 0},      {0.0105, 0},   {0.016, 0},
                          {0.002, 50e-6}, {0.002, 150e-6}, {0.0123, 1e-3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "work " << c.work << " s, waking " << c.lateWake << " s late");
        ScriptedClock sc;
        sc.lateWake = c.lateWake;
        FramePacer pacer(60, sc.clock());
        for (int frame = 0; frame < 5; ++frame) {
            const double begun = sc.t;
            pacer.BeginFrame();
            sc.t += c.work;
            const double spunBefore = sc.spun, sleptBefore = sc.slept;
            pacer.EndFrame();
            const double wait = pacer.period() - FramePacer::kSlack - c.work;
            const double spun = sc.spun - spunBefore;
            EXPECT_LE(spun, 0.0003);
            EXPECT_GE(sc.t - begun, pacer.period() - FramePacer::kSlack) << "the frame ended early";
            EXPECT_LE(sc.t - begun, pacer.period() + c.lateWake + 1e-5) << "the frame ended late";
            EXPECT_GE(sc.slept - sleptBefore, wait - 0.0003);
        }
    }
}

TEST(FramePacing, AFrameThatRanLongIsNotHeldBack) {
    ScriptedClock sc;
    FramePacer pacer(60, sc.clock());
    pacer.BeginFrame();
    sc.t += 0.020;
    pacer.EndFrame();
    EXPECT_EQ(sc.sleeps, 0);
    EXPECT_LE(sc.spun, 1e-5);
    EXPECT_NEAR(pacer.BeginFrame(), 0.020, 1e-4);
}

// A sleep cut short (a signal arrived) is slept again rather than spun out.
TEST(FramePacing, ASleepThatEndsEarlyIsSleptAgain) {
    ScriptedClock sc;
    bool first = true;
    FramePacer::Clock clock = sc.clock();
    FramePacer pacer(60, {clock.now, [&](double s) {
                              clock.sleep(first ? s / 4 : s);
                              first = false;
                          }});
    pacer.BeginFrame();
    pacer.EndFrame();
    EXPECT_EQ(sc.sleeps, 2);
    EXPECT_LE(sc.spun, 0.0003);
}

} // namespace
