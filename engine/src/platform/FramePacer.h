#pragma once
#include <cstdint>

namespace engine {

// Holds the window's loop to the target frame rate when vsync does not: after
// a frame it waits until one frame period has passed since the last frame
// began. A loop that vsync already holds at (or below) the rate never waits.
class FramePacer {
public:
    explicit FramePacer(int targetFrameRate);

    // Seconds since the previous call (0 on the first), and starts timing the next frame.
    double BeginFrame();
    // Waits out what is left of the frame period.
    void EndFrame();
    // Forgets the time that passed (after a suspension), so it is not counted as a frame.
    void Restart();

private:
    double Now() const;

    double _period;
    double _frequency;
    uint64_t _origin;
    double _frameStart = -1;
};

} // namespace engine
