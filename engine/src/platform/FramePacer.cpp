#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <sys/prctl.h>

namespace engine {

FramePacer::Clock FramePacer::SystemClock() {
    // The default timer slack (50 us) lets the kernel end a sleep up to that much late, by a
    // varying amount: frames would begin unevenly, or the pacer would have to spin it out.
    prctl(PR_SET_TIMERSLACK, kTimerSlackNs, 0, 0, 0);
    return {[] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
            },
            [](double until) {
                // An absolute deadline: time lost between reading the clock and falling asleep
                // (the thread pre-empted) does not make the sleep end late.
                const double whole = std::floor(until);
                timespec at{};
                at.tv_sec = static_cast<time_t>(whole);
                at.tv_nsec = std::min(static_cast<long>((until - whole) * 1e9), 999'999'999L);
                // Cut short by a signal, it returns early, and the pacer sleeps again.
                clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
            }};
}

FramePacer::FramePacer(int targetFrameRate) : FramePacer(targetFrameRate, SystemClock()) {}

FramePacer::FramePacer(int targetFrameRate, Clock clock)
    : _period(1.0 / (targetFrameRate > 0 ? targetFrameRate : 60)), _clock(std::move(clock)) {}

double FramePacer::BeginFrame() {
    const double now = _clock.now();
    const double elapsed = _frameStart < 0 ? 0.0 : now - _frameStart;
    if (_frameStart < 0) _deadline = now + _period;
    _frameStart = now;
    return elapsed;
}

void FramePacer::Restart() {
    _frameStart = -1;
}

void FramePacer::EndFrame() {
    if (_frameStart < 0 || _presentWaits) return;
    const double now = _clock.now();
    if (now - _deadline > _period) {
        _deadline = now;
    } else {
        // How far behind its schedule this frame began, and what of that the next one wins back.
        const double behind = std::max(0.0, _frameStart - (_deadline - _period));
        const double winBack = std::min(behind, std::max(kLeastCatchUp, behind * kCatchUpShare));
        const double until = _deadline + behind - winBack;
        if (now < until) WaitUntil(until);
    }
    // Deadlines follow from the first, not from when a frame happened to begin, so wake-ups that
    // come late do not add up.
    _deadline += _period;
}

void FramePacer::WaitUntil(double deadline) {
    for (double now = _clock.now(); now < deadline - kSpin; now = _clock.now())
        _clock.sleepUntil(deadline - kSpin);
    while (_clock.now() < deadline) {
    }
}

} // namespace engine
