// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioSystemOptions.h"

#include <functional>
#include <string>

namespace engine {

class Mixer;

// Where the mixer's sound goes: the sound device, or nowhere.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Sets the mixer's sample rate and starts calling it. False, with a reason, when it cannot.
    virtual bool Open(Mixer& mixer, int sampleRate, std::string& error) = 0;
    virtual void Close() = 0;
    // Main thread, once a frame: an output without a device of its own mixes the elapsed time here.
    virtual void Pump(float /*deltaTime*/) {}
    virtual void Suspend(bool suspended) = 0;
    // Runs `fn` while the mixer is certainly not rendering.
    virtual void Locked(const std::function<void()>& fn) { fn(); }
    virtual AudioOutputKind kind() const = 0;
};

} // namespace engine
