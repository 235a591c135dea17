// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioTypes.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioCore;
class GameObject;

// A handle to one playing (or ready) instance of a sound event or snapshot.
// Copies refer to the same instance. A default handle, or one whose instance
// was destroyed (released and stopped), does nothing when used.
class EventInstance {
public:
    EventInstance() = default;

    bool isValid() const;
    // Plays the instance; starting a playing instance starts it again from the top.
    void Start() const;
    // AllowFadeOut lets the event's own fade run (an event without one is cut at once);
    // Immediate cuts it. A released instance is destroyed once it has stopped. Stopping a
    // stopped or destroyed instance does nothing.
    void Stop(StopMode mode) const;
    // Marks the instance to be destroyed once it has stopped. The handle stays usable until then.
    void Release() const;
    // The instance's position follows the object from now on, and keeps the last one
    // once the object is deactivated or destroyed.
    void AttachTo(GameObject& object) const;
    // Moves the named parameter towards the value at the parameter's seek speed.
    void SetParameter(std::string_view name, float value) const;
    // The value the parameter is moving towards (its last set value).
    float GetParameter(std::string_view name) const;
    // A gain on top of the event's own, at least 0.
    void SetVolume(float volume) const;
    PlaybackState playbackState() const;

    // Tells instances apart; 0 for an empty handle.
    uint64_t id() const { return _id; }
    bool operator==(const EventInstance& other) const {
        return _id == other._id && isValid() == other.isValid();
    }

private:
    friend class AudioCore;
    EventInstance(std::weak_ptr<AudioCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}

    std::weak_ptr<AudioCore> _core;
    uint64_t _id = 0;
};

} // namespace engine
