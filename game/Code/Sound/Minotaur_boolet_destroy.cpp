// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/Minotaur_boolet_destroy.h"

// Starts shot tails that follow their object and fades out a whole bus on request. The bus is
// fetched once; without an audio system Boolet_destroy does nothing.
void Minotaur_boolet_destroy::OnFirstFrame() {
    if (engine::AudioSystem* a = audio()) _tails = a->GetBus("bus:/Tail of SHOT");
}

void Minotaur_boolet_destroy::Boolet_destroy() {
    // Reaches every event on the bus, whichever object started it.
    if (_tails.isValid()) _tails.StopAllEvents(engine::StopMode::AllowFadeOut);
}

void Minotaur_boolet_destroy::Boolet_tail() {
    AttachedOneShot("event:/NPC/Minotaur/Shot_tail");
}

void Minotaur_boolet_destroy::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    table.Add("Boolet_tail", &Minotaur_boolet_destroy::Boolet_tail);
    table.Add("Boolet_destroy", &Minotaur_boolet_destroy::Boolet_destroy);
}
