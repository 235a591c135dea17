// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The cyborg's cue for a blow it takes. Its other sounds are the clips of its audio sources.
class NPC_cyborg final : public CueComponent {
public:
    void Cyborg_dmg();
    void DescribeMessages(engine::MessageTable& table) override;
};
