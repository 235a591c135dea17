// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/PC.h"

// Plays the player's and the drone's sounds, each started by a message that DescribeMessages
// registers by name. Most methods start an event and forget it. Footsteps and the ultimate are
// different: their handles are kept in members, so that a paired stop message, or the object's
// destruction, can end them.
void PC::PC_RUN() {
    _footsteps = AttachedOneShot("event:/PC/Locomotion/Footsteps");
}

// Pairs with PC_RUN, and works on the handle from its latest call.
void PC::PC_STOP() {
    Stop(_footsteps, engine::StopMode::Immediate);
}

void PC::PC_JUMP() {
    AttachedOneShot("event:/PC/Locomotion/Jump");
}

void PC::PC_Landing() {
    AttachedOneShot("event:/PC/Locomotion/Landing");
}

void PC::PC_ATTACK_STAY() {
    AttachedOneShot("event:/PC/PC_Attack_Stay");
}

void PC::PC_ATTACK_RUN() {
    AttachedOneShot("event:/PC/PC_Attack_Run");
}

// Keeps the handle for PC_ULTIMATE_STOP; PC_ULTIMATE_male below is a separate event that this stop
// doesn't touch.
void PC::PC_ULTIMATE() {
    _ultimate = AttachedOneShot("event:/PC/PC_ultimate");
}

void PC::PC_ULTIMATE_STOP() {
    Stop(_ultimate, engine::StopMode::Immediate);
}

void PC::PC_ULTIMATE_male() {
    OneShot("event:/PC/PC_ulty_Male");
}

void PC::PC_Death_laser() {
    OneShot("event:/PC/Death_laser");
}

void PC::PC_Death_succub() {
    OneShot("event:/PC/Death_succub");
}

// Attached, unlike the laser and succub deaths above.
void PC::PC_Death_other() {
    AttachedOneShot("event:/PC/Death_other");
}

void PC::PC_PureDamage() {
    OneShot("event:/PC/PC_PureDamage");
}

void PC::PC_Dron_attack() {
    OneShot("event:/PC/Dron/Dron_attack");
}

void PC::PC_Dron_res() {
    OneShot("event:/PC/Dron/Dron_res");
}

void PC::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    // Senders find a method by this exact text, mixed upper and lower case included.
    table.Add("PC_RUN", &PC::PC_RUN);
    table.Add("PC_STOP", &PC::PC_STOP);
    table.Add("PC_JUMP", &PC::PC_JUMP);
    table.Add("PC_Landing", &PC::PC_Landing);
    table.Add("PC_ATTACK_STAY", &PC::PC_ATTACK_STAY);
    table.Add("PC_ATTACK_RUN", &PC::PC_ATTACK_RUN);
    table.Add("PC_ULTIMATE", &PC::PC_ULTIMATE);
    table.Add("PC_ULTIMATE_STOP", &PC::PC_ULTIMATE_STOP);
    table.Add("PC_ULTIMATE_male", &PC::PC_ULTIMATE_male);
    table.Add("PC_Death_laser", &PC::PC_Death_laser);
    table.Add("PC_Death_succub", &PC::PC_Death_succub);
    table.Add("PC_Death_other", &PC::PC_Death_other);
    table.Add("PC_PureDamage", &PC::PC_PureDamage);
    table.Add("PC_Dron_attack", &PC::PC_Dron_attack);
    table.Add("PC_Dron_res", &PC::PC_Dron_res);
}

// What it keeps playing goes with its object.
void PC::OnDestroy() {
    // Both are stopped here because the stop messages may not have come before the object goes.
    Stop(_footsteps, engine::StopMode::Immediate);
    Stop(_ultimate, engine::StopMode::Immediate);
}
