// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/NPC_succub.h"

#include "Code/Units/Player/PlayerControler.h"

// Plays the succub's sounds and ends its flight sound when it no longer fits. The flight is the
// one sound whose handle is kept, in _fly. The player is looked up once, on the first frame; if
// none is found then, the check in OnFrame does nothing.
void NPC_succub::OnFirstFrame() {
    if (engine::GameObject* player = scene().Find("Player"))
        _player = player->GetComponent<PlayerControler>();
}

void NPC_succub::OnFrame() {
    const PlayerControler* player = _player.Get();
    // This holds on every frame after the player's end, so Stop is called repeatedly with the same
    // handle.
    if (player && player->IsDeadForGood()) Stop(_fly, engine::StopMode::Immediate);
}

void NPC_succub::succub_fly() {
    _fly = AttachedOneShot("event:/NPC/Succub/Succub_fly");
}

void NPC_succub::succub_shot() {
    OneShot("event:/NPC/Succub/Succub_shot");
}

void NPC_succub::succub_death() {
    // The flight is silenced before the death sound starts.
    Stop(_fly, engine::StopMode::Immediate);
    OneShot("event:/NPC/Succub/Succub_death");
}

void NPC_succub::succub_dmg() {
    OneShot("event:/NPC/Succub/Succub_dmg");
}

void NPC_succub::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    table.Add("succub_fly", &NPC_succub::succub_fly);
    table.Add("succub_shot", &NPC_succub::succub_shot);
    table.Add("succub_death", &NPC_succub::succub_death);
    table.Add("succub_dmg", &NPC_succub::succub_dmg);
}

// What it keeps playing goes with its object.
void NPC_succub::OnDestroy() {
    Stop(_fly, engine::StopMode::Immediate);
}
