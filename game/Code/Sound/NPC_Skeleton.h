// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The arena skeleton's cues, called by its animations.
class NPC_Skeleton final : public CueComponent {
public:
    void NPC_Skeletonborn();
    void NPC_SkeletonRun();
    void NPC_Skeletonmeleeattack();
    void NPC_Skeletondmg();
    void NPC_SkeletonDeffdmg();
    void NPC_Skeletondeath();
    void DescribeMessages(engine::MessageTable& table) override;

private:
};
