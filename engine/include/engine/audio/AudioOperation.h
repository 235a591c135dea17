// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioTypes.h"

#include <cstdint>
#include <string>

namespace engine {

// One request made of the audio system, as recorded for tests that check
// which sounds a piece of behaviour asked for.
struct AudioOperation {
    enum class Kind : uint8_t {
        Create, // path: the event or snapshot; instance 0 when the path is unknown
        Start,
        Stop, // mode
        Release,
        Attach,       // text: the object's name
        SetParameter, // text: the parameter's name; value
        StopBus,      // path: the bus; mode
        SetVcaVolume, // path: the VCA; value
        SetBusVolume, // path: the bus; value
        PlayClip,     // path: the clip
    };
    Kind kind = Kind::Create;
    std::string path;
    uint64_t instance = 0;
    StopMode mode = StopMode::Immediate;
    std::string text;
    float value = 0;
};

} // namespace engine
