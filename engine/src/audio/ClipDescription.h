// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace engine {

// Plain data describing one clip; it points at its sound without owning it.
struct SoundEntry;

struct ClipDescription {
    std::string path;
    std::string bank;
    SoundEntry* sound = nullptr;
    float gain = 1.0f;
    float length = 0.0f;
};

} // namespace engine
