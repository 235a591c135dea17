// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/NPC_NECROMANT.h"

// Plays the necromant's sounds, one method for each message registered in DescribeMessages. Nearly
// all are started and forgotten; the bone shield's idle sound alone is held in _boneShield, from
// NPC_NecromantBoneshieldIdle until NPC_NecromantBoneshielStop or OnDestroy ends it.
void NPC_NECROMANT::NPC_Necromantmeleeattack() {
    OneShot("event:/NPC/Necromant/Necromant_attack_melee");
}

void NPC_NECROMANT::NPC_Necromantrangeattack() {
    // Attached, so the sound moves with the necromant, unlike the melee attack's.
    AttachedOneShot("event:/NPC/Necromant/Necromant_attack_range");
}

void NPC_NECROMANT::NPC_Necromantdmg() {
    OneShot("event:/NPC/Necromant/Necromant_damage");
}

void NPC_NECROMANT::NPC_Necromantdeath() {
    OneShot("event:/NPC/Necromant/Necromant_death");
}

void NPC_NECROMANT::NPC_Necromant_Summon() {
    OneShot("event:/NPC/Necromant/Necromant_Summon");
}

void NPC_NECROMANT::NPC_Necromant_Fireskulldestr() {
    OneShot("event:/NPC/Necromant/Necromant_firebaldestroy");
}

// Plays the shield's opening sound only; the idle sound needs its own message.
void NPC_NECROMANT::NPC_NecromantBoneshieldStart() {
    OneShot("event:/NPC/Necromant/Necromant_bonesshield");
}

void NPC_NECROMANT::NPC_NecromantBoneshieldIdle() {
    // Only the latest handle is kept, so each idle start should be paired with a stop before the
    // next.
    _boneShield = AttachedOneShot("event:/NPC/Necromant/Necromant_bonesshield_idle");
}

void NPC_NECROMANT::NPC_NecromantBoneshielStop() {
    // Cut without a fade so that the idle sound doesn't run on under the shield's breaking. With
    // no idle sound started, the breaking still plays.
    Stop(_boneShield, engine::StopMode::Immediate);
    AttachedOneShot("event:/NPC/Necromant/Necromant_shildDestroy");
}

void NPC_NECROMANT::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    // The strings are the names messages are sent under, so their spelling has to stay as the
    // senders use it.
    table.Add("NPC_Necromantmeleeattack", &NPC_NECROMANT::NPC_Necromantmeleeattack);
    table.Add("NPC_Necromantrangeattack", &NPC_NECROMANT::NPC_Necromantrangeattack);
    table.Add("NPC_Necromantdmg", &NPC_NECROMANT::NPC_Necromantdmg);
    table.Add("NPC_Necromantdeath", &NPC_NECROMANT::NPC_Necromantdeath);
    table.Add("NPC_Necromant_Summon", &NPC_NECROMANT::NPC_Necromant_Summon);
    table.Add("NPC_Necromant_Fireskulldestr", &NPC_NECROMANT::NPC_Necromant_Fireskulldestr);
    table.Add("NPC_NecromantBoneshieldStart", &NPC_NECROMANT::NPC_NecromantBoneshieldStart);
    table.Add("NPC_NecromantBoneshieldIdle", &NPC_NECROMANT::NPC_NecromantBoneshieldIdle);
    table.Add("NPC_NecromantBoneshielStop", &NPC_NECROMANT::NPC_NecromantBoneshielStop);
}

// What it keeps playing goes with its object.
void NPC_NECROMANT::OnDestroy() {
    Stop(_boneShield, engine::StopMode::Immediate);
}
