// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioTypes.h"

#include <memory>

namespace engine {

class AudioCore;

// A mixer bus found by path ("bus:/" is the master bus). An empty handle does nothing.
class Bus {
public:
    Bus() = default;

    bool isValid() const;
    // Stops every event instance routed to this bus or to a bus under it.
    void StopAllEvents(StopMode mode) const;
    // The bus's own gain on top of the bank's, at least 0.
    void SetVolume(float volume) const;
    float GetVolume() const;
    // The gain the bus is heard at as the mix's controls leave it: its bank's volume and its
    // own, every VCA over it, and the same for each bus above it. Snapshots aside, as they
    // come and go; so is what plays on it (an event's or a source's own volume).
    float GetAudibleVolume() const;

private:
    friend class AudioCore;
    Bus(std::weak_ptr<AudioCore> core, int index) : _core(std::move(core)), _index(index) {}

    std::weak_ptr<AudioCore> _core;
    int _index = -1;
};

} // namespace engine
