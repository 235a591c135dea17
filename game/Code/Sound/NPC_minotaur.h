// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The minotaur's cues, called by its animations (and its controller for a blow it takes).
class NPC_minotaur final : public CueComponent {
public:
    void Minotaur_shoot();
    void Minotaur_melee();
    void Minotaur_death();
    // A blow it takes.
    void Minotaur_dmg();
    void DescribeMessages(engine::MessageTable& table) override;

private:
};
