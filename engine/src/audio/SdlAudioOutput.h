// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "AudioOutput.h"

#include <cstdint>

namespace engine {

// The platform's sound device through SDL; the mixer runs in SDL's audio callback.
class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override;

    bool Open(Mixer& mixer, int sampleRate, std::string& error) override;
    void Close() override;
    void Suspend(bool suspended) override;
    void Locked(const std::function<void()>& fn) override;
    AudioOutputKind kind() const override { return AudioOutputKind::Device; }

private:
    static void Callback(void* userdata, uint8_t* stream, int length);

    Mixer* _mixer = nullptr;
    uint32_t _device = 0;
    bool _initialised = false;
};

} // namespace engine
