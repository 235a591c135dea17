// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioClip.h"

#include "ClipDescription.h"

namespace engine {

// Gives a clip's path and length from the description it holds, or empty and zero without one.
const std::string& AudioClip::path() const {
    static const std::string kNone;
    return _clip ? _clip->path : kNone;
}

float AudioClip::length() const {
    return _clip ? _clip->length : 0.0f;
}

} // namespace engine
