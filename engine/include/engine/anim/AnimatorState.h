// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace engine {

// One state of a controller: the clip it plays, how, and what follows it.
struct AnimatorState {
    std::string name;
    // Index into the controller's clips; -1 plays nothing (a pass then lasts one second).
    int clip = -1;
    bool loop = true;
    // Multiplies the clip's pace; 0 holds it.
    float speed = 1.0f;
    // The state entered when the clip's first pass ends (-1: none). A state
    // with a follow-up leaves after one pass whether it loops or not.
    std::string next;
    int nextIndex = -1;
};

} // namespace engine
