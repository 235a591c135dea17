// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/NPC_minotaur.h"

// Plays one sound for each message registered in DescribeMessages. The shot goes through
// AttachedOneShot while the other three go through OneShot, and no handle is kept from either.
void NPC_minotaur::Minotaur_shoot() {
    AttachedOneShot("event:/NPC/Minotaur/Minotaur_Shot");
}

void NPC_minotaur::Minotaur_melee() {
    OneShot("event:/NPC/Minotaur/Minotaur_melee");
}

void NPC_minotaur::Minotaur_death() {
    OneShot("event:/NPC/Minotaur/Minotaur_death");
}

void NPC_minotaur::Minotaur_dmg() {
    OneShot("event:/NPC/Minotaur/Minotaur_dmg");
}

void NPC_minotaur::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    // Each string has to stay as its senders spell it, whatever the method is called.
    table.Add("Minotaur_shoot", &NPC_minotaur::Minotaur_shoot);
    table.Add("Minotaur_melee", &NPC_minotaur::Minotaur_melee);
    table.Add("Minotaur_death", &NPC_minotaur::Minotaur_death);
    table.Add("Minotaur_dmg", &NPC_minotaur::Minotaur_dmg);
}
