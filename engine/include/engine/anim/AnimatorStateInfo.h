// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace engine {

// The current state of an animator's layer 0, as answered at the moment of asking.
struct AnimatorStateInfo {
    std::string_view name;
    // Passes played: past 1 for a clip that plays once and has ended, the pass
    // count plus the fraction of the running pass for a looping one.
    float normalizedTime = 0;
    // Seconds of one pass of the state's clip.
    float length = 1;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

} // namespace engine
