// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "AudioOutput.h"

#include <vector>

namespace engine {

class WavStream;

// No device. With `pumps`, the main thread mixes each frame's time and drops
// the sound, so instances start, fade and end on the same clock as when heard;
// without, nothing mixes until the owner renders by hand.
class NullAudioOutput final : public AudioOutput {
public:
    explicit NullAudioOutput(bool pumps) : _pumps(pumps) {}

    bool Open(Mixer& mixer, int sampleRate, std::string& error) override;
    void Close() override { _mixer = nullptr; }
    void Pump(float deltaTime) override;
    void Suspend(bool suspended) override { _suspended = suspended; }
    AudioOutputKind kind() const override { return _pumps ? AudioOutputKind::Null : AudioOutputKind::Manual; }
    // What it mixes also goes to this file (which outlives the output).
    void RecordTo(WavStream* stream) { _record = stream; }

private:
    static constexpr size_t kChunk = 1024;
    Mixer* _mixer = nullptr;
    WavStream* _record = nullptr;
    bool _pumps;
    bool _suspended = false;
    double _owed = 0;
    std::vector<float> _scratch;
};

} // namespace engine
