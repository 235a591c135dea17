// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/NPC_Skeleton.h"

// Gives each moment of the skeleton's life its own sound, from its birth to its death. A message
// arrives by name, the table filled in DescribeMessages leads it to a method, and that method
// hands one event path to OneShot. No handle is kept, so nothing here can stop a sound once begun.
void NPC_Skeleton::NPC_Skeletonborn() {
    OneShot("event:/NPC/Skeleton/Skeleton_born");
}

void NPC_Skeleton::NPC_SkeletonRun() {
    OneShot("event:/NPC/Skeleton/Skeleton_run");
}

void NPC_Skeleton::NPC_Skeletonmeleeattack() {
    OneShot("event:/NPC/Skeleton/Skeleton_attack");
}

void NPC_Skeleton::NPC_Skeletondmg() {
    OneShot("event:/NPC/Skeleton/Skeleton_dmg");
}

void NPC_Skeleton::NPC_SkeletonDeffdmg() {
    OneShot("event:/NPC/Skeleton/Skeleton_deffDMG");
}

void NPC_Skeleton::NPC_Skeletondeath() {
    OneShot("event:/NPC/Skeleton/Skeleton_Death");
}

void NPC_Skeleton::DescribeMessages(engine::MessageTable& table) {
    // The base class describes its messages first, then this class adds its own.
    CueComponent::DescribeMessages(table);
    table.Add("NPC_Skeletonborn", &NPC_Skeleton::NPC_Skeletonborn);
    table.Add("NPC_SkeletonRun", &NPC_Skeleton::NPC_SkeletonRun);
    table.Add("NPC_Skeletonmeleeattack", &NPC_Skeleton::NPC_Skeletonmeleeattack);
    table.Add("NPC_Skeletondmg", &NPC_Skeleton::NPC_Skeletondmg);
    table.Add("NPC_SkeletonDeffdmg", &NPC_Skeleton::NPC_SkeletonDeffdmg);
    table.Add("NPC_Skeletondeath", &NPC_Skeleton::NPC_Skeletondeath);
}
