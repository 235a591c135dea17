// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/MessageTable.h"

#include <string>

namespace engine {

// A call by name at a moment of a clip: the operation goes to every component
// of the animator's object that lists it (GameObject::SendMessage).
struct AnimationEvent {
    float time = 0;
    std::string function;
    MessageArg argument;
};

} // namespace engine
