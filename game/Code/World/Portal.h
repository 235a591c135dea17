// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Camera/CameraEffect.h"
#include "engine/core/Core.h"

#include <memory>

struct Dialog;

namespace engine {
class Animator;
}

// A gate between the street, the boss arena and the end area. It has no behaviour of its
// own: the player's passage reads where it leads and closes it behind.
class Portal final : public engine::Component {
public:
    // Where a player entering this portal is put; its parent is the exit portal.
    engine::Handle<engine::GameObject> inPoint;
    engine::Handle<engine::Animator> animator;
    // The paired portal on the other side.
    engine::Handle<Portal> twyse;
    std::shared_ptr<const Dialog> dialog;
    CameraEffect::Borders borders = CameraEffect::Borders::Base;
};
