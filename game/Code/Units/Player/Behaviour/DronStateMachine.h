// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"
#include "engine/core/Core.h"

#include <vector>

class Dron;
class Game;
class PlayerControler;
class PoolManager;

namespace engine {
class Collider;
}

// What the drone's states share: the drone, the run, the player, the chosen target, and the
// target search and aim.
class DronStateMachine : public StateMachine {
public:
    static constexpr float kSearchRadius = 40.0f;

    engine::Handle<Dron> _controler;
    engine::Handle<Game> _game;
    engine::Handle<PoolManager> _poolManager;
    engine::Handle<PlayerControler> _player;
    engine::Handle<engine::GameObject> target;
    float interpTime = 0;

    // Every enemy within reach; the nearest of the first kind present (succub, cyborg,
    // minotaur) becomes the target, or none.
    void SearchingTarget();
    engine::GameObject* MinDistSearch(const std::vector<engine::Collider*>& found) const;
    // Turns the drone to lead the target by the drift it makes while the shot flies.
    void LookingToTarget();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    std::vector<engine::Collider*> _found;
};
