// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/NPC_cyborg.h"

// Answers the one message Cyborg_dmg by passing its event path to OneShot, keeping no handle.
void NPC_cyborg::Cyborg_dmg() {
    OneShot("event:/NPC/Cyborg/Cyborg_dmg");
}

void NPC_cyborg::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    table.Add("Cyborg_dmg", &NPC_cyborg::Cyborg_dmg);
}
