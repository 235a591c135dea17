// SPDX-License-Identifier: GPL-3.0-or-later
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

} // namespace engine
