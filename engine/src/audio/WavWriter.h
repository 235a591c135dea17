#pragma once
#include <span>
#include <string>

namespace engine {

// Writes interleaved stereo float samples as a 16-bit PCM WAV file.
class WavWriter {
public:
    // Returns an empty string, or why the file could not be written.
    static std::string Write(const std::string& path, std::span<const float> interleavedStereo, int sampleRate);
};

} // namespace engine
