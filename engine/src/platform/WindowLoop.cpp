// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowLoop.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Runs the game a turn at a time: playing, it steps one frame between the pacer's BeginFrame and
// EndFrame; suspended, it pays any redraw owed and then waits for events. Suspend, SetShown and
// NeedsRedraw record that debt.
WindowLoop::WindowLoop(FramePacer& pacer, Parts parts, double fixedDt)
    : _pacer(pacer), _parts(std::move(parts)), _fixedDt(fixedDt) {}

void WindowLoop::Suspend() {
    if (_suspended) return;
    _suspended = true;
    // The overlay is shown at once.
    _redrawOwed = true;
    // Clearing this lets the first redraw skip the interval.
    _redrawn = false;
}

void WindowLoop::Resume() {
    if (!_suspended) return;
    _suspended = false;
    _pacer.Restart();
}

void WindowLoop::SetShown(bool shown) {
    if (shown && !_shown) _redrawOwed = true;
    _shown = shown;
}

void WindowLoop::Turn() {
    if (_suspended) {
        SuspendedTurn();
        return;
    }
    const double elapsed = _pacer.BeginFrame();
    // A fixed time wins; otherwise a frame with no measured time gets the pacer's period.
    _parts.step(_fixedDt > 0 ? _fixedDt : elapsed > 0 ? elapsed : _pacer.period());
    _pacer.EndFrame();
}

void WindowLoop::SuspendedTurn() {
    int waitMs = kLongestWaitMs;
    if (_redrawOwed && _shown) {
        const double now = _parts.now();
        // Last drawn at 10.0 s and asked again at 10.125 s, the redraw waits 125 ms.
        const double allowed = _redrawn ? _lastRedraw + kRedrawInterval : now;
        if (now >= allowed) {
            _parts.redraw();
            _redrawOwed = false;
            _redrawn = true;
            _lastRedraw = now;
        } else {
            // A flood of exposures (a window dragged over this one) is drawn once it has passed.
            waitMs = std::clamp(static_cast<int>(std::ceil((allowed - now) * 1000)), 1, kLongestWaitMs);
        }
    }
    _parts.waitForEvents(waitMs);
}

} // namespace engine
