// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class Game;

namespace engine {
class PhysicsWorld;
}

// The deadly laser wall that follows the player: whatever it overlaps on the player's layer
// takes a laser blow every frame (a shield loses its power at once), and a laser death is
// never undone by a resurrection.
class Laser final : public engine::Component {
public:
    engine::Handle<engine::GameObject> leftDownPoint;
    engine::Handle<engine::GameObject> rightUpPoint;
    engine::Handle<Game> _game;

    void OverlapHit();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { OverlapHit(); }

private:
    engine::PhysicsWorld* _physics = nullptr;
};
