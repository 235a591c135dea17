// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The displacer's cues, called by its animations.
class NPC_Displacer final : public CueComponent {
public:
    void NPC_Displacer_born();
    void NPC_DisplacerAttack();
    void NPC_DisplacerAttackStop();
    void NPC_DisplacerDeath();
    void NPC_DisplacerDMG();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnDestroy() override;

private:
    // Written by NPC_DisplacerAttack and read by both stops; before the first attack it holds no
    // instance, which Stop accepts.
    engine::EventInstance _attack;
};
