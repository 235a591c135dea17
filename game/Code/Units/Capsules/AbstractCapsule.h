// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

// A capsule of the arena that a creature is born from: whole until the birth, then hidden,
// and its broken form shown once the birth has played.
class AbstractCapsule : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> sprite;
    // The broken capsule, inactive until the birth has played.
    engine::Handle<engine::GameObject> CapsuleDead;
};
