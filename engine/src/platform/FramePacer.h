// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace engine {

// Holds a loop to the target frame rate when the display does not: frames are given deadlines
// one period apart from the first frame on, and the pacer sleeps to each, so the rate is the
// target's exactly however late the sleeps wake. After a frame that began late or ran past its
// deadline, the frames after it are shortened a little each (kCatchUpShare) until the loop is
// back on its deadlines. A stall of more than a whole period starts the
// schedule again from where it stands rather than racing through the frames it missed. Where
// present waits for the display (vsync), the display sets the rate and the pacer only measures.
class FramePacer {
public:
    // Where the time comes from and how the pacer sleeps (seconds, one monotonic clock): a sleep
    // lasts until about the time given, and may end early (a signal) or late.
    struct Clock {
        std::function<double()> now;
        std::function<void(double)> sleepUntil;
    };
    // The platform's (platform/desktop, platform/web). A desktop's: CLOCK_MONOTONIC, slept on
    // with clock_nanosleep to absolute deadlines; it sets the calling thread's timer slack to
    // kTimerSlackNs, so its sleeps end when asked: call it on the thread that paces. A browser's:
    // its clock, and no sleep (the browser calls for each frame).
    static Clock SystemClock();
    static constexpr unsigned long kTimerSlackNs = 1000;

    // The most of a wait that is spun out on the clock rather than slept: a sleep aimed this far
    // ahead usually wakes a few microseconds before the deadline (the kernel takes some 40 us to
    // wake a sleeper), and a frame costs at most this much of a core in waiting.
    static constexpr double kSpin = 50e-6;
    // Time lost to a late frame is won back over the frames after it, a quarter of what is left
    // (at least kLeastCatchUp) a frame: winning it all back in the next frame would follow every
    // long frame with a short one, one hitch seen twice. A wake-up's few tens of microseconds
    // are won back at once, and a sleeper that always wakes late keeps a steady lag, never a drift.
    static constexpr double kCatchUpShare = 0.25;
    static constexpr double kLeastCatchUp = 0.0001;

    // On the system's clock.
    explicit FramePacer(int targetFrameRate);
    FramePacer(int targetFrameRate, Clock clock);

    // Seconds since the previous call (0 on the first), and starts timing the next frame.
    double BeginFrame();
    // Waits until the frame's deadline, unless it has passed or present waits for the display.
    void EndFrame();
    // Forgets the time that passed (after a suspension): it is not counted as a frame, and the
    // schedule starts again with the next frame.
    void Restart();
    // Present waits for the display's refresh (vsync), which then paces the loop.
    void SetPresentWaits(bool waits) { _presentWaits = waits; }
    bool presentWaits() const { return _presentWaits; }
    double period() const { return _period; }

private:
    void WaitUntil(double deadline);

    double _period;
    Clock _clock;
    double _frameStart = -1; // below 0 until a frame has begun since the start or a restart
    double _deadline = 0;    // when the period of the frame that runs ends
    bool _presentWaits = false;
};

} // namespace engine
