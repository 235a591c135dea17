// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/Skull_breath.h"

// Answers the message Skullbreath by starting one ambience event through AttachedOneShot; its
// handle is not kept.
void Skull_breath::Skullbreath() {
    AttachedOneShot("event:/Ambience/Ambeince_zone_necromant/Skull_breath2");
}

void Skull_breath::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    table.Add("Skullbreath", &Skull_breath::Skullbreath);
}
