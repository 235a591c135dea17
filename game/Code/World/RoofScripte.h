// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Scene/GameLayers.h"
#include "engine/core/Core.h"

class CanvasStaticJoystick;

namespace engine {
class PhysicsWorld;
}

// Makes a house's roofs one-way: the player jumps up through a roof and lands on it, and
// pulling the stick down drops through for a moment. Collisions between layers are one
// setting for the whole world, so every house writes the same pairs.
class RoofScripte final : public engine::Component {
public:
    // A roof is solid only this far below the player's position or more.
    static constexpr float kSolidBelow = 1.3f;
    static constexpr float kDropTime = 0.2f;

    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> roofUp;
    engine::Handle<engine::GameObject> roofDown;
    bool isDonwJumping = false;
    float onTimer = kDropTime;
    engine::Handle<CanvasStaticJoystick> joystick;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OpenRoof(engine::GameObject* roof, GameLayer layer, float playerY);
    engine::PhysicsWorld* _physics = nullptr;
};
