// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/PlayerState.h"

// Rising, falling and landing; with the jump booster, one more jump in the air between landings.
class PlayerStateJump final : public PlayerState {
public:
    float _jumpDelay = 0.01f;
    float _lendingDelay = 0.01f;
    bool isLending = false;
    bool isCanDoubleJump = true;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;

private:
    void Impulse() const;
};
