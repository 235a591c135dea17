// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Melee: swings while the player stays within reach ahead, a swing every 1.5 s, on the ground.
// Each swing is drawn back for kWindUp (the clip's first frame), strikes until kStrikeEnd (its
// second) and recovers (its third): the Necromant's touch hurts only in that middle part.
class AttackState final : public NecromantStateMachine {
public:
    static constexpr float kSwing = 1.5f;
    static constexpr float kWindUp = 0.5f;
    static constexpr float kStrikeEnd = 1.0f;
    float time = kSwing;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
    // The swing is past its wind-up and not yet spent: a touch now is the blow.
    bool Striking() const {
        const float swung = kSwing - time;
        return swung >= kWindUp && swung < kStrikeEnd;
    }
};
