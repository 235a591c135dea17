// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/PlayerState.h"

// Standing: the stick, the buttons and a fall lead from here to every other state.
class PlayerStateIdle final : public PlayerState {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;

private:
    // The stick and the buttons; true once an action has been taken.
    bool Act();
};
