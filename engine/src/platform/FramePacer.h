#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Holds a loop to the target frame rate when vsync does not: after a frame it
// waits until one frame period has passed since the frame began, sleeping for
// nearly all of the wait and spinning out only the last fraction of a
// millisecond. A loop that vsync already holds at (or below) the rate never waits.
class FramePacer {
public:
    // Where the time comes from and how the pacer sleeps (seconds both); a sleep may end late or early.
    struct Clock {
        std::function<double()> now;
        std::function<void(double)> sleep;
    };
    // The most of a wait that is spun out rather than slept: enough to cover a
    // sleep that wakes a little late, little enough not to burn a battery.
    static constexpr double kSpin = 0.0002;
    // A little early is fine: a vsync-held loop at exactly the rate must not be made to wait a whole refresh.
    static constexpr double kSlack = 0.00025;

    // On the process's monotonic clock.
    explicit FramePacer(int targetFrameRate);
    FramePacer(int targetFrameRate, Clock clock);

    // Seconds since the previous call (0 on the first), and starts timing the next frame.
    double BeginFrame();
    // Waits out what is left of the frame period.
    void EndFrame();
    // Forgets the time that passed (after a suspension), so it is not counted as a frame.
    void Restart();
    double period() const { return _period; }

private:
    double _period;
    Clock _clock;
    double _frameStart = -1;
};

} // namespace engine
