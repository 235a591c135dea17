// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/DeathType.h"
#include "engine/core/Core.h"

class PlayerControler;

// The moment after a blow in which the enemies cannot hurt the player again: without it one
// touch of a unit that strikes twice a second, or a blow and a shot landing together, cost two
// or three of the player's three hit points before anyone could react. The player's sprite
// blinks while it lasts, so the player sees how long it has. The world's own dangers (the
// laser, the burning floor, a fall) are not held back, and a blow the shield takes starts none.
class HurtWindow final : public engine::Component {
public:
    // Whether a blow of this kind is held back now.
    bool Holds(DeathType kind) const;
    // A blow was taken: the window starts (again) from its full length.
    void Open();
    float left() const { return _left; }
    // An enemy's blow (a strike or a shot) or the fire a succub lights: the blows it holds back.
    static bool FromAnEnemy(DeathType kind) {
        return kind == DeathType::fireBollet || kind == DeathType::succubFire;
    }

    static constexpr float kTime = 1.0f;
    // The sprite shows and dims in turns of this length while the window lasts.
    static constexpr float kBlinkTurn = 0.08f;
    static constexpr float kDimAlpha = 0.25f;

protected:
    void OnFrame() override;

private:
    PlayerControler* Player();
    void Show(float alpha);

    engine::Handle<PlayerControler> _player;
    float _left = 0;
    float _blink = 0;
};
