// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/NPC_Displacer.h"

// Plays the displacer's sounds when the matching message arrives. Birth, damage and death are
// unpositioned and left to end alone; the attack follows the object and its handle is kept so that
// it can be cut short.
void NPC_Displacer::NPC_Displacer_born() {
    OneShot("event:/NPC/Displacer/Displacer_born");
}

void NPC_Displacer::NPC_DisplacerAttack() {
    // A new attack replaces the handle, so a stop reaches the latest one.
    _attack = AttachedOneShot("event:/NPC/Displacer/Displacer_attack");
}

void NPC_Displacer::NPC_DisplacerAttackStop() {
    // Fades out, unlike the immediate stop in OnDestroy.
    Stop(_attack, engine::StopMode::AllowFadeOut);
}

void NPC_Displacer::NPC_DisplacerDeath() {
    OneShot("event:/NPC/Displacer/Displacer_death");
}

void NPC_Displacer::NPC_DisplacerDMG() {
    OneShot("event:/NPC/Displacer/Displacer_DMG");
}

void NPC_Displacer::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    table.Add("NPC_Displacer_born", &NPC_Displacer::NPC_Displacer_born);
    table.Add("NPC_DisplacerAttack", &NPC_Displacer::NPC_DisplacerAttack);
    table.Add("NPC_DisplacerAttackStop", &NPC_Displacer::NPC_DisplacerAttackStop);
    table.Add("NPC_DisplacerDeath", &NPC_Displacer::NPC_DisplacerDeath);
    table.Add("NPC_DisplacerDMG", &NPC_Displacer::NPC_DisplacerDMG);
}

// What it keeps playing goes with its object.
void NPC_Displacer::OnDestroy() {
    Stop(_attack, engine::StopMode::Immediate);
}
