#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// One rendered sound: mono samples at a sample rate. With no samples it is a
// silent stand-in of the same length (headless runs keep lengths only).
struct Pcm {
    std::vector<float> samples;
    size_t frames = 0;
    int sampleRate = 48000;

    bool silent() const { return samples.empty(); }
};

} // namespace engine
