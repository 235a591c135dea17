// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/PlayerState.h"

// Running with the stick; the footsteps sound while it lasts.
class PlayerStateRun final : public PlayerState {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
