// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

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
