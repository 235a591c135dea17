#include "platform/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

FramePacer::Clock SteadyClock() {
    const auto origin = std::chrono::steady_clock::now();
    return {
        [origin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

} // namespace

FramePacer::FramePacer(int targetFrameRate) : FramePacer(targetFrameRate, SteadyClock()) {}

FramePacer::FramePacer(int targetFrameRate, Clock clock)
    : _period(1.0 / (targetFrameRate > 0 ? targetFrameRate : 60)), _clock(std::move(clock)) {}

double FramePacer::BeginFrame() {
    const double now = _clock.now();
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
    // Sleeps are fine-grained (nanosleep), so they go right up to the spun-out fraction;
    // one that ends early (a signal) is slept again.
    for (double left = until - _clock.now(); left > kSpin; left = until - _clock.now())
        _clock.sleep(left - kSpin);
    while (_clock.now() < until) {
    }
}

} // namespace engine
