// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/FramePacer.h"

#include <functional>

namespace engine {

// What the windowed game does once a turn's events are taken. Playing, that is one engine frame,
// paced. Suspended (the focus lost, the window minimised or hidden), the clock stands still and
// nothing on screen moves, so the last frame is drawn again only when the window needs it (on
// suspending, when it is exposed, resized or shown again), at most a few times a second however
// many such events come, and otherwise the loop waits for the next event.
class WindowLoop {
public:
    // The platform's parts: the real ones in the application, doubles in the tests.
    struct Parts {
        // Seconds on a monotonic clock.
        std::function<double()> now;
        // One engine frame of the time given.
        std::function<void(double)> step;
        // The last frame again, under the suspended overlay.
        std::function<void()> redraw;
        // Returns when an event comes, or after the milliseconds given.
        std::function<void(int)> waitForEvents;
    };
    // The longest wait for events while suspended: between waits the loop looks at stop signals
    // and at the display.
    static constexpr int kLongestWaitMs = 250;
    // The least time between two redraws of a suspended window.
    static constexpr double kRedrawInterval = 0.25;

    // fixedDt above 0 is the time of every frame; otherwise each frame is given the time since
    // the last one.
    WindowLoop(FramePacer& pacer, Parts parts, double fixedDt);

    void Suspend();
    // Playing again: the time spent suspended is not counted as frame time.
    void Resume();
    // Minimised or hidden, there is nothing to draw; shown again, the window is drawn.
    void SetShown(bool shown);
    // The window's pixels must be drawn again (exposed, resized).
    void NeedsRedraw() { _redrawOwed = true; }
    bool suspended() const { return _suspended; }

    void Turn();

private:
    void SuspendedTurn();

    FramePacer& _pacer;
    Parts _parts;
    double _fixedDt;
    bool _suspended = false;
    bool _shown = true;
    bool _redrawOwed = false;
    double _lastRedraw = 0;
    bool _redrawn = false; // since suspending
};

} // namespace engine
