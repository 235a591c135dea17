// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The summoned skeletons' cues, called by their animations.
class NPC_SkeletNecromant final : public CueComponent {
public:
    void NPC_SkeletonBigmeleeattack();
    void NPC_SkeletonSmallmeleeattack();
    void NPC_SkeletonNecroDeath();
    // A blow it takes.
    void NPC_SkeletonNecroDmg();
    void DescribeMessages(engine::MessageTable& table) override;

private:
};
