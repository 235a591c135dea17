#include "platform/FramePacer.h"

#include <SDL.h>

namespace engine {
namespace {
// A little early is fine: a vsync-held loop at exactly the rate must not be made to wait a whole refresh.
constexpr double kSlack = 0.00025;
// Below this, the last part of a wait is spun out: sleeping is too coarse for it.
constexpr double kSpin = 0.0015;
} // namespace

FramePacer::FramePacer(int targetFrameRate)
    : _period(1.0 / (targetFrameRate > 0 ? targetFrameRate : 60)),
      _frequency(static_cast<double>(SDL_GetPerformanceFrequency())), _origin(SDL_GetPerformanceCounter()) {}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - _origin) / _frequency;
}

double FramePacer::BeginFrame() {
    const double now = Now();
    const double elapsed = _frameStart < 0 ? 0.0 : now - _frameStart;
    _frameStart = now;
    return elapsed;
}

void FramePacer::Restart() {
    _frameStart = -1;
}

void FramePacer::EndFrame() {
    if (_frameStart < 0) return;
    const double until = _frameStart + _period - kSlack;
    double left = until - Now();
    if (left <= 0) return;
    if (left > kSpin) SDL_Delay(static_cast<Uint32>((left - kSpin) * 1000.0));
    while (Now() < until) {
    }
}

} // namespace engine
