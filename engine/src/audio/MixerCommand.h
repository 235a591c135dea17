// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

struct EventDescription;
struct SnapshotDescription;
struct Pcm;

// What the main thread asks of the mixer. Plain data, copied through a queue;
// the descriptions and samples it points at never change while the mixer may read them.
struct MixerCommand {
    static constexpr int kMaxLayers = 8;
    static constexpr int kMaxParameters = 4;

    enum class Type : uint8_t {
        StartEvent,
        StartClip,
        StartSnapshot,
        Stop,
        SetGain,
        SetSpatial,
        SetParameter,
        SetBusVolume,
        SetVcaVolume,
    };

    Type type = Type::Stop;
    bool immediate = false;
    bool loop = false;
    // A parameter of the instance, or a VCA (a bank may define any number of them).
    uint32_t index = 0;
    uint32_t slot = 0;
    uint32_t playId = 0;
    int32_t bus = 0;
    const EventDescription* event = nullptr;
    const SnapshotDescription* snapshot = nullptr;
    const Pcm* pcm[kMaxLayers] = {};
    float pitch = 1.0f;
    float gain = 1.0f;
    float left = 1.0f;
    float right = 1.0f;
    float value = 0.0f;
    float parameters[kMaxParameters] = {};
};

// What the mixer tells the main thread: an instance's playing has ended.
struct MixerNotice {
    uint32_t slot = 0;
    uint32_t playId = 0;
};

} // namespace engine
