// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// The recoil after an accepted blow, entered again on every further blow: pushed away from
// the player, 1.5 s long (in phases one and two also until it stands, unless phase two is due).
class HitState final : public NecromantStateMachine {
public:
    static constexpr float kRecoil = 1.5f;
    static constexpr float kPush = 2.0f;
    static constexpr float kFinalPush = 4.0f;
    float time = kRecoil;
    void Rollback(float force);
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
};
