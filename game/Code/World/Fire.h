// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class Game;

namespace engine {
class PhysicsWorld;
}

// A burning patch on a floor tile. Its object is active only while the tile burns; a
// player inside it loses a shield power or takes a fire blow, and the next death is final.
// It hurts once per lighting: lit again (its object activated again), it can hurt again.
class Fire final : public engine::Component {
public:
    static constexpr float kRadius = 0.1f;
    static constexpr float kHitDelay = 0.5f;

    float damageDelay() const { return _damageDelay; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Handle<Game> _game;
    engine::PhysicsWorld* _physics = nullptr;
    float _damageDelay = 0;
};
