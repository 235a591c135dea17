// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The Necromant's cues.
class NPC_NECROMANT final : public CueComponent {
public:
    void NPC_Necromantmeleeattack();
    void NPC_Necromantrangeattack();
    void NPC_Necromantdmg();
    void NPC_Necromantdeath();
    void NPC_Necromant_Summon();
    void NPC_Necromant_Fireskulldestr();
    void NPC_NecromantBoneshieldStart();
    void NPC_NecromantBoneshieldIdle();
    void NPC_NecromantBoneshielStop();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnDestroy() override;

private:
    // Kept as a member so that the handle outlives the call that fills it, and a later method can
    // still reach the same sound instance.
    engine::EventInstance _boneShield;
};
