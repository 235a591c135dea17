// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/NPC_SkeletNecromant.h"

// Turns named messages into sounds: DescribeMessages ties each name to a method, and each method
// passes one fixed event path to OneShot. The methods keep no state, so they can be called in any
// order.
void NPC_SkeletNecromant::NPC_SkeletonBigmeleeattack() {
    OneShot("event:/NPC/NecroSkeleton/AttackBig");
}

void NPC_SkeletNecromant::NPC_SkeletonSmallmeleeattack() {
    OneShot("event:/NPC/NecroSkeleton/AttackSmall");
}

void NPC_SkeletNecromant::NPC_SkeletonNecroDeath() {
    OneShot("event:/NPC/NecroSkeleton/Death");
}

void NPC_SkeletNecromant::NPC_SkeletonNecroDmg() {
    OneShot("event:/NPC/NecroSkeleton/Damage");
}

void NPC_SkeletNecromant::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    // The quoted name is what a sender must match, so a method can be renamed in C++ as long as
    // its string stays the same.
    table.Add("NPC_SkeletonBigmeleeattack", &NPC_SkeletNecromant::NPC_SkeletonBigmeleeattack);
    table.Add("NPC_SkeletonSmallmeleeattack", &NPC_SkeletNecromant::NPC_SkeletonSmallmeleeattack);
    table.Add("NPC_SkeletonNecroDeath", &NPC_SkeletNecromant::NPC_SkeletonNecroDeath);
    table.Add("NPC_SkeletonNecroDmg", &NPC_SkeletNecromant::NPC_SkeletonNecroDmg);
}
