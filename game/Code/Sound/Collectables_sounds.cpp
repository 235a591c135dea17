// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/Collectables_sounds.h"

// Plays one unpositioned sound event per pick-up message and keeps no handle, so nothing here can
// be stopped later.
void Collectables_sounds::Collectables_coin() {
    OneShot("event:/UI/Collectables/Coins");
}

void Collectables_sounds::Collectables_box() {
    OneShot("event:/UI/Collectables/Box");
}

void Collectables_sounds::Collectables_shield() {
    OneShot("event:/UI/Collectables/Shield");
}

void Collectables_sounds::Collectables_scroll() {
    OneShot("event:/UI/Collectables/Scroll");
}

void Collectables_sounds::DescribeMessages(engine::MessageTable& table) {
    // The base is called first so that this override adds to whatever the base registers instead
    // of replacing it.
    CueComponent::DescribeMessages(table);
    table.Add("Collectables_coin", &Collectables_sounds::Collectables_coin);
    table.Add("Collectables_box", &Collectables_sounds::Collectables_box);
    table.Add("Collectables_shield", &Collectables_sounds::Collectables_shield);
    table.Add("Collectables_scroll", &Collectables_sounds::Collectables_scroll);
}
