// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class Game;
class PoolManager;

// Drifts a cloud left at a share of the world's speed chosen by its name, and wraps it
// round to the right once it has left the view. Clouds never go back to a pool.
class CloudMove final : public engine::Component {
public:
    static constexpr float kWrapLine = -2.0f;
    static constexpr float kWrapTo = 44.0f;

    // The move chosen by the name: units moved per unit of the world's speed; none for
    // a name that is not a cloud's.
    using Move = float (*)(float objectSpeed);
    Move move = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    engine::Handle<Game> _game;
    engine::Handle<PoolManager> _poolManager;
};
