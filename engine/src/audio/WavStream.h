// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/OutputFile.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// A 16-bit stereo PCM WAV file written as the sound is mixed, so a long run is not held in
// memory; the sizes in its header are filled in when it is closed. The engine's one WAV writer:
// --record-audio and --render-sound both write through it.
class WavStream {
public:
    WavStream() = default;
    ~WavStream() { Close(); }
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    // Creates (or truncates) the file and writes its header through to the system, so a file that
    // takes nothing (a full disk, /dev/full) is refused here. Returns an empty string, or why it
    // cannot be written.
    std::string Open(const std::string& path, int sampleRate);
    bool isOpen() const { return _file.isOpen(); }
    // Nothing more is written once a write has failed (failed()).
    void Append(std::span<const float> interleavedStereo);
    // Writes the sizes and closes. Returns whether the file is complete: an empty string, or why not.
    std::string Close();
    // A write has failed: the file is cut where it failed.
    bool failed() const { return _file.failed(); }
    const std::string& error() const { return _file.error(); }

    // What has been written, for reports: frames, the peak and the root mean square (0 to 1).
    uint64_t frames() const { return _frames; }
    float peak() const { return _peak; }
    float rms() const;

private:
    OutputFile _file;
    int _sampleRate = 48000;
    uint64_t _frames = 0;
    float _peak = 0;
    double _sumSquares = 0;
    int16_t _buffer[2048]{};
};

} // namespace engine
