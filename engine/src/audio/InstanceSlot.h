// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "MixerCommand.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

namespace engine {

struct EventDescription;
struct SnapshotDescription;
struct ClipDescription;

// The main thread's record of one instance: what it plays, where it is in its
// life, and where it sounds from. Slots are reused; the generation tells a
// handle to an earlier occupant from the present one.
struct InstanceSlot {
    enum class Kind : uint8_t { Event, Snapshot, Clip };

    uint32_t generation = 1;
    // Counts starts, so that news of an earlier playing's end is not taken for this one's.
    uint32_t playId = 0;
    bool used = false;
    bool released = false;
    Kind kind = Kind::Event;
    PlaybackState state = PlaybackState::Stopped;
    const EventDescription* event = nullptr;
    const SnapshotDescription* snapshot = nullptr;
    std::shared_ptr<const ClipDescription> clip;
    int bus = 0;
    bool loop = false;
    float volume = 1.0f;
    float baseGain = 1.0f;
    float parameters[MixerCommand::kMaxParameters] = {};

    Handle<GameObject> attached;
    bool hasPosition = false;
    glm::vec3 position{0, 0, 0};
    uint64_t poseVersion = 0;
    float sentLeft = 1.0f;
    float sentRight = 1.0f;
};

} // namespace engine
